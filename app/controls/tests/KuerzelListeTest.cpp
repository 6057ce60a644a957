/*
 * Checks the layout of the abbreviation list without any widget: how many columns and rows a
 * number of cells gets, which element lands in which cell, what is preselected and how large a
 * cell becomes. The fixture creates teachers in a shuffled order and hands them to the list
 * together with a title function; the tests then look cells up by row and column. The size tests
 * at both ends call static functions and need no records.
 */
#include "Context.h"
#include "Datenmodell.h"
#include "KuerzelListe.h"
#include "Records.h"

#include <gtest/gtest.h>

namespace {

// Teachers with numbers in an order other than their creation, abbreviations "L<nr>".
class KuerzelListeTest : public ::testing::Test {
protected:
    store::Context ctx{datenmodell()};

    // Returns the teachers in creation order, so that the list under test has to do the sorting. A
    // second call adds new records to the same context but returns just the new ones.
    std::vector<Element*> lehrer(int anzahl)
    {
        store::Context::Action a(ctx, "Aufbau");
        std::vector<Element*> liste;
        for (int i = 0; i < anzahl; ++i) {
            auto* l = ctx.insert<Lehrer>();
            // With 15 the numbers run 0, 7, 14, 6, 13 and so on without a repeat. A multiple of 7
            // would not work: with 7 each teacher would get number 0.
            const int nr = (i * 7) % anzahl; // a permutation for the counts used here
            l->setNr(nr);
            l->setKuerzel(QStringLiteral("L%1").arg(nr));
            liste.push_back(l);
        }
        return liste;
    }

