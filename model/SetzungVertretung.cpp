#include "Records.h"

#include "NachNr.h"
#include "Vertretungsumfeld.h"

#include <algorithm>

namespace {
// The substituted lesson stands in the same version, day and period.
bool amSelbenPlatz(const Vertretung* v, const Setzung* s)
{
    const Setzung* andere = v->setzung();
    return andere && andere->woche() == s->woche() && andere->tag() == s->tag() && andere->stunde() == s->stunde();
}

} // namespace

// The substitution gives a counted substitute's hours back; its links to absences go with it.
void Setzung::loescheVertretung(Vertretung* vertretung)
{
    if (vertretung && vertretung->setzung() == this)
        vertretung->loesche();
}

bool Setzung::alleKlassenFehlenAnDatum(const QDate& datum) const
{
    return kurs() && !kurs()->klassen().empty() && Vertretungsumfeld::anwesendeKlassen(this, datum) == 0;
}

bool Setzung::fastAlleKlassenFehlenAnDatum(const QDate& datum) const
{
    return kurs() && !kurs()->klassen().empty() && Vertretungsumfeld::anwesendeKlassen(this, datum) <= 1;
}

bool Setzung::wirdVertretenAnDatum(const QDate& datum) const
{
    return vertretungAnDatum(datum) != nullptr;
}

// Of several substitutions of one date the oldest, so that the answer does not change by chance.
Vertretung* Setzung::vertretungAnDatum(const QDate& datum) const
{
    Vertretung* result = nullptr;
    for (Vertretung* v : vertretungen())
        if (v->datum() == datum && (!result || v->id() < result->id()))
            result = v;
    return result;
}

// A teacher of the course who now teaches at this slot can substitute nobody there, whatever the
// date; the counters follow the records.
void Setzung::bereinigeVertretunsplan()
{
    if (const Kurs* k = kurs())
        for (Lehrer* l : nachNr(k->lehrer()))
            for (Vertretung* v : l->vertretungen().toVector())
                if (amSelbenPlatz(v, this))
                    v->nimmLehrerAb();
    bereinigeVertretunsplanNurRaum();
}

void Setzung::bereinigeVertretunsplanNurRaum()
{
    if (Raum* r = raum())
        for (Vertretung* v : r->vertretungen().toVector())
            if (amSelbenPlatz(v, this))
                v->setRaum(nullptr);
}
