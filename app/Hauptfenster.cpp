/*
 * Builds the main window of one document and keeps it in step with the document and the settings.
 * The constructor lays out the controls and connects the signals; `richteEin` then loads the data,
 * applies the settings and queues the reopening of remembered windows. Each change the document
 * reports leads to `aktualisiere`, which renews counts, version list and title. In the other
 * direction, a chosen version is written to the school by `versionsWechsel`, and an element button
 * leads through a choice of elements to the windows that show them.
 */
#include "Hauptfenster.h"

#include "Anwendung.h"
#include "Dokument.h"
#include "Dokumentverwaltung.h"
#include "Einmalhinweise.h"
#include "Einstellungen.h"
#include "Elementfensterbefehl.h"
#include "Elementwahl.h"
#include "Fenstergedaechtnis.h"
#include "Fensterkennung.h"
#include "Fortschrittsfenster.h"
#include "InfoFenster.h"
#include "Kalender.h"
#include "Menues.h"
#include "Praeferenzbindung.h"
#include "Records.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// One name for the key, so that the combo box, its observer and `elementAction` work on the same
// setting.
constexpr const auto& fensterArtSchluessel = praef::kueFensterArt;

template <class Menge>
int elementzahl(const Menge& menge)
{
    return static_cast<int>(menge.size());
}
} // namespace

Hauptfenster::Hauptfenster(Dokument& dokument, Dokumentverwaltung& verwaltung)
    : dokument_(dokument), verwaltung_(verwaltung)
{
    setObjectName(fensterkennung::hauptfenster);
    aufbauen();
    menues_ = new Menues(this, verwaltung, &dokument);
    titelSetzen();
    connect(&dokument_, &Dokument::geaendert, this, &Hauptfenster::aktualisiere);
    connect(&dokument_, &Dokument::sichertGleich, this, &Hauptfenster::zeigeSicherungshinweis);
    connect(&dokument_, &Dokument::autosaveFehlgeschlagen, this, &Hauptfenster::zeigeAutosaveFehler);
}

void Hauptfenster::aufbauen()
{
    auto* mitte = new QWidget(this);
    auto* layout = new QVBoxLayout(mitte);

    auto* kopf = new QHBoxLayout;
    kopf->addWidget(new QLabel(QStringLiteral("Planversion:"), mitte));
    versionWahl_ = new QComboBox(mitte);
    kopf->addWidget(versionWahl_);
    kopf->addSpacing(16);
    kopf->addWidget(new QLabel(QStringLiteral("Fenster:"), mitte));
    // The order of the entries matters: the index, 0 to 2, is what `artWechsel` uses as the
    // column.
    artWahl_ = praeferenzbindung::wahl(mitte, fensterArtSchluessel,
                                       {QStringLiteral("Grunddaten"), QStringLiteral("Deputate"), QStringLiteral("Pläne")});
    kopf->addWidget(artWahl_);
    kopf->addStretch();
    auto* info = new QPushButton(QStringLiteral("Info"), mitte);
    kopf->addWidget(info);
    layout->addLayout(kopf);

    auto* raster = new QGridLayout;
    // The arrays count from 0 and the element kinds from 1: place 0 holds kind 1, place 5 holds
    // kind 6.
    for (int i = 0; i < elementArten; ++i) {
        const auto stelle = static_cast<std::size_t>(i);
        knoepfe_[stelle] = new QPushButton(Elementwahl::name(i + 1), mitte);
        knoepfe_[stelle]->setMinimumSize(110, 48);
        anzahlen_[stelle] = new QLabel(mitte);
        anzahlen_[stelle]->setAlignment(Qt::AlignCenter);
        raster->addWidget(knoepfe_[stelle], 0, i);
        raster->addWidget(anzahlen_[stelle], 1, i);
        connect(knoepfe_[stelle], &QPushButton::clicked, this, [this, i] { elementAction(i + 1); });
    }
    layout->addLayout(raster);
    layout->addStretch();
    setCentralWidget(mitte);

    // `activated` fires for the user's choice only, so `setCurrentIndex` in `aktualisiere` does
    // not come back here as a change of version. Index 2 stands for version 3.
    connect(versionWahl_, &QComboBox::activated, this, [this](int index) { versionsWechsel(index + 1); });
    Einstellungen::instanz().beobachte(this, fensterArtSchluessel, [this] { artWechsel(); });
    connect(info, &QPushButton::clicked, this, &Hauptfenster::infoAction);
}

Schule* Hauptfenster::schule() const
{
    return dokument_.schule();
}

void Hauptfenster::titelSetzen()
{
    setWindowTitle(dokument_.nurLesen() ? QStringLiteral("%1 (nur zum Lesen)").arg(dokument_.anzeigeName())
                                        : dokument_.anzeigeName());
}

