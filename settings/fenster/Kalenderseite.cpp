/*
 * Draws a month as a table with one column per week and one row per weekday, below a row of week
 * numbers and a row of version boxes. blatt_ turns a weekday and a column into a date, and both
 * drawing and mouse input use it. To mark holidays, the press stores the start day, dragging
 * extends the table's selection, and the release hands both to Kalenderblatt::markiere, after
 * which the page saves and redraws. Changing the month replaces blatt_ and reloads.
 */
#include "Kalenderseite.h"

#include "Ferienkalender.h"
#include "Kalender.h"
#include "Praeferenzbindung.h"
#include "KalenderTransformer.h"
#include "Records.h"

#include <QComboBox>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

constexpr int zeileKW = 0;
constexpr int zeileVersion = 1;
// Weekday j, counted from Monday as 0, sits in row 2 + j, so Wednesday is in row 4. Code that gets
// a table row subtracts this offset before asking blatt_ for a date.
constexpr int ersteTageszeile = 2;

} // namespace

Kalenderseite::Kalenderseite(Schule* schule, QWidget* parent)
    : Einstellungsseite(schule, parent)
    , blatt_(Kalenderblatt::monatsIndex(Kalender::heute()))
    , monatsName_(new QLabel(this))
    , tage_(new QTableWidget(ersteTageszeile + 7, Kalenderblatt::wochen, this))
{
    auto* zurueck = new QPushButton(QStringLiteral("◀"), this);
    auto* vor = new QPushButton(QStringLiteral("▶"), this);
    monatsName_->setAlignment(Qt::AlignCenter);
    monatsName_->setMinimumWidth(160);
    auto* kopf = new QHBoxLayout;
    kopf->addWidget(zurueck);
    kopf->addWidget(monatsName_);
    kopf->addWidget(vor);
    kopf->addStretch();

    // The week numbers and plan versions head the columns of the day grid they belong to.
    for (int i = 0; i < Kalenderblatt::wochen; ++i) {
        // The boxes are made once and stay in their cells; lade() only refills them.
        versionen_[i] = new QComboBox(tage_);
        tage_->setCellWidget(zeileVersion, i, versionen_[i]);
        // activated comes from a choice by the user and not from the refill in lade(), so no
        // bedient() check is needed. Versions count from 1 and entries from 0: the second entry
        // has index 1 and sets version 2. The week is named by its Monday, datum(0, i).
        connect(versionen_[i], &QComboBox::activated, this, [this, i](int index) {
            Kalenderblatt::setzeVersion(context(), *this->schule(), blatt_.datum(0, i), index + 1);
        });
    }

    tage_->setVerticalHeaderLabels({QStringLiteral("KW"), QStringLiteral("Version"), QStringLiteral("Mo"), QStringLiteral("Di"), QStringLiteral("Mi"),
                                    QStringLiteral("Do"), QStringLiteral("Fr"), QStringLiteral("Sa"),
                                    QStringLiteral("So")});
    tage_->horizontalHeader()->hide();
    tage_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tage_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    tage_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    tage_->horizontalHeader()->setDefaultSectionSize(64);
    // The column width 64 is also the section size set above; the two have to change together.
    tage_->setFixedSize(64 * Kalenderblatt::wochen + tage_->verticalHeader()->sizeHint().width() + 4,
                        tage_->verticalHeader()->defaultSectionSize() * (ersteTageszeile + 7) + 4);
    tage_->viewport()->setCursor(Qt::CrossCursor);
    // A table view receives its mouse events on the viewport, so a filter on the table itself
    // would not see them.
    tage_->viewport()->installEventFilter(this);
    // Runs after the event filter has cleared start_ for the same press. A press on one of the two
    // head rows therefore leaves start_ empty.
    connect(tage_, &QTableWidget::cellPressed, this, [this](int zeile, int spalte) {
        if (zeile >= ersteTageszeile)
            start_ = blatt_.datum(zeile - ersteTageszeile, spalte);
    });

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(kopf);
    layout->addWidget(tage_);
    layout->addStretch();
    connect(zurueck, &QPushButton::clicked, this, [this] { setzeMonat(monat() - 1); });
    connect(vor, &QPushButton::clicked, this, [this] { setzeMonat(monat() + 1); });
}

