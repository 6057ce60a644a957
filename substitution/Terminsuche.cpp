/*
 * Searches a range of dates for periods in which all the given teachers are available. `suche`
 * walks the days and their 16 periods, looks up the plan version for each day, and asks
 * `verfuegbar` about one teacher at a time.
 */
#include "Terminsuche.h"

#include "Records.h"

#include <algorithm>

bool Terminsuche::verfuegbar(const Lehrer* l, const QDate& d, int woche, int s, const Optionen& o)
{
    // The options pull in opposite directions: stand-by and blocked periods widen what counts as
    // available in the weekly plan, while the two checks by date below take periods away again.
    const int w = d.dayOfWeek();
    const bool zelle = l->freiInWoche(woche, w, s) || (o.mitSperrungen && l->gesperrtInWoche(woche, w, s)) ||
                       (o.mitBereitschaften && l->bereitschaftInWoche(woche, w, s));
    if (!zelle)
        return false;
    if (o.mitVertretungen && (l->fehltAnDatum(d, s) || l->vertrittSchonAnDatum(d, s)))
        return false;
    return !(o.mitFreienTagen && l->freierTagAnDatum(d));
}

std::vector<Termin> Terminsuche::suche(const Schule* schule, const std::vector<Lehrer*>& lehrer, const QDate& von,
                                       const QDate& bis, const Optionen& optionen,
                                       const std::function<void(int)>& fortschritt)
{
    std::vector<Termin> result;
    // Without this an empty list would make every period a hit, since `all_of` is true for no
    // elements.
    if (lehrer.empty() || !von.isValid() || !bis.isValid())
        return result;
    int geprueft = 0;
    // `bis` is included; if it lies before `von`, the loop does not run.
    for (int i = 0; i < maximaleTage && von.addDays(i) <= bis; ++i) {
        const QDate d = von.addDays(i);
        if (d.dayOfWeek() > schule->maximaleTage()) {
            // Skipped days count as examined but are not reported one by one. With five school
            // days and a start on Monday, `fortschritt` hears 80 on Friday and 113 next.
            geprueft += 16;
            continue;
        }
        const int woche = schule->versionAnDatum(d);
        const std::vector<Zeit*> zeiten = schule->zeitenFuerWoche(woche);
        for (int s = 1; s <= 16; ++s) {
            if (fortschritt)
                fortschritt(++geprueft);
            // Periods count from 1 but `zeiten` from 0. A period beyond the end of the list is
            // still a hit, with an empty title.
            if (std::all_of(lehrer.begin(), lehrer.end(),
                            [&](const Lehrer* l) { return verfuegbar(l, d, woche, s, optionen); }))
                result.push_back({d, s <= static_cast<int>(zeiten.size()) ? zeiten[static_cast<std::size_t>(s - 1)]->text()
                                                                           : QString()});
        }
    }
    return result;
}
