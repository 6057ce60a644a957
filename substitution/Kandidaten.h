#pragma once

#include "ModelFwd.h"

#include <QDate>

#include <vector>

// The teachers or rooms offered to take the lesson of one substitution, in `nr` order: never one
// absent then or named absent on the record; by the four settings of the choose-substitute window
// only free ones, only teachers at the edge of their day, and teachers of the class, of the
// subject or on stand-by. Asked for every teacher on each refresh, so it reads the occupancy
// index's cell values and the record's absences once.
class Kandidaten {
public:
    struct Einstellung {
        bool raeume = false;
        bool freie = false;    // "vwFreie"
        bool rand = false;     // "vwRand", teachers only
        int anzeigeArt = 0;    // "vwElemAnzeigeArt": 0 all, 1 class, 2 subject, 3 stand-by
    };

    explicit Kandidaten(const Vertretung* vertretung);

    bool passt(const Planelement* kandidat, const Einstellung& einstellung) const;

    // One entry of the moved-lesson menu: an edge lesson of the teacher on a date of the weeks
    // around the substitution, which he could bring into its slot.
    struct Verlegung {
        Setzung* setzung = nullptr;
        QDate datum;
        bool moeglich = false;
    };
    // The teacher's edge lessons in the week before, this week and the two weeks after; an entry
    // is possible when that lesson is not substituted then, he substitutes nobody then, the day is
    // no holiday, and he is free in the substituted period in the version in force then.
    std::vector<Verlegung> verlegungen(const Lehrer* lehrer) const;
    std::vector<Planelement*> liste(const Einstellung& einstellung) const;

    // The plan version in force at the record's date and its weekday.
    int woche() const { return woche_; }
    int tag() const { return tag_; }

private:
    bool passtLehrer(const Lehrer* lehrer, const Einstellung& einstellung) const;
    bool lehrtKlasse(const Lehrer* lehrer) const;
    bool frei(const Planelement* kandidat) const;

    const Vertretung* v_;
    QDate datum_;
    int stunde_ = 0;
    int woche_ = 0;
    int tag_ = 0;
    std::vector<Lehrer*> fehlendeLehrer_;
    std::vector<Raum*> fehlendeRaeume_;
};
