/*
 * Builds a small school, puts lessons, blocks and couplings in the way of a course and compares
 * the conflicts the model answers with the expected ones. Placing is asked through setzen(),
 * moving through konflikteAnAltemTag(); arten() then reduces the answer to pairs of kind and
 * element pointer, so order and identity count as well as the number. Each question takes a new
 * Planstand, so a rule or version changed in the middle of a test reaches the next question.
 */
#include "Planstand.h"
#include "Setzschule.h"

#include <limits>

namespace {

using A = KonfliktArt;

// kArt() gives its kind as a 64-bit number, so the enum is widened here to be compared with it.
std::int64_t art(A a)
{
    return static_cast<std::int64_t>(a);
}

// Kinds and elements of a conflict answer, in the order found.
std::vector<std::pair<std::int64_t, const store::Record*>> arten(const Konfliktmenge& menge)
{
    std::vector<std::pair<std::int64_t, const store::Record*>> result;
    for (const Konflikt& k : menge)
        result.emplace_back(k.kArt(), k.element());
    return result;
}

using Erwartet = std::vector<std::pair<std::int64_t, const store::Record*>>;

class KonfliktTest : public Setzschule {
protected:
    Lehrer* a = nullptr;
    Lehrer* b = nullptr;
    Lehrer* c = nullptr;
    Klasse* k5a = nullptr;
    Klasse* k5b = nullptr;
    Klasse* k5c = nullptr;
    Raum* r1 = nullptr;
    Raum* r2 = nullptr;
    Kurs* kurs1 = nullptr;

    void SetUp() override
    {
        Setzschule::SetUp();
        a = lehrer("A", 1);
        b = lehrer("B", 2);
        c = lehrer("C", 3);
        k5a = klasse("5a", 1);
        k5b = klasse("5b", 2);
        k5c = klasse("5c", 3);
        r1 = raum("R1", 1);
        r2 = raum("R2", 2);
        // Three lessons make this course fully placed, and its two rooms mean that one taken room
        // alone does not leave it without a room.
        kurs1 = kurs({a}, {k5a}, {r1, r2}, 3, 1);
    }

    // The edits pass the switch as their windows read it from the preferences.
    Planstand stand() const { return Planstand::von(schule, schule->gleichzeitig()); }

