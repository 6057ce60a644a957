/*
 * Puts absence edits on a small timetable and checks what each one does to the absence entries,
 * the day's substitution records and a substitute's counter. The edits run inside a named
 * Context::Action that closes with its block, so one ctx.undo() takes back one whole edit.
 * Expected record counts rest on the lessons laid in SetUp: an absence gives a record only where A
 * has a lesson in an absent period.
 */
#include "Vertretungsschule.h"

#include "Fehlbearbeitung.h"
#include "Zuweisung.h"

namespace {

using store::Context;

// A teaches 5a on Monday and Tuesday in period 3 (room R1) and on Friday in period 1.
class FehlbearbeitungTest : public Vertretungsschule {
protected:
    Kurs* c = nullptr;

    // The loop counts from montag's own week number: if that is 10, w = 11 gives montag plus 7
    // days, and w = 10 is left out. The test that runs from Friday to Tuesday needs lessons in the
    // following week too.
    void SetUp() override
    {
        Vertretungsschule::SetUp();
        Context::Action aufbau(ctx, "Aufbau");
        c = kurs({a}, {k5a});
        setzung(c, 1, 3, r1);
        setzung(c, 2, 3, r1);
        setzung(c, 5, 1, r1);
        // Every week of the year on version 1.
        for (int w = 1; w <= 53; ++w)
            if (w != montag.weekNumber())
                version(montag.addDays(7 * (w - montag.weekNumber())), 1);
    }

