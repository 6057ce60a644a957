/*
 * Answers questions about print tags from the table of window kinds, with an empty identifier or
 * default arguments for a tag that no row carries.
 */
#include "Druckdialoge.h"

#include "Fensterarten.h"
#include "Kalender.h"

#include <algorithm>

int Druckdialoge::anzahl()
{
    const std::vector<Fensterart>& t = Fensterarten::alle();
    return static_cast<int>(std::count_if(t.begin(), t.end(), [](const Fensterart& f) { return f.druckTag > 0; }));
}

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
    // A copy, so that filling in today's date leaves the registered row unchanged.
    Fensterangaben angaben = f->angaben;
    if (f->druckHeute)
        angaben.datum = Kalender::heute();
    return angaben;
}
