/*
 * Shows one of four tables at a time, picked by the number in the spin box. The page stores the
 * choice nowhere else: lade() reads it from there for both the label and the grid, so the two
 * agree.
 */
#include "Automatikseite.h"

#include "AutoMatrix.h"
#include "Records.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

Automatikseite::Automatikseite(Schule* schule, QWidget* parent)
    : Einstellungsseite(schule, parent)
    , nummer_(new QSpinBox(this))
    , name_(new QLabel(this))
    , raster_(new AutoMatrix(this))
{
    // Set before connecting: the range lifts the initial 0 to 1, which would already emit
    // valueChanged.
    nummer_->setRange(1, 4);
    auto* kopf = new QHBoxLayout;
    kopf->addWidget(name_);
    kopf->addWidget(nummer_);
    kopf->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(kopf);
    layout->addWidget(raster_);
    connect(nummer_, &QSpinBox::valueChanged, this, [this] {
        if (bedient())
            aktualisiere();
    });
}

void Automatikseite::lade()
{
    name_->setText(QStringLiteral("Nr. %1").arg(nummer_->value()));
    raster_->setTabelle(schule()->automatikNr(nummer_->value()));
}
