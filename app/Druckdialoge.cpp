#include "Druckdialoge.h"

#include "Fensterarten.h"
#include "Kalender.h"

QString Druckdialoge::kennung(int tag)
{
    const Fensterart* f = Fensterarten::mitDruckTag(tag);
    return f ? *f->kennung : QString();
}

Fensterangaben Druckdialoge::angaben(int tag)
{
    const Fensterart* f = Fensterarten::mitDruckTag(tag);
    if (!f)
        return {};
    Fensterangaben angaben = f->angaben;
    if (f->druckHeute)
        angaben.datum = Kalender::heute();
    return angaben;
}
