#include "Elementloeschung.h"

#include "Context.h"
#include "Elementarten.h"
#include "Kuerzelordnung.h"
#include "Records.h"

#include <algorithm>

namespace elementloeschung {

bool hatGesetzteStunden(const Element& element)
{
    if (const auto* raum = dynamic_cast<const Raum*>(&element))
        return !raum->setzungen().empty();
    return element.gesetzt();
}

void loesche(Element& element)
{
    if (auto* raum = dynamic_cast<Raum*>(&element)) {
        // The lessons held in the room, not all lessons of every course that merely allows it.
        for (Setzung* s : raum->setzungen().toVector())
            s->kurs()->loescheSetzung(s);
    } else {
        element.loescheAlleSetzungen();
    }
    element.schule()->entferneElement(&element);
}

int loescheAuswahl(Schule& schule, int zeile, const std::vector<Element*>& auswahl, const Frage& frage)
{
    // Every question is answered before the step opens: while one is open the planner may edit in
    // another window, and that edit must stay a step of its own.
    std::vector<Element*> geplant;
    bool alleLoeschen = false;
    for (Element* e : auswahl) {
        if (!alleLoeschen && hatGesetzteStunden(*e)) {
            const Antwort a = frage(*e);
            if (a == Antwort::Nein)
                continue;
            alleLoeschen = a == Antwort::AlleLoeschen;
        }
        geplant.push_back(e);
    }
    if (geplant.empty())
        return 0;
    store::Context::Action aktion(*schule.context(), QStringLiteral("Kürzel löschen"));
    int geloescht = 0;
    for (Element* e : geplant)
        // One deleted meanwhile in another window is gone already.
        if (e->isLive()) {
            loesche(*e);
            ++geloescht;
        }
    kuerzelordnung::nummeriere(elementarten::elemente(schule, zeile));
    return geloescht;
}

} // namespace elementloeschung
