#include "Regelhilfe.h"
#include "Setzschule.h"
#include "Stundengrenze.h"

namespace {

using StundengrenzeTest = Setzschule;

// Lessons of every plan version count, each where it lies; those up to the last period shown do not.
TEST_F(StundengrenzeTest, CountsTheLessonsAfterTheLastPeriodShownInEveryVersion)
{
    Kurs* a = kurs({lehrer("A")}, {klasse("5a")}, {});
    Kurs* b = kurs({lehrer("B")}, {klasse("5b")}, {});
    setzung(a, 1, 6);
    setzung(a, 2, 7);
    setzung(a, 3, 16, nullptr, 2);
    setzung(b, 1, 9, nullptr, 3);
    setzung(b, 5, 1);
    struct Fall {
        int stunden, dahinter;
    };
    for (const Fall& f : {Fall{16, 0}, Fall{9, 1}, Fall{8, 2}, Fall{6, 3}, Fall{5, 4}, Fall{1, 4}})
        EXPECT_EQ(stundengrenze::dahinter(*schule, f.stunden), f.dahinter) << f.stunden;
}

// A number no window could set (a damaged file, a rule handed over by hand) never reaches past the
// week grid, nor below its first period: the preference itself never holds less than 1.
TEST_F(StundengrenzeTest, ThePeriodsShownStayInsideTheWeekGrid)
{
    for (const auto& [regel, gezeigt] : {std::pair{-3, 1}, {0, 1}, {1, 1}, {10, 10}, {16, 16}, {17, 16}, {400, 16}}) {
        setzeRegel(schule, &Regeln::planStdProTag, regel);
        EXPECT_EQ(stundengrenze::gezeigt(*schule), gezeigt) << regel;
    }
}

} // namespace

// What a plan of chosen elements holds after its last period: the version being edited, the days
// asked, a lesson shared by two chosen elements once, a room by its own lessons, a coupling by
// those of its courses.
TEST_F(StundengrenzeTest, CountsTheLessonsOfTheChosenPlansAfterTheirLastPeriod)
{
    Lehrer* a = lehrer("A");
    Klasse* k5a = klasse("5a");
    Raum* r1 = raum("R1");
    Kurs* c = kurs({a}, {k5a}, {});
    Kurs* d = kurs({lehrer("B")}, {klasse("5b")}, {});
    setzung(c, 1, 13);
    setzung(c, 2, 14, r1);
    setzung(c, 3, 12);
    setzung(c, 4, 15, nullptr, 2);
    setzung(d, 1, 16, r1);
    Kopplung* ko = koppeln({c, d});
    struct Fall {
        std::vector<Element*> elemente;
        int vonTag, bisTag, stunden, dahinter;
    };
    const Fall faelle[] = {
        {{a}, 1, 5, 12, 2},      {{a, k5a}, 1, 5, 12, 2}, {{a}, 1, 1, 12, 1}, {{a}, 1, 5, 11, 3},
        {{a}, 1, 5, 16, 0},      {{r1}, 1, 5, 12, 2},     {{a, r1}, 1, 5, 12, 3}, {{}, 1, 5, 12, 0},
        {{ko}, 1, 5, 12, 3},     {{ko, a, r1}, 1, 5, 12, 3},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(stundengrenze::dahinter(f.elemente, f.vonTag, f.bisTag, f.stunden), f.dahinter)
            << f.elemente.size() << ' ' << f.bisTag << ' ' << f.stunden;
}
