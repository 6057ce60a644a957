/*
 * Checks which cursor is chosen for a mode together with the held modifier keys or, in the second
 * test, a column. Each table row names the expected image and shape, and a loop runs every row
 * through the static chooser under test. An empty image name goes with a plain Qt shape, any other
 * name with Qt::BitmapCursor.
 */
#include "Zeiger.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(Zeiger, ModusUndTastenWaehlenDenZeiger)
{
    struct Fall {
        int modus;
        Qt::KeyboardModifiers tasten;
        bool uebersicht;
        const char* bild;
        Qt::CursorShape form;
    };
    // Mode 2 covers the overlapping keys: Alt alone expects the pointing hand, but Control with
    // Alt expects Pfeile3 and Shift with Alt HandRot, so the combinations must win over the single
    // key.
    const std::vector<Fall> faelle = {
        {0, Qt::AltModifier, false, "", Qt::ArrowCursor},
        {1, Qt::AltModifier, false, "SetzOhneKo", Qt::BitmapCursor},
        {1, Qt::AltModifier, true, "Setz", Qt::BitmapCursor},
        {2, Qt::ControlModifier | Qt::AltModifier, false, "Pfeile3", Qt::BitmapCursor},
        {2, Qt::ControlModifier, false, "Pfeile4", Qt::BitmapCursor},
        {2, Qt::ShiftModifier | Qt::AltModifier, false, "HandRot", Qt::BitmapCursor},
        {2, Qt::AltModifier, false, "", Qt::PointingHandCursor},
        {2, {}, false, "", Qt::OpenHandCursor},
        {3, {}, false, "Hammer", Qt::BitmapCursor},
        {4, Qt::AltModifier, false, "GummiHalb", Qt::BitmapCursor},
    };
    for (const Fall& f : faelle) {
        const Zeiger z = Zeiger::fuer(f.modus, f.tasten, f.uebersicht);
        EXPECT_EQ(z.bild, QString::fromLatin1(f.bild)) << f.modus;
        EXPECT_EQ(z.form, f.form) << f.modus;
        // A matching name is not enough: the picture behind it must also load, or the cursor would
        // have a null pixmap.
        if (!z.bild.isEmpty()) {
            EXPECT_FALSE(z.cursor().pixmap().isNull()) << f.bild;
        }
    }
}

// The combination window: the grid as the plan grids, the title row without the move hand, the
// conflict column with the set cursor only.
TEST(Zeiger, KombinationZeigtJeSpalteNurDieZeigerIhrerGesten)
{
    using S = Zeiger::Kombispalte;
    struct Fall {
        int modus;
        S spalte;
        const char* bild;
        Qt::CursorShape form;
    };
    // Mode 4 expects Gummi here, while the plan's row with Alt held expects GummiHalb;
    // fuerKombination takes no modifier keys.
    const std::vector<Fall> faelle = {
        {0, S::raster, "", Qt::ArrowCursor},     {1, S::konflikt, "Setz", Qt::BitmapCursor},
        {2, S::raster, "", Qt::OpenHandCursor},  {2, S::titel, "", Qt::ArrowCursor},
        {3, S::titel, "Hammer", Qt::BitmapCursor}, {3, S::konflikt, "", Qt::ArrowCursor},
        {4, S::raster, "Gummi", Qt::BitmapCursor}, {4, S::konflikt, "", Qt::ArrowCursor},
    };
    for (const Fall& f : faelle) {
        const Zeiger z = Zeiger::fuerKombination(f.modus, f.spalte);
        EXPECT_EQ(z.bild, QString::fromLatin1(f.bild)) << f.modus;
        EXPECT_EQ(z.form, f.form) << f.modus;
    }
}

} // namespace
