/*
 * Checks the month sheet from date arithmetic up to stored data. The first test needs no school
 * and compares sheets with known dates. The fixture below adds a settings file for the holiday
 * masks, on which a drag over several days is tried, and uses the school's records to show what a
 * change of plan version does to a week.
 */
#include "Ferienkalender.h"
#include "Einstellungsschule.h"

#include "Ferienmaske.h"
#include "Kalenderblatt.h"

#include <QTemporaryDir>

namespace {

TEST(Kalenderblatt, SixWeeksFromTheMondayOnOrBeforeTheFirst)
{
    struct Fall {
        QDate monat;
        QDate ersterTag;
    };
    // The Monday is reached by going back zero to six days. 1 March 2026 is a Sunday, so its sheet
    // goes back six days to 23 February and ends 41 days later, on 5 April.
    const Fall faelle[] = {
        {QDate(2026, 3, 1), QDate(2026, 2, 23)}, // begins on a Sunday
        {QDate(2026, 6, 1), QDate(2026, 6, 1)},  // begins on a Monday
        {QDate(2026, 12, 15), QDate(2026, 11, 30)},
    };
    for (const Fall& f : faelle) {
        const Kalenderblatt blatt(Kalenderblatt::monatsIndex(f.monat));
        EXPECT_EQ(blatt.ersterTag(), f.ersterTag) << f.monat.toString().toStdString();
        // The weekday comes first and the row second, both from 0, so the last cell is 5 * 7 + 6 =
        // 41 days after the first.
        EXPECT_EQ(blatt.datum(6, 5), f.ersterTag.addDays(41));
        EXPECT_GE(blatt.datum(6, 5), QDate(f.monat.year(), f.monat.month(), f.monat.daysInMonth()));
    }
    // 323 is 26 * 12 + 11, which fits a count of months with January 2000 as 0.
    EXPECT_EQ(Kalenderblatt::monatsIndex(QDate(2026, 12, 1)), 323);
    EXPECT_EQ(Kalenderblatt(323).monat(), 12);
    EXPECT_EQ(Kalenderblatt(323).jahr(), 2026);
    EXPECT_EQ(Kalenderblatt(-4).index(), Kalenderblatt::ersterMonat) << "the stepper never leaves the calendar";
    EXPECT_EQ(Kalenderblatt(5000).index(), Kalenderblatt::letzterMonat);
    EXPECT_EQ(Kalenderblatt(Kalenderblatt::monatsIndex(QDate(2026, 6, 1))).kalenderWoche(0), 23);
}

class KalenderblattFerien : public Einstellungsschule {
protected:
    QTemporaryDir ordner;
    void SetUp() override
    {
        Einstellungsschule::SetUp();
        // This has to follow the base SetUp, which would otherwise switch back to settings without
        // a file. The empty mask then gives 2026 a start without holidays.
        Einstellungen::verwendeDatei(ordner.filePath(QStringLiteral("tavo.ini")));
        Einstellungen::instanz().setze(Ferienmaske::schluessel(2026), Ferienmaske::leer());
    }
    // The stored holiday calendar, as the holiday editor hands it over.
    static bool markiere(const std::vector<QDate>& tage, const std::optional<QDate>& start)
    {
        return Kalenderblatt::markiere(tage, start, &Ferienkalender::istFerien, [](const QDate& d, bool an) {
            return Ferienkalender::setFerienAnTag(d.day(), d.month(), d.year(), an);
        });
    }
};

TEST_F(KalenderblattFerien, ADragFollowsTheDayItBeganOn)
{
    const QDate ferientag(2026, 3, 2);
    const std::vector<QDate> tage = {ferientag, QDate(2026, 3, 3), QDate(2026, 3, 4), QDate(2026, 3, 5)};
    ASSERT_TRUE(markiere({ferientag}, std::nullopt));
    ASSERT_TRUE(Ferienkalender::istFerien(ferientag));

    // The drag starts on a holiday, so it clears all four days, including the three that were
    // clear already.
    ASSERT_TRUE(markiere(tage, ferientag));
    for (const QDate& d : tage)
        EXPECT_FALSE(Ferienkalender::istFerien(d)) << d.toString().toStdString();

    // One day in the middle is set beforehand. The drag from the clear 3 March must still set
    // every day; flipping each day by itself would clear the 4th.
    ASSERT_TRUE(markiere({QDate(2026, 3, 4)}, std::nullopt));
    ASSERT_TRUE(markiere(tage, QDate(2026, 3, 3)));
    for (const QDate& d : tage)
        EXPECT_TRUE(Ferienkalender::istFerien(d));
    EXPECT_TRUE(Ferienkalender::istFerien(QDate(2031, 3, 2))) << "five years on shares the key";

    // A day the masks cannot hold is reported.
    Einstellungen::instanz().setze(Ferienmaske::schluessel(2027), QStringLiteral("kaputt"));
    EXPECT_FALSE(markiere({QDate(2027, 1, 4)}, std::nullopt));
}

TEST_F(KalenderblattFerien, AnotherVersionForAWeekDropsItsAbsencesAsOneUndoStep)
{
    const QDate montag(2026, 3, 2);
    Lehrer* l = nullptr;
    aufbau([&] {
        schule->versionenErzeugen();
        l = element<Lehrer>("L");
        auto* f = ctx.insert<Fehl>();
        f->setSchule(schule);
        f->setPlanelement(l);
        f->setDatum(montag.addDays(2));
        // The lesson is on day 3 of version 1, which is the Wednesday two days after `montag`, so
        // the absence and the substitution fall on the same date.
        Vertretung::erzeuge(schule, setzung(kurs({l}, {}), 1, 3, 1), montag.addDays(2));
    });
    Kalenderblatt::setzeVersion(ctx, *schule, montag, 1);
    EXPECT_EQ(schule->fehle().size(), 1u) << "the same version deletes nothing";

    Kalenderblatt::setzeVersion(ctx, *schule, montag, 2);
    EXPECT_EQ(schule->versionAnDatum(montag.addDays(4)), 2);
    EXPECT_TRUE(schule->fehle().empty());
    EXPECT_TRUE(schule->vertretung().empty());
    EXPECT_EQ(ctx.undoName(), QStringLiteral("Planversion ändern"));

    // A single undo has to bring back the version, the absence and the substitution together.
    ctx.undo();
    EXPECT_EQ(schule->versionAnDatum(montag), 1);
    EXPECT_EQ(schule->fehle().size(), 1u);
    EXPECT_EQ(schule->vertretung().size(), 1u);
}

} // namespace
