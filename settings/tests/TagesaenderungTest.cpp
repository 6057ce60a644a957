/*
 * Checks what happens to lessons when the school week gets shorter. The fixture places one lesson
 * on Monday and one on Saturday in version 1, and one on Saturday in version 2, so the rule has to
 * look at both versions.
 */
#include "Einstellungsschule.h"

#include "Tagesaenderung.h"

namespace {

class TagesaenderungTest : public Einstellungsschule {
protected:
    Kurs* k = nullptr;
    void SetUp() override
    {
        Einstellungsschule::SetUp();
        aufbau([&] {
            k = kurs({element<Lehrer>("L")}, {});
            setzung(k, 1, 1, 1);
            setzung(k, 1, 6, 1);
            setzung(k, 2, 6, 3);
        });
    }
};

TEST_F(TagesaenderungTest, TheQuestionNamesTheDaysThatHoldLessons)
{
    EXPECT_EQ(Tagesaenderung::jenseits(*schule, 5).size(), 2u);
    EXPECT_TRUE(Tagesaenderung::jenseits(*schule, 6).empty());
    // The wording follows from the day count alone: after 5 the days 6 and 7 are cut off, after 6
    // only day 7.
    EXPECT_EQ(Tagesaenderung::frage(5), QStringLiteral("Einige Stunden sind im Plan am Samstag oder Sonntag gesetzt."));
    EXPECT_EQ(Tagesaenderung::frage(6), QStringLiteral("Einige Stunden sind im Plan am Sonntag gesetzt."));
}

TEST_F(TagesaenderungTest, NoKeepsTheLastDayWithLessonsYesDeletesThemInEveryVersion)
{
    Tagesaenderung::aendere(ctx, *schule, 5, false);
    EXPECT_EQ(schule->maximaleTage(), 6) << "only Saturdays hold lessons";
    EXPECT_EQ(schule->setzungen().size(), 3u);

    Tagesaenderung::aendere(ctx, *schule, 5, true);
    EXPECT_EQ(schule->maximaleTage(), 5);
    EXPECT_EQ(schule->setzungen().size(), 1u);
    EXPECT_EQ(ctx.undoName(), QStringLiteral("Tage pro Woche ändern"));
    // The undo leads back to 6 days and not to the initial 7, because the earlier call with "no"
    // had already made its own change.
    ctx.undo();
    EXPECT_EQ(schule->maximaleTage(), 6);
    EXPECT_EQ(schule->setzungen().size(), 3u);

    Tagesaenderung::aendere(ctx, *schule, 4, true);
    EXPECT_EQ(schule->maximaleTage(), 6) << "a count outside 5 to 7 changes nothing";
}

} // namespace
