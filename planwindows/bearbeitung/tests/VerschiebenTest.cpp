#include "Planaktionen.h"

#include "Planschule.h"

using planaktion::Ausgang;

TEST_F(Planschule, MoveWithoutConflictIsOneUndoableStep)
{
    Lehrer* a = lehrer("A");
    Kurs* k = kurs({a}, {}, {});
    Setzung* s = setzung(k, 1, 1);
    Antworten keine;
    EXPECT_EQ(planaktion::verschieben({s, 2, 3, false}, keine, stand()), Ausgang::ausgefuehrt);
    EXPECT_EQ(platz(s), std::make_pair(2, 3));
    EXPECT_FALSE(a->freiInWoche(1, 2, 3));
    EXPECT_TRUE(a->freiInWoche(1, 1, 1));
    EXPECT_EQ(ctx.undoName(), QStringLiteral("Verschieben"));
    ctx.undo();
    EXPECT_EQ(platz(s), std::make_pair(1, 1));
    EXPECT_TRUE(a->freiInWoche(1, 2, 3));
    ctx.redo();
    EXPECT_EQ(platz(s), std::make_pair(2, 3));
}
