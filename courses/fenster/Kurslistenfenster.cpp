/*
 * Sets up the frame of a course list in two stages: the constructor fills the toolbar, and baue,
 * called later, adds table, model and menu. Until baue has run, ansicht_ and modell_ are null,
 * though the toolbar actions use them. Afterwards the view's selection enables the selection
 * buttons and supplies the courses for deleting, clearing lessons and placement. Changed data
 * reaches the model through aktualisiere, while courses about to go or just deleted reach it
 * through lasseLos.
 */
#include "Kurslistenfenster.h"

#include "Deputatsansicht.h"
#include "Deputatsmodell.h"
#include "Einstellungen.h"
#include "Fensterfabrik.h"
#include "Fensterkennung.h"
#include "Fenstermenge.h"
#include "Kursbearbeitung.h"
#include "Kursdialoge.h"
#include "Kursloeschung.h"
#include "Records.h"
#include "Schulfenster.h"
#include "Tabellenmasse.h"
#include "Zeilenwahl.h"

#include <QActionGroup>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QToolBar>

namespace {

// Enough rows to fit the columns to what they hold without reading a large school's every row.
constexpr int gemesseneZeilen = 60;

} // namespace

Kurslistenfenster::Kurslistenfenster(Schule* schule, QWidget* parent)
    : Dokumentfenster(schule, parent), filter_(Nullfilter::Alle),
      dialoge_(schule->context()->service<Kursdialoge>()),
      layout_(listenlayout::nummer(Einstellungen::instanz().lies(praef::werkzeugDarstellung),
                                   Einstellungen::instanz().lies(praef::depSpaltenAnzeige)))
{
    werkzeuge_ = addToolBar(QStringLiteral("Werkzeuge"));
    werkzeuge_->setMovable(false);
    // Layouts from 5 upwards show icons alone, so the names are then found only in the tooltips;
    // layout 4 still shows text.
    werkzeuge_->setToolButtonStyle(layout_ >= 5 ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextOnly);
    modi_ = new QActionGroup(this);
    const QStringList namen{QStringLiteral("Zeigen"), QStringLiteral("Bearbeiten"), QStringLiteral("Ziehen")};
    const QStyle::StandardPixmap symbole[] = {QStyle::SP_FileDialogContentsView, QStyle::SP_FileDialogDetailedView,
                                              QStyle::SP_ArrowRight};
    for (int i = 0; i < 3; ++i) {
        QAction* a = werkzeuge_->addAction(style()->standardIcon(symbole[i]), namen[i]);
        a->setCheckable(true);
        // setChecked does not emit triggered, so checking the first mode here does not reach the
        // lambda below while ansicht_ is still null.
        a->setChecked(i == 0);
        a->setToolTip(namen[i] + QStringLiteral(" (%1)").arg(i + 1));
        modi_->addAction(a);
        connect(a, &QAction::triggered, this, [this, i] { ansicht_->setModus(i); });
    }
    werkzeuge_->addSeparator();
    knopf(QStringLiteral("Neuer Kurs"), QStyle::SP_FileIcon, [this] { neuerKurs(); });
    // The actions in auswahlKnoepfe_ work on the selected courses and are switched by
    // knoepfeAnpassen. Neuer Kurs and Drucken need no selection and stay out of it.
    auswahlKnoepfe_.push_back(knopf(QStringLiteral("Kurse löschen"), QStyle::SP_TrashIcon, [this] { kurseLoeschen(); }));
    auswahlKnoepfe_.push_back(
        knopf(QStringLiteral("Im Plan löschen"), QStyle::SP_DialogDiscardButton, [this] { setzungenLoeschen(); }));
    // A placement button appears only if the factory already has a maker for its kind when this
    // window is made, so registration has to come first. The identifier is copied into the lambda
    // because the pair it comes from is gone after the loop.
    for (const auto& [titel, kennung] : {std::pair{QStringLiteral("Manuelles Rechnen"), fensterkennung::manuell},
                                         std::pair{QStringLiteral("Automatisches Rechnen"), fensterkennung::automatik}})
        if (Fensterfabrik::instanz().hatSchulfenster(kennung))
            auswahlKnoepfe_.push_back(knopf(titel, QStyle::SP_MediaPlay, [this, k = kennung] { rechne(k); }));
    QAction* drucken = knopf(QStringLiteral("Drucken"), QStyle::SP_DialogSaveButton, [this] { drucke(); });
    drucken->setEnabled(Fensterfabrik::instanz().hatSchulfenster(fensterkennung::depDruck));
}

QAction* Kurslistenfenster::knopf(const QString& text, QStyle::StandardPixmap symbol, const std::function<void()>& aktion)
{
    QAction* a = werkzeuge_->addAction(style()->standardIcon(symbol), text);
    a->setToolTip(text);
    connect(a, &QAction::triggered, this, [this, aktion] {
        zeilenwahl::beendeBearbeitung(this);
        aktion();
    });
    return a;
}

