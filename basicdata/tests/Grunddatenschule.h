#pragma once

#include "Setzschule.h"

// The placement school with the records the basic-data rules also touch: subjects, couplings,
// tables and the school's templates. The fixture's open action is closed with `fertig()` before
// a rule runs its own undo step.
class Grunddatenschule : public Setzschule {
protected:
    template <class T>
    T* einfach(const char* kuerzel, int nr)
    {
        T* t = ctx.insert<T>();
        t->setSchule(schule);
        t->setKuerzel(QString::fromUtf8(kuerzel));
        t->setNr(nr);
        return t;
    }
    Fach* fach(const char* kuerzel, int nr = 0) { return einfach<Fach>(kuerzel, nr); }

    void fertig() { action.reset(); }
    template <class F>
    void aktion(F&& f)
    {
        store::Context::Action a(ctx, QStringLiteral("Vorbereitung"));
        f();
    }
    static std::vector<int> nummern(const std::vector<Element*>& liste)
    {
        std::vector<int> n;
        for (const Element* e : liste)
            n.push_back(e->nr());
        return n;
    }
};
