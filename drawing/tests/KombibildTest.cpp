/*
 * Checks the picture of a coupling that Kursbilder::kombiImage() draws, by traits that do not hang
 * on exact glyph shapes. The tests set up couplings and courses through Elementschule, draw them,
 * and look for red pixels, the rightmost dark column or the rows holding dark pixels. Mostly two
 * pictures differing in one setting are compared.
 */
#include "Elementschule.h"
#include "Kursbilder.h"

#include <QImage>

namespace {

class KombibildTest : public Elementschule {
protected:
    Bildstil stil() const { return Bildstil::fuer(schule, QFont(QStringLiteral("Sans"), 10)); }

    // Whether any pixel of the picture is clearly red (text drawn red).
    static bool hatRot(const QImage& bild)
    {
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x) {
                const QColor c = bild.pixelColor(x, y);
                // Text edges blend with the ground, so a strong red is enough.
                if (c.red() > 200 && c.green() < 80 && c.blue() < 80)
                    return true;
            }
        return false;
    }
    // The rightmost column holding something darker than the translucent white ground.
    static int rechtsterText(const QImage& bild)
    {
        // Stays -1 where nothing is dark, which puts a picture without text left of one with text.
        int rechts = -1;
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x)
                if (bild.pixelColor(x, y).lightness() < 128)
                    rechts = std::max(rechts, x);
        return rechts;
    }
};

TEST_F(KombibildTest, RotBisAlleStundenGesetztSindFaecherAufWunsch)
{
    Kopplung* leer = kopplung("K1", {});
    EXPECT_FALSE(hatRot(Kursbilder::kombiImage(*leer, QSize(80, 20), false, false, stil())));

    // One course with 1 lesson and none placed yet gives red; the single setzung() below completes
    // it.
    Kurs* k = kurs(0, {}, {}, 1, fach("Mathe"));
    Kopplung* ko = kopplung("K2", {k});
    EXPECT_TRUE(hatRot(Kursbilder::kombiImage(*ko, QSize(80, 20), false, false, stil())));
    setzung(k, 1, 1);
    // At a width of 200 the text with subjects has room to reach further right, instead of both
    // ending at the picture's edge.
    const QImage ohneFaecher = Kursbilder::kombiImage(*ko, QSize(200, 20), false, false, stil());
    EXPECT_FALSE(hatRot(ohneFaecher));
    EXPECT_EQ(ohneFaecher.pixelColor(0, 0), QColor(255, 255, 255, 153));
    EXPECT_GT(rechtsterText(Kursbilder::kombiImage(*ko, QSize(200, 20), false, true, stil())),
              rechtsterText(ohneFaecher));
}

TEST_F(KombibildTest, FixierteKopplungWirdUnterstrichen)
{
    schule->setPlanHoehe(16);
    Kopplung* ko = kopplung("K", {});
    auto dunkleZeilen = [](const QImage& bild) {
        int zeilen = 0;
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x)
                if (bild.pixelColor(x, y).lightness() < 128) {
                    // One dark pixel counts the row and ends its scan, so the result is a number
                    // of rows, not of pixels.
                    ++zeilen;
                    break;
                }
        return zeilen;
    };
    // A K does not go below its baseline, so an underline adds dark rows beneath it.
    EXPECT_GT(dunkleZeilen(Kursbilder::kombiImage(*ko, QSize(60, 20), true, false, stil())),
              dunkleZeilen(Kursbilder::kombiImage(*ko, QSize(60, 20), false, false, stil())));
}

// The coupling's name stands wholly inside its cell, from the font's measures, also where the
// stored line height is lower than the font's line (a school measured with another font).
TEST_F(KombibildTest, HaeltDenNamenGanzInDerZelle)
{
    schule->setPlanHoehe(4);
    // The dots of the Ä reach above the K, so a name set too high would darken row 0.
    Kopplung* ko = kopplung("KÄ", {});
    const QImage bild = Kursbilder::kombiImage(*ko, QSize(60, 21), false, false, stil());
    const auto dunkel = [&](int y) {
        for (int x = 0; x < bild.width(); ++x)
            if (bild.pixelColor(x, y).lightness() < 128)
                return true;
        return false;
    };
    EXPECT_FALSE(dunkel(0)) << "the top of the name is not cut off";
    EXPECT_FALSE(dunkel(bild.height() - 1));
    int zeilen = 0;
    for (int y = 0; y < bild.height(); ++y)
        zeilen += dunkel(y) ? 1 : 0;
    // A blank picture would pass both checks above.
    EXPECT_GT(zeilen, 5) << "the name is drawn";
}

} // namespace
