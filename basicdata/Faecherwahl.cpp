/*
 * Compares a teacher's present subjects with the chosen ones and applies the difference. If A, B
 * and C are taught and B and D chosen, D is added and A goes; C goes too, but if it has placed
 * lessons only after a yes.
 */
#include "Faecherwahl.h"

#include "Context.h"
#include "Records.h"

#include <algorithm>

namespace faecherwahl {

void aendere(Lehrer& lehrer, const std::vector<Fach*>& gewaehlt, const Frage& frage)
{
    const auto gewaehltEnthaelt = [&](const Fach* f) {
        return std::find(gewaehlt.begin(), gewaehlt.end(), f) != gewaehlt.end();
    };
    std::vector<Fach*> weg, gesetzt;
    for (Fach* f : lehrer.faecher())
        if (!gewaehltEnthaelt(f))
            (lehrer.fachGesetzt(f) ? gesetzt : weg).push_back(f);
    // Asked before the action opens, and not at all when no subject with lessons is affected.
    const bool gesetzteLoeschen = !gesetzt.empty() && frage(gesetzt);

    store::Context::Action aktion(*lehrer.context(), QStringLiteral("Fächer ändern"));
    for (Fach* f : gewaehlt)
        if (!lehrer.faecher().contains(f))
            lehrer.link(Lehrer::Key::faecher, f);
    for (Fach* f : weg)
        lehrer.unlink(Lehrer::Key::faecher, f);
    if (!gesetzteLoeschen)
        return;
    // The lessons go first, while the subject is still linked to the teacher.
    for (Fach* f : gesetzt) {
        lehrer.loescheSetzungenFuerFach(f);
        lehrer.unlink(Lehrer::Key::faecher, f);
    }
}

} // namespace faecherwahl
