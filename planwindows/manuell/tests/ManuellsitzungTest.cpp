/*
 * Drives a Manuellsitzung without a window. The session keeps the course list, the current course
 * and room and the coupling choice between calls, and its edits (setze, ziehe, loesche, fixiere)
 * work on the records the fixture builds. Questions raised by an edit are answered from an
 * Antworten object, which is given its replies in order and records the sheets in gefragt. The
 * tests then compare the Ausgang with the lessons on the plan and, where it matters, with the undo
 * stack.
 */
#include "Manuellsitzung.h"

#include "Planschule.h"

#include <algorithm>
#include <stdexcept>

using planaktion::Ausgang;

namespace {
// Counts the lessons of one version of the plan, the first unless told otherwise. The cast keeps
// the comparisons with int literals free of mixed signedness.
int anzahl(const Kurs* k, int woche = 1) { return static_cast<int>(k->setzungenInWoche(woche).size()); }
} // namespace

TEST_F(Planschule, ManualSessionRefusesAnEmptyCourseList)
{
    EXPECT_THROW(Manuellsitzung({}), std::invalid_argument);
    EXPECT_THROW(Manuellsitzung({nullptr}), std::invalid_argument);
    // oeffenbar() answers for the same list on which the constructor throws, so a caller can ask
    // before it builds a session.
    EXPECT_FALSE(Manuellsitzung::oeffenbar({nullptr}));
    Kurs* k = kurs({lehrer("A")}, {}, {});
    EXPECT_TRUE(Manuellsitzung::oeffenbar({k}));
    // Null entries and repetitions are dropped rather than refused: three entries leave one
    // course.
    EXPECT_EQ(Manuellsitzung({k, nullptr, k}).kurse().size(), 1u);
}

TEST_F(Planschule, ManualPanesShowClassTeacherAndRoomWhileThereIsACurrentRoom)
{
    Lehrer* a = lehrer("A");
    Klasse* c = klasse("5a");
    Raum* r = raum("R");
    Kurs* voll = kurs({a}, {c}, {r});
    Kurs* ohneKlasse = kurs({a}, {}, {r});
    aufbau([&] {
        for (Kurs* k : {voll, ohneKlasse}) {
            k->setAngezeigterLehrer(a);
            k->setAngezeigterRaum(r);
        }
        voll->setAngezeigteKlasse(c);
    });
    // Panes close up from the front. The first course fills class, teacher and room; the second
    // has no class, so its teacher moves to index 0, its room to index 1, and the rest are null.
    Manuellsitzung m({voll, ohneKlasse});
    EXPECT_EQ(m.bereiche(), (std::array<Planelement*, 4>{c, a, r, nullptr}));
    EXPECT_EQ(m.aktuellerRaum(), r);
    m.naechster();
    EXPECT_EQ(m.bereiche(), (std::array<Planelement*, 4>{a, r, nullptr, nullptr}));
    // "ohne" in the room menu: the rebuild that keeps the room shows no room pane.
    m.waehleRaum(nullptr);
    m.fuelle(true, false);
    EXPECT_EQ(m.bereiche(), (std::array<Planelement*, 4>{a, nullptr, nullptr, nullptr}));
    // A room the course may not use is no current room.
    m.waehleRaum(raum("X"));
    EXPECT_EQ(m.aktuellerRaum(), nullptr);
}

TEST_F(Planschule, ManualStepsWrapAroundTheList)
{
    Kurs* k1 = kurs({lehrer("A")}, {}, {});
    Kurs* k2 = kurs({lehrer("B")}, {}, {});
    Kurs* k3 = kurs({lehrer("C")}, {}, {});
    Manuellsitzung m({k1, k2, k3});
    EXPECT_TRUE(m.schrittMoeglich());
    // From index 0 a step back lands on index 2, and the step forward from there returns to index
    // 0.
    m.voriger();
    EXPECT_EQ(m.aktuellerKurs(), k3);
    m.naechster();
    EXPECT_EQ(m.aktuellerKurs(), k1);
    EXPECT_FALSE(Manuellsitzung({k1}).schrittMoeglich());
}

