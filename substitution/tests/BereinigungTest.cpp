/*
 * Checks that outdated remarks, substitutions and absences are counted, announced and deleted by a
 * cut-off date. The test fills Monday and Tuesday alike, takes Wednesday as today, and compares
 * the stock and K's counter after the deletion and again after undoing it.
 */
#include "Vertretungsschule.h"

#include "Bereinigung.h"
#include "Zuweisung.h"

namespace {

using store::Context;

class BereinigungTest : public Vertretungsschule {};

// vDauer 1: yesterday lies on the cut-off and stays; the day before goes, with its absence and
// remark, in one undo step and without touching the counters. A remark without a date is never old.
TEST_F(BereinigungTest, LoeschtVorDerGrenzeOhneZaehler)
{
    const QDate heute = montag.addDays(2);
    {
        Context::Action aufbau(ctx, "Aufbau");
        Kurs* c = kurs({a}, {k5a});
        setzung(c, 1, 3, r1);
        setzung(c, 2, 3, r1);
        version(montag, 1);
        for (const QDate& tag : {montag, montag.addDays(1)}) {
            fehl(a, tag, 0xFFFF)->erzeugeVertretungen();
            VBemAllg* bem = neu<VBemAllg>();
            bem->setDatum(tag);
        }
        for (Vertretung* v : vertretungen())
            Zuweisung(v).trageLehrerEin(k, {});
        neu<VBemAllg>();
    }
    ASSERT_EQ(k->vStunden1(), 2);
    // Drops the steps of the setup, so that the single undo below can only take back the deletion.
    ctx.clearUndo();

    Bereinigung bereinigung(schule, heute, 1);
    EXPECT_EQ(bereinigung.meldung(),
              QStringLiteral("Es müssen 1 Vertretungsbemerkungen, 1 Vertretungen\nund 1 Fehlzeiten gelöscht werden."));
    std::vector<int> fortschritt;
    {
        Context::Action aktion(ctx, "Vertretungsbemerkungen, Vertretungen und Fehlzeiten löschen");
        bereinigung.loesche([&](int n) { fortschritt.push_back(n); });
    }
    // One running count across all three kinds, ending at the announced total of 1 + 1 + 1.
    EXPECT_EQ(fortschritt, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(vertretungen().size(), 1u);
    EXPECT_EQ(vertretungen().front()->datum(), montag.addDays(1));
    EXPECT_EQ(schule->fehle().size(), 1u);
    // Tuesday's remark and the undated one remain.
    EXPECT_EQ(schule->vBemAllg().size(), 2u);
    EXPECT_EQ(k->vStunden1(), 2);
    EXPECT_TRUE(Bereinigung(schule, heute, 1).leer());
    ctx.undo();
    EXPECT_EQ(vertretungen().size(), 2u);
    EXPECT_EQ(schule->fehle().size(), 2u);
    EXPECT_EQ(k->vStunden1(), 2);
    // After the undo Monday's entries are back but only two days old, far from 100 days, so
    // nothing is due.
    EXPECT_EQ(Bereinigung(schule, heute, 0).anzahl(), 0) << "below 1 counts as 100 days";
}

} // namespace