    std::size_t vertretungenAm(const QDate& datum) const { return schule->vertretungenAnDatum(datum).size(); }
};

TEST_F(FehlbearbeitungTest, StepperMaske)
{
    // The arguments count from 0 while stunde counts from 1, so 2 to 4 covers periods 3, 4 and 5.
    // An end before the start gives the empty mask.
    EXPECT_EQ(Fehlbearbeitung::maskeVonBis(0, 15), 0xFFFF);
    EXPECT_EQ(Fehlbearbeitung::maskeVonBis(2, 4), stunde(3) | stunde(4) | stunde(5));
    EXPECT_EQ(Fehlbearbeitung::maskeVonBis(5, 4), 0);
}

TEST_F(FehlbearbeitungTest, ElementeWaehlenUndAbwaehlen)
{
    {
        Context::Action aktion(ctx, "Änderung der fehlenden Lehrer");
        Fehlbearbeitung::waehle(schule, montag, 1, {a, b}, 0xFFFF);
    }
    EXPECT_EQ(Fehlbearbeitung::fehlende(schule, montag, 1), (std::vector<Planelement*>{a, b}));
    // B is absent as well but has no lesson, so the one record is A's for period 3.
    EXPECT_EQ(vertretungenAm(montag), 1u);
    const Fehl* fa = Fehlbearbeitung::fehleAm(a, montag).at(0);
    EXPECT_EQ(fa->grund(), QStringLiteral("-"));
    {
        Context::Action aktion(ctx, "Änderung der fehlenden Lehrer");
        // The list is the complete selection for this day and kind: A is missing from it and loses
        // the absence together with its record.
        Fehlbearbeitung::waehle(schule, montag, 1, {b}, 0xFFFF);
    }
    EXPECT_EQ(Fehlbearbeitung::fehlende(schule, montag, 1), std::vector<Planelement*>{b});
    EXPECT_EQ(vertretungenAm(montag), 0u);
    ctx.undo();
    EXPECT_EQ(vertretungenAm(montag), 1u);
}

// Pressing a free period sets the range, pressing an absent one clears it; a teacher who becomes
// absent in a period stops substituting then.
TEST_F(FehlbearbeitungTest, BereichUndFreigabe)
{
    Fehl* fk = nullptr;
    {
        Context::Action aktion(ctx, "Test");
        fehl(a, montag, 0)->erzeugeVertretungen();
        fk = fehl(k, montag, 0);
    }
    Fehl* fa = Fehlbearbeitung::fehleAm(a, montag).at(0);
    {
        Context::Action aktion(ctx, "Fehlzeit ändern");
        // Period 3 is free, so the press sets. The bounds 3 and 1 may come in either order and
        // give periods 1 to 3.
        Fehlbearbeitung::aendereBereich(fa, 3, 3, 1);
    }
    EXPECT_EQ(fa->maske(), stunde(1) | stunde(2) | stunde(3));
    ASSERT_EQ(vertretungenAm(montag), 1u);
    Vertretung* v = schule->vertretungenAnDatum(montag).front();
    {
        Context::Action aktion(ctx, "Vertretungslehrer ändern");
        Zuweisung(v).trageLehrerEin(k, {});
    }
    ASSERT_EQ(k->vStunden1(), 1);
    {
        Context::Action aktion(ctx, "Fehlzeit ändern");
        // K now misses periods 1 to 4, which takes in period 3 where he stands in. The record
        // stays but loses its teacher, and his counter falls back to 0.
        Fehlbearbeitung::aendereBereich(fk, 1, 1, 4);
    }
    EXPECT_EQ(v->lehrer(), nullptr);
    EXPECT_EQ(k->vStunden1(), 0);
    {
        Context::Action aktion(ctx, "Fehlzeit ändern");
        Fehlbearbeitung::aendereBereich(fa, 2, 2, 5); // starts on an absent period: clears
    }
    // Clearing 2 to 5 out of periods 1 to 3 leaves period 1, where A has no lesson, so the record
    // for period 3 goes.
    EXPECT_EQ(fa->maske(), stunde(1));
    EXPECT_EQ(vertretungenAm(montag), 0u);
}

// Extending a Friday absence to Tuesday adds Saturday to Tuesday, merging into an absence that is
// already there; shortening it to its first day removes them again.
TEST_F(FehlbearbeitungTest, DauerVerlaengernUndKuerzen)
{
    const QDate freitag = montag.addDays(4);
    const QDate dienstag = montag.addDays(8);
    Fehl* f = nullptr;
    {
        Context::Action aktion(ctx, "Test");
        f = fehl(a, freitag, stunde(1) | stunde(3), "krank");
        f->erzeugeVertretungen();
        // This absence covers only period 5, where A does not teach. The record expected on
        // Tuesday after the extension comes from period 3, which is merged in.
        fehl(a, dienstag, stunde(5))->erzeugeVertretungen();
    }
    EXPECT_EQ(f->fehltBis(), freitag);
    {
        Context::Action aktion(ctx, "Änderung der Fehldauer");
        Fehlbearbeitung::fehltBis(f, dienstag);
    }
    for (int tag = 1; tag <= 4; ++tag)
        EXPECT_EQ(Fehlbearbeitung::fehleAm(a, freitag.addDays(tag)).size(), 1u) << tag;
    const Fehl* amDienstag = Fehlbearbeitung::fehleAm(a, dienstag).at(0);
    EXPECT_EQ(amDienstag->maske(), stunde(1) | stunde(3) | stunde(5));
    EXPECT_EQ(Fehlbearbeitung::fehleAm(a, freitag.addDays(3)).at(0)->grund(), QStringLiteral("krank"));
    EXPECT_EQ(vertretungenAm(montag.addDays(7)), 1u);
    EXPECT_EQ(vertretungenAm(dienstag), 1u);
    {
        Context::Action aktion(ctx, "Änderung der Fehldauer");
        // Shortening removes Tuesday whole, including the period 5 that was entered there before
        // the extension.
        Fehlbearbeitung::fehltBis(f, freitag);
    }
    for (int tag = 1; tag <= 4; ++tag)
        EXPECT_TRUE(Fehlbearbeitung::fehleAm(a, freitag.addDays(tag)).empty()) << tag;
    EXPECT_EQ(vertretungenAm(dienstag), 0u);
    EXPECT_EQ(vertretungenAm(freitag), 1u);
    ctx.undo();
    EXPECT_EQ(f->fehltBis(), dienstag) << "undoing a shortening brings the old end back";
    ctx.redo();
    EXPECT_EQ(f->fehltBis(), freitag);
    // Undoing an extension takes its days back, and the same extension makes them again.
    {
        Context::Action aktion(ctx, "Änderung der Fehldauer");
        Fehlbearbeitung::fehltBis(f, montag.addDays(7));
    }
    EXPECT_EQ(f->fehltBis(), montag.addDays(7));
    ctx.undo();
    EXPECT_EQ(f->fehltBis(), freitag);
    {
        Context::Action aktion(ctx, "Änderung der Fehldauer");
        Fehlbearbeitung::fehltBis(f, montag.addDays(7));
    }
    EXPECT_EQ(vertretungenAm(montag.addDays(7)), 1u);
}

} // namespace
