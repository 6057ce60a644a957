/*
 * Tests what an absence does to lessons. A Fehl holds one element, one day and a mask of periods;
 * generating goes by the plan version of that day and creates or updates at most one Vertretung
 * per lesson, and taking it back reverses this. The tests follow three things together: which
 * substitutions exist, who is entered in them, and the teachers' hour counters vStunden1 and
 * vStunden2. Steps run in separate actions where a test undoes just the last of them.
 */
#include "Vertretungsschule.h"

using store::Context;

namespace {

class FehlTest : public Vertretungsschule {};

TEST_F(FehlTest, MaskeUndStundenspanne)
{
    struct Fall {
        int zeit;
        std::vector<int> stunden;
        int erste;
        int letzte;
    };
    // Period h sits at bit 16 - h, so the highest of 16 bits is period 1: 0x0180 has bits 8 and 7
    // set, which are periods 8 and 9. An empty mask gives first 16 and last 1, so a loop from
    // first to last does not run.
    const Fall faelle[] = {
        {0x8000, {1}, 1, 1},
        {1, {16}, 16, 16},
        {-1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}, 1, 16},
        {0, {}, 16, 1},
        {0x0180, {8, 9}, 8, 9},
        {-32768, {1}, 1, 1}, // 0x8000 as a signed 16-bit number
        {70000, {}, 16, 1},  // no 16-bit mask: nothing is absent
        {-70000, {}, 16, 1},
    };
    Context::Action aktion(ctx, "Test");
    Fehl* f = fehl(a, montag, 0);
    for (const Fall& fall : faelle) {
        f->setZeit(fall.zeit);
        std::vector<int> gefunden;
        for (int h = 0; h <= 17; ++h)
            if (f->fehltAnStunde(h))
                gefunden.push_back(h);
        EXPECT_EQ(gefunden, fall.stunden) << fall.zeit;
        EXPECT_EQ(f->ersteStunde(), fall.erste) << fall.zeit;
        EXPECT_EQ(f->letzteStunde(), fall.letzte) << fall.zeit;
    }
}

TEST_F(FehlTest, ArtWochentagUndFehltBis)
{
    Context::Action aktion(ctx, "Test");
    const QDate freitag(2026, 12, 18);
    Fehl* f = fehl(a, freitag, 0xFFFF);
    fehl(a, freitag.addDays(1), 0xFFFF);
    fehl(a, freitag.addDays(3), 0xFFFF); // Monday; Sunday is missing
    // The Sunday absence belongs to a different element and so does not close the gap: the run
    // ends on Saturday.
    fehl(b, freitag.addDays(2), 0xFFFF);
    EXPECT_EQ(f->art(), 1);
    EXPECT_EQ(fehl(k5a, montag, 1)->art(), 2);
    EXPECT_EQ(fehl(r1, montag, 1)->art(), 5);
    EXPECT_EQ(fehl(nullptr, montag, 1)->art(), 0);
    EXPECT_EQ(f->wochenTag(), 5);
    EXPECT_EQ(f->fehltBis(), freitag.addDays(1));
    // 100 days after the first day, 18 December 2026.
    EXPECT_EQ(f->fehltBisMax(), QDate(2027, 3, 28));
    fehl(a, freitag.addDays(2), 0xFFFF);
    EXPECT_EQ(f->fehltBis(), freitag.addDays(3)) << "a day added later joins the run at once";
}

TEST_F(FehlTest, LehrerOhneUnterrichtInDerStundeErzeugtNichts)
{
    {
        Context::Action aufbau(ctx, "Aufbau");
        setzung(kurs({a}, {k5a}), 1, 3, r1);
    }
    // These are the periods on both sides of the lesson in period 3, so an error by one would
    // create a substitution.
    fehltUndErzeugt(a, stunde(2) | stunde(4));
    EXPECT_TRUE(vertretungen().empty());
    EXPECT_EQ(a->vStunden1(), 0);
}