// Two clean placements, each one undo step; then the walk to the next course with lessons left
// wraps past the end of the list and skips a complete course.
TEST_F(Planschule, ManualPlacingMovesOnToTheNextIncompleteCourse)
{
    Raum* r = raum("R");
    Kurs* erster = kurs({lehrer("A")}, {}, {r}, 1);
    Kurs* fertig = kurs({lehrer("B")}, {}, {}, 1);
    Kurs* k = kurs({lehrer("C")}, {}, {r}, 2);
    setzung(fertig, 5, 5);
    // The displayed room becomes the session's current room when k is made current, and the
    // lessons placed below take it from there.
    aufbau([&] { k->setAngezeigterRaum(r); });
    Manuellsitzung m({erster, fertig, k});
    m.wechsleZumKurs(k);
    Antworten keine;
    EXPECT_EQ(m.setze(1, 1, keine, stand()), Ausgang::ausgefuehrt);
    EXPECT_EQ(ctx.undoName(), QStringLiteral("Setzen"));
    // One of the two lessons is placed, so k still has one left and stays current.
    EXPECT_EQ(m.aktuellerKurs(), k);
    EXPECT_EQ(m.setze(2, 1, keine, stand()), Ausgang::ausgefuehrt);
    EXPECT_EQ(k->aktuelleSetzungAnTag(2, 1)->raum(), r);
    // Now k is full. The search goes on from index 2, wraps to index 0 and stops at the first
    // course, which still lacks its one lesson.
    EXPECT_EQ(m.aktuellerKurs(), erster);
    // Complete courses take no further lesson.
    m.wechsleZumKurs(k);
    EXPECT_EQ(m.setze(3, 1, keine, stand()), Ausgang::nichts);
    // The refused placement left no undo step, so this takes back the one at (2, 1) and leaves the
    // lesson at (1, 1).
    ctx.undo();
    EXPECT_EQ(anzahl(k), 1);

    // Every course complete: the current one stays.
    Manuellsitzung allein({erster, fertig});
    EXPECT_EQ(allein.setze(4, 4, keine, stand()), Ausgang::ausgefuehrt);
    EXPECT_EQ(allein.aktuellerKurs(), erster);
}

TEST_F(Planschule, ManualPlacingFreesTheTeachersFromSubstitutionsAtTheSlot)
{
    Lehrer* a = lehrer("A");
    Kurs* k = kurs({a}, {}, {});
    // Teacher A stands in for B's lesson in the very slot where A's own course is placed next.
    Vertretung* dort = vertretung(setzung(kurs({lehrer("B")}, {}, {}), 2, 2), a, nullptr);
    Antworten keine;
    Manuellsitzung m({k});
    m.setze(2, 2, keine, stand());
    // The substitution record itself stays; it just loses its teacher.
    EXPECT_EQ(dort->lehrer(), nullptr);
}

TEST_F(Planschule, ManualStrongConflictRefusesWithItsSheet)
{
    Lehrer* a = lehrer("A");
    Kurs* k = kurs({a}, {}, {});
    // The last argument turns this lesson into a strong conflict. Set without it, as in the next
    // test, the same kind of lesson is a weak one that can be displaced.
    setzung(kurs({a}, {}, {}), 1, 1, nullptr, 1, true);
    Antworten ok{antwort::ok};
    Manuellsitzung m({k});
    // A strong conflict offers no way on: the sheet is acknowledged with ok, yet nothing is
    // placed, the rest stays at the full three lessons and no undo step appears.
    EXPECT_EQ(m.setze(1, 1, ok, stand()), Ausgang::abgelehnt);
    ASSERT_EQ(ok.gefragt.size(), 1u);
    EXPECT_EQ(ok.gefragt[0].art, Blattart::starkeKonflikte);
    EXPECT_EQ(k->restStunden(), 3);
    EXPECT_FALSE(ctx.canUndo());
}

