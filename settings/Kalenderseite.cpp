/*
 * The calendar page: a month of days in a table, with the calendar week and a plan version box
 * above each column. The sheet object turns rows and columns into dates, for display as well as
 * for writing. Dragging over days marks them: the press notes the starting day, the release writes
 * the selected days and refreshes. Paging replaces the sheet and refreshes too.
 */
#include "Kalenderseite.h"

#include "Kalender.h"
#include "KalenderTransformer.h"
#include "Records.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

Kalenderseite::Kalenderseite(Schule* schule, QWidget* parent)
    : Einstellungsseite(schule, parent)
    , blatt_(Kalenderblatt::monatsIndex(Kalender::heute()))
    , monatsName_(new QLabel(this))
    , tage_(new QTableWidget(7, Kalenderblatt::wochen, this))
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

    auto* wochen = new QGridLayout;
    wochen->addWidget(new QLabel(QStringLiteral("KW"), this), 0, 0);
    wochen->addWidget(new QLabel(QStringLiteral("Version"), this), 1, 0);
    for (int i = 0; i < Kalenderblatt::wochen; ++i) {
        kw_[i] = new QLabel(this);
        kw_[i]->setAlignment(Qt::AlignCenter);
        versionen_[i] = new QComboBox(this);
        wochen->addWidget(kw_[i], 0, i + 1);
        wochen->addWidget(versionen_[i], 1, i + 1);
        // The signal activated comes from the user's choice and not from setCurrentIndex, so
        // refilling the boxes while loading writes nothing. Versions count from 1, box entries
        // from 0.
        connect(versionen_[i], &QComboBox::activated, this, [this, i](int index) {
            Kalenderblatt::setzeVersion(context(), *this->schule(), blatt_.datum(0, i), index + 1);
        });
    }

    tage_->setVerticalHeaderLabels({QStringLiteral("Mo"), QStringLiteral("Di"), QStringLiteral("Mi"),
                                    QStringLiteral("Do"), QStringLiteral("Fr"), QStringLiteral("Sa"),
                                    QStringLiteral("So")});
    tage_->horizontalHeader()->hide();
    tage_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tage_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    tage_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    tage_->horizontalHeader()->setDefaultSectionSize(44);
    // Room for exactly six columns and seven rows beside the row header, with 4 pixels for the
    // frame, so the month needs no scrolling.
    tage_->setFixedSize(44 * Kalenderblatt::wochen + tage_->verticalHeader()->sizeHint().width() + 4,
                        tage_->verticalHeader()->defaultSectionSize() * 7 + 4);
    tage_->viewport()->setCursor(Qt::CrossCursor);
    // Mouse events of a table go to its viewport, so the filter has to sit there and not on the
    // table.
    tage_->viewport()->installEventFilter(this);
    connect(tage_, &QTableWidget::cellPressed, this, [this](int zeile, int spalte) {
        start_ = blatt_.datum(zeile, spalte);
    });

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(kopf);
    layout->addLayout(wochen);
    layout->addWidget(tage_);
    layout->addStretch();
    connect(zurueck, &QPushButton::clicked, this, [this] { setzeMonat(monat() - 1); });
    connect(vor, &QPushButton::clicked, this, [this] { setzeMonat(monat() + 1); });
}

void Kalenderseite::setzeMonat(int monatsIndex)
{
    // The constructor clamps the index: -1 becomes 0 and 1200 becomes 1199, so paging stops at
    // either end of the calendar.
    blatt_ = Kalenderblatt(monatsIndex);
    aktualisiere();
}

bool Kalenderseite::eventFilter(QObject* objekt, QEvent* ereignis)
{
    // The filter runs before the table handles the press. The old start is dropped first, and
    // cellPressed then sets the new one if a cell was hit; a press beside the cells leaves no
    // start.
    if (objekt == tage_->viewport() && ereignis->type() == QEvent::MouseButtonPress)
        start_.reset();
    if (objekt == tage_->viewport() && ereignis->type() == QEvent::MouseButtonRelease)
        markieren();
    // The event is passed on, so that the table still does its own selecting.
    return Einstellungsseite::eventFilter(objekt, ereignis);
}

void Kalenderseite::markieren()
{
    std::vector<QDate> tage;
    // Cells of the neighbouring months carry their real dates, so grey days in the selection are
    // marked as well.
    for (const QModelIndex& i : tage_->selectionModel()->selectedIndexes())
        tage.push_back(blatt_.datum(i.row(), i.column()));
    if (tage.empty())
        return;
    if (!Kalenderblatt::markiere(tage, start_))
        QMessageBox::warning(this, QStringLiteral("Ferien"),
                             QStringLiteral("Die Ferien konnten nicht vollständig gesichert werden."));
    // Cleared so that the next release does not write the same days again and the new colours are
    // visible.
    tage_->clearSelection();
    aktualisiere();
}

void Kalenderseite::lade()
{
    monatsName_->setText(KalenderTransformer::text(blatt_.index()));
    const int tageProWoche = schule()->maximaleTage();
    const QDate heute = Kalender::heute();
    for (int i = 0; i < Kalenderblatt::wochen; ++i) {
        kw_[i]->setText(QString::number(blatt_.kalenderWoche(i)));
        QComboBox* wahl = versionen_[i];
        // Refilled on each load, because the school's number of versions may have changed since.
        wahl->clear();
        for (int v = 1; v <= schule()->maximaleWochen(); ++v)
            wahl->addItem(QString::number(v));
        // A week without a calendar record selects nothing.
        wahl->setCurrentIndex(schule()->versionAnDatum(blatt_.datum(0, i)) - 1);
        for (int j = 0; j < 7; ++j) {
            const QDate d = blatt_.datum(j, i);
            auto* zelle = new QTableWidgetItem(QString::number(d.day()));
            zelle->setTextAlignment(Qt::AlignCenter);
            const bool schultag = j < tageProWoche;
            // Days of other months stay grey, even holidays. Within the month, holidays and
            // weekdays beyond the school's days are red, the rest black: with 5 days per week,
            // Saturday and Sunday are red.
            QColor farbe = Qt::lightGray;
            if (blatt_.imMonat(d))
                farbe = !schultag || Kalender::ferienAnDatum(d) ? QColor(Qt::red) : QColor(Qt::black);
            zelle->setForeground(farbe);
            // Today's yellow takes precedence over the shading of days without school.
            if (d == heute)
                zelle->setBackground(Qt::yellow);
            else if (!schultag)
                zelle->setBackground(palette().color(QPalette::Mid));
            // The table takes ownership and deletes the item shown before.
            tage_->setItem(j, i, zelle);
        }
    }
}
