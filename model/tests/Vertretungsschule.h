#pragma once

#include "Context.h"
#include "Datenmodell.h"
#include "Regelhilfe.h"
#include "Records.h"

#include <gtest/gtest.h>

// A small school for substitution planning, built in one action as if opened from a file: plan
// version 1 in force in the week of Monday 14 December 2026, period texts "1. Stunde" to
// "16. Stunde", teachers A, B, K (the substitute), classes 5a, 5b, rooms R1, R2, subject M.
// Tests run their own actions, as the planner would.
class Vertretungsschule : public ::testing::Test {
protected:
    const QDate montag{2026, 12, 14};

    store::Context ctx{datenmodell()};
    Schule* schule = nullptr;
    Lehrer* a = nullptr;
    Lehrer* b = nullptr;
    Lehrer* k = nullptr;
    Klasse* k5a = nullptr;
    Klasse* k5b = nullptr;
    Raum* r1 = nullptr;
    Raum* r2 = nullptr;
    Fach* m = nullptr;

    void SetUp() override
    {
        store::Context::Action aufbau(ctx, "Aufbau");
        schule = ctx.insert<Schule>();
        schule->setMaximaleWochen(2);
        schule->setAktuelleWoche(1);
        version(montag, 1);
        for (int w = 1; w <= 2; ++w)
            for (int h = 1; h <= 16; ++h) {
                Zeit* z = neu<Zeit>();
                z->setWoche(w);
                z->setNr(h);
                z->setText(QStringLiteral("%1. Stunde").arg(h));
            }
        a = element<Lehrer>("A", 1);
        b = element<Lehrer>("B", 2);
        k = element<Lehrer>("K", 3);
        k5a = element<Klasse>("5a", 1);
        k5b = element<Klasse>("5b", 2);
        r1 = element<Raum>("R1", 1);
        r2 = element<Raum>("R2", 2);
        m = element<Fach>("M", 1);
    }

    void TearDown() override { ctx.clearUndo(); }


    template <class T>
    T* neu()
    {
        T* t = ctx.insert<T>();
        t->setSchule(schule);
        return t;
    }

    template <class T>
    T* element(const char* kuerzel, int nr)
    {
        T* e = neu<T>();
        e->setKuerzel(QString::fromUtf8(kuerzel));
        e->setNr(nr);
        return e;
    }

    // The plan version in force in the week of the date.
    void version(const QDate& datum, int planVersion)
    {
        Version* v = neu<Version>();
        v->setJahr(datum.year() % 5);
        v->setNr(datum.weekNumber());
        v->setPlanVersion(planVersion);
    }

    Kurs* kurs(std::initializer_list<Lehrer*> lehrer, std::initializer_list<Klasse*> klassen, int faktor = 1)
    {
        Kurs* c = neu<Kurs>();
        c->setFach(m);
        c->setFaktor(faktor);
        for (Lehrer* l : lehrer)
            c->link(Kurs::Key::lehrer, l);
        for (Klasse* x : klassen)
            c->link(Kurs::Key::klassen, x);
        if (lehrer.size())
            c->setAngezeigterLehrer(*lehrer.begin());
        if (klassen.size())
            c->setAngezeigteKlasse(*klassen.begin());
        return c;
    }

    Setzung* setzung(Kurs* c, int tag, int stunde, Raum* raum = nullptr, int woche = 1)
    {
        Setzung* s = neu<Setzung>();
        s->setKurs(c);
        s->setWoche(woche);
        s->setTag(tag);
        s->setStunde(stunde);
        s->setRaum(raum);
        return s;
    }

    Fehl* fehl(Planelement* element, const QDate& datum, int zeit, const char* grund = "-")
    {
        Fehl* f = neu<Fehl>();
        f->setPlanelement(element);
        f->setDatum(datum);
        f->setZeit(zeit);
        f->setGrund(QString::fromUtf8(grund));
        return f;
    }

    // An absence written and its substitutions generated, as the absence window does it.
    Fehl* fehltUndErzeugt(Planelement* element, int zeit, const QDate& datum)
    {
        store::Context::Action aktion(ctx, "Fehlzeit");
        Fehl* f = fehl(element, datum, zeit);
        f->erzeugeVertretungen();
        return f;
    }
    Fehl* fehltUndErzeugt(Planelement* element, int zeit) { return fehltUndErzeugt(element, zeit, montag); }

    void entferneUndLoesche(Fehl* f)
    {
        store::Context::Action aktion(ctx, "Fehlzeit");
        f->entferneVertretungen();
        ctx.remove(f);
    }

    static constexpr int stunde(int h) { return 1 << (16 - h); }

    std::vector<Vertretung*> vertretungen() const { return schule->vertretung().toVector(); }
};
