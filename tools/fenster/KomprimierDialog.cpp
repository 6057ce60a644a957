/*
 * Shows one class with its grid and gap count and runs a compression job on it step by step. The
 * existence of job_ is the running state: starte creates it and hands its steps to folge_, each
 * round refreshes the display through zeigeStand, and the finishing signal leads to beende, which
 * drops it. Stop and next class are passed to the job while it runs, and take effect in the dialog
 * only through those two signals.
 */
#include "KomprimierDialog.h"

#include "Dokumentfenster.h"
#include "Dokumentname.h"
#include "Einstellungen.h"
#include "NachNr.h"
#include "Praeferenzbindung.h"
#include "Records.h"
#include "Sperrungsmatrix.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The checkbox and the read in starte must use the same key, so both refer to this one name; the
// reference makes no copy.
constexpr const auto& mitBrueckenSchluessel = praef::kompriMitBruecken;
constexpr const auto& zerreissenSchluessel = praef::kompriZerreissen;

QProgressBar* anzeige(int maximum, QWidget* eltern)
{
    auto* balken = new QProgressBar(eltern);
    balken->setRange(0, maximum);
    balken->setTextVisible(false);
    return balken;
}

} // namespace

KomprimierDialog::KomprimierDialog(Schule* schule, QWidget* parent)
    : QDialog(parent), schule_(schule), klassen_(nachNr(schule->klassen()))
{
    setWindowTitle(Dokumentfenster::titel(QStringLiteral("Klassenpläne komprimieren"),
                                          schule->context()->service<Dokumentname>().text()));
    auto* layout = new QVBoxLayout(this);
    klassenText_ = new QLabel(this);
    versionText_ = new QLabel(this);
    hohlText_ = new QLabel(this);
    auto* texte = new QHBoxLayout;
    texte->addWidget(klassenText_);
    texte->addWidget(versionText_);
    texte->addWidget(hohlText_);
    layout->addLayout(texte);
    matrix_ = new Sperrungsmatrix(this);
    matrix_->setBearbeitbar(false);
    // A school with 4 days still shows 5 columns of days, one with 6 shows 6.
    matrix_->setSichtbareTage(std::clamp(schule->maximaleTage(), 5, 7));
    layout->addWidget(matrix_);
    auto* anzeigen = new QFormLayout;
    tiefe_ = anzeige(Komprimierung::maxTiefe, this);
    // The maximum of 1 is only a start value; zeigeStand sets the real range in each round.
    wieWeit_ = anzeige(1, this);
    zaehler_ = anzeige(Komprimierung::maxVersuche, this);
    anzeigen->addRow(QStringLiteral("Tiefe:"), tiefe_);
    anzeigen->addRow(QStringLiteral("Fortschritt:"), wieWeit_);
    anzeigen->addRow(QStringLiteral("Versuche:"), zaehler_);
    layout->addLayout(anzeigen);
    layout->addWidget(praeferenzbindung::flag(this, mitBrueckenSchluessel,
                                              QStringLiteral("Stunden an Tage mit Stunden des Kurses schieben")));
    layout->addWidget(praeferenzbindung::flag(this, zerreissenSchluessel, QStringLiteral("Doppelstunden zerreißen")));
    start_ = new QPushButton(QStringLiteral("Start"), this);
    anhalten_ = new QPushButton(QStringLiteral("Anhalten"), this);
    auto* naechste = new QPushButton(QStringLiteral("Nächste Klasse"), this);
    ok_ = new QPushButton(QStringLiteral("OK"), this);
    anhalten_->setEnabled(false);
    auto* knoepfe = new QHBoxLayout;
    for (QPushButton* knopf : {start_, anhalten_, naechste, ok_})
        knoepfe->addWidget(knopf);
    layout->addLayout(knoepfe);

    connect(start_, &QPushButton::clicked, this, &KomprimierDialog::starte);
    connect(anhalten_, &QPushButton::clicked, this, &KomprimierDialog::anhalten);
    connect(naechste, &QPushButton::clicked, this, &KomprimierDialog::naechsteKlasse);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    connect(&folge_, &Schrittfolge::rundeBeginnt, this, &KomprimierDialog::zeigeStand);
    connect(&folge_, &Schrittfolge::fertig, this, &KomprimierDialog::beende);
    // With no classes klasse_ stays null, and starte and naechsteKlasse then return without doing
    // anything.
    if (!klassen_.empty())
        zeigeKlasse(klassen_.front());
}

