/*
 * Checks the text of a period (Zeit): an empty one becomes a blank, and a change reaches one plan
 * version or, with the rule zeitenInAlleVersionen, the same period in all of them.
 */
#include "SchulAufbau.h"

namespace {

// Periods 3 and 4 in each of three plan versions.
class ZeitTest : public SchulAufbau {
protected:
    std::vector<Zeit*> zeiten; // version by version, period 3 before 4

    void SetUp() override
    {
        SchulAufbau::SetUp();
        aktion([&] {
            schule->setMaximaleWochen(3);
            // The index is 2 * (w - 1) plus 0 for period 3 or 1 for period 4, so zeiten[3] is
            // period 4 of version 2.
            for (int w = 1; w <= 3; ++w)
                for (int nr : {3, 4})
                    zeiten.push_back(zeit(w, nr, QStringLiteral("alt")));
        });
    }

    void setzeText(Zeit* z, const QString& text)
    {
        aktion([&] { z->setText(text); });
    }
};

TEST_F(ZeitTest, LeererTextWirdEinLeerzeichen)
{
    setzeText(zeiten[0], QString());
    EXPECT_EQ(zeiten[0]->text(), QStringLiteral(" "));
    setzeText(zeiten[0], QStringLiteral(""));
    EXPECT_EQ(zeiten[0]->text(), QStringLiteral(" "));
}

TEST_F(ZeitTest, TextGiltNurFuerDieseVersion)
{
    setzeText(zeiten[3], QStringLiteral("10:30"));
    for (std::size_t i = 0; i < zeiten.size(); ++i)
        EXPECT_EQ(zeiten[i]->text(), i == 3 ? QStringLiteral("10:30") : QStringLiteral("alt")) << i;
}

TEST_F(ZeitTest, TextGiltMitEinstellungFuerAlleVersionen)
{
    setzeRegel(schule, &Regeln::zeitenInAlleVersionen, 1);
    setzeText(zeiten[3], QStringLiteral("10:30"));
    for (std::size_t i = 0; i < zeiten.size(); ++i)
        EXPECT_EQ(zeiten[i]->text(), zeiten[i]->nr() == 4 ? QStringLiteral("10:30") : QStringLiteral("alt")) << i;
    // One undo is enough, because the setter changed the other versions within the same action.
    ctx.undo();
    EXPECT_EQ(zeiten[1]->text(), QStringLiteral("alt"));
}

} // namespace