void Hauptfenster::richteEin()
{
    // The school has to be found first: loading, tint and counts below all depend on it. The
    // loading sheet goes up before `ladeDaten`, which keeps this thread busy, and comes down only
    // when the window shows the loaded state.
    dokument_.findeSchule();
    auto* laden = Fortschrittsfenster::laden(this);
    laden->zeigeSofort();
    dokument_.ladeDaten(Kalender::heute());
    artWechsel();
    gleichzeitigWechsel();
    Einstellungen::instanz().beobachte(this, praef::aktionenGleichzeitig, [this] { gleichzeitigWechsel(); });
    aktualisiere();
    menues_->aktualisiere();
    laden->schliesse();
    Einmalhinweise::zeigeFaellige(this);
    // After the notices, whose own event loops would otherwise open the windows behind them.
    QTimer::singleShot(100, this, &Hauptfenster::restoreFenster);
}

void Hauptfenster::schliesseOhneFrage()
{
    // Set before `close`, which calls `closeEvent` before it returns.
    ohneFrage_ = true;
    close();
}

void Hauptfenster::closeEvent(QCloseEvent* event)
{
    // The owner of the document is asked only if it has not already decided; when it answers
    // false, the window stays open.
    if (!ohneFrage_ && !verwaltung_.schliesse()) {
        event->ignore();
        return;
    }
    event->accept();
}

void Hauptfenster::gleichzeitigWechsel()
{
    // The document hands the school its new rules before this window hears of the change.
    if (schule() && schule()->gleichzeitig()) {
        // Starting from the present palette changes the background colour alone.
        QPalette rot = palette();
        rot.setColor(QPalette::Window, QColor::fromRgbF(1.0f, 0.86f, 0.86f, 1.0f));
        setPalette(rot);
    } else {
        // An empty palette takes back the window's own colours, and the inherited ones apply
        // again.
        setPalette(QPalette());
    }
    setAutoFillBackground(true);
}

void Hauptfenster::artWechsel()
{
    // The choice is the column of the Elemente menu's entries.
    const int spalte = artWahl_->currentIndex();
    // A button is disabled when its element kind has no window in the chosen column.
    for (int elementArt = 1; elementArt <= elementArten; ++elementArt)
        knopf(elementArt)->setEnabled(Elementfensterbefehl::verfuegbar(elementArt, spalte));
}

void Hauptfenster::versionsWechsel(int version)
{
    Schule* s = schule();
    // Choosing the current version again would only add an empty action. With 4 versions, 0 and 5
    // are turned away as well.
    if (!s || version == s->aktuelleWoche() || version < 1 || version > s->maximaleWochen())
        return;
    {
        // The inner block ends the action before the windows are redrawn.
        store::Context::Action action(dokument_.context(), QStringLiteral("Planversion wechseln"));
        s->setAktuelleWoche(version);
    }
    Anwendung::alleFensterNeuZeichnen();
}

void Hauptfenster::elementAction(int art)
{
    const std::vector<Element*> elemente = Elementwahl::waehle(schule(), art, this);
    Elementfensterbefehl::zeige(elemente, Einstellungen::instanz().lies(fensterArtSchluessel));
}

void Hauptfenster::infoAction()
{
    InfoFenster info(schule(), this);
    info.setWindowModality(Qt::WindowModal);
    // `exec` returns only when the sheet is closed, so the sheet can live on the stack.
    info.exec();
}

void Hauptfenster::restoreFenster()
{
    if (schule())
        Fenstergedaechtnis::stelleAlleWiederHer(schule());
}

void Hauptfenster::aktualisiere()
{
    const Schule* s = schule();
    // Without a live school there is nothing to count, and the numbers and title shown so far
    // stay.
    if (!s || !s->isLive())
        return;
    // The order must follow the element kinds, because entry i goes to the label under the button
    // of kind i + 1.
    const std::array<int, elementArten> zahlen = {
        elementzahl(s->lehrer()),  elementzahl(s->klassen()), elementzahl(s->kopplungen()),
        elementzahl(s->faecher()), elementzahl(s->raeume()),  elementzahl(s->uvs())};
    for (std::size_t i = 0; i < zahlen.size(); ++i)
        anzahlen_[i]->setText(QString::number(zahlen[i]));
    // The entries are just the numbers from 1 up, so an equal count means an equal list and no
    // rebuilding.
    if (versionWahl_->count() != s->maximaleWochen()) {
        versionWahl_->clear();
        for (int w = 1; w <= s->maximaleWochen(); ++w)
            versionWahl_->addItem(QString::number(w));
    }
    versionWahl_->setCurrentIndex(s->aktuelleWoche() - 1);
    titelSetzen();
}

void Hauptfenster::zeigeSicherungshinweis()
{
    // Opened with `show`, not `exec`, so that this slot returns without waiting for the user. The
    // notice deletes itself on closing.
    auto* hinweis = new QMessageBox(QMessageBox::Information, QStringLiteral("Sichern"),
                                    QStringLiteral("Die Daten werden jetzt automatisch gespeichert."),
                                    QMessageBox::NoButton, this);
    hinweis->addButton(QString(), QMessageBox::AcceptRole);
    hinweis->setAttribute(Qt::WA_DeleteOnClose);
    hinweis->setWindowModality(Qt::WindowModal);
    hinweis->show();
    // The save runs at once; the notice goes when the event loop turns again.
    QTimer::singleShot(100, hinweis, &QWidget::close);
}

void Hauptfenster::zeigeAutosaveFehler(const QString& meldung)
{
    QMessageBox::warning(this, QStringLiteral("Sichern nicht möglich"), meldung);
}
