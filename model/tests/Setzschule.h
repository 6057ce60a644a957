/*
 * Builds small timetables for tests from a few helper calls. Each helper inserts its records into
 * ctx and links them to the school or to the course passed in. The action opened in SetUp stays
 * open, so nothing is an undo step yet; a test that needs undo must reset the action first.
 */
#pragma once

#include "Context.h"
#include "Datenmodell.h"
#include "Regelhilfe.h"
#include "Records.h"

#include <gtest/gtest.h>

#include <optional>

// A small school for the placement rules: five days, plan versions 1 to 3 (version 1 edited), and
// teachers, classes, rooms and courses made on demand, each with an empty grid per version.
// Everything happens inside one open action.
class Setzschule : public ::testing::Test {
protected:
    // The school's limit, the weekly lessons and the grids all use this number, so each version
    // has its records.
    static constexpr int wochen = 3;

    store::Context ctx{datenmodell()};
    // Declared after ctx so that it is destroyed first; an action still open at the end of a test
    // needs its context.
    std::optional<store::Context::Action> action;
    Schule* schule = nullptr;

    void SetUp() override
    {
        action.emplace(ctx, "Test");
        schule = ctx.insert<Schule>();
        schule->setMaximaleWochen(wochen);
        schule->setMaximaleTage(5);
    }


    template <class T>
    T* element(const char* kuerzel, int nr)
    {
        T* e = ctx.insert<T>();
        e->setSchule(schule);
        e->setKuerzel(QString::fromUtf8(kuerzel));
        e->setNr(nr);
        gitter(e);
        return e;
    }
    Lehrer* lehrer(const char* kuerzel, int nr = 0) { return element<Lehrer>(kuerzel, nr); }
    Klasse* klasse(const char* kuerzel, int nr = 0) { return element<Klasse>(kuerzel, nr); }
    Raum* raum(const char* kuerzel, int nr = 0) { return element<Raum>(kuerzel, nr); }

    // A course with `stunden` weekly lessons in every version.
    Kurs* kurs(std::initializer_list<Lehrer*> l, std::initializer_list<Klasse*> k, std::initializer_list<Raum*> r,
               int stunden = 3, int nr = 0)
    {
        Kurs* c = ctx.insert<Kurs>();
        c->setSchule(schule);
        c->setNr(nr);
        for (Lehrer* x : l)
            c->link(Kurs::Key::lehrer, x);
        for (Klasse* x : k)
            c->link(Kurs::Key::klassen, x);
        for (Raum* x : r)
            c->link(Kurs::Key::raeume, x);
        for (int w = 1; w <= wochen; ++w) {
            Stunde* s = ctx.insert<Stunde>();
            s->setKurs(c);
            s->setWoche(w);
            s->setWert(stunden);
        }
        gitter(c);
        return c;
    }

    // Each call makes a new coupling with the same Kuerzel, so two calls give two separate
    // couplings.
    Kopplung* koppeln(std::initializer_list<Kurs*> kurse)
    {
        Kopplung* k = ctx.insert<Kopplung>();
        k->setSchule(schule);
        k->setKuerzel(QStringLiteral("K1"));
        for (Kurs* c : kurse)
            c->setKopplung(k);
        return k;
    }

    // Sets the fields without asking whether the slot or the room is allowed; tests rely on this
    // to create conflicts and double bookings.
    Setzung* setzung(Kurs* k, int tag, int stunde, Raum* r = nullptr, int woche = 1, bool fixiert = false)
    {
        Setzung* s = ctx.insert<Setzung>();
        s->setKurs(k);
        s->setSchule(schule);
        s->setWoche(woche);
        s->setTag(tag);
        s->setStunde(stunde);
        s->setRaum(r);
        s->setFixiert(fixiert);
        return s;
    }

    // Needs the grid that gitter made for this version, so woche has to lie between 1 and wochen.
    template <class Besitzer>
    static void sperre(Besitzer* b, int tag, int stunde, int woche = 1)
    {
        b->sperrungInWoche(woche)->setzeWert(1, tag, stunde);
    }

private:
    template <class Besitzer>
    void gitter(Besitzer* b)
    {
        for (int w = 1; w <= wochen; ++w) {
            Sperrung* g = ctx.insert<Sperrung>();
            g->setWoche(w);
            // One zero byte per cell means that nothing is locked; sperre later writes 1 into
            // single cells.
            g->setWert(QByteArray(zelle::anzahl, '\0'));
            // A course is attached through a relation of its own, other owners as Planelement. The
            // choice is made at compile time, so each owner needs only the setter of its branch.
            if constexpr (std::is_same_v<Besitzer, Kurs>)
                g->setKurs(b);
            else
                g->setPlanelement(b);
        }
    }
};
