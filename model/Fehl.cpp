/*
 * Reads an absence's period mask and passes the covered periods to a Vertretungsgenerator, which
 * makes or removes the substitutions. The calls for the whole absence go through the mask in
 * ascending order, those for one period skip it.
 */
#include "Records.h"

#include "Vertretungsgenerator.h"
#include "Zelle.h"

#include <set>

STORE_ENTITY(Fehl, store::Record, FEHL_PROPERTIES)

int Fehl::art() const
{
    const Planelement* e = planelement();
    if (!e)
        return 0;
    return e->is<Lehrer>() ? 1 : e->is<Klasse>() ? 2 : 5;
}

int Fehl::maske() const
{
    // A stored -1 becomes 65535, the whole day, and -32768 becomes 0x8000, period 1; 70000 yields
    // 0.
    const int z = zeit() < 0 ? zeit() + 65536 : zeit();
    return z >= 0 && z <= 0xFFFF ? z : 0;
}

bool Fehl::fehltAnStunde(int stunde) const
{
    // The range test comes first and keeps the shift within 0 to 15. Period 3 shifts by 13.
    return stunde >= 1 && stunde <= zelle::stunden && ((maske() >> (zelle::stunden - stunde)) & 1);
}

int Fehl::ersteStunde() const
{
    // With an empty mask this gives 16 and letzteStunde 1, so first lies after last.
    for (int h = 1; h < zelle::stunden; ++h)
        if (fehltAnStunde(h))
            return h;
    return zelle::stunden;
}

int Fehl::letzteStunde() const
{
    for (int h = zelle::stunden; h > 1; --h)
        if (fehltAnStunde(h))
            return h;
    return 1;
}

int Fehl::wochenTag() const
{
    return datum().isValid() ? datum().dayOfWeek() : 0;
}

QDate Fehl::fehltBis() const
{
    std::set<QDate> tage;
    if (const Planelement* e = planelement())
        for (const Fehl* f : e->fehl())
            tage.insert(f->datum());
    QDate ende = datum();
    // Absences on the 5th, 6th and 8th give the 6th when starting from the 5th. An invalid date is
    // returned as it is.
    while (ende.isValid() && tage.count(ende.addDays(1)))
        ende = ende.addDays(1);
    return ende;
}

QDate Fehl::fehltBisMax() const
{
    return datum().addDays(100);
}

void Fehl::erzeugeVertretungen()
{
    Vertretungsgenerator generator(this);
    for (int h = 1; h <= zelle::stunden; ++h)
        if (fehltAnStunde(h)) {
            generator.gibVertretungenAb(h);
            generator.erzeuge(h);
        }
}

void Fehl::entferneVertretungen()
{
    // Goes by the mask as it stands now, so call it before changing zeit; periods already dropped
    // from the mask are not taken back.
    Vertretungsgenerator generator(this);
    for (int h = 1; h <= zelle::stunden; ++h)
        if (fehltAnStunde(h))
            generator.entferne(h);
}

void Fehl::erzeugeVertretungFuerStunde(int stunde)
{
    Vertretungsgenerator(this).erzeuge(stunde);
}

void Fehl::gibVertretungenAb(int stunde)
{
    Vertretungsgenerator(this).gibVertretungenAb(stunde);
}

void Fehl::entferneVertretungFuerStunde(int stunde)
{
    Vertretungsgenerator(this).entferne(stunde);
}
