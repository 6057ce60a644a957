/*
 * Exercises the edits of courses: hours, rooms, subject, teachers, couplings, table cells, pasted
 * copies, numbers and dragging from one course to another. The fixture adds two teachers, a class
 * and two rooms to the small school, and each test creates its own courses and placed lessons from
 * them. Tests that look at undo names or undo an edit first call aufbauFertig, because otherwise
 * the edit would fall into the action of the set-up. The drag tests at the end reuse the same
 * fixture.
 */
#include "Kursbearbeitung.h"

#include "Kursschule.h"

namespace {

using namespace kursbearbeitung;

class KursbearbeitungTest : public Kursschule {
protected:
    Lehrer* a = nullptr;
    Lehrer* b = nullptr;
    Klasse* k5a = nullptr;
    Raum* r1 = nullptr;
    Raum* r2 = nullptr;

    void SetUp() override
    {
        Kursschule::SetUp();
        a = lehrer("A", 1);
        b = lehrer("B", 2);
        k5a = klasse("5a", 1);
        r1 = raum("R1", 1);
        r2 = raum("R2", 2);
    }
};

TEST_F(KursbearbeitungTest, WeeklyLessonsInEveryVersionNeverBelowThePlaced)
{
    struct Fall {
        bool gleichzeitig;
        bool nichtVerplanen;
        std::array<int, 3> erwartet;
    };
    // The course starts with 4 hours and 3 lessons placed in version 1, then 2 hours are chosen.
    // For all versions at once, version 1 stops at its 3 lessons and the others reach 2. With
    // nichtVerplanen that floor is gone, giving 2, 2, 2. For one version alone, version 1 takes
    // the 2 as chosen and the others keep their 4.
    for (const Fall& f : {Fall{true, false, {3, 2, 2}}, Fall{true, true, {2, 2, 2}}, Fall{false, false, {2, 4, 4}}}) {
        Kurs* k = kurs({a}, {k5a}, {}, 4);
        k->setNichtVerplanen(f.nichtVerplanen);
        for (int stunde = 1; stunde <= 3; ++stunde)
            setzung(k, 1, stunde);
        setzeStundenzahl(*k, 2, f.gleichzeitig);
        for (int w = 1; w <= wochen; ++w)
            EXPECT_EQ(k->stundeInWoche(w)->wert(), f.erwartet[static_cast<std::size_t>(w - 1)])
                << f.gleichzeitig << f.nichtVerplanen << " version " << w;
    }
}

TEST_F(KursbearbeitungTest, RoomsInUseStayAllowedInTheListsOnly)
{
    Kurs* k = kurs({a}, {k5a}, {r1, r2});
    setzung(k, 1, 1, r1);
    // R1 holds a placed lesson, so with true even an empty choice leaves it allowed. With false
    // the choice is taken literally, and R1 goes although the lesson is still there.
    setzeRaeume(*k, {}, true);
    EXPECT_EQ(k->raeume().toVector(), std::vector<Raum*>{r1});
    setzeRaeume(*k, {r2}, false);
    EXPECT_EQ(k->raeume().toVector(), std::vector<Raum*>{r2});
}

TEST_F(KursbearbeitungTest, SameSubjectIsNoStepAndEachEditIsOneNamedUndoStep)
{
    Fach* m = fach("M", 1, {a});
    Kurs* k = kurs({a, b}, {}, {});
    aufbauFertig();

    EXPECT_TRUE(setzeFach(*k, m));
    EXPECT_EQ(ctx.undoName(), "Fachänderung");
    // Setting M again returns false and must leave no undo step. If it did, the second undo below
    // would take back that empty step and the course would still have its subject.
    EXPECT_FALSE(setzeFach(*k, m));
    setzeLehrer(*k, {b});
    EXPECT_EQ(ctx.undoName(), "Lehreränderung");
    EXPECT_EQ(k->lehrer().toVector(), std::vector<Lehrer*>{b});
    // The shown teacher must follow the list: once A is dropped, B takes the place.
    EXPECT_EQ(k->angezeigterLehrer(), b);
    ctx.undo();
    EXPECT_EQ(k->lehrer().size(), 2u);
    ctx.undo();
    EXPECT_EQ(k->fach(), nullptr);
}

TEST_F(KursbearbeitungTest, ChoosersOfferTheSubjectsTeachersAndTheTeachersSubjects)
{
    Fach* m = fach("M", 1, {a});
    Fach* d = fach("D", 2, {b});
    Kurs* k = kurs({a, b}, {}, {});
    EXPECT_EQ(lehrerAngebot(*k), (std::vector<Lehrer*>{a, b}));
    // Only the subject of A is offered although B, who teaches D, is on the course too.
    EXPECT_EQ(fachAngebot(*k), std::vector<Fach*>{m});
    k->setFach(m);
    // Confirming the chooser as offered drops B, who does not teach M.
    const std::vector<Lehrer*> angebot = lehrerAngebot(*k);
    EXPECT_EQ(angebot, std::vector<Lehrer*>{a});
    std::vector<Lehrer*> bestaetigt;
    for (Lehrer* l : k->lehrer())
        if (std::find(angebot.begin(), angebot.end(), l) != angebot.end())
            bestaetigt.push_back(l);
    setzeLehrer(*k, bestaetigt);
    EXPECT_EQ(k->lehrer().toVector(), std::vector<Lehrer*>{a});
    Kurs* ohne = kurs({}, {}, {});
    // Without a teacher nothing narrows the choice, so both subjects are offered.
    EXPECT_EQ(fachAngebot(*ohne), (std::vector<Fach*>{m, d}));
}

TEST_F(KursbearbeitungTest, DuplicateTeacherWarningNamesTeachersAndCoupling)
{
    Kurs* k1 = kurs({a, b}, {}, {});
    Kurs* k2 = kurs({a}, {}, {});
    // Sharing A is no conflict by itself; the warning needs a coupling that holds both courses.
    EXPECT_EQ(doppelteLehrerWarnung(*k1), QString());
    Kopplung* ko = koppeln({k1, k2});
    EXPECT_EQ(doppelteLehrerWarnung(*k2), "Lehrer A doppelt in Kopplung K1.");
    k2->link(Kurs::Key::lehrer, b);
    const QString text = doppelteLehrerWarnung(*k1);
    // The order of the shared teachers is not fixed, so either one is accepted.
    EXPECT_TRUE(text == "Lehrer A B doppelt in Kopplung K1." || text == "Lehrer B A doppelt in Kopplung K1.") << text.toStdString();
    // A null coupling takes k1 out, which ends the warning, while k2 stays in the coupling as its
    // only course.
    setzeKopplung(*k1, nullptr);
    EXPECT_EQ(doppelteLehrerWarnung(*k1), QString());
    EXPECT_EQ(ko->kurse().size(), 1u);
}

TEST_F(KursbearbeitungTest, HoursMenuAsksWhilePlacedLessonsOfAllVersionsExceedTheChoice)
{
    schule->setTeiler(2);
    Kurs* k = kurs({a}, {k5a}, {}, 4);
    // A divisor of 2 makes steps of a half, so 0 to 5 gives 11 entries.
    EXPECT_EQ(stundenMenue(*k), (std::vector<double>{0, 0.5, 1, 1.5, 2, 2.5, 3, 3.5, 4, 4.5, 5}));
    for (int stunde = 1; stunde <= 4; ++stunde)
        setzung(k, 1, stunde);
    setzung(k, 2, 1, nullptr, 2);
    // 3 is below the 5 lessons of both versions together, though version 1 alone has 4.
    EXPECT_TRUE(stundenBrauchenFrage(*k, 3));
    // The refusal must leave the hours at 4. The choice goes through only after the lessons are
    // removed, so a caller has to clear them once the user agrees.
    EXPECT_FALSE(setzeStundenAusMenue(*k, 3));
    EXPECT_EQ(k->aktuellerStundenWert(), 4);
    // Equality needs no question: 4 + 1 = 5 placed lessons do not exceed 5.
    EXPECT_FALSE(stundenBrauchenFrage(*k, 5));
    k->loescheAlleSetzungen();
    EXPECT_TRUE(setzeStundenAusMenue(*k, 3));
    EXPECT_EQ(k->aktuellerStundenWert(), 3);
}

TEST_F(KursbearbeitungTest, TableCellsCreateOrChangeCourses)
{
    Fach* m = fach("M", 1, {a, b});
    aufbauFertig();
    // A null course means an empty cell, so a course is inserted with the subject and class of
    // that cell. Passing the existing course changes it instead, and the undo name tells the two
    // apart.
    Kurs* neu = setzeLehrerInZelle(*schule, nullptr, m, k5a, {});
    EXPECT_EQ(ctx.undoName(), "Kurs einfügen");
    EXPECT_EQ(neu->fach(), m);
    EXPECT_EQ(neu->klassen().toVector(), std::vector<Klasse*>{k5a});
    EXPECT_TRUE(neu->lehrer().empty());
    setzeLehrerInZelle(*schule, neu, m, k5a, {a, b});
    EXPECT_EQ(ctx.undoName(), "Kurs ändern");
    EXPECT_EQ(neu->lehrer().size(), 2u);

    // The same pattern for a table of teachers and classes: the cell supplies teacher and class,
    // and the subject may stay null.
    Kurs* lk = setzeFachInZelle(*schule, nullptr, a, k5a, nullptr);
    EXPECT_EQ(ctx.undoName(), "Kurs einfügen");
    EXPECT_EQ(lk->lehrer().toVector(), std::vector<Lehrer*>{a});
    EXPECT_EQ(lk->fach(), nullptr);
    ctx.undo();
    // Undoing the insertion ends the course's life in the document, but the pointer can still be
    // asked for it.
    EXPECT_FALSE(lk->isLive());
}

TEST_F(KursbearbeitungTest, PastedCopiesAndRenumbering)
{
    Kurs* k = kurs({a}, {k5a}, {r1}, 2, 1);
    k->setInfo(QStringLiteral("Chor"));
    setzung(k, 1, 1, r1);
    Kurs* zweiter = kurs({b}, {}, {}, 1, 2);
    // The same course listed twice gives two copies, not one. They take over teachers, info and
    // hours but none of the placed lessons.
    const std::vector<Kurs*> kopien = fuegeKopienEin(*schule, {k, k});
    ASSERT_EQ(kopien.size(), 2u);
    for (const Kurs* c : kopien) {
        EXPECT_EQ(c->lehrer().toVector(), std::vector<Lehrer*>{a});
        EXPECT_EQ(c->info(), "Chor");
        EXPECT_EQ(c->anzahlSetzungen(), 0);
        EXPECT_EQ(c->aktuellerStundenWert(), 2);
    }
    // The numbers 1 and 2 are in use, so a copy has to be numbered above them.
    EXPECT_GT(kopien[0]->nr(), 2);
    // Numbers follow the order of the list from 1, so the two courses swap theirs.
    nummeriere({zweiter, k});
    EXPECT_EQ(zweiter->nr(), 1);
    EXPECT_EQ(k->nr(), 2);
}

} // namespace

