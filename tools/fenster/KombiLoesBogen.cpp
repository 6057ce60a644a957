/*
 * Runs a search on a worker thread and steers it through the states of zustand_. starte builds the
 * job and the search, then launches the thread; a timer polls count and trial arrangement for
 * display; laufEnde, queued by the worker, joins it and writes the result on the sheet's thread.
 * The stop flag and the run's count are atomics because both threads touch them.
 */
#include "KombiLoesBogen.h"

#include "Kombiraster.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QColor rot = QColor::fromRgbF(1.0f, 0.86f, 0.86f);
const QColor gruen = QColor::fromRgbF(0.86f, 1.0f, 0.86f);

void faerbe(QWidget* w, const QColor& farbe)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, farbe);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

} // namespace

KombiLoesBogen::KombiLoesBogen(Kombiraster& raster, QWidget* parent) : QDialog(parent), raster_(raster)
{
    setWindowTitle(QStringLiteral("Kombinationen lösen"));
    setWindowModality(Qt::ApplicationModal);
    faerbe(this, rot);
    auto* layout = new QVBoxLayout(this);
    info_ = new QLabel(QStringLiteral("Kombination Nr.: 0"), this);
    layout->addWidget(info_);
    start_ = new QPushButton(QStringLiteral("Start"), this);
    anhalten_ = new QPushButton(QStringLiteral("Anhalten"), this);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(start_);
    knoepfe->addWidget(anhalten_);
    layout->addLayout(knoepfe);
    connect(start_, &QPushButton::clicked, this, &KombiLoesBogen::starte);
    connect(anhalten_, &QPushButton::clicked, this, &KombiLoesBogen::anhaltenOderFertig);
    // The display polls ten times a second instead of being notified of each arrangement found.
    anzeige_.setInterval(100);
    connect(&anzeige_, &QTimer::timeout, this, &KombiLoesBogen::zeigeAnzahl);
    zeigeZustand();
}

KombiLoesBogen::~KombiLoesBogen()
{
    // The flag must be set before joining, or the join would wait for the full search. Destroying
    // a thread that is still joinable would terminate the program.
    stopp_ = true;
    if (arbeiter_.joinable())
        arbeiter_.join();
}

void KombiLoesBogen::starte()
{
    // Both accepted states imply that an earlier worker has been joined; assigning to a joinable
    // std::thread would terminate the program.
    if (zustand_ != Zustand::Bereit && zustand_ != Zustand::Gestoppt)
        return;
    auftrag_ = Kombiauftrag(raster_);
    suche_ = std::make_unique<Kombisuche>(auftrag_.eingabe());
    stopp_ = false;
    zustand_ = Zustand::Laeuft;
    zeigeZustand();
    imLauf_ = 0;
    anzeige_.start();
    // The sheet joins the worker before it goes, so `this` outlives it; the end is handed over as
    // an event of this thread, dropped if the sheet is gone by then.
    arbeiter_ = std::thread([this] {
        suche_->suche(stopp_, [this](std::int64_t n) { imLauf_ = n; });
        QMetaObject::invokeMethod(this, &KombiLoesBogen::laufEnde, Qt::QueuedConnection);
    });
}

// Counted across the runs of one sheet; the worker only sets its own run's count.
void KombiLoesBogen::zeigeAnzahl()
{
    // If earlier runs found 12 and this one 5 so far, the label shows 17. The sheet turns green
    // with the first find and stays so.
    const std::int64_t gesamt = anzahl_ + imLauf_;
    if (gesamt > 0)
        faerbe(this, gruen);
    info_->setText(QStringLiteral("Kombination Nr.: %1").arg(gesamt));
    if (const std::vector<int> stand = suche_ ? suche_->stand() : std::vector<int>{}; !stand.empty()) {
        raster_.zeigeVersuch(auftrag_.anordnung(stand));
        emit rasterGeaendert();
    }
}

void KombiLoesBogen::laufEnde()
{
    if (arbeiter_.joinable())
        arbeiter_.join();
    anzeige_.stop();
    // The result is taken out before the search is destroyed. With suche_ empty, zeigeAnzahl then
    // updates only the count and draws no further trial.
    const std::vector<int> loesung = suche_->loesung();
    suche_.reset();
    zeigeAnzahl();
    // The run's count moves into the total only after the display, and is then cleared so that it
    // is not counted twice.
    anzahl_ += imLauf_;
    imLauf_ = 0;
    // Without a solution the grid is read afresh, which replaces the last trial shown in it.
    if (loesung.empty())
        raster_.lies();
    else
        raster_.schreibeLoesung(auftrag_.anordnung(loesung));
    emit rasterGeaendert();
    zustand_ = zustand_ == Zustand::Haelt ? Zustand::Gestoppt : Zustand::Beendet;
    zeigeZustand();
}

void KombiLoesBogen::anhaltenOderFertig()
{
    switch (zustand_) {
    case Zustand::Laeuft:
        // This only requests the stop and does not block; laufEnde later moves Haelt on to
        // Gestoppt.
        stopp_ = true;
        zustand_ = Zustand::Haelt;
        break;
    case Zustand::Beendet:
        zustand_ = Zustand::Gestoppt;
        break;
    case Zustand::Gestoppt:
        accept();
        return;
    case Zustand::Bereit:
    case Zustand::Haelt:
        return;
    }
    zeigeZustand();
}

void KombiLoesBogen::warteAufEnde()
{
    if (arbeiter_.joinable())
        arbeiter_.join();
    // The worker queues laufEnde before it ends, so after the join the event is already waiting
    // and is delivered here.
    QCoreApplication::sendPostedEvents(this);
    QCoreApplication::processEvents();
}

void KombiLoesBogen::reject()
{
    // The thread stays joinable until it is joined, so closing is refused even when the search is
    // over but laufEnde has not yet run.
    if (!arbeiter_.joinable())
        QDialog::reject();
}

void KombiLoesBogen::zeigeZustand()
{
    start_->setEnabled(zustand_ == Zustand::Bereit || zustand_ == Zustand::Gestoppt);
    anhalten_->setEnabled(zustand_ == Zustand::Laeuft || zustand_ == Zustand::Beendet || zustand_ == Zustand::Gestoppt);
    const bool fertig = zustand_ == Zustand::Haelt || zustand_ == Zustand::Gestoppt;
    anhalten_->setText(fertig ? QStringLiteral("Fertig") : QStringLiteral("Anhalten"));
}
