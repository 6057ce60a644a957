#pragma once

#include "Blatt.h"
#include "Context.h"
#include "Datenmodell.h"
#include "Einstellungen.h"
#include "Planstand.h"
#include "Records.h"

#include <gtest/gtest.h>

#include <deque>
#include <initializer_list>

// Answers the questions of an edit from a script, in order, and keeps what was asked.
class Antworten : public Rueckfrage {
public:
    Antworten() = default;
    Antworten(std::initializer_list<int> codes) : codes_(codes) {}
    explicit Antworten(const std::vector<int>& codes) : codes_(codes.begin(), codes.end()) {}
    int frage(const Blatt& blatt) override
    {
        gefragt.push_back(blatt);
        if (codes_.empty()) {
            ADD_FAILURE() << "unexpected question: " << blatt.ueberschrift.toStdString();
            return antwort::abbrechen;
        }
        const int code = codes_.front();
        codes_.pop_front();
        return code;
    }
    std::vector<Blatt> gefragt;

private:
    std::deque<int> codes_;
};

// A small school of three plan versions, five days, version 1 edited; every element and course
// has an empty grid per version. Records are made in actions of their own and the undo history is
// cleared, so a test sees exactly the steps of the edits it calls.
class Planschule : public ::testing::Test {
protected:
    static constexpr int wochen = 3;

    store::Context ctx{datenmodell()};
    Schule* schule = nullptr;

    void SetUp() override
    {
        Einstellungen::verwendeDatei(QString());
        aufbau([&] {
            schule = ctx.insert<Schule>();
            schule->setMaximaleWochen(wochen);
            schule->setMaximaleTage(5);
        });
    }
    void TearDown() override { Einstellungen::verwendeDatei(QString()); }

    template <class F>
    void aufbau(F&& f)
    {
        {
            store::Context::Action a(ctx, QStringLiteral("Aufbau"));
            f();
        }
        ctx.clearUndo();
    }

    // The switch is read both by the model's queries (from the preferences) and by the edits
    // (passed in), so a test sets both together.
    Planstand stand(bool gleichzeitig = false)
    {
        Einstellungen::instanz().setzeWert(QStringLiteral("aktionenGleichzeitig"), gleichzeitig);
        return Planstand::von(schule, gleichzeitig);
    }

    template <class T>
    T* element(const char* kuerzel, int nr)
    {
        T* e = nullptr;
        aufbau([&] {
            e = ctx.insert<T>();
            e->setSchule(schule);
            e->setKuerzel(QString::fromUtf8(kuerzel));
            e->setNr(nr);
            gitter(e);
        });
        return e;
    }
    Lehrer* lehrer(const char* kuerzel, int nr = 0) { return element<Lehrer>(kuerzel, nr); }
    Klasse* klasse(const char* kuerzel, int nr = 0) { return element<Klasse>(kuerzel, nr); }
    Raum* raum(const char* kuerzel, int nr = 0) { return element<Raum>(kuerzel, nr); }

    // A course with `stunden` weekly lessons in every version.
    Kurs* kurs(std::initializer_list<Lehrer*> l, std::initializer_list<Klasse*> k, std::initializer_list<Raum*> r,
               int stunden = 3, int nr = 0)
    {
        Kurs* c = nullptr;
        aufbau([&] {
            c = ctx.insert<Kurs>();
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
        });
        return c;
    }

    Kopplung* koppeln(std::initializer_list<Kurs*> kurse)
    {
        Kopplung* k = nullptr;
        aufbau([&] {
            k = ctx.insert<Kopplung>();
            k->setSchule(schule);
            k->setKuerzel(QStringLiteral("K1"));
            for (Kurs* c : kurse)
                c->setKopplung(k);
        });
        return k;
    }

    Setzung* setzung(Kurs* k, int tag, int stunde, Raum* r = nullptr, int woche = 1, bool fixiert = false)
    {
        Setzung* s = nullptr;
        aufbau([&] {
            s = ctx.insert<Setzung>();
            s->setKurs(k);
            s->setSchule(schule);
            s->setWoche(woche);
            s->setTag(tag);
            s->setStunde(stunde);
            s->setRaum(r);
            s->setFixiert(fixiert);
        });
        return s;
    }

    // A substitution of the lesson on a Monday, by the teacher in the room.
    Vertretung* vertretung(Setzung* vertreten, Lehrer* vertreter, Raum* r)
    {
        Vertretung* v = nullptr;
        aufbau([&] {
            v = ctx.insert<Vertretung>();
            v->setSchule(schule);
            v->setDatum(QDate(2026, 1, 5));
            v->setSetzung(vertreten);
            v->setLehrer(vertreter);
            v->setRaum(r);
        });
        return v;
    }

    // A further school in the same document, for tables of cases that each want a clean one.
    void neueSchule()
    {
        aufbau([&] {
            schule = ctx.insert<Schule>();
            schule->setMaximaleWochen(wochen);
            schule->setMaximaleTage(5);
        });
    }

    template <class Besitzer>
    void sperre(Besitzer* b, int tag, int stunde, int woche = 1)
    {
        aufbau([&] { b->sperrungInWoche(woche)->setzeWert(1, tag, stunde); });
    }

    // The slot a lesson stands at, as "tag/stunde".
    static std::pair<int, int> platz(const Setzung* s) { return {s->tag(), s->stunde()}; }

private:
    template <class Besitzer>
    void gitter(Besitzer* b)
    {
        for (int w = 1; w <= wochen; ++w) {
            Sperrung* g = ctx.insert<Sperrung>();
            g->setWoche(w);
            g->setWert(QByteArray(zelle::anzahl, '\0'));
            if constexpr (std::is_same_v<Besitzer, Kurs>)
                g->setKurs(b);
            else
                g->setPlanelement(b);
        }
    }
};
