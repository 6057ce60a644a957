/*
 * Checks what the course lists do with their courses: the direction a click on a column head
 * gives, the order of sorting, the courses a null filter shows and the numbers they get. The steps
 * build on each other, as zeigt picks the courses, sortiere orders them and nummeriere numbers
 * them in that order. Only the sort by taught hours is given a Statistikzeitraum; the others pass
 * null.
 */
#include "Kursbearbeitung.h"
#include "Kurssortierung.h"
#include "Statistikzeitraum.h"

#include "Kursschule.h"
#include "Regelhilfe.h"

namespace {

class KurslisteTest : public Kursschule {};

TEST_F(KurslisteTest, ClicksAlternateAndPercentageSharesItsFlagWithTheHours)
{
    Kurssortierung s;
    EXPECT_EQ(s.klick(4), true);
    EXPECT_EQ(s.klick(4), false);
    EXPECT_EQ(s.klick(0), true);
    // Column 3 continues the alternation that column 0 began.
    EXPECT_EQ(s.klick(3), false);
    // Columns that cannot be sorted answer with no value, which a caller must tell apart from
    // false, the descending direction.
    for (int spalte : {1, 2, 10, 11, 14, 16})
        EXPECT_FALSE(s.klick(spalte).has_value()) << spalte;
}

TEST_F(KurslisteTest, SortsByTheShownTeacherWithCoursesWithoutOneFirst)
{
    Lehrer* a = lehrer("A", 2);
    Lehrer* b = lehrer("B", 1);
    Kurs* ka = kurs({a}, {}, {}, 3, 1);
    Kurs* ohne = kurs({}, {}, {}, 3, 2);
    Kurs* kb = kurs({b}, {}, {}, 3, 3);
    const std::vector<Kurs*> alle{ka, ohne, kb};
    // B comes before A because the teachers' numbers decide, 1 before 2, not their names or the
    // numbers of the courses.
    EXPECT_EQ(Kurssortierung::sortiere(alle, 4, true, nullptr), (std::vector<Kurs*>{ohne, kb, ka}));
    EXPECT_EQ(Kurssortierung::sortiere(alle, 4, false, nullptr), (std::vector<Kurs*>{ka, kb, ohne}));
    ka->setInfo(QStringLiteral("b"));
    kb->setInfo(QStringLiteral("a"));
    EXPECT_EQ(Kurssortierung::sortiere(alle, 9, true, nullptr), (std::vector<Kurs*>{ohne, kb, ka}));
}

TEST_F(KurslisteTest, SortsByTaughtHoursOfThePeriod)
{
    schule->versionenErzeugen();
    Kurs* viel = kurs({}, {}, {}, 3, 1);
    Kurs* wenig = kurs({}, {}, {}, 3, 2);
    setzung(viel, 1, 1);
    setzung(viel, 2, 1);
    setzung(wenig, 3, 1);
    // Four whole weeks from Monday to Sunday, so the course with two lessons a week has more hours
    // than the one with a single lesson.
    setzeRegel(schule, &Regeln::statistikVon, QDate(2024, 3, 4));
    setzeRegel(schule, &Regeln::statistikBis, QDate(2024, 3, 31));
    const Statistikzeitraum zeitraum(*schule);
    EXPECT_EQ(Kurssortierung::sortiere({viel, wenig}, 15, true, &zeitraum), (std::vector<Kurs*>{wenig, viel}));
}

TEST_F(KurslisteTest, FilteredRenumberingLeavesHiddenCoursesTheirNumbers)
{
    Kurs* null = kurs({}, {}, {}, 0, 1);
    Kurs* k2 = kurs({}, {}, {}, 2, 2);
    Kurs* k3 = kurs({}, {}, {}, 1, 3);
    Kurs* negativ = kurs({}, {}, {}, 1, 4);
    // The negative factor makes the course count below zero: filter 2 hides it together with the
    // zero course, filter 1 shows it.
    negativ->setFaktor(-1);
    const Nullfilter filter = nullfilterAlleKurse(2);
    std::vector<Kurs*> gezeigt;
    for (Kurs* k : {null, k2, k3, negativ})
        if (zeigt(filter, *k))
            gezeigt.push_back(k);
    EXPECT_EQ(gezeigt, (std::vector<Kurs*>{k2, k3}));
    EXPECT_TRUE(zeigt(nullfilterAlleKurse(1), *negativ));
    // Column 3 sorts by hours, so k3 with 1 hour becomes number 1 and k2 with 2 hours number 2.
    kursbearbeitung::nummeriere(Kurssortierung::sortiere(gezeigt, 3, true, nullptr));
    EXPECT_EQ(k3->nr(), 1);
    EXPECT_EQ(k2->nr(), 2);
    // Deliberately kept: the hidden course keeps its number, so two courses share number 1.
    EXPECT_EQ(null->nr(), 1);
}

TEST_F(KurslisteTest, NullFilterOfTheTwoListsDiffersAboveTwo)
{
    EXPECT_EQ(nullfilterAlleKurse(0), Nullfilter::Alle);
    EXPECT_EQ(nullfilterAlleKurse(3), Nullfilter::Alle);
    EXPECT_EQ(nullfilterElement(0), Nullfilter::Alle);
    EXPECT_EQ(nullfilterElement(1), Nullfilter::OhneNull);
    // The same stored value 3 means all courses in the one list and only those above zero in the
    // other, so the two functions cannot be merged.
    EXPECT_EQ(nullfilterElement(3), Nullfilter::UeberNull);
}

} // namespace