TEST_F(FehlTest, LehrerFehltErzeugtEineVertretungJeStundeMitUnterricht)
{
    Setzung* s3 = nullptr;
    {
        Context::Action aufbau(ctx, "Aufbau");
        Kurs* c = kurs({a}, {k5a});
        s3 = setzung(c, 1, 3, r1);
        setzung(c, 1, 5, r2);
        setzung(c, 2, 3, r1); // Tuesday: not touched by Monday's absence
    }
    Fehl* f = fehltUndErzeugt(a, 0xFFFF);
    ASSERT_EQ(vertretungen().size(), 2u);
    Vertretung* v = s3->vertretungen().toVector().at(0);
    EXPECT_EQ(v->datum(), montag);
    EXPECT_EQ(v->lehrer(), nullptr);
    EXPECT_EQ(v->raum(), r1);
    EXPECT_EQ(v->fach(), m);
    // The day the record was made, not the day of the lesson.
    EXPECT_EQ(v->adhocDatum(), QDate::currentDate());
    EXPECT_TRUE(v->gueltig());
    EXPECT_TRUE(v->angerechnet());
    EXPECT_FALSE(v->frei());
    EXPECT_TRUE(v->fehle().contains(f));
    EXPECT_EQ(v->schule(), schule);

    entferneUndLoesche(f);
    EXPECT_TRUE(vertretungen().empty());
    ctx.undo();
    EXPECT_EQ(vertretungen().size(), 2u);
}

TEST_F(FehlTest, DieVersionAmDatumEntscheidet)
{
    const QDate spaeter = montag.addDays(7);
    {
        Context::Action aufbau(ctx, "Aufbau");
        // In that week plan version 2 applies, so the lesson in period 4 counts and the one in
        // period 3 of version 1 does not.
        version(spaeter, 2);
        Kurs* c = kurs({a}, {k5a});
        setzung(c, 1, 3, r1, 1);
        setzung(c, 1, 4, r1, 2);
    }
    fehltUndErzeugt(a, 0xFFFF, spaeter);
    ASSERT_EQ(vertretungen().size(), 1u);
    EXPECT_EQ(vertretungen()[0]->setzung()->stunde(), 4);
    // A week the calendar does not know has no plan version and so no lessons.
    fehltUndErzeugt(a, 0xFFFF, montag.addDays(14));
    EXPECT_EQ(vertretungen().size(), 1u);
}

TEST_F(FehlTest, LehrerFehltBeiVorhandenerVertretung)
{
    Setzung* s = nullptr;
    {
        Context::Action aufbau(ctx, "Aufbau");
        s = setzung(kurs({a}, {k5a}, 2), 1, 3, r1);
    }
    // The room's absence creates the record; the teacher's later absence must find and reuse it,
    // not add a second.
    Fehl* raumFehlt = fehltUndErzeugt(r1, stunde(3));
    Vertretung* v = vertretungen().at(0);
    {
        Context::Action aktion(ctx, "Vertreter");
        v->trageLehrerEinOhnePruefung(k);
    }
    ASSERT_EQ(k->vStunden1(), 2);
    Fehl* lehrerFehlt = fehltUndErzeugt(a, stunde(3));
    EXPECT_EQ(vertretungen().size(), 1u);
    EXPECT_EQ(v->lehrer(), nullptr);
    EXPECT_EQ(k->vStunden1(), 0);
    EXPECT_EQ(k->vStunden2(), 0);
    EXPECT_TRUE(v->fehle().contains(raumFehlt));
    EXPECT_TRUE(v->fehle().contains(lehrerFehlt));
    EXPECT_EQ(s->vertretungen().size(), 1u);
}

TEST_F(FehlTest, RaumFehlt)
{
    {
        Context::Action aufbau(ctx, "Aufbau");
        setzung(kurs({a, b}, {k5a}, 2), 1, 3, r1);
    }
    fehltUndErzeugt(r1, 0xFFFF);
    ASSERT_EQ(vertretungen().size(), 1u);
    Vertretung* v = vertretungen()[0];
    // With just the room gone, the lesson's teacher stays in place, here the first of two, and
    // gets no hours for giving his own lesson.
    EXPECT_EQ(v->lehrer(), a);
    EXPECT_EQ(v->raum(), nullptr);
    EXPECT_TRUE(v->angerechnet());
    EXPECT_EQ(a->vStunden1(), 0);
    EXPECT_FALSE(v->leFehlt());
    EXPECT_TRUE(v->raFehlt());
    EXPECT_EQ(v->vertretungsRaum(), QStringLiteral("ohne"));
}

TEST_F(FehlTest, AbwesenderLehrerGibtSeineVertretungenAb)
{
    Vertretung* v = nullptr;
    {
        Context::Action aufbau(ctx, "Aufbau");
        setzung(kurs({a}, {k5a}), 1, 3, r1);
    }
    fehltUndErzeugt(a, stunde(3));
    v = vertretungen().at(0);
    {
        Context::Action aktion(ctx, "Vertreter");
        v->trageLehrerEinOhnePruefung(k);
    }
    ASSERT_EQ(k->vStunden1(), 1);
    // He has no lesson of his own here, so the effect is that he leaves the substitution and loses
    // its hour; the record stays open for somebody else.
    fehltUndErzeugt(k, stunde(3));
    EXPECT_EQ(v->lehrer(), nullptr);
    EXPECT_EQ(k->vStunden1(), 0);
}

