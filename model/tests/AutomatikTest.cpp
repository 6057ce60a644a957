/*
 * Checks the four slot-order tables that `tabellenErzeugen` builds during set-up. A cell's entry
 * is its rank from 1 to 112, and a negative sign marks a wish for a double lesson.
 */
#include "SchulAufbau.h"

#include <algorithm>
#include <cstdlib>

namespace {

class AutomatikTest : public SchulAufbau {
protected:
    void SetUp() override
    {
        SchulAufbau::SetUp();
        aktion([&] { schule->tabellenErzeugen(); });
    }

    int eintrag(int nr, int tag, int stunde) const
    {
        // Needs a table that exists, 1 to 4, as the pointer is not tested.
        return schule->automatikNr(nr)->eintrag(zelle::index(tag, stunde));
    }
};

TEST_F(AutomatikTest, VierTabellenMitJedemRangEinmal)
{
    EXPECT_EQ(schule->automatik().size(), 4u);
    EXPECT_EQ(schule->automatikNr(5), nullptr);
    EXPECT_EQ(schule->automatikNr(0), nullptr);
    for (int nr = 1; nr <= 4; ++nr) {
        auto raenge = schule->automatikNr(nr)->eintraege();
        // The sign is dropped so that the sorted ranks can be compared with 1 to 112.
        for (int& r : raenge)
            r = std::abs(r);
        std::sort(raenge.begin(), raenge.end());
        for (int i = 0; i < 112; ++i)
            ASSERT_EQ(raenge[static_cast<std::size_t>(i)], i + 1) << "Tabelle " << nr;
    }
}

TEST_F(AutomatikTest, EingebauteEintraege)
{
    struct Fall {
        int nr, tag, stunde, eintrag;
    };
    // Table 3 ranks period by period, so day 1 period 2 has 8; table 4 ranks day by day, so day 2
    // period 1 has 17.
    const Fall faelle[] = {
        {1, 3, 1, -1}, {2, 3, 1, -1}, // Wednesday period 1: tried first, double lesson
        {1, 1, 5, -2}, {1, 5, 3, -3}, {1, 7, 6, 42},
        {2, 3, 2, 2},  {2, 1, 3, -3}, {2, 1, 4, 4},
        {1, 1, 7, -43}, {2, 7, 9, -63}, {1, 1, 10, 64}, {2, 7, 16, 112},
        {3, 1, 1, 1},  {3, 7, 1, 7},  {3, 1, 2, 8},
        {4, 1, 1, 1},  {4, 1, 16, 16}, {4, 2, 1, 17}, {4, 7, 16, 112},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(eintrag(f.nr, f.tag, f.stunde), f.eintrag) << f.nr << "/" << f.tag << "/" << f.stunde;
}

TEST_F(AutomatikTest, DoppelstundenNurInDenVorgesehenenStunden)
{
    for (int nr = 1; nr <= 4; ++nr)
        for (int i = 0; i < 112; ++i) {
            const int stunde = zelle::stunde(i);
            // Only tables 1 and 2 have wishes, at periods 1, 3, 5, 7, 8 and 9.
            const bool gewuenscht = nr <= 2 && (stunde % 2 == 1 ? stunde <= 9 : stunde == 8);
            EXPECT_EQ(schule->automatikNr(nr)->eintrag(i) < 0, gewuenscht) << nr << "/" << i;
        }
}

TEST_F(AutomatikTest, KurzeOderFehlendeTabelleGibtNull)
{
    Automatik* a = schule->automatikNr(3);
    // Five bytes cover cells 0 to 4, so cell 5 is the first without an entry.
    aktion([&] { a->setTabelle(QByteArray(5, 9)); });
    EXPECT_EQ(a->eintrag(4), 9);
    EXPECT_EQ(a->eintrag(5), 0);
    EXPECT_EQ(a->eintrag(-1), 0);
    EXPECT_EQ(a->eintrag(112), 0);
}

} // namespace
