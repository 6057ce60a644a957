/*
 * Turns the session's current course and its coupled courses into lists of menu entries without
 * changing anything. The element menus share one template that walks the coupled courses and is
 * told by a function which elements to read. An entry with neither course nor element is the
 * "ohne" choice, and the window recognises it by those null pointers.
 */
#include "Manuellmenues.h"

#include "Manuellsitzung.h"
#include "Records.h"

#include <algorithm>

namespace {

const QString ohne = QStringLiteral("ohne");

Manuellpunkt kurspunkt(Kurs* k, bool markiert)
{
    return {k->restZeile(), markiert, k, nullptr};
}

// Every element the coupled courses name through `von`, each once, in the order met.
template <class E, class Von>
std::vector<Manuellpunkt> elemente(const Manuellsitzung& sitzung, Von von, const E* markiert)
{
    const Kurs* eigen = sitzung.aktuellerKurs();
    std::vector<E*> gesehen;
    std::vector<Manuellpunkt> menue;
    for (Kurs* c : eigen->gekoppelteKurse())
        for (E* e : von(c)) {
            // The subject function can deliver a null pointer, and coupled courses can share a
            // class, teacher or room.
            if (!e || std::find(gesehen.begin(), gesehen.end(), e) != gesehen.end())
                continue;
            gesehen.push_back(e);
            // Ownership is judged by the current course, not by the course `c` through which the
            // element was found.
            const auto eigene = von(eigen);
            const bool eigenes = std::find(eigene.begin(), eigene.end(), e) != eigene.end();
            menue.push_back({eigenes ? e->kuerzel() : QStringLiteral("[%1]").arg(e->kuerzel()), e == markiert,
                             nullptr, e});
        }
    return menue;
}

} // namespace

namespace manuellmenue {

std::vector<Manuellpunkt> kurse(const Manuellsitzung& sitzung)
{
    std::vector<Manuellpunkt> menue;
    for (Kurs* k : sitzung.kurse())
        menue.push_back(kurspunkt(k, k == sitzung.aktuellerKurs()));
    return menue;
}

std::vector<Manuellpunkt> raeume(const Manuellsitzung& sitzung)
{
    auto menue = elemente<Raum>(sitzung, [](const Kurs* k) { return k->raeume().toVector(); }, sitzung.aktuellerRaum());
    // Without rooms the menu stays empty, so "ohne" is never offered alone.
    if (!menue.empty())
        menue.insert(menue.begin(), {ohne, !sitzung.aktuellerRaum(), nullptr, nullptr});
    return menue;
}

std::vector<Manuellpunkt> kopplung(const Manuellsitzung& sitzung)
{
    const Kurs* eigen = sitzung.aktuellerKurs();
    if (!eigen->kopplung())
        return {};
    // "ohne" is ticked while the coupling is left out; the current course is ticked in either
    // case.
    std::vector<Manuellpunkt> menue{{ohne, !sitzung.mitKopplung(), nullptr, nullptr}};
    for (Kurs* k : eigen->gekoppelteKurse())
        menue.push_back(kurspunkt(k, k == eigen));
    return menue;
}

std::vector<Manuellpunkt> klassen(const Manuellsitzung& sitzung)
{
    return elemente<Klasse>(sitzung, [](const Kurs* k) { return k->klassen().toVector(); },
                            sitzung.aktuellerKurs()->angezeigteKlasse());
}

std::vector<Manuellpunkt> lehrer(const Manuellsitzung& sitzung)
{
    return elemente<Lehrer>(sitzung, [](const Kurs* k) { return k->lehrer().toVector(); },
                            sitzung.aktuellerKurs()->angezeigterLehrer());
}

std::vector<Manuellpunkt> faecher(const Manuellsitzung& sitzung)
{
    // With a null mark no entry is ticked, since null subjects are not listed.
    return elemente<Fach>(sitzung, [](const Kurs* k) { return std::vector<Fach*>{k->fach()}; }, nullptr);
}

} // namespace manuellmenue