    static QString titel(const Element* e) { return e->kuerzel(); }
};

TEST(KuerzelRaster, GrowsWithTheSet)
{
    struct Fall {
        int zellen, minSpalten, spalten, zeilen;
    };
    // The row count is the whole-number quotient plus one: 40 cells in 3 columns give 13 + 1 = 14.
    // An exact division therefore leaves a spare row, as 10 cells in 1 column show with 11.
    const Fall faelle[] = {{10, 1, 1, 11}, {40, 1, 3, 14}, {100, 1, 6, 17}, {300, 1, 11, 28},
                           {10, 3, 3, 4},  {16, 1, 2, 9},  {1, 1, 1, 2},    {2, 3, 3, 1}};
    for (const Fall& f : faelle) {
        const int spalten = KuerzelListe::spaltenFuer(f.zellen, f.minSpalten);
        EXPECT_EQ(spalten, f.spalten) << f.zellen;
        EXPECT_EQ(KuerzelListe::zeilenFuer(f.zellen, spalten), f.zeilen) << f.zellen;
    }
}

TEST_F(KuerzelListeTest, OhneComesFirstAndTheElementsFollowByNrColumnByColumn)
{
    // 15 teachers and "ohne" make 16 cells, hence 2 columns of 16 / 2 + 1 = 9 rows. The first
    // column takes "ohne" and L0 to L7, the second L8 to L14.
    const KuerzelListe liste(lehrer(15), {.mitOhne = true}, titel, {});
    ASSERT_EQ(liste.spalten(), 2);
    ASSERT_EQ(liste.zeilen(), 9);
    const KuerzelZelle* ohne = liste.zelleAn(0, 0);
    EXPECT_EQ(ohne->titel, QStringLiteral("ohne"));
    EXPECT_EQ(ohne->tag, -1);
    EXPECT_EQ(ohne->element, nullptr);
    EXPECT_TRUE(ohne->vorgewaehlt);
    EXPECT_EQ(liste.zelleAn(1, 0)->titel, QStringLiteral("L0"));
    EXPECT_EQ(liste.zelleAn(8, 0)->titel, QStringLiteral("L7"));
    EXPECT_EQ(liste.zelleAn(0, 1)->titel, QStringLiteral("L8"));
    EXPECT_EQ(liste.zelleAn(6, 1)->titel, QStringLiteral("L14"));
    // 18 places for 16 cells: the two left over, like a column past the last, yield null.
    EXPECT_EQ(liste.zelleAn(7, 1), nullptr);
    EXPECT_EQ(liste.zelleAn(8, 1), nullptr);
    EXPECT_EQ(liste.zelleAn(0, 2), nullptr);
}

TEST_F(KuerzelListeTest, EmptySetOffersOnlyOhne)
{
    // A null entry in the preselection selects "ohne", just as an empty preselection does.
    const KuerzelListe liste({}, {.mitOhne = true}, titel, {nullptr});
    EXPECT_EQ(liste.spalten(), 1);
    EXPECT_EQ(liste.zeilen(), 2);
    ASSERT_EQ(liste.zellen().size(), 1u);
    EXPECT_TRUE(liste.zelleAn(0, 0)->vorgewaehlt);
    EXPECT_EQ(liste.zelleAn(1, 0), nullptr);
}

TEST_F(KuerzelListeTest, TagsCountTheElementsFromOne)
{
    const auto elemente = lehrer(25);
    const KuerzelListe ohneOhne(elemente, {}, titel, {elemente[3]});
    ASSERT_EQ(ohneOhne.spalten(), 2);
    ASSERT_EQ(ohneOhne.zeilen(), 13);
    EXPECT_EQ(ohneOhne.zelleAn(0, 0)->tag, 1);
    // The first column holds tags 1 to 13, so the second starts with 14.
    EXPECT_EQ(ohneOhne.zelleAn(0, 1)->tag, 14);
    const KuerzelListe mitOhne(elemente, {.mitOhne = true}, titel, {});
    EXPECT_EQ(mitOhne.zelleAn(1, 0)->tag, 1);
    // With "ohne" in front, the tag at the top of the second column equals the number of rows: 26
    // cells give 14 rows, of which "ohne" takes one.
    EXPECT_EQ(mitOhne.zelleAn(0, 1)->tag, mitOhne.zeilen());

    // Only the preselected element starts selected; "ohne" only without one.
    int gewaehlt = 0;
    for (const KuerzelZelle& z : ohneOhne.zellen())
        gewaehlt += z.vorgewaehlt ? 1 : 0;
    EXPECT_EQ(gewaehlt, 1);
    const KuerzelListe mitVorwahl(elemente, {.mitOhne = true}, titel, {elemente[3]});
    EXPECT_FALSE(mitVorwahl.zelleAn(0, 0)->vorgewaehlt);
}

TEST_F(KuerzelListeTest, MultipleChoiceTakesThreeColumnsAndPreselectsTheChosen)
{
    // One cell in three columns gives 1 row, three cells give 2, so there are empty places in both
    // cases and the loop below has to skip nulls.
    for (int anzahl : {1, 3}) {
        const auto elemente = lehrer(anzahl);
        const KuerzelListe liste(elemente, {.minSpalten = 3}, titel, {elemente.back()});
        EXPECT_EQ(liste.spalten(), 3);
        EXPECT_EQ(static_cast<int>(liste.zellen().size()), anzahl);
        for (int s = 0; s < liste.spalten(); ++s)
            for (int z = 0; z < liste.zeilen(); ++z) {
                if (const KuerzelZelle* zelle = liste.zelleAn(z, s)) {
                    EXPECT_EQ(zelle->vorgewaehlt, zelle->element == elemente.back());
                }
            }
    }
}

TEST(KuerzelZellGroesse, WidestTitlePlusMarginAndOneAndAHalfTimesTheStart)
{
    // One unit of width per character, 10 high.
    const auto messe = [](const QString& t) { return QSizeF(t.size(), 10); };
    // The margin is added to the widest title but not to the start text: 7 + 20 = 27 against 4.
    // Below, a start of 10 characters loses to 1 + 10 = 11, and without titles the bare 4 remains.
    // The height is 1.5 times 10.
    EXPECT_EQ(KuerzelListe::zellGroesse(QStringLiteral("ohne"), {QStringLiteral("ABCDEFG"), QStringLiteral("AB")}, 20, messe),
              QSizeF(27, 15));
    EXPECT_EQ(KuerzelListe::zellGroesse(QStringLiteral("ohne"), {QStringLiteral("ABCDEFG")}, 10, messe), QSizeF(17, 15));
    EXPECT_EQ(KuerzelListe::zellGroesse(QStringLiteral("wide start"), {QStringLiteral("A")}, 10, messe), QSizeF(11, 15));
    EXPECT_EQ(KuerzelListe::zellGroesse(QStringLiteral("ohne"), {}, 10, messe), QSizeF(4, 15));
}

} // namespace
