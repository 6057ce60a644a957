/*
 * Shows one of four tables as a grid of periods by days. The spin box picks the table's number,
 * and a change of it asks the base class for a refresh; filling the grid is left to the load
 * method, which reads the school afresh each time.
 */
#include "Automatikseite.h"

#include "Records.h"
#include "Zelle.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

Automatikseite::Automatikseite(Schule* schule, QWidget* parent)
    : Einstellungsseite(schule, parent)
    , nummer_(new QSpinBox(this))
    , name_(new QLabel(this))
    , raster_(new QTableWidget(zelle::stunden, zelle::tage, this))
{
    nummer_->setRange(1, 4);
    raster_->setHorizontalHeaderLabels({QStringLiteral("Mo"), QStringLiteral("Di"), QStringLiteral("Mi"),
                                        QStringLiteral("Do"), QStringLiteral("Fr"), QStringLiteral("Sa"),
                                        QStringLiteral("So")});
    raster_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    raster_->horizontalHeader()->setDefaultSectionSize(40);
    raster_->verticalHeader()->setDefaultSectionSize(22);
    raster_->setMinimumSize(40 * zelle::tage + 40, 22 * zelle::stunden + 30);
    auto* kopf = new QHBoxLayout;
    kopf->addWidget(name_);
    kopf->addWidget(nummer_);
    kopf->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(kopf);
    layout->addWidget(raster_);
    // Connected after setRange, which has already lifted the box's value from 0 to 1, so that this
    // change sets off no refresh during construction.
    connect(nummer_, &QSpinBox::valueChanged, this, [this] {
        if (bedient())
            aktualisiere();
    });
}

void Automatikseite::lade()
{
    name_->setText(QStringLiteral("Nr. %1").arg(nummer_->value()));
    const Automatik* tabelle = schule()->automatikNr(nummer_->value());
    for (int i = 0; i < zelle::anzahl; ++i) {
        // A missing table counts as all zeros, and zeros are shown as blank cells.
        const int wert = tabelle ? tabelle->eintrag(i) : 0;
        auto* item = new QTableWidgetItem(wert ? QString::number(wert) : QString());
        item->setTextAlignment(Qt::AlignCenter);
        // Periods and days count from 1, the table's rows and columns from 0. The table deletes
        // the item it held there.
        raster_->setItem(zelle::stunde(i) - 1, zelle::tag(i) - 1, item);
    }
}
