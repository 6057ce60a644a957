/*
 * Collects courses through the elements they belong to and deletes their lessons slot by slot.
 * `kurse` builds on `elemente` to turn a kind and a number range into a course list, which a
 * caller can put into an `Auftrag`; `loesche` then walks that list and leaves the choice of single
 * lessons to `loescheInKurs`.
 */
#include "Planloeschung.h"

#include "Context.h"
#include "NachNr.h"
#include "Records.h"

#include <QString>

#include <set>

std::vector<Element*> Planloeschung::elemente(const Schule* schule, int art)
{
    auto alsElemente = [](auto records) { return std::vector<Element*>(records.begin(), records.end()); };
    switch (art) {
    case 1:
        return alsElemente(nachNr(schule->lehrer()));
    case 2:
        return alsElemente(nachNr(schule->klassen()));
    case 3:
        return alsElemente(nachNr(schule->kopplungen()));
    case 4:
        return alsElemente(nachNr(schule->faecher()));
    case 5:
        return alsElemente(nachNr(schule->raeume()));
    default:
        return {};
    }
}

std::vector<Kurs*> Planloeschung::kurse(const Schule* schule, int art, int vonNr, int bisNr)
{
    if (art == alleKurse)
        return nachNr(schule->kurse());
    // A course can be reached through several elements, and the set keeps it once. The set orders
    // by address, hence the sorting by nr afterwards.
    std::set<Kurs*> gesammelt;
    for (const Element* element : elemente(schule, art))
        if (element->nr() >= vonNr && element->nr() <= bisNr)
            for (Kurs* kurs : element->alleKurse())
                gesammelt.insert(kurs);
    return nachNr(std::vector<Kurs*>(gesammelt.begin(), gesammelt.end()));
}

int Planloeschung::loesche(Schule* schule, const Auftrag& auftrag, const std::function<void(int)>& fortschritt)
{
    store::Context::Action action(*schule->context(), QStringLiteral("Pläne löschen"));
    int geloescht = 0;
    int erledigt = 0;
    for (Kurs* kurs : auftrag.kurse) {
        // The coupling decides first: without `mitKopplung` a coupled course is passed over, yet
        // still counts as done.
        if (!kurs->kopplung())
            geloescht += loescheInKurs(kurs, auftrag);
        else if (auftrag.mitKopplung)
            for (Kurs* gekoppelt : kurs->gekoppelteKurse())
                geloescht += loescheInKurs(gekoppelt, auftrag);
        // Counts the listed courses, not their coupled partners: 25 courses report 10 and 20, with
        // no closing report.
        if (++erledigt % 10 == 0 && fortschritt)
            fortschritt(erledigt);
    }
    return geloescht;
}

int Planloeschung::loescheInKurs(Kurs* kurs, const Auftrag& auftrag)
{
    // A separate list, so that deleting lessons does not disturb the loop over them.
    const std::vector<Setzung*> setzungen =
        auftrag.alleVersionen ? kurs->setzungen().toVector() : kurs->aktuelleSetzungen();
    int geloescht = 0;
    for (Setzung* setzung : setzungen) {
        const int index = zelle::index(setzung->tag(), setzung->stunde());
        // The negative test comes first because the cast would turn such an index into a huge one.
        if (index < 0 || !auftrag.maske[static_cast<std::size_t>(index)])
            continue;
        if (auftrag.ohneFixiert && setzung->fixiert())
            continue;
        kurs->loescheSetzung(setzung);
        ++geloescht;
    }
    return geloescht;
}