TEST_F(Planschule, ManualDisplacingTakesTheLessonAwayAndListsItsCourse)
{
    Lehrer* a = lehrer("A");
    Kurs* k = kurs({a}, {}, {});
    Kurs* anderer = kurs({a}, {}, {});
    setzung(anderer, 1, 1);
    Manuellsitzung m({k});

    // Cancelling has to leave the other lesson in place, so the question comes before the
    // deletion.
    Antworten nein{antwort::abbrechen};
    EXPECT_EQ(m.setze(1, 1, nein, stand()), Ausgang::abgebrochen);
    EXPECT_EQ(anzahl(anderer), 1);

    Antworten ja{antwort::setzen};
    EXPECT_EQ(m.setze(1, 1, ja, stand()), Ausgang::ausgefuehrt);
    EXPECT_EQ(ja.gefragt[0].art, Blattart::schwacheKonflikte);
    EXPECT_EQ(anzahl(anderer), 0);
    EXPECT_NE(k->aktuelleSetzungAnTag(1, 1), nullptr);
    // The displaced course is appended behind the current one, where its lost lesson can be placed
    // again. That also makes stepping possible in a list that began with one course.
    EXPECT_EQ(m.kurse(), (std::vector<Kurs*>{k, anderer}));
    EXPECT_TRUE(m.schrittMoeglich());
    EXPECT_EQ(ctx.undoName(), QStringLiteral("Setzen und Verdrängen"));
    // Deletion and placement share one action, so a single undo restores the other lesson and
    // removes the new one.
    ctx.undo();
    EXPECT_EQ(anzahl(anderer), 1);
    EXPECT_EQ(anzahl(k), 0);
}

// Both coupled lessons are in the way of the teacher, so the coupling's answer names one of them
// a second time: each is deleted once.
TEST_F(Planschule, ManualDisplacingAWholeCouplingTakesEachLessonOnce)
{
    Lehrer* a = lehrer("A");
    Kurs* k = kurs({a}, {}, {});
    Kurs* p1 = kurs({a}, {}, {});
    Kurs* p2 = kurs({a}, {}, {});
    Kurs* p3 = kurs({lehrer("B")}, {}, {});
    // The third course has a different teacher and is not in the way itself; it can be lost here
    // through the coupling alone.
    koppeln({p1, p2, p3});
    for (Kurs* p : {p1, p2, p3})
        setzung(p, 1, 1);
    Manuellsitzung m({k});

    // The first reply accepts the weak conflicts, the second cancels at the coupling question. By
    // then nothing may have been deleted, or the cancelled edit would leave half a coupling
    // behind.
    Antworten abbruch{antwort::setzen, antwort::abbrechen};
    EXPECT_EQ(m.setze(1, 1, abbruch, stand()), Ausgang::abgebrochen);
    EXPECT_EQ(anzahl(p3), 1);
    EXPECT_EQ(anzahl(k), 0);

    // The reply kopplung takes the coupled lessons at the slot together, so the third course loses
    // its lesson too. The lessons to delete have to be gathered without duplicates before any is
    // removed.
    Antworten ganz{antwort::setzen, antwort::kopplung, antwort::kopplung};
    EXPECT_EQ(m.setze(1, 1, ganz, stand()), Ausgang::ausgefuehrt);
    EXPECT_EQ(ganz.gefragt[1].art, Blattart::kopplung);
    for (Kurs* p : {p1, p2, p3})
        EXPECT_EQ(anzahl(p), 0);
    EXPECT_EQ(anzahl(k), 1);
    ctx.undo();
    for (Kurs* p : {p1, p2, p3})
        EXPECT_EQ(anzahl(p), 1);
}

TEST_F(Planschule, ManualPlacingOfACouplingWarnsOfAPartnerWithoutRoom)
{
    Raum* r = raum("R");
    Kurs* k = kurs({lehrer("A")}, {}, {});
    Kurs* partner = kurs({lehrer("B")}, {}, {r});
    // This course has no rooms to choose from, so being placed without one is normal for it; the
    // warning is about the partner.
    Kurs* ohneRaeume = kurs({lehrer("C")}, {}, {});
    koppeln({k, partner, ohneRaeume});
    // Occupies the partner's room at the slot used below.
    setzung(kurs({lehrer("D")}, {}, {r}), 1, 1, r);
    Manuellsitzung m({k});
    ASSERT_TRUE(m.mitKopplung());
    // The partner's only room is taken: a weak conflict of kind 3, nothing displaced.
    Antworten antworten{antwort::setzen, antwort::ok};
    // The first reply accepts the conflict, the second acknowledges the notice. The partner is
    // placed all the same, with a null room.
    EXPECT_EQ(m.setze(1, 1, antworten, stand()), Ausgang::ausgefuehrt);
    ASSERT_EQ(antworten.gefragt.size(), 2u);
    EXPECT_EQ(antworten.gefragt[1].ueberschrift,
              QStringLiteral("Ein gekoppelter Kurs konnte nur ohne Raum gesetzt werden."));
    EXPECT_EQ(partner->aktuelleSetzungAnTag(1, 1)->raum(), nullptr);
    EXPECT_NE(ohneRaeume->aktuelleSetzungAnTag(1, 1), nullptr);

    // "ohne" in the coupling menu: one placement of the course alone, then the coupling again.
    m.ohneKopplung();
    // The partner still has lessons left to place, so its absence at (2, 2) comes from the choice
    // "ohne" and not from a full course. The placement uses that choice up, and mitKopplung() is
    // true again afterwards.
    Antworten keine;
    m.setze(2, 2, keine, stand());
    EXPECT_EQ(partner->aktuelleSetzungAnTag(2, 2), nullptr);
    EXPECT_TRUE(m.mitKopplung());
}

