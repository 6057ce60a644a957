#include "Tagesfenster.h"

#include "Kalender.h"
#include "TavoPicker.h"

Tagesfenster::Tagesfenster(Schule* schule, const QDate& datum, QWidget* parent)
    : Dokumentfenster(schule, parent)
    , datum_(datum.isValid() ? datum : Kalender::heute())
    , kalender_(new TavoPicker(this))
{
    kalender_->setDate(datum_);
    connect(kalender_, &QDateEdit::dateChanged, this, [this](const QDate& d) { setzeDatum(d); });
}

Fensterangaben Tagesfenster::fensterangaben() const
{
    Fensterangaben a;
    a.datum = datum_;
    return a;
}

void Tagesfenster::setzeDatum(const QDate& datum)
{
    if (!datum.isValid())
        return;
    datum_ = datum;
    if (kalender_->date() != datum)
        kalender_->setDate(datum);
    neuListen();
}

void Tagesfenster::aktualisiere(const store::ChangeSet&)
{
    neuListen();
}
