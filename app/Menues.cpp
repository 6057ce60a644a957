/*
 * Builds the menu bar once per window and afterwards changes only what can vary: the undo and redo
 * entries and the list of recent files. File commands go to the document manager, and a document's
 * own entries are added by its menu object, both inside File and as menus of their own. The undo
 * and redo entries are refreshed at construction, on each change signal of the document and after
 * each undo or redo, while the recent files are read again whenever their submenu opens.
 */
#include "Menues.h"

#include "Dokument.h"
#include "Dokumentmenues.h"
#include "Dokumentverwaltung.h"
#include "Menuetabelle.h"
#include "Rueckmeldung.h"
#include "Zuletztgeoeffnet.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

// The order of the calls is the order in the menu bar: File, Edit, the document's menus, Help. The
// document menus must exist before File is built, because File takes entries from them, and the
// first refresh must follow Edit, which creates the two actions it writes to.
Menues::Menues(QMainWindow* fenster, Dokumentverwaltung& verwaltung, Dokument* dokument)
    : QObject(fenster), verwaltung_(verwaltung), dokument_(dokument)
{
    if (dokument_)
        dokumentmenues_ = new Dokumentmenues(fenster, *dokument_);
    dateiMenue(fenster);
    bearbeitenMenue(fenster);
    if (dokumentmenues_)
        dokumentmenues_->fuegeMenuesHinzu(fenster->menuBar());
    hilfeMenue(fenster);
    if (dokument_)
        connect(dokument_, &Dokument::geaendert, this, &Menues::aktualisiere);
    aktualisiere();
}

void Menues::dateiMenue(QMainWindow* fenster)
{
    QMenu* datei = fenster->menuBar()->addMenu(Menuetabelle::titel(Menueeintrag::Menue::Datei));
    datei->addAction(QStringLiteral("&Neu"), QKeySequence::New, &verwaltung_, &Dokumentverwaltung::neu);
    datei->addAction(QStringLiteral("Ö&ffnen …"), QKeySequence::Open, &verwaltung_,
                     &Dokumentverwaltung::oeffneMitDialog);
    zuletzt_ = datei->addMenu(QStringLiteral("&Zuletzt geöffnet"));
    // Filled on opening, so files opened since the window was built appear as well.
    connect(zuletzt_, &QMenu::aboutToShow, this, &Menues::fuelleZuletzt);
    datei->addSeparator();
    QAction* schliessen = datei->addAction(QStringLiteral("&Schließen"), QKeySequence::Close, &verwaltung_,
                                           [this] { verwaltung_.schliesse(); });
    QAction* sichern = datei->addAction(QStringLiteral("S&ichern"), QKeySequence::Save, &verwaltung_,
                                        &Dokumentverwaltung::sichern);
    QAction* sichernUnter = datei->addAction(QStringLiteral("Sichern &unter …"), QKeySequence::SaveAs, &verwaltung_,
                                             &Dokumentverwaltung::sichernUnter);
    // The start window shows these three too, but greyed out, as there is nothing to close or
    // save.
    for (QAction* a : {schliessen, sichern, sichernUnter})
        a->setEnabled(dokument_ != nullptr);
    datei->addSeparator();
    if (dokumentmenues_) {
        dokumentmenues_->fuelle(Menueeintrag::Menue::Datei, datei);
        datei->addSeparator();
    }
    QAction* beenden = datei->addAction(QStringLiteral("&Beenden"), QKeySequence::Quit, &verwaltung_,
                                        &Dokumentverwaltung::beende);
    // On macOS this role moves the entry into the application menu, whatever its title.
    beenden->setMenuRole(QAction::QuitRole);
}

void Menues::bearbeitenMenue(QMainWindow* fenster)
{
    QMenu* bearbeiten = fenster->menuBar()->addMenu(QStringLiteral("&Bearbeiten"));
    // The conditions are tested again at the moment of the call, since the enabled state dates
    // from the last refresh; during a running action nothing is undone. The refresh follows in
    // either case.
    widerrufen_ = bearbeiten->addAction(QStringLiteral("Widerrufen"), QKeySequence::Undo, this, [this] {
        if (dokument_ && dokument_->context().canUndo() && !dokument_->context().inAction())
            dokument_->context().undo();
        aktualisiere();
    });
    wiederholen_ = bearbeiten->addAction(QStringLiteral("Wiederholen"), QKeySequence::Redo, this, [this] {
        if (dokument_ && dokument_->context().canRedo() && !dokument_->context().inAction())
            dokument_->context().redo();
        aktualisiere();
    });
}

void Menues::hilfeMenue(QMainWindow* fenster)
{
    QMenu* hilfe = fenster->menuBar()->addMenu(QStringLiteral("&Hilfe"));
    hilfe->addAction(QStringLiteral("Feedback senden …"), this, [fenster] { Rueckmeldung::sende(fenster); });
}

// Also called after undo and redo themselves: while they announce their changes, the step they
// move is on neither stack.
void Menues::aktualisiere()
{
    // Without a document the pointer is null; both flags then become false and the names further
    // down are never asked for.
    const store::Context* c = dokument_ ? &dokument_->context() : nullptr;
    const bool kannWiderrufen = c && c->canUndo();
    const bool kannWiederholen = c && c->canRedo();
    widerrufen_->setEnabled(kannWiderrufen);
    wiederholen_->setEnabled(kannWiederholen);
    widerrufen_->setText(kannWiderrufen ? QStringLiteral("Widerrufen: %1").arg(c->undoName())
                                        : QStringLiteral("Widerrufen"));
    wiederholen_->setText(kannWiederholen ? QStringLiteral("Wiederholen: %1").arg(c->redoName())
                                          : QStringLiteral("Wiederholen"));
}

void Menues::fuelleZuletzt()
{
    // Clearing also deletes the old entries that belong to the menu, so reopening does not pile
    // them up.
    zuletzt_->clear();
    const QStringList pfade = Zuletztgeoeffnet::liste();
    const QStringList namen = Zuletztgeoeffnet::anzeigeNamen(pfade);
    // Names and paths match by index. The path is captured by value because the list is gone by
    // the time the entry is clicked.
    for (qsizetype i = 0; i < pfade.size(); ++i)
        zuletzt_->addAction(namen[i], &verwaltung_, [this, pfad = pfade[i]] { verwaltung_.oeffne(pfad); })
            ->setToolTip(pfade[i]);
    // With no recent files the submenu holds just the disabled clearing entry, without a separator
    // above it.
    if (!zuletzt_->isEmpty())
        zuletzt_->addSeparator();
    QAction* leeren = zuletzt_->addAction(QStringLiteral("Liste leeren"), this, [] { Zuletztgeoeffnet::leeren(); });
    leeren->setEnabled(!Zuletztgeoeffnet::liste().isEmpty());
}
