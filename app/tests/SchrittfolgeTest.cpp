/*
 * Tests work cut into steps, driven by an event loop, by hand with runde, or straight to the end.
 * Zaehlung connects counters to the signals and starts a sequence of a given length, and the tests
 * compare those counters after driving it. The last test uses the static fuehreAus and needs no
 * counters.
 */
#include "Schrittfolge.h"

#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Steps that each end their turn, so that a turn is one step and the counts say how they went.
struct Zaehlung {
    Schrittfolge folge;
    int schritte = 0;
    int runden = 0;
    int fertig = 0;
    int bis = 0;

    // The signals are connected before starte, so no turn can go uncounted. The callbacks hold
    // this, so the object must stay where it is while work is pending.
    explicit Zaehlung(int anzahl) : bis(anzahl)
    {
        QObject::connect(&folge, &Schrittfolge::rundeBeginnt, [this] { ++runden; });
        QObject::connect(&folge, &Schrittfolge::fertig, [this] { ++fertig; });
        // A step returns true while more work remains. With bis at 5, the fifth call returns false
        // and ends the work.
        folge.starte([this] {
            folge.gibAb();
            return ++schritte < bis;
        });
    }
};

// The window's own event loop drives the work, and what else it has to do goes on between turns.
TEST(Schrittfolge, RunsTurnByTurnFromTheEventLoopWithOtherEventsBetween)
{
    Zaehlung zaehlung(5);
    EXPECT_TRUE(zaehlung.folge.laeuft());
    EXPECT_EQ(zaehlung.schritte, 0) << "starting returns before the first step";
    // -1 means the timer has not fired; a value from 0 to 4 shows that it fired before the last
    // step.
    int schritteBeimAnderen = -1;
    QTimer::singleShot(0, [&] { schritteBeimAnderen = zaehlung.schritte; });
    QEventLoop schleife;
    // Only this connection ends the loop below.
    QObject::connect(&zaehlung.folge, &Schrittfolge::fertig, &schleife, &QEventLoop::quit);
    schleife.exec();
    EXPECT_GT(schritteBeimAnderen, -1);
    EXPECT_LT(schritteBeimAnderen, 5) << "the other event came while the work went on";
    EXPECT_EQ(zaehlung.schritte, 5);
    EXPECT_EQ(zaehlung.runden, 5);
    EXPECT_EQ(zaehlung.fertig, 1);
    EXPECT_FALSE(zaehlung.folge.laeuft());
}

TEST(Schrittfolge, HaltedWorkTakesNoFurtherStepAndIsNotFinished)
{
    Zaehlung zaehlung(5);
    zaehlung.folge.runde();
    zaehlung.folge.runde();
    zaehlung.folge.halte();
    zaehlung.folge.runde();
    zaehlung.folge.laufeZuEnde();
    EXPECT_EQ(zaehlung.schritte, 2);
    EXPECT_EQ(zaehlung.fertig, 0);
    EXPECT_FALSE(zaehlung.folge.laeuft());

    // This step is done at once and does not touch schritte; only fertig rises, from 0 to 1.
    zaehlung.folge.starte([] { return false; });
    zaehlung.folge.laufeZuEnde();
    EXPECT_EQ(zaehlung.fertig, 1) << "started afresh, it runs again";
}

TEST(Schrittfolge, WaitingForTheEndThrowsWhatAStepThrewAndTakesNoStepAfterIt)
{
    int schritte = 0;
    EXPECT_THROW(Schrittfolge::fuehreAus([&]() -> bool {
                     // Steps one and two return true and the third throws, so a count of 3 proves
                     // that no fourth was taken.
                     if (++schritte == 3)
                         throw std::runtime_error("Schritt");
                     return true;
                 }),
                 std::runtime_error);
    EXPECT_EQ(schritte, 3);

    schritte = 0;
    Schrittfolge::fuehreAus([&] { return ++schritte < 1000; });
    EXPECT_EQ(schritte, 1000);
}

} // namespace