void Kalenderseite::setzeMonat(int monatsIndex)
{
    blatt_ = Kalenderblatt(monatsIndex);
    aktualisiere();
}

bool Kalenderseite::eventFilter(QObject* objekt, QEvent* ereignis)
{
    // Forgets the start day of the previous drag, so that a press which hits no day cannot reuse
    // it.
    if (objekt == tage_->viewport() && ereignis->type() == QEvent::MouseButtonPress)
        start_.reset();
    // The filter sees the release before the view does, but press and drag have already built the
    // selection by then.
    if (objekt == tage_->viewport() && ereignis->type() == QEvent::MouseButtonRelease)
        markieren();
    return Einstellungsseite::eventFilter(objekt, ereignis);
}

void Kalenderseite::markieren()
{
    std::vector<QDate> tage;
    // Head row cells have no date, and subtracting the offset from rows 0 and 1 would give a
    // negative weekday, so they are skipped.
    for (const QModelIndex& i : tage_->selectionModel()->selectedIndexes())
        if (i.row() >= ersteTageszeile)
            tage.push_back(blatt_.datum(i.row() - ersteTageszeile, i.column()));
    // Without a selected day there is nothing to save or redraw.
    if (tage.empty())
        return;
    const auto schreibe = [](const QDate& d, bool an) { return Ferienkalender::setFerienAnTag(d.day(), d.month(), d.year(), an); };
    // A failure only brings up the warning. Saving and redrawing still follow, so that the days
    // which could be entered are kept and shown.
    if (!Kalenderblatt::markiere(tage, start_, &Ferienkalender::istFerien, schreibe))
        QMessageBox::warning(this, QStringLiteral("Ferien"),
                             QStringLiteral("Einige Tage konnten nicht eingetragen werden: die Ferien dieses Jahres "
                                            "sind beschädigt gespeichert."));
    praeferenzbindung::sichere(this);
    // The selection belongs to cell positions, not to the items, so it would outlast the reload
    // and hide the new colours.
    tage_->clearSelection();
    aktualisiere();
}

void Kalenderseite::lade()
{
    monatsName_->setText(KalenderTransformer::text(blatt_.index()));
    const int tageProWoche = schule()->maximaleTage();
    const QDate heute = Kalender::heute();
    for (int i = 0; i < Kalenderblatt::wochen; ++i) {
        auto* kw = new QTableWidgetItem(QString::number(blatt_.kalenderWoche(i)));
        kw->setTextAlignment(Qt::AlignCenter);
        kw->setFlags(Qt::ItemIsEnabled);
        // setItem deletes the item that was in the cell before, so making new items at each load
        // does not pile them up.
        tage_->setItem(zeileKW, i, kw);
        QComboBox* wahl = versionen_[i];
        // Refilled each time because the number of versions can change. The entry for a version
        // has an index one lower.
        wahl->clear();
        for (int v = 1; v <= schule()->maximaleWochen(); ++v)
            wahl->addItem(QString::number(v));
        // A week without a calendar record selects nothing.
        wahl->setCurrentIndex(schule()->versionAnDatum(blatt_.datum(0, i)) - 1);
        for (int j = 0; j < 7; ++j) {
            const QDate d = blatt_.datum(j, i);
            auto* zelle = new QTableWidgetItem(QString::number(d.day()));
            zelle->setTextAlignment(Qt::AlignCenter);
            // With five days per week, j = 5 and j = 6, Saturday and Sunday, are not school days.
            const bool schultag = j < tageProWoche;
            // Days of the neighbouring months stay grey even when they are holidays. Within the
            // month, holidays and days without school are red and the others black.
            QColor farbe = Qt::lightGray;
            if (blatt_.imMonat(d))
                farbe = !schultag || Ferienkalender::istFerien(d) ? QColor(Qt::red) : QColor(Qt::black);
            zelle->setForeground(farbe);
            // Today's yellow wins over the shading for days without school: with a five-day week,
            // a Sunday that is today gets red digits on yellow.
            if (d == heute)
                zelle->setBackground(Qt::yellow);
            else if (!schultag)
                zelle->setBackground(palette().color(QPalette::Mid));
            tage_->setItem(ersteTageszeile + j, i, zelle);
        }
    }
}
