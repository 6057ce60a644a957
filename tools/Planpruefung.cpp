/*
 * Looks up a check by number and runs its items one per call; an unknown number leaves no items,
 * so the run is finished from the start.
 */
#include "Planpruefung.h"

#include <algorithm>

const Pruefart* Planpruefung::pruefart(int nummer)
{
    const std::vector<Pruefart>& t = arten();
    const auto it = std::find_if(t.begin(), t.end(), [nummer](const Pruefart& p) { return p.nummer == nummer; });
    return it == t.end() ? nullptr : &*it;
}

Planpruefung::Planpruefung(Schule* schule, int art) : art_(art)
{
    if (const Pruefart* p = pruefart(art))
        schritte_ = p->pruefe(schule);
}

QString Planpruefung::ueberschrift(int art)
{
    const Pruefart* p = pruefart(art);
    return p ? p->ueberschrift : QString();
}

QString Planpruefung::schlusszeile(int art)
{
    const Pruefart* p = pruefart(art);
    return p ? p->schlusszeile : QString();
}

void Planpruefung::naechster(QStringList& zeilen)
{
    if (fertig())
        return;
    const auto vorher = zeilen.size();
    // The count rises before the item runs, so after the last item `fertig` holds and the closing
    // step follows once.
    schritte_.schritte[static_cast<std::size_t>(erledigt_++)](zeilen);
    // A finding shows only as growth of the list, which may already hold lines from before.
    fehlerGefunden_ = fehlerGefunden_ || zeilen.size() > vorher;
    if (fertig() && schritte_.abschluss)
        schritte_.abschluss();
}