TEST_F(FehlTest, KeinTeamErstWennAlleLehrerFehlen)
{
    for (bool raumFehlt : {true, false}) {
        SCOPED_TRACE(raumFehlt);
        setzeRegel(schule, &Regeln::keinTeam, true);
        Setzung* s = nullptr;
        {
            Context::Action aufbau(ctx, "Aufbau");
            s = setzung(kurs({a, b}, {k5a}), 1, 3, r1);
        }
        Fehl* fa = fehltUndErzeugt(a, stunde(3));
        // With keinTeam one teacher left is enough to hold the lesson, so the record comes with
        // the second absence and is tied to both.
        EXPECT_TRUE(s->vertretungen().empty());
        Fehl* fb = fehltUndErzeugt(b, stunde(3));
        ASSERT_EQ(s->vertretungen().size(), 1u);
        Vertretung* v = s->vertretungen().toVector()[0];
        EXPECT_TRUE(v->fehle().contains(fa));
        EXPECT_TRUE(v->fehle().contains(fb));
        Fehl* fr = raumFehlt ? fehltUndErzeugt(r1, stunde(3)) : nullptr;
        entferneUndLoesche(fa);
        // One teacher absence left and no absent room: a team record goes, whether or not its
        // lesson has a room.
        EXPECT_EQ(s->vertretungen().size(), raumFehlt ? 1u : 0u);
        {
            // Clears the lesson and the absences, so that the second pass starts without them.
            Context::Action weg(ctx, "Aufräumen");
            ctx.remove(s);
            ctx.remove(fb);
            if (fr)
                ctx.remove(fr);
        }
    }
}

TEST_F(FehlTest, KlassenFehlen)
{
    Setzung* s = nullptr;
    {
        Context::Action aufbau(ctx, "Aufbau");
        s = setzung(kurs({a, b}, {k5a, k5b}, 2), 1, 3, r1);
    }
    fehltUndErzeugt(a, stunde(3));
    Vertretung* v = vertretungen().at(0);
    {
        Context::Action aktion(ctx, "Vertreter");
        v->trageLehrerEinOhnePruefung(k);
    }
    ASSERT_EQ(k->vStunden1(), 2);

    // The other class still has the lesson, so the record stays valid and keeps its substitute;
    // the absence is merely attached.
    Fehl* f5a = fehltUndErzeugt(k5a, stunde(3));
    EXPECT_TRUE(v->gueltig());
    EXPECT_EQ(v->lehrer(), k);
    EXPECT_TRUE(v->fehle().contains(f5a));
    EXPECT_EQ(a->vStunden1(), 0);

    // Now no class is left and the lesson falls out: the substitute's 2 hours return to 0, and
    // both teachers of the course owe 2, although one of them was absent himself.
    Fehl* f5b = fehltUndErzeugt(k5b, 0xFFFF);
    EXPECT_FALSE(v->gueltig());
    EXPECT_EQ(v->lehrer(), nullptr);
    EXPECT_FALSE(v->angerechnet());
    EXPECT_EQ(k->vStunden1(), 0); // the lesson fell out: the substitute gives no hour
    EXPECT_EQ(a->vStunden1(), -2);
    EXPECT_EQ(b->vStunden2(), -2);
    EXPECT_EQ(s->vertretungen().size(), 1u);

    // One class back is enough for the lesson to take place, so the debt of both teachers is
    // cancelled.
    entferneUndLoesche(f5b);
    EXPECT_TRUE(v->gueltig());
    EXPECT_EQ(a->vStunden1(), 0);
    EXPECT_EQ(b->vStunden2(), 0);
}

// The periods sheet generates before it writes the new periods, the absence window after: a
// lesson that falls out with its classes takes the substitute's hour back either way, and its
// teacher owes his hour once.
TEST_F(FehlTest, AusfallUnabhaengigVonDerReihenfolge)
{
    for (bool zuerstEintragen : {true, false}) {
        SCOPED_TRACE(zuerstEintragen);
        {
            Context::Action aktion(ctx, "Test");
            Setzung* s = setzung(kurs({a}, {k5a, k5b}), 1, 3, r1);
            fehl(a, montag, stunde(3))->erzeugeVertretungen();
            Vertretung* v = s->vertretungen().toVector().at(0);
            v->trageLehrerEinOhnePruefung(k);
            fehl(k5a, montag, stunde(3))->erzeugeVertretungen();
            // With false the mask is still empty while period 3 is generated; the period comes
            // from the argument, and the mask is written after.
            Fehl* f5b = fehl(k5b, montag, zuerstEintragen ? stunde(3) : 0);
            f5b->erzeugeVertretungFuerStunde(3);
            f5b->setZeit(stunde(3));
            EXPECT_FALSE(v->gueltig());
            EXPECT_EQ(v->lehrer(), nullptr);
            EXPECT_EQ(k->vStunden1(), 0);
            EXPECT_EQ(a->vStunden1(), -1);
        }
        // Lesson, absences and counters were made in one action, so this resets the school for the
        // other order.
        ctx.undo();
    }
}

