#pragma once

#include "Blatt.h"
#include "Planstand.h"
#include "Setzschule.h"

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

// The placement rules' school (three plan versions, five days, version 1 edited, empty grids for
// every element and course), but with its records made in actions of their own and the undo
// history cleared, so that a test sees exactly the steps of the edits it calls.
class Planschule : public Setzschule {
protected:
    void SetUp() override
    {
        Setzschule::SetUp();
        action.reset();
        ctx.clearUndo();
    }

    template <class F>
    auto aufbau(F&& f)
    {
        action.emplace(ctx, QStringLiteral("Aufbau"));
        struct Ende {
            Planschule* p;
            ~Ende()
            {
                p->action.reset();
                p->ctx.clearUndo();
            }
        } ende{this};
        return f();
    }

    Planstand stand(bool gleichzeitig = false) const { return Planstand::von(schule, gleichzeitig); }

    Lehrer* lehrer(const char* kuerzel, int nr = 0) { return aufbau([&] { return Setzschule::lehrer(kuerzel, nr); }); }
    Klasse* klasse(const char* kuerzel, int nr = 0) { return aufbau([&] { return Setzschule::klasse(kuerzel, nr); }); }
    Raum* raum(const char* kuerzel, int nr = 0) { return aufbau([&] { return Setzschule::raum(kuerzel, nr); }); }
    Kurs* kurs(std::initializer_list<Lehrer*> l, std::initializer_list<Klasse*> k, std::initializer_list<Raum*> r,
               int stunden = 3, int nr = 0)
    {
        return aufbau([&] { return Setzschule::kurs(l, k, r, stunden, nr); });
    }
    Kopplung* koppeln(std::initializer_list<Kurs*> kurse)
    {
        return aufbau([&] { return Setzschule::koppeln(kurse); });
    }
    Setzung* setzung(Kurs* k, int tag, int stunde, Raum* r = nullptr, int woche = 1, bool fixiert = false)
    {
        return aufbau([&] { return Setzschule::setzung(k, tag, stunde, r, woche, fixiert); });
    }
    template <class Besitzer>
    void sperre(Besitzer* b, int tag, int stunde, int woche = 1)
    {
        aufbau([&] { Setzschule::sperre(b, tag, stunde, woche); });
    }

    // A substitution of the lesson on a Monday, by the teacher in the room.
    Vertretung* vertretung(Setzung* vertreten, Lehrer* vertreter, Raum* r)
    {
        return aufbau([&] {
            auto* v = ctx.insert<Vertretung>();
            v->setSchule(schule);
            v->setDatum(QDate(2026, 1, 5));
            v->setSetzung(vertreten);
            v->setLehrer(vertreter);
            v->setRaum(r);
            return v;
        });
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

    // Where a lesson stands, as (day, period).
    static std::pair<int, int> platz(const Setzung* s) { return {s->tag(), s->stunde()}; }
};