TEST_F(Planschule, ManualMapHoldsEachSlotsConflictsInEveryVersionWhenAskedTo)
{
    Lehrer* a = lehrer("A");
    Kurs* k = kurs({a}, {}, {});
    sperre(a, 2, 3);
    // Lies in version 2, so a map of the single version must leave (4, 1) empty.
    Setzung* spaeter = setzung(kurs({a}, {}, {}), 4, 1, nullptr, 2);
    Manuellsitzung m({k});

    const Konfliktkarte einzeln = m.karte(5, 4, stand(false));
    EXPECT_EQ(einzeln.tage(), 5);
    EXPECT_EQ(einzeln.stunden(), 4);
    ASSERT_EQ(einzeln.an(2, 3).size(), 1u);
    // Slots are numbered from 0, period by period across the days: day 2, period 3 with five days
    // is (3 - 1) * 5 + (2 - 1) = 11, the index written here as 2 * 5 + 1.
    EXPECT_EQ(einzeln.slot(2 * 5 + 1).begin()->kArt(), static_cast<int>(KonfliktArt::gesperrt));
    EXPECT_TRUE(einzeln.an(4, 1).empty());
    // A day outside the map yields an empty set instead of an error.
    EXPECT_TRUE(einzeln.an(6, 1).empty());

    // With all versions included, a conflict carries the version it was found in, so the planner
    // can tell where it lies.
    const Konfliktkarte alle = m.karte(5, 4, stand(true));
    ASSERT_EQ(alle.an(4, 1).size(), 1u);
    EXPECT_EQ(alle.an(4, 1).begin()->element(), spaeter);
    EXPECT_EQ(alle.an(4, 1).begin()->woche(), 2);
}

TEST_F(Planschule, ManualConflictChoiceLeadsToTheCourseBehindIt)
{
    Kurs* k = kurs({lehrer("A")}, {}, {});
    Setzung* s = setzung(k, 1, 1);
    struct Fall {
        KonfliktArt art;
        store::Record* element;
        Kurs* erwartet;
    };
    // The kind decides, not the type of the element. A lesson leads to its course and a course to
    // itself, but kopplungFixiert gives null although it holds a lesson, and the two kinds about
    // blocked elements give null although they are handed a course here.
    for (const Fall& f : {Fall{KonfliktArt::besetzt, s, k}, Fall{KonfliktArt::kopplungBesetzt, s, k},
                          Fall{KonfliktArt::partnerBesetzt, s, k}, Fall{KonfliktArt::fixiert, s, k},
                          Fall{KonfliktArt::partnerFixiert, s, k}, Fall{KonfliktArt::keinRaumFrei, k, k},
                          Fall{KonfliktArt::kursGesperrt, k, k}, Fall{KonfliktArt::partnerKursGesperrt, k, k},
                          Fall{KonfliktArt::kopplungFixiert, s, nullptr}, Fall{KonfliktArt::gesperrt, k, nullptr},
                          Fall{KonfliktArt::partnerElementGesperrt, k, nullptr}})
        EXPECT_EQ(Manuellsitzung::kursVon(Konflikt(f.art, 1, f.element)), f.erwartet)
            << static_cast<int>(f.art);
}

TEST_F(Planschule, ManualDeletingAndFixingGoThroughTheCatalogue)
{
    Kurs* k = kurs({lehrer("A")}, {}, {});
    Setzung* s = setzung(k, 1, 1);
    Manuellsitzung m({k});
    EXPECT_EQ(m.fixiere({s}, *s, stand()), Ausgang::ausgefuehrt);
    EXPECT_TRUE(s->fixiert());
    Antworten keine;
    // The lesson is fixed by now, and this call still removes it.
    EXPECT_EQ(m.loesche(*s, false, keine, stand()), Ausgang::ausgefuehrt);
    EXPECT_EQ(ctx.undoName(), QStringLiteral("Kurs löschen"));
    EXPECT_EQ(anzahl(k), 0);
}

