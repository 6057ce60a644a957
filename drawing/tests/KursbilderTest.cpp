/*
 * Checks the pictures of a course and its conflict signs by drawing them into small images and
 * reading single pixels. The fixture builds one course with teacher, class, room and subject, and
 * each test adds the lessons it needs before drawing. Marks are told apart by the colour at their
 * centre and, for outlines, by a search of the box around it. The print strip is also compared
 * with the teacher's, slot by slot.
 */
#include "Bildfarben.h"
#include "Context.h"
#include "Setzschule.h"

#include "Konfliktmenge.h"
#include "Konfliktzeichen.h"
#include "Kursbilder.h"
#include "PlanelementBild.h"

#include <QImage>
#include <QPainter>

namespace {


// Both ends of the range are included, and it must lie inside the picture. The test is a plain
// function pointer, so a lambda given here cannot capture anything.
bool irgendwo(const QImage& bild, const QRect& bereich, bool (*test)(const QColor&))
{
    for (int y = bereich.top(); y <= bereich.bottom(); ++y)
        for (int x = bereich.left(); x <= bereich.right(); ++x)
            if (test(bild.pixelColor(x, y)))
                return true;
    return false;
}

// The distribution strip of a day, drawn on a clear picture.
QImage streifen(const Kurs& kurs, int tag)
{
    // The ground is transparent, so alpha 0 later proves that nothing was drawn at a pixel.
    QImage bild(160, 20, QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::transparent);
    QPainter maler(&bild);
    Kursbilder::zeichneDruckFuerVerteilungAnTag(maler, kurs, tag, QSizeF(160, 20));
    return bild;
}

// Teacher A, subject D, class 5a, room R1; a white course, so that marks and texts stand out.
class KursbilderTest : public Setzschule {
protected:
    Lehrer* a = nullptr;
    Klasse* k5a = nullptr;
    Raum* r1 = nullptr;
    Fach* d = nullptr;
    Kurs* k = nullptr;