namespace {

class KurszugTest : public KursbearbeitungTest {};

TEST_F(KurszugTest, WhatADragCarriesAndWhereItMayDrop)
{
    using kursbearbeitung::Zugart;
    Fach* m = fach("M", 1, {a});
    Kurs* quelle = kurs({a}, {k5a}, {r1});
    Kurs* leer = kurs({}, {}, {});
    // A drag needs something to carry: column 4 gives teachers for a course that has one and
    // nothing for a course without.
    EXPECT_EQ(zugartFuerSpalte(4, *quelle), Zugart::Lehrer);
    EXPECT_EQ(zugartFuerSpalte(4, *leer), Zugart::Keine);
    EXPECT_EQ(zugartFuerSpalte(9, *quelle), Zugart::Keine);
    for (int spalte : {5, 7, 3})
        EXPECT_EQ(zugartFuerSpalte(spalte, *quelle), Zugart::Keine) << spalte;

    // Teachers: only onto a course with a subject the source's shown teacher does not teach.
    EXPECT_FALSE(ablageErlaubt(Zugart::Lehrer, *quelle, *leer));
    Kurs* mathe = mitFach(kurs({}, {}, {}), m);
    EXPECT_FALSE(ablageErlaubt(Zugart::Lehrer, *quelle, *mathe));
    Kurs* deutsch = mitFach(kurs({}, {}, {}), fach("D", 2, {b}));
    EXPECT_TRUE(ablageErlaubt(Zugart::Lehrer, *quelle, *deutsch));
    // The subject rule does not extend to classes, which may drop on a course without a subject.
    EXPECT_TRUE(ablageErlaubt(Zugart::Klassen, *quelle, *leer));
}

TEST_F(KurszugTest, CopiesAddOrReplaceAndSpareCoursesWithLessons)
{
    using kursbearbeitung::Zugart;
    Kurs* quelle = kurs({a}, {k5a}, {r1});
    quelle->setInfo(QStringLiteral("Chor"));
    Kurs* ziel = kurs({b}, {}, {r2});
    ziel->setInfo(QStringLiteral("alt"));
    setzung(ziel, 1, 1, r2);
    // The placed lesson makes a copy of classes ask first, whereas rooms can be added without a
    // question.
    EXPECT_TRUE(ablageFragt(Zugart::Klassen, *ziel));
    EXPECT_FALSE(ablageFragt(Zugart::Raeume, *ziel));
    // The copy refuses by itself as long as the lesson stands and leaves the target untouched.
    // Lessons have to be deleted first, as is done below before the teachers are copied.
    EXPECT_FALSE(kopiere(Zugart::Klassen, *quelle, *ziel));
    EXPECT_TRUE(ziel->klassen().empty());
    EXPECT_TRUE(kopiere(Zugart::Raeume, *quelle, *ziel));
    // Rooms are added to those present, R2 and now R1, while the info text below replaces the old
    // one.
    EXPECT_EQ(ziel->raeume().size(), 2u);
    EXPECT_TRUE(kopiere(Zugart::Info, *quelle, *ziel));
    EXPECT_EQ(ziel->info(), "Chor");
    ziel->loescheAlleSetzungen();
    EXPECT_TRUE(kopiere(Zugart::Lehrer, *quelle, *ziel));
    EXPECT_EQ(ziel->lehrer().size(), 2u);
}

} // namespace