void KomprimierDialog::zeigeKlasse(Klasse* klasse)
{
    // The class shown is also the one starte hands to the next job.
    klasse_ = klasse;
    matrix_->setBesitzer(klasse);
    matrix_->setSperrung(klasse->aktuelleSperrung());
    klassenText_->setText(QStringLiteral("Klasse %1").arg(klasse->kuerzel()));
    versionText_->setText(QStringLiteral("Planversion %1").arg(schule_->aktuelleWoche()));
    const Sperrung* gitter = klasse->aktuelleSperrung();
    // A class without a current grid counts as 0 gaps.
    hohlText_->setText(
        QStringLiteral("Hohlstunden %1").arg(gitter ? Komprimierung::hohlstunden(gitter->zellwerte()) : 0));
}

void KomprimierDialog::starte()
{
    if (!klasse_ || job_)
        return;
    // The options are read once per start; the dialog does not read them again during the run.
    Komprimierung::Optionen optionen;
    optionen.mitBruecken = Einstellungen::instanz().lies(mitBrueckenSchluessel);
    optionen.zerreissen = Einstellungen::instanz().lies(zerreissenSchluessel);
    job_ = std::make_unique<Komprimierung>(schule_, klasse_, optionen);
    start_->setEnabled(false);
    ok_->setEnabled(false);
    anhalten_->setEnabled(true);
    // The step reaches the job through job_, so the job must exist as long as folge_ keeps
    // calling; it is released only in beende.
    folge_.starte([this] { return job_->schritt(); });
}

void KomprimierDialog::anhalten()
{
    // The buttons stay in their running state until folge_ reports the end.
    if (job_)
        job_->anhalten();
}

void KomprimierDialog::naechsteKlasse()
{
    // During a run the job decides on the change of class, and zeigeStand follows when it sees a
    // different one.
    if (job_) {
        job_->naechsteKlasse();
        return;
    }
    if (klassen_.empty() || !klasse_)
        return;
    const auto hier = std::find(klassen_.begin(), klassen_.end(), klasse_);
    // The choice wraps round: among A, B and C, B leads to C and C to A. A class no longer in the
    // list leads to the first.
    const auto danach = hier == klassen_.end() || hier + 1 == klassen_.end() ? klassen_.begin() : hier + 1;
    zeigeKlasse(*danach);
}

void KomprimierDialog::zeigeStand()
{
    if (job_->klasse() != klasse_)
        zeigeKlasse(job_->klasse());
    // The undo step stays open while the job runs, so the grid hears of no change by itself.
    matrix_->aktualisiere();
    hohlText_->setText(QStringLiteral("Hohlstunden %1").arg(job_->hohlstunden()));
    tiefe_->setValue(job_->tiefe());
    // A range of 0 to 0 would turn the bar into a busy indicator, so the maximum is at least 1.
    // With nothing to visit, the bar shows 0 of 1.
    wieWeit_->setRange(0, std::max(1, job_->besuchbar()));
    // The bar ignores values outside its range, so the value is capped and set after the range.
    wieWeit_->setValue(std::min(job_->besucht(), job_->besuchbar()));
    zaehler_->setValue(std::min(job_->versuche(), Komprimierung::maxVersuche));
}

void KomprimierDialog::beende()
{
    // The job may have moved on to another class, so its class is fetched before the job is
    // destroyed.
    Klasse* zuletzt = job_->klasse();
    job_.reset();
    // Showing the class again takes the gap count from its grid, no longer from the job.
    zeigeKlasse(zuletzt);
    tiefe_->setValue(0);
    start_->setEnabled(true);
    ok_->setEnabled(true);
    anhalten_->setEnabled(false);
}

void KomprimierDialog::laufeZuEnde()
{
    folge_.laufeZuEnde();
}

void KomprimierDialog::reject()
{
    // Closing waits for the job: its moves must not be left half taken back.
    if (!job_)
        QDialog::reject();
}