TEST_F(Planschule, ManualSessionForgetsDeletedCourses)
{
    Kurs* k1 = kurs({lehrer("A")}, {}, {});
    Kurs* k2 = kurs({lehrer("B")}, {}, {});
    Manuellsitzung m({k1, k2});
    // The result says whether courses are left. Losing the current course passes the role to the
    // remaining one; losing the last returns false, and the session has nothing more to work on.
    EXPECT_TRUE(m.vergiss({k1}));
    EXPECT_EQ(m.aktuellerKurs(), k2);
    EXPECT_EQ(m.kurse().size(), 1u);
    EXPECT_FALSE(m.vergiss({k2}));
}

// The current room is deleted elsewhere while the window is open: the next placement goes
// without a room rather than into the deleted one.
TEST_F(Planschule, ManualSessionForgetsADeletedCurrentRoom)
{
    Raum* r = raum("R");
    Kurs* k = kurs({lehrer("A")}, {}, {r});
    aufbau([&] { k->setAngezeigterRaum(r); });
    Manuellsitzung m({k});
    ASSERT_EQ(m.aktuellerRaum(), r);
    // The deletion is an action of its own and is closed before the session edits again, as if it
    // came from another window.
    action.emplace(ctx, QStringLiteral("Raum löschen"));
    ctx.remove(r);
    action.reset();
    // The result is about the courses: k is still there, so it is true although a room was
    // forgotten.
    EXPECT_TRUE(m.vergiss({r}));
    // This is the rebuild that keeps the current room, so it would carry the deleted one along had
    // vergiss() not dropped it.
    m.fuelle(true, false);
    EXPECT_EQ(m.aktuellerRaum(), nullptr);
    EXPECT_EQ(m.bereiche()[1], nullptr);
    Antworten keine;
    EXPECT_EQ(m.setze(1, 1, keine, stand()), Ausgang::ausgefuehrt);
    EXPECT_EQ(k->aktuelleSetzungAnTag(1, 1)->raum(), nullptr);
}

TEST_F(Planschule, ManualConflictMenuIsOrderedByKindVersionAndNumber)
{
    Kurs* k = kurs({lehrer("A")}, {}, {});
    // The digit in each name is the number given below. The lessons are created in the order 7, 3,
    // 1, so a sort by creation would show.
    Setzung* s7 = setzung(k, 1, 1);
    Setzung* s3 = setzung(k, 2, 1);
    Setzung* s1 = setzung(k, 3, 1);
    aufbau([&] {
        s1->setNr(1);
        s7->setNr(7);
        s3->setNr(3);
    });
    Konfliktmenge menge;
    menge.fuegeHinzu(Konflikt(KonfliktArt::fixiert, 1, s1), true);
    menge.fuegeHinzu(Konflikt(KonfliktArt::besetzt, 2, s7), true);
    menge.fuegeHinzu(Konflikt(KonfliktArt::besetzt, 2, s3), true);
    menge.fuegeHinzu(Konflikt(KonfliktArt::besetzt, 1, s7), true);
    std::vector<std::pair<std::int64_t, store::Record*>> folge;
    for (const Konflikt& c : Manuellsitzung::geordnet(menge))
        folge.emplace_back(c.woche(), c.element());
    // Kind comes first, so the fixed lesson is last in spite of version 1 and number 1. Within
    // besetzt, version 1 precedes version 2, and in version 2 number 3 precedes number 7.
    EXPECT_EQ(folge, (std::vector<std::pair<std::int64_t, store::Record*>>{{1, s7}, {2, s3}, {2, s7}, {1, s1}}));
}

