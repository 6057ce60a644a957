/*
 * Tests taking over one class's courses into another. The source 5a has a plain course and a
 * coupled one, both placed; the target 5b has a course of its own and one shared with 5c. Each
 * test runs the takeover with one way of treating coupled courses and a flag for the rooms, then
 * looks at the target's courses. The fixture gives the source course values that differ from week
 * to week, so that a copy can be told from a newly made course.
 */
#include "Grunddatenschule.h"
#include "Kursuebernahme.h"

namespace {

class KursuebernahmeTest : public Grunddatenschule {
protected:
    Klasse* quelle = nullptr;
    Klasse* ziel = nullptr;
    Klasse* andere = nullptr;
    Lehrer* mue = nullptr;
    Raum* qRaum = nullptr;
    Raum* zRaum = nullptr;
    Kurs* geteilt = nullptr;  // the target's course shared with another class
    Kurs* eigen = nullptr;    // the target's own course
    Kurs* einfach = nullptr;  // the source's uncoupled course
    Kurs* gekoppelt = nullptr; // the source's coupled course, placed
    Fach* de = nullptr;

    void SetUp() override
    {
        Grunddatenschule::SetUp();
        quelle = klasse("5a");
        ziel = klasse("5b", 1);
        andere = klasse("5c", 2);
        mue = lehrer("Mü");
        qRaum = raum("R5a");
        zRaum = raum("R5b", 1);
        quelle->setRaum(qRaum);
        ziel->setRaum(zRaum);
        de = fach("De");
        geteilt = kurs({mue}, {ziel, andere}, {});
        eigen = kurs({mue}, {ziel}, {});
        einfach = kurs({mue}, {quelle}, {qRaum}, 4);
        einfach->setFach(de);
        // The course has 4 lessons a week except in week 2, so a copy that took one week's value
        // for all of them would be noticed.
        einfach->stundeInWoche(2)->setWert(2);
        einfach->setStundenProTag(2);
        einfach->setFaktor(3);
        sperre(einfach, 5, 5, 3);
        // Monday, period 1 is also the cell the templates below block. A copy with 0 there in week
        // 1 has taken over neither the lesson nor the template's block.
        setzung(einfach, 1, 1, qRaum, 1);
        gekoppelt = kurs({mue}, {quelle}, {});
        koppeln({gekoppelt});
        setzung(gekoppelt, 2, 2, nullptr, 2);
        // the school's course templates: a new course starts with a block at Monday, period 1
        for (int w = 1; w <= wochen; ++w) {
            // One grid per week, zero everywhere but in that one cell, tied to the school through
            // setKursSchule as a template for courses.
            Sperrung* g = ctx.insert<Sperrung>();
            g->setWoche(w);
            QByteArray werte(zelle::anzahl, '\0');
            werte[zelle::index(1, 1)] = 1;
            g->setWert(werte);
            g->setKursSchule(schule);
        }
        fertig();
    }
    // Meant for use after a takeover, when the target has lost its former courses. What it still
    // holds is new, apart from the coupled course, which may be shared instead of copied.
    std::vector<Kurs*> kopien() const
    {
        std::vector<Kurs*> k;
        for (Kurs* c : ziel->alleKurse())
            if (c != gekoppelt)
                k.push_back(c);
        return k;
    }
};

TEST_F(KursuebernahmeTest, SharedCourseStaysForTheOthersAndOnlyTheTargetsOwnGo)
{
    Kursuebernahme::uebernimm(*ziel, *quelle, Kursuebernahme::Art::Auslassen, false);
    EXPECT_TRUE(geteilt->isLive());
    EXPECT_EQ(geteilt->klassen().toVector(), std::vector<Klasse*>{andere});
    EXPECT_FALSE(eigen->isLive());
    ASSERT_EQ(kopien().size(), 1u) << "the coupled course is left out";
    EXPECT_EQ(ctx.undoName(), QStringLiteral("In Klasse 5b die Kurse von Klasse 5a übernehmen"));
    ctx.undo();
    EXPECT_TRUE(eigen->isLive());
    EXPECT_TRUE(geteilt->klassen().contains(ziel));
    // The two are the shared course and the target's own; the copy is gone with the undo.
    EXPECT_EQ(ziel->alleKurse().size(), 2u);
}

TEST_F(KursuebernahmeTest, CopyTakesSubjectLessonsPerVersionAndTheUsersBlocksOnly)
{
    Kursuebernahme::uebernimm(*ziel, *quelle, Kursuebernahme::Art::Auslassen, false);
    Kurs* n = kopien().at(0);
    EXPECT_EQ(n->fach(), de);
    EXPECT_EQ(n->stundeInWoche(1)->wert(), 4);
    EXPECT_EQ(n->stundeInWoche(2)->wert(), 2);
    EXPECT_EQ(n->stundenProTag(), 2);
    EXPECT_NE(n->faktor(), 3) << "the factor is not taken";
    EXPECT_TRUE(n->lehrer().empty());
    EXPECT_EQ(n->anzahlSetzungen(), 0);
    EXPECT_EQ(n->sperrungInWoche(3)->wertAnTag(5, 5), 1);
    EXPECT_EQ(n->sperrungInWoche(1)->wertAnTag(1, 1), 0) << "the source's lesson is no block, the template's block is replaced";
    EXPECT_TRUE(n->raeume().contains(zRaum));
    // With the flag false the copy keeps the source's room beside the target's home room; the next
    // test passes true and finds the home room alone.
    EXPECT_TRUE(n->raeume().contains(qRaum));
}

TEST_F(KursuebernahmeTest, RoomRuleAndTheKindsOfCoupledCourses)
{
    // Teilen adds the target class to the coupled course itself, which loses its lesson in the
    // process, so the source class is free in that cell as well.
    Kursuebernahme::uebernimm(*ziel, *quelle, Kursuebernahme::Art::Teilen, true);
    ASSERT_EQ(kopien().size(), 1u);
    EXPECT_EQ(kopien()[0]->raeume().toVector(), std::vector<Raum*>{zRaum});
    EXPECT_TRUE(gekoppelt->klassen().contains(ziel));
    EXPECT_EQ(gekoppelt->anzahlSetzungen(), 0);
    EXPECT_FALSE(quelle->besetztInWoche(2, 2, 2));
    ctx.undo();

    // Starts from the undone state. Kopieren makes a second new course, which belongs to no
    // coupling, and leaves the original with its lesson.
    Kursuebernahme::uebernimm(*ziel, *quelle, Kursuebernahme::Art::Kopieren, false);
    EXPECT_EQ(kopien().size(), 2u);
    for (Kurs* k : kopien())
        EXPECT_EQ(k->kopplung(), nullptr);
    EXPECT_EQ(gekoppelt->anzahlSetzungen(), 1);
    // A number that stands for no kind falls back to leaving coupled courses out.
    EXPECT_EQ(Kursuebernahme::artAusZahl(-1), Kursuebernahme::Art::Auslassen);
}

TEST_F(KursuebernahmeTest, PlacedTargetIsRefusedUntilItsLessonsAreRemoved)
{
    // The fixture's action is closed by now, so placing another lesson needs one of its own.
    aktion([&] { setzung(eigen, 4, 4, nullptr, 3); });
    ASSERT_TRUE(Kursuebernahme::zielGesetzt(*ziel));
    Kursuebernahme::entferneGesetzteStunden(*ziel);
    EXPECT_FALSE(Kursuebernahme::zielGesetzt(*ziel));
    EXPECT_EQ(ctx.undoName(), QStringLiteral("Kurse aus dem Klassenplan 5b löschen"));
}

} // namespace
