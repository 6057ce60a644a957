/*
 * Checks the rows that Vertretungsuebersicht::rechne makes for teachers and for classes from
 * absences and substitution records. The tests enter absences, edit the records these produce and
 * compare the result as text lines of element, period, kind, value and, if there is one,
 * substitute. The expected rows are sorted by element and then by period.
 */
#include "Vertretungsschule.h"

#include "Vertretungsuebersicht.h"
#include "Zuweisung.h"

namespace {

using store::Context;

// A (factor 2, divisor 2) teaches 5a in periods 1 to 3 on Monday; B and K teach the two-class
// course of 5a and 5b in period 5.
class VertretungsuebersichtTest : public Vertretungsschule {
protected:
    Kurs* zweiKlassen = nullptr;

    void SetUp() override
    {
        Vertretungsschule::SetUp();
        Context::Action aufbau(ctx, "Aufbau");
        schule->setTeiler(2);
        Kurs* c = kurs({a}, {k5a}, 2);
        for (int h = 1; h <= 3; ++h)
            setzung(c, 1, h, r1);
        // No factor is given here; the -0.5 expected for this course is a factor of 1 divided by
        // the divisor 2.
        zweiKlassen = kurs({b, k}, {k5a, k5b});
        setzung(zweiKlassen, 1, 5, r2);
    }

    static QStringList zeilen(const std::vector<VUebInfo>& rows)
    {
        // The last placeholder brings its own space, so a row without a substitute has no trailing
        // one.
        QStringList result;
        for (const VUebInfo& z : rows)
            result << QStringLiteral("%1 %2 %3 %4%5")
                          .arg(z.element->kuerzel())
                          .arg(z.stunde)
                          .arg(z.text)
                          .arg(z.wert)
                          .arg(z.vLehrer ? QStringLiteral(" ") + z.vLehrer->kuerzel() : QString());
        return result;
    }
};

TEST_F(VertretungsuebersichtTest, LehrerUndKlassen)
{
    {
        Context::Action aktion(ctx, "Test");
        // Period 4 is in the mask, but A has no lesson then, so it gives no row.
        fehl(a, montag, stunde(1) | stunde(2) | stunde(3) | stunde(4), "krank")->erzeugeVertretungen();
        // Both classes of the course are absent in period 5, so the lesson falls out and B owes
        // it.
        fehl(k5a, montag, stunde(5))->erzeugeVertretungen();
        fehl(k5b, montag, stunde(5))->erzeugeVertretungen();
        fehl(k, montag, stunde(5)); // absent himself: no "ausgefallen" row
        // The edits below rely on the order by period: index 0 is period 1.
        const std::vector<Vertretung*> v = schule->vertretungenAnDatum(montag);
        Zuweisung(v.at(0)).trageLehrerEin(b, {});
        Zuweisung(v.at(1)).trageLehrerEin(k, {});
        v.at(1)->setAngerechnet(false);
        v.at(2)->setFrei(true);
    }
    const auto lehrer = Vertretungsuebersicht::rechne(schule, Vertretungsuebersicht::Art::Lehrer, montag, montag);
    ASSERT_TRUE(lehrer);
    // B gets factor 2 divided by divisor 2, which is 1. K gets 0 for period 2 because his record
    // is not counted. A's cancelled lesson in period 3 still shows as an absence.
    EXPECT_EQ(zeilen(*lehrer), (QStringList{"A 1 fehlt (krank) 0", "A 2 fehlt (krank) 0", "A 3 fehlt (krank) 0",
                                            "B 1 vertritt 1", "B 5 ausgefallen -0.5", "K 2 vertritt 0", "K 5 fehlt (-) 0"}));
    const auto klassen = Vertretungsuebersicht::rechne(schule, Vertretungsuebersicht::Art::Klassen, montag, montag);
    ASSERT_TRUE(klassen);
    EXPECT_EQ(zeilen(*klassen), (QStringList{"5a 1 vertritt 0 B", "5a 2 vertritt 0 K", "5a 3 ausgefallen 0",
                                             "5a 5 fehlt (-) 0", "5b 5 fehlt (-) 0"}));
    // Nothing to report is a list without rows, while an empty optional means that the calculation
    // was stopped.
    EXPECT_TRUE(Vertretungsuebersicht::rechne(schule, Vertretungsuebersicht::Art::Lehrer, montag.addDays(1),
                                              montag.addDays(3))
                    ->empty());
    int gefragt = 0;
    // Returning true from the callback stops the calculation. The third call is the last, since it
    // reports 2 of 7 done.
    EXPECT_FALSE(Vertretungsuebersicht::rechne(schule, Vertretungsuebersicht::Art::Lehrer, montag, montag,
                                               [&](int erledigt, int gesamt) {
                                                   ++gefragt;
                                                   EXPECT_EQ(gesamt, 7);
                                                   return erledigt == 2;
                                               }));
    EXPECT_EQ(gefragt, 3);
}

// A room change keeps the lesson's own teacher: the printed class overview tells the class, the
// teacher's overview and the class window count nothing; marked cancelled it still has its teacher
// and stays a substitution in the print, while the window calls it cancelled.
TEST_F(VertretungsuebersichtTest, RaumwechselMitEigenemLehrer)
{
    {
        Context::Action aktion(ctx, "Test");
        fehl(r1, montag, stunde(1) | stunde(2))->erzeugeVertretungen();
        const std::vector<Vertretung*> v = schule->vertretungenAnDatum(montag);
        ASSERT_EQ(v.size(), 2u);
        // A record caused by an absent room starts with the lesson's own teacher, and the expected
        // rows rest on that.
        ASSERT_EQ(v.at(0)->lehrer(), a);
        Zuweisung(v.at(0)).trageRaumEin(r2, {});
        v.at(1)->setFrei(true);
    }
    const auto lehrer = Vertretungsuebersicht::rechne(schule, Vertretungsuebersicht::Art::Lehrer, montag, montag);
    ASSERT_TRUE(lehrer);
    EXPECT_EQ(zeilen(*lehrer), QStringList{});
    const auto druck = Vertretungsuebersicht::rechne(schule, Vertretungsuebersicht::Art::KlassenDruck, montag, montag);
    ASSERT_TRUE(druck);
    EXPECT_EQ(zeilen(*druck), (QStringList{"5a 1 vertritt 0 A", "5a 2 vertritt 0 A"}));
    const auto fenster = Vertretungsuebersicht::rechne(schule, Vertretungsuebersicht::Art::Klassen, montag, montag);
    ASSERT_TRUE(fenster);
    EXPECT_EQ(zeilen(*fenster), QStringList{"5a 2 ausgefallen 0"});
}

} // namespace