// A dragged lesson takes the current room; a displaced lesson's course joins the list; lessons of
// other courses are not dragged here.
TEST_F(Planschule, ManualDragMovesTheCurrentCoursesLessonIntoTheCurrentRoom)
{
    Lehrer* a = lehrer("A");
    Raum* r1 = raum("R1");
    Raum* r2 = raum("R2");
    Kurs* k = kurs({a}, {}, {r1, r2}, 2);
    Kurs* anderer = kurs({a}, {}, {});
    Setzung* s = setzung(k, 1, 1, r1);
    // Shares the teacher and sits at (2, 2), the target of the drag below, where it gets
    // displaced.
    Setzung* fremd = setzung(anderer, 2, 2);
    Manuellsitzung m({k});
    // A room of the course other than the lesson's own, so that the drag has to change slot and
    // room together.
    m.waehleRaum(r2);
    Antworten ja{antwort::setzen};
    EXPECT_EQ(m.ziehe(*fremd, 3, 3, {true, false, false, false}, ja, stand()), Ausgang::nichts);
    EXPECT_EQ(m.ziehe(*s, 2, 2, {true, false, false, false}, ja, stand()), Ausgang::ausgefuehrt);
    EXPECT_EQ(platz(s), std::make_pair(2, 2));
    EXPECT_EQ(s->raum(), r2);
    EXPECT_EQ(anzahl(anderer), 0);
    EXPECT_EQ(m.kurse(), (std::vector<Kurs*>{k, anderer}));
    // The lesson already has this slot and the current room, so there is nothing to do.
    EXPECT_EQ(m.ziehe(*s, 2, 2, {true, false, false, false}, ja, stand()), Ausgang::nichts);
}

TEST_F(Planschule, ManualChooserMakesAnOwnElementTheDisplayedOne)
{
    Lehrer* a = lehrer("A");
    Lehrer* b = lehrer("B");
    Kurs* k = kurs({a, b}, {}, {});
    aufbau([&] { k->setAngezeigterLehrer(a); });
    Manuellsitzung m({k});
    // This teacher does not belong to the course, so the call is ignored and leaves no undo step.
    // The second teacher does belong to it, and making her the displayed one is an undoable edit.
    m.zeigeAn(lehrer("C"));
    EXPECT_EQ(k->angezeigterLehrer(), a);
    EXPECT_FALSE(ctx.canUndo());
    m.zeigeAn(b);
    EXPECT_EQ(k->angezeigterLehrer(), b);
    ctx.undo();
    EXPECT_EQ(k->angezeigterLehrer(), a);
}

// Choosing a partner in the coupling menu keeps the room the planner was placing in, and a coupled
// course made current becomes the one its coupling shows, so that the panes show its own lessons.
TEST_F(Planschule, ManualCoupledCourseKeepsTheRoomAndBecomesTheCouplingsShownCourse)
{
    Raum* r1 = raum("R1");
    Raum* r2 = raum("R2");
    Kurs* a = kurs({lehrer("A")}, {klasse("5a")}, {r1, r2});
    Kurs* b = kurs({lehrer("B")}, {klasse("5b")}, {r1, r2});
    Kopplung* k = koppeln({a, b});
    // The coupling shows b at first, so opening the session on a has to change it. Both courses
    // display r1, which lets the checks tell a room kept from the session, r2, from one taken from
    // a course.
    aufbau([&] {
        a->setAngezeigterRaum(r1);
        b->setAngezeigterRaum(r1);
        k->setAngezeigterKurs(b);
    });
    Manuellsitzung m({a});
    EXPECT_EQ(k->angezeigterKurs(), a) << "opening on a coupled course shows it";
    m.waehleRaum(r2);
    m.waehleGekoppelten(b);
    EXPECT_EQ(m.aktuellerKurs(), b);
    EXPECT_EQ(m.aktuellerRaum(), r2) << "the coupling menu keeps the current room";
    // The panes are searched rather than indexed, because the place of the room depends on whether
    // a class and a teacher come before it.
    const auto& b1 = m.bereiche();
    EXPECT_NE(std::find(b1.begin(), b1.end(), r2), b1.end()) << "the room pane shows the current room";
    EXPECT_EQ(std::find(b1.begin(), b1.end(), r1), b1.end()) << "not the room the course displays";
    EXPECT_EQ(k->angezeigterKurs(), b);
    EXPECT_EQ(m.kurse(), (std::vector<Kurs*>{a, b}));
    // b is the last of the two, so the step wraps to a. Choosing r2 earlier changed the session
    // and not what a displays, hence r1 comes back.
    m.naechster();
    EXPECT_EQ(k->angezeigterKurs(), a);
    EXPECT_EQ(m.aktuellerRaum(), r1) << "stepping takes the course's own room";
}
