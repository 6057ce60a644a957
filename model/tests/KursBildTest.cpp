/*
 * Draws lessons and courses into images and checks single pixels or small areas, along with the
 * texts and font a cell would use. The fixture fixes the font, the plan measures and a white
 * course colour, so that positions can be worked out by hand and marks stand out from the ground.
 * Colours are tested by range, since smoothed edges do not give exact values.
 */
#include "Context.h"
#include "Setzschule.h"

#include "Konfliktmenge.h"
#include "Zellinhalt.h"

#include <QGuiApplication>
#include <QImage>

namespace {

// The alpha bound keeps out transparent pixels, whose colour says nothing about what was drawn.
bool rot(const QColor& c) { return c.alpha() > 200 && c.red() > 200 && c.green() < 90 && c.blue() < 90; }
bool schwarz(const QColor& c) { return c.alpha() > 200 && c.red() < 90 && c.green() < 90 && c.blue() < 90; }
bool gruen(const QColor& c) { return c.alpha() > 200 && c.green() > 200 && c.red() < 90 && c.blue() < 90; }

// QRect's bottom() and right() still belong to the area, hence <= in both loops. The area should
// lie inside the image, since pixelColor() gives an invalid colour outside it.
bool irgendwo(const QImage& bild, const QRect& bereich, bool (*test)(const QColor&))
{
    for (int y = bereich.top(); y <= bereich.bottom(); ++y)
        for (int x = bereich.left(); x <= bereich.right(); ++x)
            if (test(bild.pixelColor(x, y)))
                return true;
    return false;
}

// Teacher A, subject D, class 5a, room R1; a white course, so that marks and texts stand out.
class KursBildTest : public Setzschule {
protected:
    Lehrer* a = nullptr;
    Klasse* k5a = nullptr;
    Raum* r1 = nullptr;
    Fach* d = nullptr;
    Kurs* k = nullptr;

    static void SetUpTestSuite()
    {
        // Fonts need a QGuiApplication; it lives until the process ends.
        if (!QCoreApplication::instance()) {
            // QGuiApplication keeps using argc and argv after its constructor returns, so they are
            // static and not locals of this function.
            static int argc = 1;
            static char name[] = "tavo_model_tests";
            static char* argv[] = {name, nullptr};
            new QGuiApplication(argc, argv);
        }
    }

