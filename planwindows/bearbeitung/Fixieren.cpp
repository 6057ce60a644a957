/*
 * Gives a whole cell one common fixed flag, inside a single store action.
 */
#include "Planaktionen.h"

#include "Records.h"

namespace planaktion {

Ausgang fixieren(const std::vector<Setzung*>& zelle, const Setzung& gezeigt, const Planstand& stand)
{
    if (zelle.empty())
        return Ausgang::nichts;
    // Read once before the loop, since the shown lesson may itself be in the cell: with flags true
    // and false and the true one shown, both end up false.
    const bool fixiert = !gezeigt.fixiert();
    store::Context::Action action(*gezeigt.context(), name::fixieren);
    for (Setzung* s : zelle) {
        if (!stand.gleichzeitig || !s->kurs()) {
            s->setFixiert(fixiert);
            continue;
        }
        for (Setzung* kopie : s->kurs()->alleSetzungenAnTag(s->tag(), s->stunde()))
            kopie->setFixiert(fixiert);
    }
    return Ausgang::ausgefuehrt;
}

} // namespace planaktion
