/*
 * Checks the menus that planmenues builds from courses and lessons, as plain data whose texts,
 * order, enabled state and commands can be compared without a window. Setting menus number their
 * room entries with tags that entschluessele turns back into a course and a room, so it must be
 * given the courses in menu order. The last test turns to planaktion and asks which places and
 * source lessons are possible; those queries edit nothing.
 */
#include "Planaktionen.h"
#include "Planmenues.h"

#include "Planschule.h"

namespace {
QStringList texte(const std::vector<Menuepunkt>& punkte)
{
    QStringList result;
    for (const Menuepunkt& p : punkte)
        result << p.text;
    return result;
}
} // namespace

// The set menu lists what still misses lessons by nr; a course that cannot go there is disabled;
// rooms are numbered by nr behind "ohne Raum", a taken one disabled.
TEST_F(Planschule, SetMenuListsMissingCoursesWithTheirRooms)
{
    Lehrer* a = lehrer("A");
    Raum* r1 = raum("R1", 1);
    Raum* r2 = raum("R2", 2);
    Raum* r3 = raum("R3", 3);
    Kurs* ohneRaeume = kurs({lehrer("B")}, {}, {}, 2, 1);
    Kurs* besetzt = kurs({a}, {}, {}, 2, 2);
    Kurs* mitRaeumen = kurs({lehrer("C")}, {}, {r3, r1, r2}, 2, 3);
    // fertig wants one lesson and gets it below, so the menu drops it although its nr 0 would put
    // it first.
    Kurs* fertig = kurs({lehrer("D")}, {}, {}, 1, 0);
    setzung(fertig, 4, 4);
    setzung(kurs({a}, {}, {}, 1), 1, 1);
    // Takes R2 at (1, 1) without touching teacher C, so mitRaeumen stays enabled and just its R2
    // entry is off.
    setzung(kurs({lehrer("E")}, {}, {r2}, 1), 1, 1, r2);

    const Menue menue = planmenues::setzmenue({mitRaeumen, fertig, besetzt, ohneRaeume}, 1, 1, true);
    EXPECT_EQ(menue.titel, QStringLiteral("Plan Setzmenu"));
    ASSERT_EQ(menue.punkte.size(), 3U);
    EXPECT_EQ(menue.punkte[0].kurs, ohneRaeume);
    EXPECT_EQ(menue.punkte[0].text, ohneRaeume->restZeile());
    EXPECT_TRUE(menue.punkte[0].aktiv);
    EXPECT_TRUE(menue.punkte[0].untermenue.empty());
    EXPECT_EQ(menue.punkte[1].kurs, besetzt);
    EXPECT_FALSE(menue.punkte[1].aktiv);
    EXPECT_EQ(menue.punkte[1].befehl, Menuebefehl::keiner);

    const Menuepunkt& raeume = menue.punkte[2];
    EXPECT_EQ(raeume.untermenueTitel, QStringLiteral("Plan Raummenu"));
    EXPECT_EQ(texte(raeume.untermenue), QStringList({"ohne Raum", "R1", "R2", "R3"}));
    std::vector<int> tags;
    std::vector<bool> aktiv;
    for (const Menuepunkt& p : raeume.untermenue) {
        tags.push_back(p.tag);
        aktiv.push_back(p.aktiv);
    }
    // A tag is the course's index in the menu times 1000 plus the room's place in the submenu, 0
    // standing for no room. mitRaeumen has index 2, so its entries start at 2000; 2002 leads back
    // to its second room by nr, R2, although the rooms were passed as r3, r1, r2.
    EXPECT_EQ(tags, (std::vector<int>{2000, 2001, 2002, 2003}));
    EXPECT_EQ(aktiv, (std::vector<bool>{true, true, false, true}));
    const planmenues::Setzwahl wahl = planmenues::entschluessele({ohneRaeume, besetzt, mitRaeumen}, 2002);
    EXPECT_EQ(wahl.kurs, mitRaeumen);
    EXPECT_EQ(wahl.raum, r2);
    EXPECT_EQ(raeume.untermenue[2].raum, r2);
    EXPECT_EQ(planmenues::entschluessele({ohneRaeume, besetzt, mitRaeumen}, 2000).raum, nullptr);
    // 1000 asks for course index 1 in a list of one, which gives a null course.
    EXPECT_EQ(planmenues::entschluessele({ohneRaeume}, 1000).kurs, nullptr);
}