    // With no room r the course only needs one of its rooms to be free; with r given, that very
    // room is tested. The false before stand() has a fully placed course tested like the others.
    Konfliktmenge setzen(Kurs* k, int tag, int stunde, Raum* r = nullptr, bool mitKopplung = false)
    {
        return k->konflikteAnTag(tag, stunde, r, mitKopplung, false, stand());
    }
};

TEST_F(KonfliktTest, InfoJoinsKindAndElementTexts)
{
    Setzung* s = setzung(kurs({b}, {k5b}, {r2}), 1, 1, r2);
    struct Fall {
        std::int64_t art;
        store::Record* element;
        QString text;
    };
    // The kind chooses the text before the colon, the element the text after it. Each half falls
    // back to "Fehler" by itself: a known kind with an unsuitable element keeps its prefix, an
    // unknown kind loses both halves.
    const Fall faelle[] = {
        {0, s, QStringLiteral("besetzt: ") + s->langZeileMitRaum()},
        {2, s, QStringLiteral("gekoppelter Kurs besetzt: ") + s->langZeileMitRaum()},
        {3, kurs1, QStringLiteral("kein Raum frei: ") + kurs1->langZeile()},
        {5, s, QStringLiteral("fixiert: ") + s->langZeileMitRaum()},
        {8, a, QStringLiteral("gekoppeltes Element gesperrt: A")},
        {10, kurs1, QStringLiteral("gekoppelter Kurs gesperrt: ") + kurs1->langZeile()},
        {6, kurs1, QStringLiteral("gesperrt: Fehler")}, // a course where a plan element belongs
        {11, a, QStringLiteral("Fehler: Fehler")},
        {-1, a, QStringLiteral("Fehler: Fehler")},
    };
    for (const Fall& f : faelle) {
        // The setters take plain numbers, so the table can hold kinds such as -1 that have only
        // the error text.
        Konflikt k;
        k.setKArt(f.art);
        k.setElement(f.element);
        EXPECT_EQ(k.info(), f.text) << f.art;
        // The colour changes between 3 and 5 in this table: 3 is still black, 5 is red, and -1 is
        // black in spite of its error text.
        EXPECT_EQ(k.farbe(), f.art > 3 ? QColor(Qt::red) : QColor(Qt::black)) << f.art;
    }

    // The last argument true puts the version in braces before the element, here {2}.
    const Konflikt k(A::gesperrt, 2, a, true);
    EXPECT_EQ(k.info(), QStringLiteral("gesperrt: {2} A"));
}

TEST_F(KonfliktTest, SetKeepsTheFirstConflictOfEachElement)
{
    Konfliktmenge menge;
    // With false an element is taken once, whatever the kind or version, so A is refused as
    // fixiert in versions 1 and 2. With true the version counts too, and A of version 2 goes in
    // beside A of version 1.
    EXPECT_TRUE(menge.fuegeHinzu(Konflikt(A::besetzt, 1, a), false));
    EXPECT_FALSE(menge.fuegeHinzu(Konflikt(A::fixiert, 1, a), false));
    EXPECT_FALSE(menge.fuegeHinzu(Konflikt(A::fixiert, 2, a), false));
    EXPECT_TRUE(menge.fuegeHinzu(Konflikt(A::fixiert, 2, a), true));
    EXPECT_TRUE(menge.fuegeHinzu(Konflikt(A::keinRaumFrei, 1, b), true));
    EXPECT_EQ(menge.size(), 3u);
    EXPECT_TRUE(menge.enthaeltStarken());
    // The kinds went in as 0, 4, 3 and come back as 0, 3, 4.
    const std::vector<Konflikt> sortiert = menge.nachArt();
    EXPECT_EQ(sortiert[0].kArt(), 0);
    EXPECT_EQ(sortiert[1].kArt(), 3);
    EXPECT_EQ(sortiert[2].kArt(), 4);
}

// A lesson in the way gives its kind by whether it is fixed and whether its course is coupled; met
// by the teacher and again by the class test it is reported once, with the teacher's kind.
TEST_F(KonfliktTest, LessonInTheWayByFixedAndCoupled)
{
    struct Fall {
        bool fixiert;
        bool gekoppelt;
        A art;
    };
    const Fall faelle[] = {
        {false, false, A::besetzt},
        {false, true, A::kopplungBesetzt},
        {true, false, A::fixiert},
        {true, true, A::kopplungFixiert},
    };
    // Each case has a period of its own, so lessons left by earlier cases are not in the way of
    // later ones.
    int stunde = 1;
    for (const Fall& f : faelle) {
        Kurs* anderer = kurs({a}, {k5a}, {r2});
        // A coupling with a single course in it is enough for the coupled kinds.
        if (f.gekoppelt)
            koppeln({anderer});
        Setzung* s = setzung(anderer, 1, stunde, r2, 1, f.fixiert);
        EXPECT_EQ(arten(setzen(kurs1, 1, stunde)), (Erwartet{{art(f.art), s}})) << stunde;
        ++stunde;
    }
}

TEST_F(KonfliktTest, VersionsAreTestedOneByOneWhenActionsApplyToAll)
{
    // The blocks lie in versions 2 and 3, neither of them the current one, so the first question
    // finds nothing.
    sperre(a, 2, 2, 2);
    sperre(a, 2, 2, 3);
    EXPECT_TRUE(setzen(kurs1, 2, 2).empty());

    setzeRegel(schule, &Regeln::gleichzeitig, true);
    const Konfliktmenge alle = setzen(kurs1, 2, 2);
    ASSERT_EQ(alle.size(), 2u);
    EXPECT_EQ(alle.begin()->woche(), 2);
    EXPECT_EQ(std::next(alle.begin())->woche(), 3);

    // The same lesson placed in two versions is reported once per version.
    Kurs* anderer = kurs({a}, {k5a}, {r2});
    setzung(anderer, 3, 3, r2, 1);
    setzung(anderer, 3, 3, r2, 2);
    EXPECT_EQ(setzen(kurs1, 3, 3).size(), 2u);

    setzeRegel(schule, &Regeln::gleichzeitig, false);
    schule->setAktuelleWoche(2);
    const Konfliktmenge aktuell = setzen(kurs1, 2, 2);
    ASSERT_EQ(aktuell.size(), 1u);
    // Where only the current version is tested the conflict carries 1, although version 2 is
    // current. The number tells versions apart only in an answer that covers them all.
    EXPECT_EQ(aktuell.begin()->woche(), 1);
    EXPECT_EQ(aktuell.begin()->kArt(), art(A::gesperrt));
}

TEST_F(KonfliktTest, ClassHoldingOwnCouplingOnlyConflictsInAllVersions)
{
    Kurs* partner = kurs({b}, {k5a}, {r2});
    koppeln({kurs1, partner});
    Setzung* s = setzung(partner, 2, 3, r2);
    // Partner and kurs1 share class 5a, but a lesson of the course's own coupling is no obstacle
    // there while a single version is edited.
    EXPECT_TRUE(setzen(kurs1, 2, 3).empty());

    setzeRegel(schule, &Regeln::gleichzeitig, true);
    EXPECT_EQ(arten(setzen(kurs1, 2, 3)), (Erwartet{{art(A::kopplungBesetzt), s}}));
    s->setFixiert(true);
    // Once fixed, the partner's lesson gives plain fixiert, whereas a fixed lesson from outside
    // the coupling gives kopplungFixiert when its course is coupled.
    EXPECT_EQ(arten(setzen(kurs1, 2, 3)), (Erwartet{{art(A::fixiert), s}}));
}

TEST_F(KonfliktTest, PartnersOfACouplingGiveTheirOwnKinds)
{
    Kurs* partner = kurs({b}, {k5b}, {r2, raum("R3", 3)}, 3, 2);
    partner->setAngezeigterRaum(r2);
    koppeln({kurs1, partner});
    // This course shares teacher B with the partner and nothing with kurs1, so its lessons in
    // periods 3 and 4 can be found only by way of the coupling.
    Kurs* fremd = kurs({b}, {k5c}, {});
    Setzung* frei = setzung(fremd, 1, 3);
    Setzung* fest = setzung(fremd, 1, 4, nullptr, 1, true);
    sperre(partner, 1, 1);
    sperre(b, 1, 2);
    // A block on the placed course itself must give kursGesperrt, not the partner's kind.
    sperre(kurs1, 1, 5);
    sperre(r2, 1, 6); // the partner's displayed room is not tested when placing

    // Periods 1 to 6 hold one obstacle each, so an answer with a second pair would show a test
    // reaching too far.
    EXPECT_EQ(arten(setzen(kurs1, 1, 1, r1, true)), (Erwartet{{art(A::partnerKursGesperrt), partner}}));
    EXPECT_EQ(arten(setzen(kurs1, 1, 2, r1, true)), (Erwartet{{art(A::partnerElementGesperrt), b}}));
    EXPECT_EQ(arten(setzen(kurs1, 1, 3, r1, true)), (Erwartet{{art(A::partnerBesetzt), frei}}));
    EXPECT_EQ(arten(setzen(kurs1, 1, 4, r1, true)), (Erwartet{{art(A::partnerFixiert), fest}}));
    EXPECT_EQ(arten(setzen(kurs1, 1, 5, r1, true)), (Erwartet{{art(A::kursGesperrt), kurs1}}));
    EXPECT_TRUE(setzen(kurs1, 1, 6, r1, true).empty());
    // Without the coupling the partners are not asked.
    EXPECT_TRUE(setzen(kurs1, 1, 1, r1, false).empty());
}

TEST_F(KonfliktTest, RoomsInTheWay)
{
    // Only room R1 links this course to kurs1, so asking for R2 in the same cell finds nothing.
    Kurs* anderer = kurs({b}, {k5b}, {r1});
    Setzung* s = setzung(anderer, 1, 1, r1);
    EXPECT_EQ(arten(setzen(kurs1, 1, 1, r1)), (Erwartet{{art(A::besetzt), s}}));
    EXPECT_TRUE(setzen(kurs1, 1, 1, r2).empty());

    sperre(r1, 1, 2);
    EXPECT_EQ(arten(setzen(kurs1, 1, 2, r1)), (Erwartet{{art(A::gesperrt), r1}}));
    // With both rooms blocked and none asked for, the answer is a single keinRaumFrei that names
    // the course, not one conflict for each room.
    sperre(r2, 1, 2);
    EXPECT_EQ(arten(setzen(kurs1, 1, 2)), (Erwartet{{art(A::keinRaumFrei), kurs1}}));
}

TEST_F(KonfliktTest, PlacingAFullyPlacedCourseFindsNothing)
{
    for (int stunde = 1; stunde <= 3; ++stunde)
        setzung(kurs1, 2, stunde, r1);
    // This block would be a conflict, so an empty answer can only come from the fifth argument,
    // which ends the test early for a fully placed course.
    sperre(kurs1, 1, 1);
    EXPECT_TRUE(kurs1->konflikteAnTag(1, 1, r1, false, true, stand()).empty());
    EXPECT_FALSE(kurs1->konflikteAnTag(1, 1, r1, false, false, stand()).empty());

    Konfliktmenge gegeben;
    gegeben.fuegeHinzu(Konflikt(A::besetzt, 1, a), false);
    // This overload adds to a set passed in. Ending early must leave what the set already holds,
    // here the conflict of A.
    kurs1->konflikteAnTag(1, 1, r1, false, gegeben, false, true, stand());
    EXPECT_EQ(arten(gegeben), (Erwartet{{art(A::besetzt), a}}));
}

TEST_F(KonfliktTest, CellOutsideTheWeekIsRefused)
{
    // Each pair is one step outside the week: days run from 1 to 7 and periods from 1 to 16.
    for (const auto& [tag, stunde] : {std::pair{0, 1}, std::pair{8, 1}, std::pair{1, 0}, std::pair{1, 17}}) {
        const Konfliktmenge menge = setzen(kurs1, tag, stunde, r1);
        EXPECT_EQ(arten(menge), (Erwartet{{art(A::kursGesperrt), kurs1}}));
        EXPECT_TRUE(menge.enthaeltStarken());
        const std::vector<const Planelement*> ohne;
        // For a move it is the target cell that is refused; the old cell, day 1 and period 1, is a
        // valid one.
        EXPECT_TRUE(kurs1->konflikteAnAltemTag(1, 1, tag, stunde, false, r1, false, ohne, stand()).enthaeltStarken());
    }
}

TEST_F(KonfliktTest, DamagedVersionCountDoesNotRunAway)
{
    // A loop that ran up to this count would take about two billion rounds, and an int counter
    // could not pass the end.
    schule->set<int>(Schule::Key::maximaleWochen, std::numeric_limits<int>::max());
    setzeRegel(schule, &Regeln::gleichzeitig, true);
    sperre(a, 1, 1, 3);
    const Konfliktmenge menge = setzen(kurs1, 1, 1);
    ASSERT_EQ(menge.size(), 1u);
    // The block in version 3 must still be found, so limiting the count must not cut off versions
    // in use.
    EXPECT_EQ(menge.begin()->woche(), 3);
}

// Teachers and classes are tested by nr, whatever order the course holds them in.
TEST_F(KonfliktTest, ElementsAreVisitedByNumber)
{
    Lehrer* zweiter = lehrer("Z", 20);
    Lehrer* erster = lehrer("Y", 10);
    // Nr 20 is handed over before nr 10, yet the answer starts with nr 10. A course without rooms
    // gives no keinRaumFrei.
    Kurs* k = kurs({zweiter, erster}, {}, {});
    sperre(zweiter, 4, 4);
    sperre(erster, 4, 4);
    EXPECT_EQ(arten(setzen(k, 4, 4)), (Erwartet{{art(A::gesperrt), erster}, {art(A::gesperrt), zweiter}}));
}

class VerschiebenTest : public KonfliktTest {
protected:
    // An empty list of elements to leave out, for moves that test them all.
    const std::vector<const Planelement*> niemand;
};

TEST_F(VerschiebenTest, PartnerRoomCountsOnlyWhenNoAllowedRoomIsFree)
{
    Raum* r3 = raum("R3", 3);
    Kurs* partner = kurs({b}, {k5b}, {r2, r3}, 3, 2);
    koppeln({kurs1, partner});
    setzung(kurs1, 1, 1, r1);
    setzung(partner, 1, 1, r2);
    // This lesson takes R2, the partner's present room, in the target cell. R3 is still free
    // there, so the partner could change rooms and nothing is reported.
    Setzung* imWeg = setzung(kurs({c}, {k5c}, {r2}), 2, 2, r2);

    EXPECT_TRUE(kurs1->konflikteAnAltemTag(1, 1, 2, 2, false, r1, true, niemand, stand()).empty());
    // With R3 blocked too, the partner has no way out, and both the missing room and the lesson in
    // R2 are reported.
    sperre(r3, 2, 2);
    EXPECT_EQ(arten(kurs1->konflikteAnAltemTag(1, 1, 2, 2, false, r1, true, niemand, stand())),
              (Erwartet{{art(A::keinRaumFrei), partner}, {art(A::partnerBesetzt), imWeg}}));
    // Without room tests neither shows.
    EXPECT_TRUE(kurs1->konflikteAnAltemTag(1, 1, 2, 2, true, r1, true, niemand, stand()).empty());
}

TEST_F(VerschiebenTest, LeftOutElementsAreNotTested)
{
    sperre(a, 3, 3);
    // This lesson is in the way twice, through teacher A and through room R1, so leaving out only
    // one of them still reports it.
    Setzung* s = setzung(kurs({a}, {k5c}, {r1}), 3, 4, r1);
    EXPECT_EQ(arten(kurs1->konflikteAnAltemTag(1, 1, 3, 3, false, r1, false, niemand, stand())),
              (Erwartet{{art(A::gesperrt), a}}));

    const std::vector<const Planelement*> ohneA = {a};
    EXPECT_TRUE(kurs1->konflikteAnAltemTag(1, 1, 3, 3, false, r1, false, ohneA, stand()).empty());
    // A's lesson still stands in the room.
    EXPECT_EQ(arten(kurs1->konflikteAnAltemTag(1, 1, 3, 4, false, r1, false, ohneA, stand())),
              (Erwartet{{art(A::besetzt), s}}));
    const std::vector<const Planelement*> ohneAundR1 = {a, r1};
    EXPECT_TRUE(kurs1->konflikteAnAltemTag(1, 1, 3, 4, false, r1, false, ohneAundR1, stand()).empty());
}

TEST_F(VerschiebenTest, OwnLessonCountsInTheClassEvenWhenCoupled)
{
    Kurs* partner = kurs({b}, {k5a}, {r2});
    koppeln({kurs1, partner});
    setzung(kurs1, 1, 1, r1);
    Setzung* eigene = setzung(kurs1, 3, 3, r1);
    setzung(partner, 3, 3, r2);
    // Teacher A is left out and room tests are off, so class 5a is the only way to meet the
    // lesson. The partner's lesson in the same class is not reported.
    const std::vector<const Planelement*> ohneLehrer = {a};
    EXPECT_EQ(arten(kurs1->konflikteAnAltemTag(1, 1, 3, 3, true, r1, false, ohneLehrer, stand())),
              (Erwartet{{art(A::kopplungBesetzt), eigene}}));
}

TEST_F(KonfliktTest, RoomCountLeavesOutLessonsThatFit)
{
    Kurs* besetzer = kurs({c}, {k5c}, {r1});
    // R1 is taken at day 5, period 5 by a course that shares only this room with kurs1.
    setzung(besetzer, 5, 5, r1);
    const std::vector<Setzung*> setzungen = {
        setzung(kurs1, 1, 1, r1), // already there
        setzung(kurs1, 2, 1, r2), // R1 free then
        setzung(kurs1, 5, 5, r2), // R1 taken then
    };
    EXPECT_EQ(kurs1->konflikteInSetzungenFuerRaum(r1, setzungen), 1);
    // Two of the lessons stand in R2 already and the first would find it free, so none is counted.
    EXPECT_EQ(kurs1->konflikteInSetzungenFuerRaum(r2, setzungen), 0);
}

} // namespace
