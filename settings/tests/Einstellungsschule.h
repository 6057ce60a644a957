/*
 * Builds the data that the derived fixtures work on. SetUp makes the school with its target loads,
 * block grids and period titles, and the helpers add elements, courses, couplings and lessons.
 * These helpers insert through the shared `ctx` and attach the record to `schule`, so they need
 * SetUp to have run. A derived SetUp therefore calls this one before its own `aufbau`.
 */
#pragma once

#include "Context.h"
#include "Datenmodell.h"
#include "Einstellungen.h"
#include "Records.h"
#include "Zelle.h"

#include <gtest/gtest.h>

// A small school of `wochen` plan versions for the settings' rules, with records made on demand
// inside `aufbau`, so that every rule under test runs as its own undo step afterwards. The
// preferences live in memory only.
class Einstellungsschule : public ::testing::Test {
protected:
    static constexpr int wochen = 2;

    store::Context ctx{datenmodell()};
    Schule* schule = nullptr;

    void SetUp() override
    {
        Einstellungen::verwendeDatei(QString());
        aufbau([&] {
            schule = ctx.insert<Schule>();
            schule->setMaximaleWochen(wochen);
            schule->setMaximaleTage(7);
            for (int w = 1; w <= wochen; ++w) {
                // Loads and grids belong to one version, so each version gets its own: two target
                // loads, two grids and 16 period titles, which makes 32 titles for both versions.
                zahl(w)->setLehrerSollSchule(schule);
                zahl(w)->setKlassenSollSchule(schule);
                gitter(w)->setGrunddatenSchule(schule);
                gitter(w)->setKursSchule(schule);
                for (int nr = 1; nr <= 16; ++nr) {
                    auto* z = ctx.insert<Zeit>();
                    z->setSchule(schule);
                    z->setWoche(w);
                    z->setNr(nr);
                    z->speichereText(QStringLiteral("%1. Stunde").arg(nr));
                }
            }
        });
    }
    // A derived fixture may have switched to a file of its own; the reset keeps that file from
    // reaching the next test.
    void TearDown() override { Einstellungen::verwendeDatei(QString()); }

    template <class F>
    void aufbau(F&& f)
    {
        // The action ends when `a` leaves scope, after `f` has returned, so all that `f` did
        // becomes one undo step named "Aufbau".
        store::Context::Action a(ctx, QStringLiteral("Aufbau"));
        f();
    }

    template <class T>
    T* element(const char* kuerzel)
    {
        T* e = ctx.insert<T>();
        e->setSchule(schule);
        e->setKuerzel(QString::fromUtf8(kuerzel));
        for (int w = 1; w <= wochen; ++w) {
            gitter(w)->setPlanelement(e);
            // Rooms have a grid but no target load, and `if constexpr` keeps this call from being
            // compiled for them.
            if constexpr (!std::is_same_v<T, Raum>)
                zahl(w)->setSollelement(e);
        }
        return e;
    }

    Kurs* kurs(std::initializer_list<Lehrer*> l, std::initializer_list<Klasse*> k, int stunden = 3)
    {
        Kurs* c = ctx.insert<Kurs>();
        c->setSchule(schule);
        for (Lehrer* x : l)
            c->link(Kurs::Key::lehrer, x);
        for (Klasse* x : k)
            c->link(Kurs::Key::klassen, x);
        for (int w = 1; w <= wochen; ++w) {
            // Every version starts with the same number of periods, however many lessons are
            // placed later.
            zahl(w, stunden)->setKurs(c);
            gitter(w)->setKurs(c);
        }
        return c;
    }

    Kopplung* koppeln(std::initializer_list<Kurs*> kurse)
    {
        Kopplung* k = ctx.insert<Kopplung>();
        k->setSchule(schule);
        for (Kurs* c : kurse)
            c->setKopplung(k);
        return k;
    }

    Setzung* setzung(Kurs* k, int woche, int tag, int stunde, Raum* r = nullptr)
    {
        Setzung* s = ctx.insert<Setzung>();
        s->setKurs(k);
        s->setSchule(schule);
        s->setWoche(woche);
        s->setTag(tag);
        s->setStunde(stunde);
        s->setRaum(r);
        return s;
    }

    int setzungenInWoche(int woche) const
    {
        int n = 0;
        for (const Setzung* s : schule->setzungen())
            n += s->woche() == woche;
        return n;
    }

private:
    Stunde* zahl(int woche, int wert = 0)
    {
        auto* s = ctx.insert<Stunde>();
        s->setWoche(woche);
        s->setWert(wert);
        return s;
    }
    Sperrung* gitter(int woche)
    {
        auto* g = ctx.insert<Sperrung>();
        g->setWoche(woche);
        // One zero byte for each cell: nothing is blocked and no lesson is marked.
        g->setWert(QByteArray(zelle::anzahl, '\0'));
        return g;
    }
};
