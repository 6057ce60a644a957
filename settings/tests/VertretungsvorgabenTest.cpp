/*
 * Checks the defaults for substitutions: the bit mask for a range of periods, and the lists of
 * marked records. The mask needs no school, while the lists are written and read back on one.
 */
#include "Einstellungsschule.h"

#include "Vertretungsvorgaben.h"

namespace {

TEST(Vertretungsvorgaben, StepperRangesGiveTheirPeriods)
{
    struct Fall {
        int von, bis, maske;
    };
    // Period 0 is the highest of 16 bits and period 15 the lowest. The range 2 to 4 gives 0x2000 +
    // 0x1000 + 0x0800 = 0x3800. A range that ends before it starts is empty and gives 0.
    const Fall faelle[] = {{0, 15, 0xFFFF}, {0, 0, 0x8000}, {2, 4, 0x3800}, {5, 3, 0}, {15, 15, 0x0001}};
    for (const Fall& f : faelle)
        EXPECT_EQ(Vertretungsvorgaben::maskeVonBis(f.von, f.bis), f.maske) << f.von << "," << f.bis;
}

// The fixture has a name of its own because GoogleTest does not allow TEST and TEST_F in the same
// suite.
class Markierlisten : public Einstellungsschule {};

TEST_F(Markierlisten, MarkedListsAndStandardSubjects)
{
    Fach *de = nullptr, *ma = nullptr;
    Lehrer* l = nullptr;
    aufbau([&] {
        de = ctx.insert<Fach>();
        ma = ctx.insert<Fach>();
        de->setSchule(schule);
        ma->setSchule(schule);
        ma->setNr(1);
        l = element<Lehrer>("L");
    });
    using L = Vertretungsvorgaben::Liste;
    Vertretungsvorgaben::markiere(ctx, *schule, L::Standard, {de, ma});
    // A new choice replaces the old one: `ma` is missing from this list and so loses its mark.
    Vertretungsvorgaben::markiere(ctx, *schule, L::Standard, {de});
    EXPECT_EQ(Vertretungsvorgaben::markiert(*schule, L::Standard), std::vector<store::Record*>{de});
    Vertretungsvorgaben::standardfaecherUebernehmen(ctx, *schule);
    Vertretungsvorgaben::standardfaecherUebernehmen(ctx, *schule);
    EXPECT_EQ(l->faecher().size(), 1u) << "twice changes nothing the second time";

    Vertretungsvorgaben::markiere(ctx, *schule, L::Aufsicht, {l});
    EXPECT_TRUE(l->istAufsicht());
    Vertretungsvorgaben::markiere(ctx, *schule, L::Aufsicht, {});
    EXPECT_FALSE(l->istAufsicht()) << "choosing nobody clears the mark";
}

} // namespace