    void SetUp() override
    {
        // The base comes first: the lines below use the school and the context it provides.
        Setzschule::SetUp();
        // The table pictures come out null without this font, as
        // DistributionTableCellNeedsThePlanFont shows.
        schule->setPlanSchrift(QFont(QStringLiteral("Sans"), 10).toString());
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

    Bildstil stil() const { return Bildstil::fuer(schule, QFont(QStringLiteral("Sans"), 10)); }
};

TEST_F(KursbilderTest, ConflictGlyphsAlongTheBottomByKind)
{
    Setzung* s = setzung(k, 1, 1, r1);
    QImage bild(100, 40, QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::white);
    // t = 30 / 3 = 10: glyph n fills the square from x = 2 + 20n, 2 up from the bottom edge.
    Konfliktmenge konflikte;
    konflikte.fuegeHinzu(Konflikt(KonfliktArt::gesperrt, 1, a), false);
    konflikte.fuegeHinzu(Konflikt(KonfliktArt::besetzt, 1, s), false);
    konflikte.fuegeHinzu(Konflikt(KonfliktArt::fixiert, 1, r1), false);
    QPainter maler(&bild);
    zeichneKonfliktzeichen(maler, bild.height(), konflikte, 10);
    maler.end();
    // The square of glyph n with a margin of one pixel: for n = 0 the square covers x 2 and y 28
    // onwards, the box starts at 1 and 27. Its centre is then (7, 33), and the next centres lie 20
    // further right.
    const auto feld = [](int n) { return QRect(2 + 20 * n - 1, 27, 12, 12); };
    EXPECT_FALSE(schwarz(bild.pixelColor(7, 33))) << "kind 0 first: a circle outline";
    // An outline leaves its centre light, so its line is searched for in the whole box; the two
    // checks together tell it from a filled sign and from a missing one.
    EXPECT_TRUE(irgendwo(bild, feld(0), [](const QColor& c) { return c.alpha() > 200 && c.lightness() < 128; }));
    EXPECT_FALSE(rot(bild.pixelColor(27, 33))) << "kind 4 second: a red outline";
    EXPECT_TRUE(irgendwo(bild, feld(1), [](const QColor& c) { return c.red() > c.green() + 60; }));
    EXPECT_TRUE(schwarz(bild.pixelColor(47, 33))) << "kind 6 last: a filled black square";
}

TEST_F(KursbilderTest, DistributionStripMarksEachPeriod)
{
    // Coupled before drawing, since the red square stands for a lesson both fixed and coupled.
    koppeln({k});
    setzung(k, 2, 3, r1, 1, true);
    const QImage bild = streifen(*k, 2);
    // Slot p starts at x = 10 (p - 1) + 2; its square rises from y = 2 with side 18.
    EXPECT_TRUE(rot(bild.pixelColor(29, 8))) << "a fixed coupled lesson: a filled red square";
    EXPECT_TRUE(schwarz(bild.pixelColor(6, 9))) << "no lesson: a short line";
    // x = 156 lies in slot 16, which starts at 152: the strip runs to the last period.
    EXPECT_TRUE(schwarz(bild.pixelColor(156, 9)));
    EXPECT_EQ(bild.pixelColor(6, 4).alpha(), 0) << "no background";
    // Day 8 gets no marks, not even the dash of a free period.
    EXPECT_EQ(streifen(*k, 8).pixelColor(6, 9).alpha(), 0);
}

TEST_F(KursbilderTest, DistributionTableCellNeedsThePlanFont)
{
    k->setFarbe(QStringLiteral("#ff0000"));
    const QImage bild = Kursbilder::uvImage(*k, QSize(80, 20), true, false, stil());
    ASSERT_FALSE(bild.isNull());
    // The last pixel of the 80 by 20 picture, at the corner away from the text, shows the bare
    // ground.
    const QColor grund = bild.pixelColor(79, 19);
    EXPECT_EQ(grund.alpha(), 153) << "the course colour at alpha 0.6";
    // Red is not asked to be exactly 255, as translucent colours may be rounded when stored.
    EXPECT_GT(grund.red(), 250);
    EXPECT_FALSE(Kursbilder::lkImage(*k, QSize(80, 20), false, true, stil()).isNull());
    schule->setPlanSchrift(QString());
    EXPECT_TRUE(Kursbilder::uvImage(*k, QSize(80, 20), true, false, stil()).isNull());
}

// On paper a course's line stands under its teacher's: a lesson must look the same in both, not
// shrink to a dot beside the teacher's ring.
TEST_F(KursbilderTest, DruckbildMarkiertWieDasDesLehrers)
{
    Kurs* gekoppelt = kurs({a}, {k5a}, {r1});
    koppeln({gekoppelt});
    setzung(k, 1, 2, r1);
    setzung(gekoppelt, 1, 4, r1);
    const QSizeF groesse(96, 6); // a day as the print draws it in a 10-point font
    const auto bild = [&](auto zeichne) {
        // Drawn four times as large: the 16 periods of 96 by 6 points are 6 wide each and become
        // squares of 24 pixels, enough to tell ring, dot and dash apart.
        QImage b(96 * 4, 6 * 4, QImage::Format_ARGB32_Premultiplied);
        b.fill(Qt::white);
        QPainter maler(&b);
        maler.scale(4, 4);
        zeichne(maler);
        return b;
    };
    const QImage lehrer = bild([&](QPainter& p) { PlanelementBild(*a).zeichneDruckFuerVerteilung(p, 1, groesse, false, false); });
    const auto kursbild = [&](const Kurs& c) {
        return bild([&](QPainter& p) { Kursbilder::zeichneDruckFuerVerteilungAnTag(p, c, 1, groesse); });
    };
    const QImage ring = kursbild(*k);
    const QImage punkt = kursbild(*gekoppelt);
    // Period 2 is the square from x = 24. Slots are compared singly because the teacher's picture
    // holds both lessons, each course's only its own.
    const auto slot = [](const QImage& b, int stunde) { return b.copy(QRect((stunde - 1) * 24, 0, 24, 24)); };
    EXPECT_EQ(slot(ring, 2), slot(lehrer, 2)) << "a lesson: the teacher's ring";
    EXPECT_EQ(slot(punkt, 4), slot(lehrer, 4)) << "a coupled lesson: the teacher's dot";
    EXPECT_EQ(slot(ring, 1), slot(lehrer, 1)) << "free: the teacher's dash";
    // Without this, strips that draw the same mark in each slot could pass the comparisons above.
    EXPECT_NE(slot(ring, 2), slot(ring, 1));
}

} // namespace
