/*
 * Runs Planpruefung over small timetables built in the inherited fixture and compares the report
 * lines with expected ones. Each test places courses and lessons, calls fertig() to close the
 * fixture's undo action, and only then starts a check by its number through pruefe(). That order
 * matters because check 1 can itself change the model, as an undo step of its own.
 */
#include "Planpruefung.h"
#include "Werkzeugschule.h"

namespace {

class PlanpruefungTest : public Werkzeugschule {
protected:
    // Each call steps a fresh Planpruefung to its end, collecting lines in one list. The result
    // flag is read only after the last step, and a null pointer skips it.
    QStringList pruefe(int art, bool* gefunden = nullptr)
    {
        Planpruefung p(schule, art);
        QStringList zeilen;
        while (!p.fertig())
            p.naechster(zeilen);
        if (gefunden)
            *gefunden = p.fehlerGefunden();
        return zeilen;
    }
};

TEST_F(PlanpruefungTest, ConsistencyReportsEachClashOncePerPassAndAddsForeignRoomsAsOneStep)
{
    Lehrer* l = lehrer("MEI", 1);
    Klasse* k = klasse("5a", 1);
    Raum* erlaubt = raum("R1", 1);
    Raum* fremd = raum("R2", 2);
    Kurs* c = kurs({l}, {k}, {erlaubt}, 3, 1);
    // Two lessons in the same slot make teacher, class and room clash at once. The third stands
    // alone but uses R2, which the course does not list.
    setzung(c, 1, 2, erlaubt);
    setzung(c, 1, 2, erlaubt);
    setzung(c, 3, 4, fremd);
    fertig();

    bool gefunden = false;
    const QStringList zeilen = pruefe(1, &gefunden);
    EXPECT_TRUE(gefunden);
    EXPECT_EQ(zeilen.filter(QStringLiteral("Kurs ")).size(), 1);
    EXPECT_TRUE(zeilen.contains(QStringLiteral("Lehrer MEI doppelt gesetzt an: Version 1 Tag 1 Stunde 2")));
    EXPECT_TRUE(zeilen.contains(QStringLiteral("Klasse 5a doppelt gesetzt an: Version 1 Tag 1 Stunde 2")));
    EXPECT_TRUE(zeilen.contains(QStringLiteral("Raum R1 doppelt gesetzt an: Version 1 Tag 1 Stunde 2")));
    // Three clashes with two lessons each: 3 x 2 = 6.
    EXPECT_EQ(zeilen.filter(QStringLiteral("--> ")).size(), 6);
    EXPECT_TRUE(c->raeume().contains(fremd));
    EXPECT_EQ(ctx.undoName(), QStringLiteral("Räume ergänzen"));
    // Takes back only the added room, since fertig() had already closed the step that built the
    // school.
    ctx.undo();
    EXPECT_FALSE(c->raeume().contains(fremd));
}

TEST_F(PlanpruefungTest, ClassesMayHoldOneCouplingsParallelCoursesButNothingBeside)
{
    Klasse* k = klasse("5a", 1);
    // Different teachers and no rooms leave the class as the only thing the two courses share.
    Kurs* x = kurs({lehrer("A", 1)}, {k}, {}, 1, 1);
    Kurs* y = kurs({lehrer("B", 2)}, {k}, {}, 1, 2);
    koppeln({x, y});
    setzung(x, 2, 3);
    setzung(y, 2, 3);
    fertig();
    EXPECT_TRUE(pruefe(1).filter(QStringLiteral("Klasse")).isEmpty());

    // The fixture's action is already closed, so the late course needs a new one, which stays open
    // during the second check.
    store::Context::Action nochEiner(ctx, QStringLiteral("Test"));
    Kurs* z = kurs({lehrer("C", 3)}, {k}, {}, 1, 3);
    setzung(z, 2, 3);
    const QStringList zeilen = pruefe(1);
    EXPECT_EQ(zeilen.filter(QStringLiteral("Klasse 5a doppelt")).size(), 1);
    EXPECT_EQ(zeilen.filter(QStringLiteral("--> ")).size(), 3);
}

TEST_F(PlanpruefungTest, BridgesRoomsAndMissingLessons)
{
    Klasse* k = klasse("5a", 1);
    Klasse* k2 = klasse("5b", 2);
    Raum* r = raum("R1", 1);
    Kurs* luecke = kurs({lehrer("A", 1)}, {k, k2}, {r}, 2, 1);
    setzung(luecke, 1, 1);
    setzung(luecke, 1, 3, r);
    Kurs* block = kurs({lehrer("B", 2)}, {k}, {}, 3, 2);
    setzung(block, 2, 1);
    setzung(block, 2, 2);
    // Has four weekly lessons and none placed, so only the flag keeps it out of the missing-lesson
    // report.
    Kurs* ruht = kurs({lehrer("C", 3)}, {k}, {}, 4, 3);
    ruht->setNichtVerplanen(true);
    fertig();

    // Day 1 has periods 1 and 3 with 2 free, for both classes; periods 1 and 2 on day 2 adjoin and
    // leave no gap.
    EXPECT_EQ(pruefe(3), (QStringList{QStringLiteral("Klasse 5a hat ein Brücke an Tag 1"),
                                      QStringLiteral("Klasse 5b hat ein Brücke an Tag 1")}));
    // Only the course with allowed rooms is named, for its lesson without one.
    EXPECT_EQ(pruefe(4).size(), 1);
    // Block misses a lesson in each of the three versions, the bridged course its two in versions 2
    // and 3; the course not to be planned is never named.
    EXPECT_EQ(pruefe(6).filter(QStringLiteral("nicht ganz gesetzt")).size(), 5);
    EXPECT_TRUE(pruefe(6).filter(ruht->langZeile()).isEmpty());
    EXPECT_TRUE(pruefe(7).filter(ruht->langZeile()).isEmpty());
}

TEST_F(PlanpruefungTest, NothingFoundGivesNoLineAndAnUnknownKindChecksNothing)
{
    kurs({lehrer("A", 1)}, {klasse("5a", 1)}, {}, 0, 1);
    fertig();
    // Starts as true so that the later false proves the run wrote it.
    bool gefunden = true;
    EXPECT_TRUE(pruefe(2, &gefunden).isEmpty());
    EXPECT_FALSE(gefunden);
    EXPECT_EQ(Planpruefung(schule, 8).anzahl(), 0);
    EXPECT_FALSE(Planpruefung::schlusszeile(5).isEmpty());
}

} // namespace
