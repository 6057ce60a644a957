/*
 * Builds the records that the element and load tests work on. SetUp opens an action and inserts
 * the school; the helpers then insert records, tie them to that school and, except for soll,
 * return the main one for the test to change. element is the common step behind the named makers,
 * while kurs and soll write Stunde records, which hold the number of lessons or target parts per
 * version.
 */
#pragma once

#include "Context.h"
#include "Datenmodell.h"
#include "Regelhilfe.h"
#include "Records.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>

// A small school for the element rules: plan versions 1 and 2 (1 edited), divisor 1, teachers,
// classes, rooms and subjects made on demand, plan elements with an empty grid per version.
// Everything happens inside one open action.
class Elementschule : public ::testing::Test {
protected:
    store::Context ctx{datenmodell()};
    // Declared after ctx, so it is destroyed first, while the context still exists.
    std::optional<store::Context::Action> action;
    Schule* schule = nullptr;

    void SetUp() override
    {
        action.emplace(ctx, "Test");
        schule = ctx.insert<Schule>();
        schule->setMaximaleWochen(2);
        schule->setAktuelleWoche(1);
        schule->setMaximaleTage(5);
        schule->setWertFormat(QStringLiteral("0.00"));
        schule->setPlanHoehe(14);
        schule->setPlanWertBreite(30);
    }


    template <class T>
    T* element(const char* kuerzel, int nr)
    {
        T* e = ctx.insert<T>();
        e->setSchule(schule);
        e->setKuerzel(QString::fromUtf8(kuerzel));
        e->setNr(nr);
        // Decided at compile time, because a Sperrung takes a Planelement and the call below would
        // not compile for other kinds.
        if constexpr (std::is_base_of_v<Planelement, T>)
            for (int w = 1; w <= 2; ++w) {
                Sperrung* g = ctx.insert<Sperrung>();
                g->setWoche(w);
                // Full length with zero bytes, not an empty array, so a cell can be read by its
                // index.
                g->setWert(QByteArray(zelle::anzahl, '\0'));
                g->setPlanelement(e);
            }
        return e;
    }
    Lehrer* lehrer(const char* kuerzel, int nr = 0) { return element<Lehrer>(kuerzel, nr); }
    Klasse* klasse(const char* kuerzel, int nr = 0) { return element<Klasse>(kuerzel, nr); }
    Raum* raum(const char* kuerzel, int nr = 0) { return element<Raum>(kuerzel, nr); }
    Fach* fach(const char* kuerzel, int nr = 0) { return element<Fach>(kuerzel, nr); }

    // The target load of a teacher or class in one version, in divisor parts.
    void soll(Sollelement* e, int wert, int woche = 1)
    {
        // Adds a record on each call without looking for an existing one, so call it once per
        // element and version.
        Stunde* s = ctx.insert<Stunde>();
        s->setSollelement(e);
        s->setSchule(schule);
        s->setWoche(woche);
        s->setWert(wert);
    }

    // A course with `stunden` weekly lessons in version 1 and `stunden2` in version 2.
    Kurs* kurs(int nr, std::initializer_list<Lehrer*> l, std::initializer_list<Klasse*> k, int stunden,
               Fach* f = nullptr, int stunden2 = 0)
    {
        Kurs* c = ctx.insert<Kurs>();
        c->setSchule(schule);
        c->setNr(nr);
        c->setFach(f);
        for (Lehrer* x : l)
            c->link(Kurs::Key::lehrer, x);
        for (Klasse* x : k)
            c->link(Kurs::Key::klassen, x);
        // Both versions get a record even at 0 lessons, whereas a teacher has a target just where
        // soll was called.
        for (int w = 1; w <= 2; ++w) {
            Stunde* s = ctx.insert<Stunde>();
            s->setKurs(c);
            s->setSchule(schule);
            s->setWoche(w);
            s->setWert(w == 1 ? stunden : stunden2);
        }
        return c;
    }

    Kopplung* kopplung(const char* kuerzel, std::initializer_list<Kurs*> kurse)
    {
        Kopplung* k = element<Kopplung>(kuerzel, 0);
        for (Kurs* c : kurse)
            c->setKopplung(k);
        return k;
    }

    Setzung* setzung(Kurs* k, int tag, int stunde, int woche = 1, bool fixiert = false)
    {
        // Nothing here checks the slot or the number of lessons wanted, so a test can place more
        // than the course asks for.
        Setzung* s = ctx.insert<Setzung>();
        s->setKurs(k);
        s->setSchule(schule);
        s->setWoche(woche);
        s->setTag(tag);
        s->setStunde(stunde);
        s->setFixiert(fixiert);
        return s;
    }
};
