/*
 * Checks how courses are rated for automatic placement, the rules for free days, single and double
 * lessons, and the taught hours of the statistics. The fixtures build on each other:
 * `BewertungTest` adds a teacher and two classes to `Setzschule`, and `StatistikTest` puts version
 * 2 in force from a known Monday. Expected values are written as sums, so that each term can be
 * followed.
 */
#include "Setzschule.h"


#include <cmath>

namespace {

class BewertungTest : public Setzschule {
protected:
    Lehrer* a = nullptr;
    Klasse* k5a = nullptr;
    Klasse* k5b = nullptr;

    void SetUp() override
    {
        Setzschule::SetUp();
        a = lehrer("A", 1);
        k5a = klasse("5a", 1);
        k5b = klasse("5b", 2);
    }
};

TEST_F(BewertungTest, RatingOfACourseThatFitsNowhere)
{
    Kurs* k = kurs({a}, {k5a, k5b}, {}, 3);
    k->setStundenProTag(2);
    for (int tag = 1; tag <= zelle::tage; ++tag)
        for (int stunde = 1; stunde <= zelle::stunden; ++stunde)
            sperre(k, tag, stunde);
    // All seven days are blocked, but only 16 periods on five days count: 100 * 89 + 3 = 8903.
    EXPECT_EQ(k->bewertung(), 100 * (16 * 5 + 6 + 3) + 3);

    // Every free cell makes the course easier by one hundred; a placed lesson too.
    k->sperrungInWoche(1)->setzeWert(0, 1, 1);
    k->sperrungInWoche(1)->setzeWert(0, 1, 2);
    // Two freed cells lower 80 to 78, giving 8703.
    EXPECT_EQ(k->bewertung(), 100 * (16 * 5 - 2 + 6 + 3) + 3);
    setzung(k, 2, 1);
    // The lesson stands on a blocked cell, so 78 stays; the open lessons fall from 3 to 2, giving
    // 8603.
    EXPECT_EQ(k->bewertung(), 100 * (16 * 5 - 2 + 6 + 2) + 3);
}

TEST_F(BewertungTest, CoupledCourseWithTheLargestRest)
{
    Kurs* k1 = kurs({a}, {}, {}, 2, 1);
    EXPECT_EQ(k1->gekoppelterKursMitGroesstemRest(), k1);
    Kurs* k2 = kurs({}, {}, {}, 3, 2);
    Kurs* k3 = kurs({}, {}, {}, 3, 3);
    koppeln({k3, k2, k1});
    // `k2` and `k3` both have 3 lessons open. The tie goes to the one created with the lower last
    // number, although `koppeln` names `k3` first.
    EXPECT_EQ(k1->gekoppelterKursMitGroesstemRest(), k2);
    setzung(k2, 1, 1);
    EXPECT_EQ(k1->gekoppelterKursMitGroesstemRest(), k3);
    setzung(k3, 1, 1);
    // All three now have 2 open, so the tie falls to `k1`.
    EXPECT_EQ(k1->gekoppelterKursMitGroesstemRest(), k1);
}

TEST_F(BewertungTest, LastFreeDayOfTheTeachersStaysFree)
{
    Lehrer* b = lehrer("B", 2);
    b->setTagFrei(true);
    Kurs* k = kurs({a, b}, {}, {});
    Kurs* vonA = kurs({a}, {}, {});
    Kurs* vonB = kurs({b}, {}, {});
    setzung(vonA, 1, 1);
    setzung(vonB, 2, 1);
    setzung(vonA, 3, 1);
    // Days 1 to 3 each have a lesson of one of the two teachers, which leaves both 4 and 5 free.
    EXPECT_FALSE(k->tagMussFreiBleiben(4, false));
    EXPECT_FALSE(k->tagMussFreiBleiben(5, false));

    setzung(vonB, 4, 1);
    EXPECT_TRUE(k->fuerEinenLehrerGesetztAnTag(4));
    EXPECT_FALSE(k->tagMussFreiBleiben(4, false));
    // Days 1 to 4 are now taken by one teacher or the other, so day 5 is the last one free for
    // both. Day 4 is already used and needs no protection.
    EXPECT_TRUE(k->tagMussFreiBleiben(5, false));
    EXPECT_FALSE(k->autoSetzbarAnTag(5, 3, false));

    // A coupled course without such teachers inherits the rule with its coupling.
    Kurs* partner = kurs({lehrer("C")}, {}, {});
    koppeln({k, partner});
    EXPECT_FALSE(partner->tagMussFreiBleiben(5, false));
    EXPECT_TRUE(partner->tagMussFreiBleiben(5, true));

    // The rating asks the free-day rule once a day; it must count what the cell rule says.
    for (const Kurs* c : {k, partner}) {
        std::int64_t unsetzbar = 0;
        for (int tag = 1; tag <= 5; ++tag)
            for (int stunde = 1; stunde <= zelle::stunden; ++stunde)
                unsetzbar += c->autoSetzbarAnTag(tag, stunde, true) ? 0 : 1;
        // Day 5 alone contributes its 16 periods, for the partner through the coupling.
        EXPECT_GE(unsetzbar, 16);
        EXPECT_EQ(c->bewertung(), 100 * (unsetzbar + 3 + 3) + 2);
    }

    setzeRegel(schule, &Regeln::freiUnwichtig, true);
    EXPECT_FALSE(k->tagMussFreiBleiben(5, false));
}

TEST_F(BewertungTest, SingleLessonCountFitsWeeklyLessons)
{
    struct Fall {
        int stunden, einzeln, proTag;
        bool falsch;
    };
    // With 5 lessons and 2 a day, 1 single leaves 4, which form two doubles; 2 singles leave 3,
    // which do not. At 1 a day all 5 must be single, and 4 singles cannot fit into 3 lessons.
    const Fall faelle[] = {
        {5, 1, 2, false}, {5, 2, 2, true}, {5, 4, 1, true}, {5, 5, 1, false},
        {5, 4, 0, true},  {3, 4, 2, true}, {6, 0, 3, false},
    };
    for (const Fall& f : faelle) {
        Kurs* k = kurs({}, {}, {}, f.stunden);
        k->setEinzelstunden(f.einzeln);
        k->setStundenProTag(f.proTag);
        EXPECT_EQ(k->einzelstundenFalschInWoche(2), f.falsch) << f.stunden << " " << f.einzeln << " " << f.proTag;
        // A course that is not to be planned is never reported, whatever its numbers.
        k->setNichtVerplanen(true);
        EXPECT_FALSE(k->einzelstundenFalschInWoche(2));
    }

    Kurs* k = kurs({a}, {k5a}, {}, 5);
    k->setEinzelstunden(2);
    k->setStundenProTag(2);
    EXPECT_EQ(k->einzelstundenStringInWoche(2),
              QStringLiteral("Kurs %1 hat in in Planversion 2 Stunden: 5 Einzelstunden: 2 Stunden pro Tag: 2")
                  .arg(k->kurzZeile()));
}

TEST_F(BewertungTest, BlocksAndSingleLessonsOfTheWeek)
{
    Kurs* k = kurs({a}, {k5a}, {}, 6);
    setzung(k, 1, 3);
    Setzung* ende = setzung(k, 1, 4);
    setzung(k, 2, 7);
    setzung(k, 3, 16);
    setzung(k, 6, 1); // beyond the school's days
    // Follows directly on `ende` but belongs to version 2, so it must not lengthen the block of
    // periods 3 and 4.
    setzung(k, 1, 5, nullptr, 2);
    EXPECT_EQ(k->hinterSetzung(), ende);
    // Day 2 period 7 and day 3 period 16 count; the lesson on day 6 does not.
    EXPECT_EQ(k->anzahlEinzelStunden(), 2);
    EXPECT_TRUE(k->gesetztAnTag(2));
    EXPECT_FALSE(k->gesetztAnTag(4));
    EXPECT_FALSE(k->gesetztAnTag(0));

    Kurs* einzeln = kurs({a}, {k5a}, {}, 1);
    setzung(einzeln, 5, 16);
    // No period follows the 16th, so nothing can be placed behind this lesson.
    EXPECT_EQ(einzeln->hinterSetzung(), nullptr);
}

TEST_F(BewertungTest, DoubleLessonWishOfTheSlotOrderTable)
{
    schule->tabellenErzeugen();
    Kurs* k = kurs({}, {}, {});
    k->setTabelle(1);
    EXPECT_TRUE(k->doppeltGewuenschtAnTag(3, 1));
    EXPECT_FALSE(k->doppeltGewuenschtAnTag(3, 0));
    k->setTabelle(3);
    EXPECT_FALSE(k->doppeltGewuenschtAnTag(3, 1));
    // There is no table 5, which must read as no wish.
    k->setTabelle(5);
    EXPECT_FALSE(k->doppeltGewuenschtAnTag(3, 1));
}

class StatistikTest : public BewertungTest {
protected:
    // The weekday matters: lessons on day 1 fall on this date.
    const QDate montag{2024, 3, 4};