// Option: a coupled course is tested alone, so a partner's busy teacher does not disable it.
TEST_F(Planschule, SetMenuWithoutCouplingTestsTheCourseAlone)
{
    Lehrer* b = lehrer("B");
    Kurs* k = kurs({lehrer("A")}, {}, {}, 2, 1);
    koppeln({k, kurs({b}, {}, {}, 2, 2)});
    setzung(kurs({b}, {}, {}), 1, 1);
    EXPECT_FALSE(planmenues::setzmenue({k}, 1, 1, true).punkte[0].aktiv);
    EXPECT_TRUE(planmenues::setzmenue({k}, 1, 1, false).punkte[0].aktiv);
}

TEST_F(Planschule, RoomMenuNamesClashesAndOffersFreeOtherRooms)
{
    Raum* r1 = raum("R1", 1);
    // A room named like a QString placeholder: its name must come out unchanged when the entry is
    // put together with a number.
    Raum* voll = raum("%1", 2);
    Raum* frei = raum("F", 3);
    Raum* besetzt = raum("X", 4);
    Kurs* k = kurs({lehrer("A")}, {}, {voll, r1});
    Setzung* s = setzung(k, 1, 1, r1);
    setzung(kurs({lehrer("B")}, {}, {voll}), 1, 1, voll);
    setzung(kurs({lehrer("C")}, {}, {besetzt}), 1, 1, besetzt);

    const Menue menue = planmenues::raummenue(*k, {s}, false);
    // R1 counts as free for s, which holds it itself. The course's other room is bracketed because
    // it is taken at (1, 1). Of the rooms the course does not list, F is offered in angle brackets
    // and X, taken then, is left out.
    EXPECT_EQ(texte(menue.punkte), QStringList({"R1", "[%1] 1", "<F>"}));
    EXPECT_EQ(menue.punkte[1].raum, voll);
    EXPECT_EQ(menue.punkte[2].raum, frei);
    EXPECT_EQ(menue.punkte[2].befehl, Menuebefehl::raumSetzen);
    // With the fourth argument false the number behind the brackets disappears.
    EXPECT_EQ(texte(planmenues::raummenue(*k, {s}, false, false).punkte), QStringList({"R1", "[%1]", "<F>"}));
}

TEST_F(Planschule, RoomPlanSelectsOnlyTheLessonsInTheClickedRoom)
{
    Raum* r1 = raum("R1", 1);
    Raum* r2 = raum("R2", 2);
    Kurs* k = kurs({lehrer("A")}, {}, {r1, r2});
    Setzung* s1 = setzung(k, 1, 1, r1);
    Setzung* s2 = setzung(k, 2, 2, r2);
    Setzung* s3 = setzung(k, 3, 3, r1);
    // Same course and room, but in version 2, so neither selection may contain it.
    setzung(k, 4, 4, r1, 2);
    const auto alle = planmenues::kursauswahl(*s1, false);
    EXPECT_EQ(std::set<Setzung*>(alle.begin(), alle.end()), (std::set<Setzung*>{s1, s2, s3}));
    const auto imRaum = planmenues::kursauswahl(*s1, true);
    EXPECT_EQ(std::set<Setzung*>(imRaum.begin(), imRaum.end()), (std::set<Setzung*>{s1, s3}));
}