    void SetUp() override
    {
        Setzschule::SetUp();
        schule->setPlanSchrift(QFont(QStringLiteral("Sans"), 10).toString());
        // The pixel positions in the tests depend on these measures; a change here means working
        // them out again.
        schule->setPlanHoehe(30);
        schule->setPlanBreite(20);
        schule->setPlanWertBreite(30);
        a = lehrer("A", 1);
        k5a = klasse("5a", 1);
        r1 = raum("R1", 1);
        d = ctx.insert<Fach>();
        d->setKuerzel(QStringLiteral("D"));
        k = kurs({a}, {k5a}, {r1});
        k->setFach(d);
        k->setFarbe(QStringLiteral("#ffffff"));
    }
};

TEST_F(KursBildTest, CellTextsTakeThreeSlotsInTheFixedOrder)
{
    Setzung* s = setzung(k, 1, 1, r1);
    Kurs* ohneKlasse = kurs({a}, {}, {});
    Setzung* t = setzung(ohneKlasse, 1, 2);
    Fach* ohneKuerzel = ctx.insert<Fach>();
    ohneKlasse->setFach(ohneKuerzel);
    using Texte = std::array<QString, 3>;
    // The five flags stand in the order Zellinhalt takes them. Texts move up to the front: with
    // only the room asked for, R1 is the first of the three and the other two are empty.
    struct Fall {
        Setzung* setzung;
        bool le, fa, kl, ko, ra;
        Texte erwartet;
    } faelle[] = {
        {s, true, true, true, false, true, {"A", "D", "R1"}}, // the room replaces the class
        {s, false, false, false, false, true, {"R1", "", ""}},
        {s, false, true, true, true, false, {"D", "5a", ""}}, // no coupling: an empty third text
        {t, false, false, true, false, true, {"", "", ""}},   // neither class nor room
        {t, false, true, true, false, false, {"", "", ""}},   // a subject without abbreviation takes no slot
        {t, true, true, false, false, false, {"A", "", ""}},
    };
    // The flags printed on failure, such as 10011, identify the row.
    for (const Fall& f : faelle)
        EXPECT_EQ(Zellinhalt(*f.setzung, f.le, f.fa, f.kl, f.ko, f.ra).texte(), f.erwartet)
            << f.le << f.fa << f.kl << f.ko << f.ra;
}

TEST_F(KursBildTest, BoldForCoupledOrSharedCoursesUnderlinedWhenFixed)
{
    koppeln({k});
    Setzung* s = setzung(k, 1, 1, r1, 1, true);
    setze(praef::gekoppelteKurseFett, true);
    const Zellinhalt fest(*s, true, true, true, true, true);
    EXPECT_TRUE(fest.fett());
    EXPECT_TRUE(fest.unterstrichen());
    EXPECT_TRUE(fest.schrift(QFont()).bold());
    EXPECT_TRUE(fest.schrift(QFont()).underline());

    setze(praef::gekoppelteKurseFett, false);
    // The course is still coupled, but without the preference that no longer makes it bold.
    EXPECT_FALSE(Zellinhalt(*s, true, true, true, true, true).fett());
    // The preference for couplings stays off, so bold can now come only from the second class.
    k->link(Kurs::Key::klassen, klasse("5b", 2));
    setze(praef::kurseMitMehrerenFett, true);
    EXPECT_TRUE(Zellinhalt(*s, true, true, true, true, true).fett());
}

TEST_F(KursBildTest, ManualCellShowsConflictGlyphsByKindOrAGreenBar)
{
    Setzung* s = setzung(k, 1, 1, r1);
    const QSize groesse(100, 40);
    // t = 30 / 3 = 10: glyph n fills the square from x = 2 + 20n, 2 up from the bottom edge.
    Konfliktmenge konflikte;
    // The conflicts go in as kinds 6, 0, 4 and must be drawn as 0, 4, 6, so the glyphs follow the
    // kind and not the order of adding.
    konflikte.fuegeHinzu(Konflikt(KonfliktArt::gesperrt, 1, a), false);
    konflikte.fuegeHinzu(Konflikt(KonfliktArt::besetzt, 1, s), false);
    konflikte.fuegeHinzu(Konflikt(KonfliktArt::fixiert, 1, r1), false);
    const QImage bild = s->manuellZeile(true, true, true, false, true, groesse, nullptr, konflikte);
    ASSERT_EQ(bild.size(), groesse);
    // The glyph's square of 10 pixels with one more on each side for smoothed edges: for n = 1, x
    // runs from 21 to 32 and y from 27 to 38. Its centre is near (27, 33), the pixel that tells an
    // outline from a filled shape.
    const auto feld = [](int n) { return QRect(2 + 20 * n - 1, 27, 12, 12); };
    EXPECT_FALSE(schwarz(bild.pixelColor(7, 33))) << "kind 0 first: a circle outline";
    EXPECT_TRUE(irgendwo(bild, feld(0), [](const QColor& c) { return c.alpha() > 200 && c.lightness() < 128; }));
    EXPECT_FALSE(rot(bild.pixelColor(27, 33))) << "kind 4 second: a red outline";
    EXPECT_TRUE(irgendwo(bild, feld(1), [](const QColor& c) { return c.red() > c.green() + 60; }));
    EXPECT_TRUE(schwarz(bild.pixelColor(47, 33))) << "kind 6 last: a filled black square";

    // With the lesson's own course passed in, the green bar takes the place of the glyphs although
    // the same conflicts are given.
    const QImage eigener = s->manuellZeile(true, true, true, false, true, groesse, k, konflikte);
    EXPECT_TRUE(gruen(eigener.pixelColor(50, 33)));
    EXPECT_FALSE(schwarz(eigener.pixelColor(47, 33)));
}

TEST_F(KursBildTest, DistributionStripMarksEachPeriod)
{
    koppeln({k});
    setzung(k, 2, 3, r1, 1, true);
    const QImage bild = k->bildDruckFuerVerteilungAnTag(2, QSize(160, 20));
    // Slot p starts at x = 10 (p - 1) + 2; its square rises from y = 4 with side 15.
    EXPECT_TRUE(rot(bild.pixelColor(29, 8))) << "a fixed coupled lesson: a filled red square";
    // x = 6 lies in slot 1, which starts at 2, and x = 156 in slot 16, which starts at 152, so
    // both ends of the strip are probed.
    EXPECT_TRUE(schwarz(bild.pixelColor(6, 9))) << "no lesson: a short line";
    EXPECT_TRUE(schwarz(bild.pixelColor(156, 9)));
    EXPECT_EQ(bild.pixelColor(6, 4).alpha(), 0) << "no background";
    // Day 8 is outside the week, so not even the short lines appear.
    EXPECT_EQ(k->bildDruckFuerVerteilungAnTag(8, QSize(160, 20)).pixelColor(6, 9).alpha(), 0);
}

TEST_F(KursBildTest, DistributionTableCellNeedsThePlanFont)
{
    k->setFarbe(QStringLiteral("#ff0000"));
    const QImage bild = k->uvImage(QSize(80, 20), true, false);
    ASSERT_FALSE(bild.isNull());
    // The bottom right corner is probed because the ground should show there without text over it.
    const QColor grund = bild.pixelColor(79, 19);
    EXPECT_EQ(grund.alpha(), 153) << "the course colour at alpha 0.6";
    EXPECT_GT(grund.red(), 250);
    EXPECT_FALSE(k->lkImage(QSize(80, 20), false, true).isNull());
    // Without a plan font the result is a null image, so callers must be ready for one.
    schule->setPlanSchrift(QString());
    EXPECT_TRUE(k->uvImage(QSize(80, 20), true, false).isNull());
}

TEST_F(KursBildTest, SubstitutionRowIsRedInTheSubstitutedPeriod)
{
    Setzung* s = setzung(k, 1, 4, r1);
    const QSize groesse(240, 20);
    // Leaves out the outermost pixel on each side, so that the frame cannot pass for text.
    const QRect innen(1, 1, 238, 18);
    // The last argument is the substituted period. The lesson is in period 4, so its row has red
    // in it for 4 and only black text for 5.
    EXPECT_TRUE(irgendwo(s->vPlanZeile(true, true, true, false, true, groesse, 4), innen, rot));
    const QImage anders = s->vPlanZeile(true, true, true, false, true, groesse, 5);
    EXPECT_FALSE(irgendwo(anders, innen, rot));
    EXPECT_TRUE(irgendwo(anders, innen, schwarz));
    const QColor rahmen = anders.pixelColor(0, 10);
    EXPECT_NEAR(rahmen.red(), 128, 10) << "a grey frame";
}

} // namespace
