/*
 * Checks an ordered list of texts whose rows carry running numbers. The fixture fills it with "a",
 * "b" and "c", and `reihe` reads the order as one string while it checks the numbers, so each
 * comparison covers both.
 */
#include "Einstellungsschule.h"

#include "Vorgabenliste.h"

namespace {

class VorgabenlisteTest : public Einstellungsschule {
protected:
    std::optional<Vorgabenliste> liste;
    void SetUp() override
    {
        Einstellungsschule::SetUp();
        // The list needs the finished school, hence the `optional` that is filled only after the
        // base SetUp.
        liste.emplace(ctx, *schule, Vorgabenliste::Art::Gruende);
        for (const char* t : {"a", "b", "c"})
            liste->setzeText(liste->fuegeHinzu(), QString::fromLatin1(t));
    }
    QString reihe() const
    {
        QString r;
        int nr = 0;
        for (const store::Record* z : liste->zeilen()) {
            r += liste->text(z);
            // The numbers must run from 0 without gaps. The cast holds because `liste` is made for
            // `Art::Gruende`.
            EXPECT_EQ(static_cast<const VGrund*>(z)->nr(), nr++);
        }
        return r;
    }
};

TEST_F(VorgabenlisteTest, ADraggedRowLandsInTheGapAndTheListIsNumberedAgain)
{
    struct Fall {
        int von, nach;
        const char* reihe;
    };
    // Dropping a row just above or below itself changes nothing, so no undo step is left.
    const Fall faelle[] = {{0, 3, "bca"}, {2, 0, "cab"}, {1, 1, "abc"}, {1, 2, "abc"}};
    for (const Fall& f : faelle) {
        ASSERT_TRUE(liste->verschiebe(f.von, f.nach));
        EXPECT_EQ(reihe(), QLatin1String(f.reihe)) << f.von << "->" << f.nach;
        if (QLatin1String(f.reihe) != QLatin1String("abc")) {
            EXPECT_EQ(ctx.undoName(), QStringLiteral("Vertretungsgründe umordnen"));
            // Each case starts again from "abc". Without a move there is no step to take back, and
            // an undo would hit the SetUp instead.
            ctx.undo();
        }
    }
    EXPECT_EQ(reihe(), QStringLiteral("abc"));
}

TEST_F(VorgabenlisteTest, RowsAndGapsTheListLacksAreRefused)
{
    // Three rows have the indices 0 to 2 but four gaps, 0 to 3, so 3 is refused as a row and 4 as
    // a gap.
    for (const auto& [von, nach] : {std::pair{3, 0}, std::pair{-1, 0}, std::pair{0, 4}, std::pair{0, -1}})
        EXPECT_FALSE(liste->verschiebe(von, nach)) << von << "->" << nach;
    EXPECT_EQ(reihe(), QStringLiteral("abc"));
}

TEST_F(VorgabenlisteTest, ANewRowComesLastAndARemovedOneClosesTheGap)
{
    store::Record* neu = liste->fuegeHinzu();
    EXPECT_EQ(static_cast<VGrund*>(neu)->nr(), 3);
    EXPECT_EQ(ctx.undoName(), QStringLiteral("Neuer Vertretungsgrund"));
    liste->entferne(liste->zeilen()[0]);
    // The new row has no text yet and does not show in the string, but its number is still
    // checked.
    EXPECT_EQ(reihe(), QStringLiteral("bc"));
    EXPECT_TRUE(Vorgabenliste(ctx, *schule, Vorgabenliste::Art::Bemerkungen).zeilen().empty());
}

} // namespace