TEST_F(Planschule, ContextMenusOfShowSetAndMoveModes)
{
    Lehrer* a = lehrer("A", 2);
    // The teachers' nr runs against the courses' nr: B has 1 and A has 2, while k1 has 1 and k2
    // has 2. The menus below expect k2 first, so their order follows the shown teacher and not the
    // course.
    Lehrer* b = lehrer("B", 1);
    Klasse* c = klasse("5a");
    Raum* r = raum("R", 1);
    Raum* r2 = raum("R2", 2);
    Raum* r3 = raum("R3", 3);
    Kurs* k1 = kurs({a}, {c}, {r, r2, r3}, 3, 1);
    Kurs* k2 = kurs({b}, {c}, {}, 3, 2);
    aufbau([&] {
        k1->setAngezeigterLehrer(a);
        k1->setInfo(QStringLiteral("Info"));
        k2->setAngezeigterLehrer(b);
    });
    Setzung* s1 = setzung(k1, 1, 1, r);
    Setzung* s2 = setzung(k2, 1, 1);

    EXPECT_FALSE(planmenues::zeigmenue({}, false, planmenues::Gitter::plan));
    const auto zeig = planmenues::zeigmenue({s1, s2}, true, planmenues::Gitter::plan);
    ASSERT_TRUE(zeig);
    EXPECT_EQ(zeig->titel, QStringLiteral("Plan Contextmenu"));
    EXPECT_EQ(texte(zeig->punkte), QStringList({s2->langZeileMitRaumUndInfo(), s1->langZeileMitRaumUndInfo()}));
    EXPECT_EQ(zeig->punkte[0].setzung, s2);
    EXPECT_EQ(planmenues::zeigmenue({s1}, false, planmenues::Gitter::uebersicht)->titel, QStringLiteral("Ueb Contextmenu"));

    const Menue setz = planmenues::setzKontextmenue({k1, k2}, planmenues::Gitter::plan);
    ASSERT_EQ(setz.punkte.size(), 2U);
    EXPECT_EQ(setz.punkte[0].kurs, k2);
    EXPECT_EQ(setz.punkte[1].untermenue.size(), 4U);
    for (const Menuepunkt& p : setz.punkte[1].untermenue) {
        EXPECT_TRUE(p.aktiv);
        EXPECT_EQ(p.befehl, Menuebefehl::setzorteZeigen);
    }

    const auto schieb = planmenues::schiebmenue(s1);
    ASSERT_TRUE(schieb);
    // Teacher, class and the lesson's own room come plainly, the course's further rooms in angle
    // brackets, and the entry for all plans last. A lesson with a single plan gets no such last
    // entry, as allein shows.
    EXPECT_EQ(texte(schieb->punkte), QStringList({"A", "5a", "R", "<R2>", "<R3>", "[Alle Pläne]"}));
    EXPECT_EQ(schieb->punkte[1].element, c);
    EXPECT_EQ(schieb->punkte[5].befehl, Menuebefehl::allePlaeneOeffnen);
    const auto allein = planmenues::schiebmenue(setzung(kurs({a}, {}, {}), 2, 2));
    EXPECT_EQ(texte(allein->punkte), QStringList({"A"}));
    EXPECT_FALSE(planmenues::schiebmenue(nullptr));
}

// Where a course can go, and which lessons could move to a slot without any conflict.
TEST_F(Planschule, PlacesForACourseAndConflictFreeSources)
{
    Lehrer* a = lehrer("A");
    Raum* r = raum("R");
    Kurs* k = kurs({a}, {}, {r});
    setzung(kurs({lehrer("B")}, {}, {r}), 2, 2, r);
    sperre(a, 3, 3);
    EXPECT_TRUE(planaktion::setzbar(*k, nullptr, 2, 2, true));
    // R is held at (2, 2) by another teacher's lesson, so the course fits there without a room but
    // not when R is asked for.
    EXPECT_FALSE(planaktion::setzbar(*k, r, 2, 2, true));
    EXPECT_FALSE(planaktion::setzbar(*k, nullptr, 3, 3, true));

    // q holds the slot; p's only obstacle there is q's teacher, so p counts; m's teacher is blocked.
    Kurs* andere = kurs({lehrer("C")}, {}, {});
    Setzung* q = setzung(kurs({a}, {}, {}), 4, 4);
    Setzung* p = setzung(kurs({a}, {}, {}), 5, 5);
    Lehrer* d = lehrer("D");
    Setzung* m = setzung(kurs({d}, {}, {}), 1, 5);
    Setzung* frei = setzung(andere, 1, 6);
    sperre(d, 4, 4);
    const auto quellen = planaktion::konfliktfreieQuellen({q, p, m, frei}, q, 4, 4, false, stand());
    EXPECT_EQ(std::set<Setzung*>(quellen.begin(), quellen.end()), (std::set<Setzung*>{p, frei}));
    EXPECT_FALSE(ctx.canUndo());
}
