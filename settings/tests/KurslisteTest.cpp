/*
 * Checks which courses the list shows and in what order. The fixture makes four courses that
 * differ in teacher, subject and coupling, so that each filter picks out a different group. The
 * sort key and the filter are passed separately, and the test varies one against the other.
 */
#include "Einstellungsschule.h"

#include "Kursliste.h"

namespace {

class KurslisteTest : public Einstellungsschule {
protected:
    Lehrer *a = nullptr, *b = nullptr;
    Kurs *ohneFach = nullptr, *deutschB = nullptr, *deutschA = nullptr, *gekoppelt = nullptr;
    Fach* deutsch = nullptr;
    void SetUp() override
    {
        Einstellungsschule::SetUp();
        aufbau([&] {
            a = element<Lehrer>("A");
            b = element<Lehrer>("B");
            b->setNr(1);
            deutsch = ctx.insert<Fach>();
            deutsch->setSchule(schule);
            // Both courses of `b` are made before those of `a`, so a list left in order of
            // creation would fail the sorting checks.
            ohneFach = kurs({b}, {});
            deutschB = kurs({b}, {});
            deutschB->setFach(deutsch);
            deutschA = kurs({a}, {});
            deutschA->setFach(deutsch);
            gekoppelt = kurs({a}, {});
            // A coupling with a single course is enough for that course to no longer count as
            // uncoupled, which leaves three of the four.
            koppeln({gekoppelt});
        });
    }
};

TEST_F(KurslisteTest, SortedByTheKeyAndFilteredByTheKindItWasChosenBy)
{
    using F = Kursliste::Filter;
    const auto lehrer = Kursliste::kurse(*schule, 1, F{});
    ASSERT_EQ(lehrer.size(), 4u);
    EXPECT_EQ(Kursliste::schluessel(*lehrer.front(), 1), a);
    EXPECT_EQ(Kursliste::schluessel(*lehrer.back(), 1), b);

    EXPECT_EQ(Kursliste::kurse(*schule, 1, F{true, 4, nullptr, true}), (std::vector<Kurs*>{gekoppelt, ohneFach}))
        << "without a subject";
    EXPECT_EQ(Kursliste::kurse(*schule, 1, F{true, 3, nullptr, true}).size(), 3u) << "the uncoupled";
    EXPECT_EQ(Kursliste::kurse(*schule, 2, F{true, 1, b, false}), (std::vector<Kurs*>{ohneFach, deutschB}))
        << "another sort key keeps the teacher filter";
    // With the first flag off, the teacher in the filter is ignored.
    EXPECT_EQ(Kursliste::kurse(*schule, 1, F{false, 1, b, false}).size(), 4u) << "switched off";
}

} // namespace
