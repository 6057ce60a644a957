/*
 * Runs entscheideZiehen over a table of drags, each row giving the state at the start, whether the
 * target is valid and whether it is the start, and the decision expected.
 */
#include "Ziehentscheidung.h"

#include <gtest/gtest.h>

TEST(Ziehentscheidung, KeysAtTheStartDecideAndEmptyStartsDoNothing)
{
    struct Fall {
        Ziehbeginn beginn;
        bool zielGueltig;
        bool zielIstStart;
        Ziehentscheidung erwartet;
    };
    // The fourth flag turns a coupled start back into einzeln, and the third outranks both. A
    // missing lesson, an invalid target or a drop on the start gives nichts.
    const Fall faelle[] = {
        {{true, false, false, false}, true, false, Ziehentscheidung::einzeln},
        {{true, true, false, false}, true, false, Ziehentscheidung::mitKopplung},
        {{true, true, false, true}, true, false, Ziehentscheidung::einzeln},
        {{true, true, true, true}, true, false, Ziehentscheidung::stundenTauschen},
        {{true, false, true, false}, true, false, Ziehentscheidung::stundenTauschen},
        {{true, false, false, false}, true, true, Ziehentscheidung::nichts},
        {{true, false, false, false}, false, false, Ziehentscheidung::nichts},
        {{false, false, false, false}, true, false, Ziehentscheidung::nichts},
        {{false, false, true, false}, true, false, Ziehentscheidung::nichts},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(entscheideZiehen(f.beginn, f.zielGueltig, f.zielIstStart), f.erwartet)
            << f.beginn.mitSetzung << f.beginn.gekoppelt << f.beginn.shift << f.beginn.option;
}
