/*
 * Changes the number of days per week together with the lessons that would fall outside it.
 * Finding them, wording the question and making the change are separate, so the caller can ask in
 * between.
 */
#include "Tagesaenderung.h"

#include "Context.h"
#include "Records.h"

#include <algorithm>

std::vector<Setzung*> Tagesaenderung::jenseits(const Schule& schule, int tage)
{
    std::vector<Setzung*> s;
    for (Setzung* z : schule.setzungen())
        if (z->tag() > tage)
            s.push_back(z);
    std::sort(s.begin(), s.end(), [](const Setzung* a, const Setzung* b) { return a->id() < b->id(); });
    return s;
}

QString Tagesaenderung::frage(int tage)
{
    return tage <= 5 ? QStringLiteral("Einige Stunden sind im Plan am Samstag oder Sonntag gesetzt.")
                     : QStringLiteral("Einige Stunden sind im Plan am Sonntag gesetzt.");
}

void Tagesaenderung::aendere(store::Context& context, Schule& schule, int tage, bool loeschen)
{
    if (tage < 5 || tage > 7)
        return;
    store::Context::Action a(context, QStringLiteral("Tage pro Woche ändern"));
    int neu = tage;
    for (Setzung* s : jenseits(schule, tage)) {
        // Keeping lessons raises the count instead: going to 5 with a lesson on day 6 gives 6, and
        // 7 is the ceiling.
        if (!loeschen)
            neu = std::max(neu, std::min(s->tag(), 7));
        else if (s->kurs())
            s->kurs()->loescheSetzung(s);
        else
            context.remove(s);
    }
    schule.setMaximaleTage(neu);
}
