#pragma once

#include "Setzschule.h"

// The model's small school with its four slot-order tables. Tests build it inside the fixture's
// action, then close that action with `fertig()`, so that each run is an undo step of its own.
class Werkzeugschule : public Setzschule {
protected:
    void SetUp() override
    {
        Setzschule::SetUp();
        schule->tabellenErzeugen();
    }

    void fertig() { action.reset(); }

    // Weekly lessons, lessons per day and wanted single-lesson days, in every version.
    Kurs* kursMit(Lehrer* l, Klasse* k, int stunden, int proTag, int einzeln, int tabelle = 3)
    {
        Kurs* c = kurs({l}, {k}, {}, stunden);
        c->setStundenProTag(proTag);
        c->setEinzelstunden(einzeln);
        c->setTabelle(tabelle);
        return c;
    }

    // The periods a course holds in the version being edited, by day.
    static std::vector<std::vector<int>> tage(const Kurs* kurs)
    {
        std::vector<std::vector<int>> t(8);
        for (const Setzung* s : kurs->aktuelleSetzungen())
            t[static_cast<std::size_t>(s->tag())].push_back(s->stunde());
        for (auto& stunden : t)
            std::sort(stunden.begin(), stunden.end());
        return t;
    }
};
