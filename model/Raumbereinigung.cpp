/*
 * Walks each course, compares its allowed rooms with those its lessons use, and unlinks the rest
 * within one action.
 */
#include "Raumbereinigung.h"

#include "Context.h"
#include "Records.h"

#include <algorithm>

int Raumbereinigung::nichtbenutzteRaeumeLoeschen(Schule* schule)
{
    // Without a live school there is no action and the count is 0.
    if (!schule || !schule->isLive())
        return 0;
    store::Context::Action action(*schule->context(), aktionsname);
    int entfernt = 0;
    for (Kurs* kurs : schule->kurse().toVector()) {
        const std::vector<Raum*> benutzt = kurs->gesetzteRaeume();
        // A copy: unlinking changes the set being walked.
        for (Raum* raum : kurs->raeume().toVector()) {
            if (std::find(benutzt.begin(), benutzt.end(), raum) != benutzt.end())
                continue;
            // Removes only the link; the room record itself stays.
            kurs->unlink(Kurs::Key::raeume, raum);
            ++entfernt;
        }
    }
    return entfernt;
}