    void SetUp() override
    {
        BewertungTest::SetUp();
        schule->versionenErzeugen();
        schule->setVersion(2, montag);
    }

    void zeitraum(const QDate& von, const QDate& bis)
    {
        setzeRegel(schule, &Regeln::statistikVon, von);
        setzeRegel(schule, &Regeln::statistikBis, bis);
    }
};

TEST_F(StatistikTest, CountsLessonsOfTheVersionInForceOnSchoolDays)
{
    Kurs* k = kurs({a}, {k5a}, {}, 4);
    k->setFaktor(3);
    schule->setTeiler(2);
    setzung(k, 1, 1, nullptr, 2);
    setzung(k, 1, 2, nullptr, 1);
    setzung(k, 2, 1, nullptr, 2);

    zeitraum(montag, montag);
    // Both ends of the span count, so one day gives one lesson: 1 * 3 / 2 = 1.5.
    EXPECT_DOUBLE_EQ(k->unterrichteteStunden(), 1 * 3 / 2.0);
    // The week before runs on version 1 (the calendar's default).
    zeitraum(montag.addDays(-7), montag.addDays(1));
    // The earlier Monday adds the version 1 lesson, this Monday and Tuesday one each of version 2:
    // 3 * 3 / 2 = 4.5.
    EXPECT_DOUBLE_EQ(k->unterrichteteStunden(), (1 + 2) * 3 / 2.0);

    setzeRegel(schule, &Regeln::istFerien, Ferientest([&](const QDate& d) { return d == montag; }));
    // The holiday removes this Monday's lesson, leaving 2 * 3 / 2 = 3.
    EXPECT_DOUBLE_EQ(k->unterrichteteStunden(), (1 + 1) * 3 / 2.0);

    // A divisor of 0 from a damaged file counts nothing rather than an infinite load.
    schule->set<int>(Schule::Key::teiler, 0);
    EXPECT_EQ(k->unterrichteteStunden(), 0.0);
    schule->setTeiler(2);
    k->setNichtZaehlenLehrer(true);
    EXPECT_EQ(k->unterrichteteStunden(), 0.0);
}

TEST_F(StatistikTest, UnplannedCourseCountsItsWeeklyLessonsPerWeek)
{
    Kurs* k = kurs({a}, {k5a}, {}, 4);
    k->setNichtVerplanen(true);
    // Only version 2 gets 5 weekly lessons; version 1 keeps 4.
    k->stundeInWoche(2)->setWert(5);
    zeitraum(montag.addDays(2), montag.addDays(3));
    // Wednesday and Thursday alone already count the full week's 5.
    EXPECT_DOUBLE_EQ(k->unterrichteteStunden(), 5.0);
    zeitraum(montag.addDays(-7), montag.addDays(3));
    EXPECT_DOUBLE_EQ(k->unterrichteteStunden(), 4.0 + 5.0);
    // Without a valid start nothing is counted.
    zeitraum(QDate(), montag);
    EXPECT_EQ(k->unterrichteteStunden(), 0.0);
}

} // namespace
