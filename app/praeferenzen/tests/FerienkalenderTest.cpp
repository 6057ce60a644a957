/*
 * Checks how school holidays are kept as bits and how the search for the next or previous school
 * day uses them. The first tests work on bare mask texts of twelve groups with eight hex digits,
 * one group for each month. The later ones go through the stored calendar, which picks a mask by
 * the year, and the last ones hand its holiday check to the search. The masks live in the
 * preferences, so the fixture resets them before a test, and a mark made in a test is seen by its
 * later lines.
 */
#include "MitEinstellungen.h"

#include "Ferienkalender.h"
#include "Ferienmaske.h"
#include "Schultage.h"

namespace {

// A year without holidays. Day d sits in bit d - 1, so 31 days fill bits 0 to 30, and the 8 is bit
// 31, the marker.
const QString ohneFerien = QStringLiteral("80000000").repeated(12);

TEST(Ferienmaske, YearsFiveApartShareAKey)
{
    // The year's remainder by five picks the key: 2025 and 2030 leave 0, 2029 leaves 4. In C++ -1
    // % 5 is -1, so a negative year has to be folded back to 4 to reach the same key as 2029.
    EXPECT_EQ(Ferienmaske::schluessel(2025).schluessel(), QStringLiteral("code6"));
    EXPECT_EQ(Ferienmaske::schluessel(2030).schluessel(), QStringLiteral("code6"));
    EXPECT_EQ(Ferienmaske::schluessel(2029).schluessel(), QStringLiteral("code10"));
    EXPECT_EQ(Ferienmaske::schluessel(-1).schluessel(), QStringLiteral("code10"));
}

TEST(Ferienmaske, DamagedMasksAndImpossibleDaysAreNoHolidays)
{
    const QString allesFerien = QStringLiteral("FFFFFFFF").repeated(12);
    EXPECT_TRUE(Ferienmaske::istFerien(allesFerien, 31, 12));
    // Day 32 would read the marker bit, which is always set.
    EXPECT_FALSE(Ferienmaske::istFerien(allesFerien, 32, 1));
    EXPECT_FALSE(Ferienmaske::istFerien(allesFerien, 0, 1));
    EXPECT_FALSE(Ferienmaske::istFerien(allesFerien, 1, 13));
    // 88 characters are eleven groups, so December, which would start at offset 88, has no digits
    // to read.
    EXPECT_FALSE(Ferienmaske::istFerien(allesFerien.left(88), 1, 12));
    EXPECT_FALSE(Ferienmaske::istFerien(QStringLiteral("8000000G") + allesFerien, 1, 1));
    EXPECT_FALSE(Ferienmaske::istFerien(QString(), 1, 1));
    // An empty result tells the caller that there is no new mask to store, for a cut mask as well
    // as for a day out of range.
    EXPECT_FALSE(Ferienmaske::mitTag(allesFerien.left(88), 1, 12, true));
    EXPECT_FALSE(Ferienmaske::mitTag(allesFerien, 32, 1, false));
}

TEST(Ferienmaske, AGroupWithoutItsMarkerKeepsEightDigits)
{
    // January holds only day 1 and no marker. Day 2 adds bit 1, so 1 becomes 3; written without
    // leading zeros it would be one digit long and shift the later months by seven places.
    const QString maske = QStringLiteral("00000001") + QStringLiteral("80000000").repeated(11);
    const auto neu = Ferienmaske::mitTag(maske, 2, 1, true);
    ASSERT_TRUE(neu);
    EXPECT_EQ(*neu, QStringLiteral("00000003") + QStringLiteral("80000000").repeated(11));
}

class FerienkalenderTest : public MitEinstellungen {
protected:
    void SetUp() override
    {
        MitEinstellungen::SetUp();
        // Runs after the base set-up, which switches to the test's own file; before it, the masks
        // would go into whatever preferences were in use.
        for (const TextSchluessel& maske : praef::ferienmasken)
            einstellungen().setze(maske, ohneFerien);
    }
};

TEST_F(FerienkalenderTest, MarkingDaysChangesOnlyTheirBits)
{
    Ferienkalender::setFerienAnTag(31, 1, 2025, true);
    // Day 31 is bit 30: 80000000 and 40000000 together give C0000000.
    EXPECT_EQ(einstellungen().lies(praef::ferienmasken[0]).left(8), QStringLiteral("C0000000"));
    Ferienkalender::setFerienAnTag(1, 1, 2025, true);
    // The second call must set the bit, not add or toggle it: adding would give C0000002, toggling
    // C0000000.
    Ferienkalender::setFerienAnTag(1, 1, 2025, true);
    EXPECT_EQ(einstellungen().lies(praef::ferienmasken[0]).left(8), QStringLiteral("C0000001"));
    Ferienkalender::setFerienAnTag(31, 1, 2025, false);
    EXPECT_EQ(einstellungen().lies(praef::ferienmasken[0]),
              QStringLiteral("80000001") + QStringLiteral("80000000").repeated(11));

    EXPECT_TRUE(Ferienkalender::istFerien(QDate(2025, 1, 1)));
    EXPECT_TRUE(Ferienkalender::istFerien(QDate(2030, 1, 1))) << "five years on shares the mask";
    EXPECT_FALSE(Ferienkalender::istFerien(QDate(2025, 1, 2)));
    EXPECT_FALSE(Ferienkalender::istFerien(QDate(2026, 1, 1)));
}

TEST_F(FerienkalenderTest, MarkingInAMissingOrDamagedMaskDoesNothing)
{
    einstellungen().entferne(praef::ferienmasken[1]);
    einstellungen().setze(praef::ferienmasken[2], QStringLiteral("80000000"));
    Ferienkalender::setFerienAnTag(3, 2, 2026 + 1, true);
    Ferienkalender::setFerienAnTag(3, 2, 2026 + 2, true);
    EXPECT_FALSE(einstellungen().enthaelt(praef::ferienmasken[1]));
    EXPECT_EQ(einstellungen().lies(praef::ferienmasken[2]), QStringLiteral("80000000"));
    EXPECT_FALSE(Ferienkalender::istFerien(QDate(2027, 2, 3)));
}

TEST_F(FerienkalenderTest, DaysThatDoNotExistAreNeverHolidays)
{
    // February 30 would have a bit of its own in the group, so a check for 1 to 31 is not enough;
    // the month's length in that year counts.
    EXPECT_FALSE(Ferienkalender::setFerienAnTag(30, 2, 2025, true));
    EXPECT_EQ(einstellungen().lies(praef::ferienmasken[0]), ohneFerien) << "nothing written";
    // A mask from elsewhere may carry the bit; the day still does not exist.
    einstellungen().setze(praef::ferienmasken[0],
                              QStringLiteral("80000000") + QStringLiteral("E0000000") + QStringLiteral("80000000").repeated(10));
    // E0000000 is the marker with bits 30 and 29, which are days 31 and 30. QDate(2025, 2, 30) is
    // an invalid date, so it has to be turned down whatever the mask says.
    EXPECT_FALSE(Ferienkalender::istFerien(QDate(2025, 2, 30)));
    EXPECT_FALSE(Ferienkalender::istFerien(QDate(2025, 2, 29)));
    EXPECT_TRUE(Ferienkalender::setFerienAnTag(29, 2, 2028, true)) << "a leap year has it";
    EXPECT_TRUE(Ferienkalender::istFerien(QDate(2028, 2, 29)));
}

// The school days of the stored holiday calendar.
QDate datumVor(const QDate& datum, int maximaleTage)
{
    return Schultage(maximaleTage, &Ferienkalender::istFerien).vor(datum);
}

QDate datumNach(const QDate& datum, int maximaleTage)
{
    return Schultage(maximaleTage, &Ferienkalender::istFerien).nach(datum);
}

// One search and its expected end. maximaleTage is how many days of the week, counted from Monday,
// can be school days.
struct Schritt {
    QDate von;
    int maximaleTage;
    // True searches back with datumVor, false forward with datumNach.
    bool vor;
    QDate erwartet;
};

TEST_F(FerienkalenderTest, NextAndPreviousSchoolDay)
{
    const QDate freitag(2026, 1, 9);
    const QDate montag(2026, 1, 12);
    // With five days the weekend of 10 and 11 January is stepped over in both directions; with six
    // the Saturday counts, with seven the Sunday. The last row crosses into a year with another
    // mask, and 1 January is a school day as long as nobody marked it.
    const Schritt schritte[] = {
        {freitag, 5, false, montag},
        {freitag, 6, false, QDate(2026, 1, 10)},
        {montag, 5, true, freitag},
        {montag, 7, true, QDate(2026, 1, 11)},
        {QDate(2025, 12, 31), 5, false, QDate(2026, 1, 1)},
    };
    for (const Schritt& s : schritte) {
        const QDate ergebnis = s.vor ? datumVor(s.von, s.maximaleTage) : datumNach(s.von, s.maximaleTage);
        EXPECT_EQ(ergebnis, s.erwartet) << s.von.toString(Qt::ISODate).toStdString();
    }

    Ferienkalender::setFerienAnTag(12, 1, 2026, true);
    // Monday is now marked, so the search goes past the weekend and the holiday to Tuesday.
    EXPECT_EQ(datumNach(freitag, 5), QDate(2026, 1, 13));
}

TEST_F(FerienkalenderTest, WithoutAnySchoolDayTheSearchEndsOnTheStartDate)
{
    const QDate start(2026, 5, 6);
    EXPECT_EQ(datumNach(start, 0), start);
    EXPECT_EQ(datumVor(start, -3), start);

    // With each day of each year a holiday, a search without a limit would never end. It has to
    // give up and return the start date.
    for (const TextSchluessel& maske : praef::ferienmasken)
        einstellungen().setze(maske, QStringLiteral("FFFFFFFF").repeated(12));
    EXPECT_EQ(datumNach(start, 5), start);
    EXPECT_EQ(datumVor(start, 7), start);
    EXPECT_FALSE(datumNach(QDate(), 5).isValid());
}

} // namespace
