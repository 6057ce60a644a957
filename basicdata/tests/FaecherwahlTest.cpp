/*
 * Checks what happens to a teacher's lessons when the subject choice changes. The fixture links De
 * and Mu to the teacher, gives each a course and places only De's, so one dropped subject has
 * something to lose and the other has not. The tests pass a callback that plays the user's answer,
 * then read the subjects, the placements and the undo name.
 */
#include "Faecherwahl.h"
#include "Grunddatenschule.h"

namespace {

class FaecherwahlTest : public Grunddatenschule {
protected:
    Lehrer* mue = nullptr;
    Fach* de = nullptr; // a course with a lesson in version 3
    Fach* mu = nullptr; // a course, nothing placed
    Fach* en = nullptr;
    Kurs* deKurs = nullptr;
    void SetUp() override
    {
        Grunddatenschule::SetUp();
        mue = lehrer("Mü");
        de = fach("De");
        mu = fach("Mu", 1);
        en = fach("En", 2);
        mue->link(Lehrer::Key::faecher, de);
        mue->link(Lehrer::Key::faecher, mu);
        deKurs = kurs({mue}, {}, {});
        deKurs->setFach(de);
        kurs({mue}, {}, {})->setFach(mu);
        setzung(deKurs, 2, 2, nullptr, 3);
        fertig();
    }
};

TEST_F(FaecherwahlTest, PlacedSubjectsGoOnlyAfterYes)
{
    // Both answers run on one fixture, so the undo closing each pass has to bring back De and Mu.
    // On no, De stays while Mu still goes and En still comes.
    for (bool ja : {false, true}) {
        std::vector<std::vector<Fach*>> gefragt;
        faecherwahl::aendere(*mue, {en}, [&](const std::vector<Fach*>& g) {
            gefragt.push_back(g);
            return ja;
        });
        EXPECT_EQ(gefragt, (std::vector<std::vector<Fach*>>{{de}}));
        EXPECT_TRUE(mue->faecher().contains(en));
        EXPECT_FALSE(mue->faecher().contains(mu));
        EXPECT_EQ(mue->faecher().contains(de), !ja);
        EXPECT_EQ(deKurs->anzahlSetzungen(), ja ? 0 : 1);
        EXPECT_TRUE(deKurs->isLive());
        EXPECT_EQ(ctx.undoName(), QStringLiteral("Fächer ändern"));
        ctx.undo();
        EXPECT_EQ(mue->faecher().size(), 2u);
    }
}

TEST_F(FaecherwahlTest, TheSameChoiceAsksNothing)
{
    // The callback throws, so merely asking would fail the test.
    faecherwahl::aendere(*mue, {de, mu}, [](const std::vector<Fach*>&) -> bool { throw 1; });
    EXPECT_EQ(mue->faecher().size(), 2u);
}

} // namespace
