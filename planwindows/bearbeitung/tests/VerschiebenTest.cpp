#include "Praeferenzhilfe.h"
#include "Planaktionen.h"

#include "Planschule.h"

#include <functional>

using planaktion::Ausgang;
using planaktion::Verschiebeauftrag;

namespace {
std::vector<Blattart> arten(const Antworten& a)
{
    std::vector<Blattart> result;
    for (const Blatt& b : a.gefragt)
        result.push_back(b.art);
    return result;
}
} // namespace

// Every road of a move: the sheets asked, the outcome, how many lessons go, and that one undo
// brings everything back and one redo repeats it.
TEST_F(Planschule, MovesAgainstConflictKinds)
{
    struct Fall {
        const char* name;
        std::function<Verschiebeauftrag()> szene; // builds its scene in a fresh school
        std::vector<int> antworten;
        std::vector<Blattart> blaetter;
        Ausgang ausgang;
        int geloescht;
    };
    const auto frei = [&] {
        Kurs* k = kurs({lehrer("A")}, {}, {});
        return Verschiebeauftrag{setzung(k, 1, 1), 2, 3, false};
    };
    // A lesson of the same teacher in the way; `fixiert` makes it a strong conflict.
    const auto lehrerBelegt = [&](bool fixiert) {
        Lehrer* a = lehrer("A");
        Kurs* k = kurs({a}, {}, {});
        setzung(kurs({a}, {}, {}), 2, 3, nullptr, 1, fixiert);
        return Verschiebeauftrag{setzung(k, 1, 1), 2, 3, false};
    };
    const auto gesperrt = [&] {
        Lehrer* a = lehrer("A");
        Kurs* k = kurs({a}, {}, {});
        sperre(a, 2, 3);
        return Verschiebeauftrag{setzung(k, 1, 1), 2, 3, false};
    };
    // Only the course's one allowed room is taken at the target, by another teacher's lesson.
    const auto keinRaum = [&] {
        Raum* r = raum("R");
        Kurs* k = kurs({lehrer("A")}, {}, {r});
        setzung(kurs({lehrer("B")}, {}, {r}), 2, 3, r);
        return Verschiebeauftrag{setzung(k, 1, 1), 2, 3, false};
    };
    // The class's lesson in the way belongs to a coupling of two courses, both placed there.
    const auto gekoppeltesOpfer = [&] {
        Klasse* c = klasse("5a");
        Kurs* k = kurs({lehrer("A")}, {c}, {});
        Kurs* o1 = kurs({lehrer("B")}, {c}, {}, 3, 1);
        Kurs* o2 = kurs({lehrer("C")}, {}, {}, 3, 2);
        koppeln({o1, o2});
        setzung(o1, 2, 3);
        setzung(o2, 2, 3);
        return Verschiebeauftrag{setzung(k, 1, 1), 2, 3, false};
    };
    const Fall faelle[] = {
        {"free", frei, {}, {}, Ausgang::ausgefuehrt, 0},
        {"teacher busy, displace", [&] { return lehrerBelegt(false); }, {antwort::setzen},
         {Blattart::schwacheKonflikte}, Ausgang::ausgefuehrt, 1},
        {"teacher busy, cancel", [&] { return lehrerBelegt(false); }, {antwort::abbrechen},
         {Blattart::schwacheKonflikte}, Ausgang::abgebrochen, 0},
        {"fixed lesson in the way", [&] { return lehrerBelegt(true); }, {antwort::ok},
         {Blattart::starkeKonflikte}, Ausgang::abgelehnt, 0},
        {"teacher blocked", gesperrt, {antwort::ok}, {Blattart::starkeKonflikte}, Ausgang::abgelehnt, 0},
        {"no room free", keinRaum, {antwort::setzen}, {Blattart::schwacheKonflikte}, Ausgang::ausgefuehrt, 0},
        {"coupled victim, its course", gekoppeltesOpfer, {antwort::setzen, antwort::kurs},
         {Blattart::schwacheKonflikte, Blattart::kopplung}, Ausgang::ausgefuehrt, 1},
        {"coupled victim, its coupling", gekoppeltesOpfer, {antwort::setzen, antwort::kopplung},
         {Blattart::schwacheKonflikte, Blattart::kopplung}, Ausgang::ausgefuehrt, 2},
        {"coupled victim, cancel", gekoppeltesOpfer, {antwort::setzen, antwort::abbrechen},
         {Blattart::schwacheKonflikte, Blattart::kopplung}, Ausgang::abgebrochen, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        neueSchule();
        const Verschiebeauftrag auftrag = f.szene();
        Setzung* s = auftrag.setzung;
        const std::size_t vorher = schule->setzungen().size();
        Antworten skript(f.antworten);
        EXPECT_EQ(planaktion::verschieben(auftrag, skript, stand()), f.ausgang);
        EXPECT_EQ(arten(skript), f.blaetter);
        EXPECT_EQ(schule->setzungen().size(), vorher - static_cast<std::size_t>(f.geloescht));
        const bool bewegt = f.ausgang == Ausgang::ausgefuehrt;
        EXPECT_EQ(platz(s), bewegt ? std::make_pair(2, 3) : std::make_pair(1, 1));
        EXPECT_EQ(ctx.canUndo(), bewegt);
        if (!bewegt)
            continue;
        EXPECT_EQ(ctx.undoName(), QStringLiteral("Verschieben"));
        ctx.undo();
        EXPECT_EQ(schule->setzungen().size(), vorher);
        EXPECT_EQ(platz(s), std::make_pair(1, 1));
        ctx.redo();
        EXPECT_EQ(schule->setzungen().size(), vorher - static_cast<std::size_t>(f.geloescht));
        EXPECT_EQ(platz(s), std::make_pair(2, 3));
        ctx.clearUndo();
    }
}

TEST_F(Planschule, CouplingMoveTakesEveryCoupledLessonOfTheStartSlot)
{
    Raum* r1 = raum("R1", 1);
    Raum* r2 = raum("R2", 2);
    Kurs* k1 = kurs({lehrer("A")}, {}, {r1}, 3, 1);
    Kurs* k2 = kurs({lehrer("B")}, {}, {r2}, 3, 2);
    koppeln({k1, k2});
    Setzung* s1 = setzung(k1, 1, 1, r1);
    Setzung* s2 = setzung(k2, 1, 1, r2);
    Setzung* anderswo = setzung(k2, 4, 4, r2);
    Antworten keine;
    EXPECT_EQ(planaktion::verschieben({s1, 2, 2, true}, keine, stand()), Ausgang::ausgefuehrt);
    EXPECT_EQ(platz(s2), std::make_pair(2, 2));
    EXPECT_EQ(s2->raum(), r2);
    EXPECT_EQ(platz(anderswo), std::make_pair(4, 4));

    // Alone (Option), the partner stays.
    EXPECT_EQ(planaktion::verschieben({s1, 3, 3, false}, keine, stand()), Ausgang::ausgefuehrt);
    EXPECT_EQ(platz(s1), std::make_pair(3, 3));
    EXPECT_EQ(platz(s2), std::make_pair(2, 2));
}

// After displacing, the dragged lesson keeps its room; a partner whose room is taken at the target
// takes the best free one.
TEST_F(Planschule, CouplingMoveAfterDisplacingFindsRoomsForThePartners)
{
    Raum* r1 = raum("R1", 1);
    Raum* r2 = raum("R2", 2);
    Raum* r3 = raum("R3", 3);
    Lehrer* a = lehrer("A");
    Kurs* k1 = kurs({a}, {}, {r1}, 3, 1);
    Kurs* k2 = kurs({lehrer("B")}, {}, {r2, r3}, 3, 2);
    koppeln({k1, k2});
    Setzung* s1 = setzung(k1, 1, 1, r1);
    Setzung* s2 = setzung(k2, 1, 1, r2);
    setzung(kurs({a}, {}, {}), 2, 2);                    // A's lesson in the way
    setzung(kurs({lehrer("C")}, {}, {r2}), 2, 2, r2);   // and R2 taken
    Antworten skript{antwort::setzen};
    EXPECT_EQ(planaktion::verschieben({s1, 2, 2, true}, skript, stand()), Ausgang::ausgefuehrt);
    EXPECT_EQ(platz(s1), std::make_pair(2, 2));
    EXPECT_EQ(platz(s2), std::make_pair(2, 2));
    EXPECT_EQ(s1->raum(), r1);
    EXPECT_EQ(s2->raum(), r3);
}

TEST_F(Planschule, CopiesInOtherVersionsMoveOnlyWhenActingOnAllVersions)
{
    Lehrer* a = lehrer("A");
    Kurs* k = kurs({a}, {}, {});
    Setzung* s1 = setzung(k, 1, 1, nullptr, 1);
    Setzung* s2 = setzung(k, 1, 1, nullptr, 2);
    Antworten keine;
    planaktion::verschieben({s1, 2, 2, false}, keine, stand(false));
    EXPECT_EQ(platz(s2), std::make_pair(1, 1));

    planaktion::verschieben({s1, 1, 1, false}, keine, stand(false));
    EXPECT_EQ(planaktion::verschieben({s1, 4, 4, false}, keine, stand(true)), Ausgang::ausgefuehrt);
    EXPECT_EQ(platz(s1), std::make_pair(4, 4));
    EXPECT_EQ(platz(s2), std::make_pair(4, 4));
}

// The edit's plan state alone says whether every version is checked: with the preference off, a
// move acting on all versions still asks before the copy in version 2 lands on the teacher's other
// lesson there.
TEST_F(Planschule, MoveOnAllVersionsChecksEveryVersionWhateverThePreference)
{
    setzeFuerSchule(schule, praef::aktionenGleichzeitig, false);
    Lehrer* a = lehrer("A");
    Kurs* k = kurs({a}, {}, {});
    Setzung* s1 = setzung(k, 1, 1, nullptr, 1);
    Setzung* s2 = setzung(k, 1, 1, nullptr, 2);
    setzung(kurs({a}, {}, {}), 2, 2, nullptr, 2);
    Antworten abbrechen{antwort::abbrechen};
    EXPECT_EQ(planaktion::verschieben({s1, 2, 2, false}, abbrechen, stand(true)), Ausgang::abgebrochen);
    EXPECT_EQ(arten(abbrechen), std::vector<Blattart>{Blattart::schwacheKonflikte});
    EXPECT_EQ(platz(s1), std::make_pair(1, 1));
    EXPECT_EQ(platz(s2), std::make_pair(1, 1));
}

// Version 1 is the one shown; the copy in version 2 moves with it, and the grids of version 2
// say so at once, as does undo.
TEST_F(Planschule, OccupancyOfAnotherVersionIsRightAtOnce)
{
    Lehrer* a = lehrer("A");
    Raum* r = raum("R");
    Kurs* k = kurs({a}, {}, {r});
    Setzung* s1 = setzung(k, 1, 1, r, 1);
    setzung(k, 1, 1, r, 2);
    Antworten keine;
    ASSERT_EQ(planaktion::verschieben({s1, 5, 6, false}, keine, stand(true)), Ausgang::ausgefuehrt);
    for (const Planelement* e : {static_cast<const Planelement*>(a), static_cast<const Planelement*>(r)}) {
        EXPECT_TRUE(e->besetztInWoche(2, 5, 6));
        EXPECT_TRUE(e->freiInWoche(2, 1, 1));
    }
    EXPECT_TRUE(k->besetztInWoche(2, 5, 6));
    ctx.undo();
    EXPECT_TRUE(a->freiInWoche(2, 5, 6));
    EXPECT_TRUE(a->besetztInWoche(2, 1, 1));
}

// Two coupled lessons in the way of a move in version 2: the first goes with its coupling, which
// names the second as well; each is deleted once.
TEST_F(Planschule, DisplacedLessonsAreDeletedOnceEach)
{
    aufbau([&] { schule->setAktuelleWoche(2); });
    Klasse* c = klasse("5a");
    Kurs* k = kurs({lehrer("A")}, {c}, {});
    Kurs* o1 = kurs({lehrer("B")}, {c}, {}, 3, 1);
    Kurs* o2 = kurs({lehrer("C")}, {c}, {}, 3, 2);
    koppeln({o1, o2});
    setzung(o1, 2, 3, nullptr, 2);
    setzung(o2, 2, 3, nullptr, 2);
    Setzung* s = setzung(k, 1, 1, nullptr, 2);
    const std::size_t vorher = schule->setzungen().size();
    Antworten skript{antwort::setzen, antwort::kopplung, antwort::kopplung};
    EXPECT_EQ(planaktion::verschieben({s, 2, 3, false}, skript, stand()), Ausgang::ausgefuehrt);
    EXPECT_EQ(schule->setzungen().size(), vorher - 2);
    ctx.undo();
    EXPECT_EQ(schule->setzungen().size(), vorher);
}

TEST_F(Planschule, MovedLessonFreesItsTeacherAndRoomFromSubstitutionsThere)
{
    Lehrer* a = lehrer("A");
    Raum* r = raum("R");
    Kurs* k = kurs({a}, {}, {r});
    Setzung* s = setzung(k, 1, 1, r);
    Setzung* vertreten = setzung(kurs({lehrer("B")}, {}, {}), 2, 2);
    Setzung* woanders = setzung(kurs({lehrer("C")}, {}, {}), 3, 3);
    Vertretung* dort = vertretung(vertreten, a, r);
    Vertretung* fern = vertretung(woanders, a, r);
    Antworten keine;
    planaktion::verschieben({s, 2, 2, false}, keine, stand());
    EXPECT_EQ(dort->lehrer(), nullptr);
    EXPECT_EQ(dort->raum(), nullptr);
    EXPECT_EQ(fern->lehrer(), a);
    EXPECT_EQ(fern->raum(), r);
}

TEST_F(Planschule, MovesOutsideTheWeekOrOntoTheStartDoNothing)
{
    Kurs* k = kurs({lehrer("A")}, {}, {});
    Setzung* s = setzung(k, 1, 1);
    Antworten keine;
    for (auto [tag, stunde] : {std::pair{0, 1}, {8, 1}, {1, 17}, {1, 1}})
        EXPECT_EQ(planaktion::verschieben({s, tag, stunde, false}, keine, stand()), Ausgang::nichts);
    EXPECT_EQ(planaktion::verschieben({nullptr, 2, 2, false}, keine, stand()), Ausgang::nichts);
    EXPECT_FALSE(ctx.canUndo());
}

// The manual window's panes move the lessons of its current course into its current room and
// hear of every course whose lesson is displaced.
TEST_F(Planschule, ManualPaneMovesIntoItsRoomAndNamesDisplacedCourses)
{
    Lehrer* a = lehrer("A");
    Raum* r1 = raum("R1", 1);
    Raum* r2 = raum("R2", 2);
    Kurs* k = kurs({a}, {}, {r1, r2});
    Kurs* opfer = kurs({a}, {}, {});
    Setzung* s = setzung(k, 1, 1, r1);
    setzung(opfer, 2, 2);
    std::vector<Kurs*> gemeldet;
    Verschiebeauftrag auftrag(s, 2, 2, false);
    auftrag.raumVorgeben = true;
    auftrag.raum = r2;
    auftrag.verdraengt = [&](Kurs* c) { gemeldet.push_back(c); };
    Antworten skript{antwort::setzen};
    EXPECT_EQ(planaktion::verschieben(auftrag, skript, stand()), Ausgang::ausgefuehrt);
    EXPECT_EQ(s->raum(), r2);
    EXPECT_TRUE(r2->besetztInWoche(1, 2, 2));
    EXPECT_EQ(gemeldet, std::vector<Kurs*>{opfer});
    EXPECT_EQ(skript.gefragt[0].knoepfe[0].titel, QStringLiteral("Setzen"));
}
