#include "Automatiklauf.h"
#include "Werkzeugschule.h"

namespace {

class AutomatiklaufTest : public Werkzeugschule {
protected:
    Lehrer* l = nullptr;
    Klasse* k = nullptr;

    void SetUp() override
    {
        Werkzeugschule::SetUp();
        l = lehrer("A", 1);
        k = klasse("5a", 1);
    }

    // Table 3, period by period, with a link from every cell to the next period.
    void verbindeTabelle3()
    {
        Automatik* t = schule->automatikNr(3);
        auto eintraege = t->eintraege();
        for (int& e : eintraege)
            e = -std::abs(e);
        t->setzeEintraege(eintraege);
    }

    // Table 4 takes Monday 14, 15 and 16 first, all linked; then the rest in cell order.
    void montagsEndeZuerst()
    {
        std::array<int, zelle::anzahl> eintraege{};
        int rang = 1;
        for (int stunde = 14; stunde <= 16; ++stunde)
            eintraege[static_cast<std::size_t>(zelle::index(1, stunde))] = -rang++;
        for (int& e : eintraege)
            if (e == 0)
                e = rang++;
        schule->automatikNr(4)->setzeEintraege(eintraege);
    }

    std::vector<Kurs*> laufe(std::vector<Kurs*> kurse, Automatiklauf::Optionen optionen = {})
    {
        Automatiklauf lauf(schule, std::move(kurse), optionen);
        while (lauf.schritt()) {
        }
        return lauf.nichtSetzbar();
    }
};

// Table 4 runs Monday periods 1 to 16, then Tuesday, and so on, without links: no block can form.
TEST_F(AutomatiklaufTest, WithoutLinksSinglesGoApartAndMismatchedSingleDaysLoseTheirLessons)
{
    Kurs* c = kursMit(l, k, 3, 2, 1, 4);
    fertig();
    Automatiklauf::Optionen egal;
    egal.einzelUnwichtig = true;
    EXPECT_TRUE(laufe({c}, egal).empty());
    const auto t = tage(c);
    EXPECT_EQ(t[1], std::vector<int>{1});
    EXPECT_EQ(t[3], std::vector<int>{1}) << "the strict pass skips the days beside Monday";
    EXPECT_EQ(t[2], std::vector<int>{1}) << "the open pass takes Tuesday";
    ctx.undo();

    EXPECT_EQ(laufe({c}), std::vector<Kurs*>{c});
    EXPECT_EQ(c->anzahlAktuelleSetzungen(), 0) << "three single days where one is wanted";
}

TEST_F(AutomatiklaufTest, ThreeLessonsTwoPerDayOneSingleDayGetADoubleAndASingleApart)
{
    verbindeTabelle3();
    Kurs* c = kursMit(l, k, 3, 2, 1);
    fertig();
    EXPECT_TRUE(laufe({c}).empty());
    const auto t2 = tage(c);
    EXPECT_EQ(t2[1], (std::vector<int>{1, 2}));
    EXPECT_EQ(t2[3], (std::vector<int>{1})) << "the strict pass keeps Tuesday free";
    EXPECT_EQ(ctx.undoName(), QStringLiteral("Automatisches Rechnen"));
    ctx.undo();
    EXPECT_EQ(c->anzahlAktuelleSetzungen(), 0);
}

TEST_F(AutomatiklaufTest, FourLessonsTwoPerDayTwoSingleDaysSplitADouble)
{
    verbindeTabelle3();
    Kurs* c = kursMit(l, k, 4, 2, 2);
    fertig();
    EXPECT_TRUE(laufe({c}).empty());
    EXPECT_EQ(c->anzahlEinzelStunden(), 2);
    EXPECT_EQ(c->anzahlAktuelleSetzungen(), 4);
}

// The run takes back only what it placed itself: the planner's lessons, fixed or not, stay where
// they are, also where moving or clearing them would mend the single-lesson days.
TEST_F(AutomatiklaufTest, RetriesSpareLessonsTheRunDidNotPlace)
{
    verbindeTabelle3();
    // Two doubles where two single days are wanted: one lesson that ends a double must move.
    Kurs* teilen = kursMit(l, k, 4, 2, 2);
    Setzung* eigen1 = setzung(teilen, 1, 1);
    Setzung* eigen2 = setzung(teilen, 1, 2);
    // Singles without links where one single day is wanted: the single-lesson test clears the course.
    Kurs* leeren = kursMit(lehrer("B", 2), klasse("6a", 2), 3, 2, 1, 4);
    Setzung* fest = setzung(leeren, 5, 8, nullptr, 1, true);
    fertig();
    {
        store::Context::Action nummern(ctx, QStringLiteral("Nummern"));
        // Lowest numbers: a choice by number alone would take these first.
        eigen1->setNr(1);
        eigen2->setNr(2);
    }
    const auto nicht = laufe({teilen, leeren});
    EXPECT_TRUE(eigen1->isLive() && eigen2->isLive());
    EXPECT_EQ(tage(teilen)[1], (std::vector<int>{1, 2}));
    EXPECT_EQ(teilen->anzahlAktuelleSetzungen(), 4);
    EXPECT_EQ(teilen->anzahlEinzelStunden(), 2);
    EXPECT_TRUE(fest->isLive());
    EXPECT_EQ(leeren->anzahlAktuelleSetzungen(), 1) << "only the run's own lessons go";
    EXPECT_EQ(nicht, std::vector<Kurs*>{leeren});
}

TEST_F(AutomatiklaufTest, BlocksEndWithTheLastPeriodOfTheDay)
{
    montagsEndeZuerst();
    Kurs* c = kursMit(l, k, 3, 3, 0, 4);
    fertig();
    Automatiklauf::Optionen egal;
    egal.einzelUnwichtig = true;
    EXPECT_TRUE(laufe({c}, egal).empty());
    EXPECT_EQ(tage(c)[1], (std::vector<int>{14, 15, 16}));
}

// The run places where the tables say, also after the periods the plans show, and then says how
// many of its lessons no plan shows; the planner's own lessons there are not its doing.
TEST_F(AutomatiklaufTest, TellsHowManyOfItsLessonsLieAfterThePeriodsShown)
{
    montagsEndeZuerst();
    Kurs* c = kursMit(l, k, 3, 3, 0, 4);
    setzung(kursMit(lehrer("B", 2), klasse("6a", 2), 1, 1, 0), 2, 16);
    fertig();
    Automatiklauf::Optionen egal;
    egal.einzelUnwichtig = true;
    struct Fall {
        int gezeigt, dahinter;
        QString zeile;
    };
    const Fall faelle[] = {
        {16, 0, {}},
        {15, 1, QStringLiteral("1 gesetzte Stunde liegt nach der 15. Stunde und wird nicht angezeigt.")},
        {13, 3, QStringLiteral("3 gesetzte Stunden liegen nach der 13. Stunde und werden nicht angezeigt.")},
    };
    for (const Fall& f : faelle) {
        setzeRegel(schule, &Regeln::planStdProTag, f.gezeigt);
        Automatiklauf lauf(schule, {c}, egal);
        while (lauf.schritt()) {
        }
        EXPECT_EQ(tage(c)[1], (std::vector<int>{14, 15, 16})) << "placement is the same whatever is shown";
        EXPECT_EQ(lauf.nachDenGezeigten(), f.dahinter) << f.gezeigt;
        const QStringList zeilen = lauf.info().split(u'\n');
        EXPECT_EQ(zeilen.front(), QStringLiteral("0 Kurse konnten nicht vollständig verplant werden."));
        EXPECT_EQ(zeilen.size() > 1 ? zeilen.back() : QString(), f.zeile) << f.gezeigt;
        ctx.undo();
    }
}

TEST_F(AutomatiklaufTest, IncompleteCoursesAreNamedOnceEachPartnersIncluded)
{
    Kurs* nichts = kursMit(l, k, 2, 0, 0);
    Kurs* x = kursMit(lehrer("B", 2), klasse("6a", 2), 2, 1, 2);
    Kurs* y = kursMit(lehrer("C", 3), klasse("6b", 3), 3, 1, 3);
    koppeln({x, y});
    // y can nowhere go: every cell of its teacher is blocked.
    for (int tag = 1; tag <= 7; ++tag)
        for (int stunde = 1; stunde <= 16; ++stunde)
            sperre(y->lehrer().toVector().front(), tag, stunde);
    fertig();
    const auto nicht = laufe({nichts, x});
    EXPECT_EQ(nichts->anzahlAktuelleSetzungen(), 0);
    EXPECT_EQ(std::count(nicht.begin(), nicht.end(), nichts), 1);
    EXPECT_EQ(std::count(nicht.begin(), nicht.end(), x), 1);
    EXPECT_EQ(std::count(nicht.begin(), nicht.end(), y), 1);
}

TEST_F(AutomatiklaufTest, CancelStopsBetweenCoursesAndKeepsWhatWasPlaced)
{
    std::vector<Kurs*> kurse;
    for (int i = 0; i < 5; ++i)
        kurse.push_back(kursMit(lehrer("L", 10 + i), klasse("K", 10 + i), 3, 1, 3));
    fertig();
    Automatiklauf lauf(schule, kurse, {});
    while (lauf.schritt() && !(lauf.info() == QStringLiteral("Die Kurse werden gesetzt…") && lauf.fortschritt() == 2)) {
    }
    lauf.abbrechen();
    EXPECT_FALSE(lauf.schritt());
    int gesetzt = 0;
    for (const Kurs* c : kurse)
        gesetzt += c->anzahlAktuelleSetzungen();
    EXPECT_EQ(gesetzt, 6);
    EXPECT_TRUE(lauf.info().startsWith(QStringLiteral("0 Kurse")));
}

} // namespace