// Must not be called from this class's own constructor: the model gets its courses through
// kurse(), which is pure virtual until the subclass is being constructed.
void Kurslistenfenster::baue()
{
    ansicht_ = new Deputatsansicht(*schule(), dialoge_, this);
    modell_ = new Deputatsmodell(*schule(), listenlayout::spalten(layout_), [this] { return kurse(); }, this);
    ansicht_->setModell(modell_);
    // Columns fit their contents when the rows are laid out anew, measured on the first rows; a
    // header that measured itself at every changed row made each click cost a second.
    ansicht_->horizontalHeader()->setResizeContentsPrecision(gemesseneZeilen);
    ansicht_->horizontalHeader()->setStretchLastSection(true);
    ansicht_->resizeColumnsToContents();
    connect(modell_, &QAbstractItemModel::modelReset, ansicht_, &QTableView::resizeColumnsToContents);
    setCentralWidget(ansicht_);
    connect(ansicht_->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int spalte) { ansicht_->behalteStelle([this, spalte] { modell_->klick(spalte); }); });
    connect(ansicht_, &Deputatsansicht::kursDoppelklick, this, &Kurslistenfenster::oeffneKurs);
    connect(ansicht_, &Deputatsansicht::auswahlGeaendert, this, &Kurslistenfenster::knoepfeAnpassen);
    // Two ways lead to lasseLos: the signal comes before a deletion made through Kursloeschung,
    // and the subscription also catches deletions by other steps, such as undo and redo. One
    // deletion can arrive by both, so lasseLos has to cope with courses it has already dropped.
    connect(&context().service<Kursloeschung>(), &Kursloeschung::kurseGehen, modell_, &Deputatsmodell::lasseLos);
    abgaenge_ = context().subscribe([this](const store::ChangeSet& c) {
        if (const std::vector<Kurs*> weg = Kursloeschung::geloeschte(c); !weg.empty())
            modell_->lasseLos(weg);
    });
    // Copy only with a selected row, paste only with course references on the clipboard.
    QMenu* bearbeiten = menuBar()->addMenu(QStringLiteral("&Bearbeiten"));
    QAction* kopieren = bearbeiten->addAction(QStringLiteral("Kopieren"), ansicht_, &Deputatsansicht::kopiere);
    QAction* einsetzen = bearbeiten->addAction(QStringLiteral("Einsetzen"), ansicht_, [this] { ansicht_->fuegeEin(); });
    connect(bearbeiten, &QMenu::aboutToShow, this, [this, kopieren, einsetzen] {
        kopieren->setEnabled(!ansicht_->gewaehlteKurse().empty());
        einsetzen->setEnabled(ansicht_->kannEinfuegen());
    });
    knoepfeAnpassen();
    ansicht_->setFocus();
}

void Kurslistenfenster::aktualisiere(const store::ChangeSet& aenderungen)
{
    // The buttons follow through the view's notice of its selection.
    ansicht_->behalteStelle([&] { modell_->aktualisiere(aenderungen); });
    nachAenderung();
}

void Kurslistenfenster::knoepfeAnpassen()
{
    const bool auswahl = ansicht_ && !ansicht_->gewaehlteKurse().empty();
    for (QAction* a : auswahlKnoepfe_)
        a->setEnabled(auswahl);
}

void Kurslistenfenster::keyPressEvent(QKeyEvent* event)
{
    const QString t = event->text();
    // Keys 1 to 3 give modes 0 to 2, so 2 checks Bearbeiten and sets mode 1. setModus is called
    // here as well because setChecked alone does not trigger the action. Other keys go to the base
    // class.
    if (t.size() == 1 && t[0] >= QLatin1Char('1') && t[0] <= QLatin1Char('3')) {
        const int modus = t[0].unicode() - '1';
        modi_->actions()[modus]->setChecked(true);
        ansicht_->setModus(modus);
        return;
    }
    Dokumentfenster::keyPressEvent(event);
}

void Kurslistenfenster::neuerKurs()
{
    Kurs* k = kursbearbeitung::neuerKurs(*schule(), element());
    aktualisiereJetzt();
    oeffneKurs(k);
}

void Kurslistenfenster::kurseLoeschen()
{
    // The selection is copied before it is cleared, since it would be empty afterwards. Clearing
    // comes before entferne so that the view no longer has the courses selected when they are
    // deleted; with nothing selected, entferne returns at once.
    const std::vector<Kurs*> kurse = ansicht_->gewaehlteKurse();
    ansicht_->clearSelection();
    context().service<Kursloeschung>().entferne(*schule(), kurse);
    knoepfeAnpassen();
}

void Kurslistenfenster::setzungenLoeschen()
{
    kursbearbeitung::loescheAktuelleSetzungen(ansicht_->gewaehlteKurse(), QStringLiteral("im Plan löschen"));
}

void Kurslistenfenster::rechne(const QString& kennung)
{
    Fensterangaben angaben;
    angaben.kurse = ansicht_->gewaehlteKurse();
    if (!angaben.kurse.empty())
        oeffneSchulfenster(schule(), kennung, angaben);
}

void Kurslistenfenster::oeffneKurs(Kurs* kurs)
{
    Fensterfabrik::instanz().kursfenster(kurs, element());
}

void Kurslistenfenster::drucke()
{
    Fensterangaben angaben;
    angaben.art = druckArt();
    // element() is null for the list of all courses, and the cast then gives null too, as it does
    // for a record that is not an Element. If the factory returns no window, nothing is registered
    // or shown.
    angaben.element = dynamic_cast<Element*>(element());
    if (QWidget* w = Fensterfabrik::instanz().schulfenster(fensterkennung::depDruck, schule(), angaben)) {
        context().service<Fenstermenge>().anmelden(schule(), w, fensterkennung::depDruck);
        w->show();
    }
}
