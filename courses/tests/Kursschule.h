#pragma once

#include "Setzschule.h"

// The small school of the placement rules with subjects, couplings and distribution tables, and a
// way to run a step as the planner would: the set-up's own action closed first, so that every
// edit is an undo step of its own.
class Kursschule : public Setzschule {
protected:
    Fach* fach(const char* kuerzel, int nr, std::initializer_list<Lehrer*> lehrer = {})
    {
        Fach* f = ctx.insert<Fach>();
        f->setSchule(schule);
        f->setKuerzel(QString::fromUtf8(kuerzel));
        f->setNr(nr);
        for (Lehrer* l : lehrer)
            f->link(Fach::Key::lehrer, l);
        return f;
    }

    UV* uv(bool fachorientiert, std::initializer_list<Element*> elemente)
    {
        UV* u = ctx.insert<UV>();
        u->setSchule(schule);
        u->setKuerzel(QStringLiteral("UV"));
        u->setFachorientiert(fachorientiert);
        for (Element* e : elemente) {
            if (e->is<Fach>())
                u->link(UV::Key::faecher, e);
            else if (e->is<Klasse>())
                u->link(UV::Key::klassen, e);
            else
                u->link(UV::Key::lehrer, e);
        }
        return u;
    }

    Kurs* mitFach(Kurs* k, Fach* f)
    {
        k->setFach(f);
        return k;
    }

    // Ends the set-up: from here on each edit is an undo step.
    void aufbauFertig() { action.reset(); }
};