// Taking back the absence of one class of a two-class course gives nobody an hour he never lost,
// whether the period's bit is cleared before or after.
TEST_F(FehlTest, KlasseZuruecknehmenIstAusgeglichen)
{
    {
        Context::Action aufbau(ctx, "Aufbau");
        setzung(kurs({a}, {k5a, k5b}), 1, 3, r1);
    }
    // 5b still attends, so the teacher owes nothing and the removal below has nothing to give
    // back.
    Fehl* f = fehltUndErzeugt(k5a, stunde(3));
    EXPECT_EQ(a->vStunden1(), 0);
    {
        Context::Action aktion(ctx, "Fehlzeit");
        f->entferneVertretungFuerStunde(3); // bit still set
    }
    EXPECT_EQ(a->vStunden1(), 0);

    {
        Context::Action aktion(ctx, "Fehlzeit");
        // Puts the first class's absence back in place; with 5b away too the lesson falls out and
        // the counter goes to -1.
        f->erzeugeVertretungFuerStunde(3);
        fehl(k5b, montag, stunde(3))->erzeugeVertretungen();
    }
    EXPECT_EQ(a->vStunden1(), -1);
    {
        Context::Action aktion(ctx, "Fehlzeit");
        f->setZeit(0); // bit cleared first, as when one period is freed
        f->entferneVertretungFuerStunde(3);
    }
    EXPECT_EQ(a->vStunden1(), 0);
}

TEST_F(FehlTest, KlasseKommtZurueckUndIhrLehrerVertrittGerade)
{
    Setzung* fremd = nullptr;
    {
        Context::Action aufbau(ctx, "Aufbau");
        setzung(kurs({k}, {k5a}), 1, 3, r1);
        fremd = setzung(kurs({b}, {k5b}), 1, 3, r2);
    }
    Fehl* f = fehltUndErzeugt(k5a, stunde(3));
    // His own lesson fell out, so he starts at -1; the substitution entered below adds 1 and
    // brings him to 0.
    EXPECT_EQ(k->vStunden1(), -1);
    fehltUndErzeugt(b, stunde(3));
    Vertretung* v = fremd->vertretungen().toVector().at(0);
    {
        Context::Action aktion(ctx, "Vertreter");
        v->trageLehrerEinOhnePruefung(k);
        // The room of his fallen-out lesson, lent to the other one. Once 5a is back it is needed
        // there and must leave the substitution too.
        v->trageRaumEinOhnePruefung(r1);
    }
    ASSERT_EQ(k->vStunden1(), 0);
    entferneUndLoesche(f);
    // K goes back to his own lesson: off the substitution, whose hour is taken back, and no longer
    // owing the hour of his fallen-out lesson.
    EXPECT_EQ(v->lehrer(), nullptr);
    EXPECT_EQ(v->raum(), nullptr);
    EXPECT_EQ(k->vStunden1(), 0);
}

TEST_F(FehlTest, EntfernenLoeschtMitAngerechnetemVertreter)
{
    {
        Context::Action aufbau(ctx, "Aufbau");
        setzung(kurs({a}, {k5a}, 3), 1, 3, r1);
    }
    Fehl* f = fehltUndErzeugt(a, stunde(3));
    {
        Context::Action aktion(ctx, "Vertreter");
        vertretungen().at(0)->trageLehrerEinOhnePruefung(k);
    }
    ASSERT_EQ(k->vStunden1(), 3);
    entferneUndLoesche(f);
    EXPECT_TRUE(vertretungen().empty());
    EXPECT_EQ(k->vStunden1(), 0);
    EXPECT_EQ(k->vStunden2(), 0);
    // Record and counter were changed in the same action, so one undo restores both.
    ctx.undo();
    EXPECT_EQ(k->vStunden1(), 3);
    EXPECT_EQ(vertretungen().size(), 1u);
}

} // namespace
