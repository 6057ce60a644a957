#include "Kachelung.h"

#include <gtest/gtest.h>

namespace {

using Rahmen = Kachelung::Rahmen;

// Windows of the given sizes somewhere on the screen; where they were does not matter.
Rahmen fenster(const std::vector<QSize>& groessen)
{
    Rahmen r;
    for (const QSize& g : groessen)
        r.emplace_back(QRect(QPoint(333, 77), g));
    return r;
}

std::vector<QPoint> ecken(const Rahmen& rahmen)
{
    std::vector<QPoint> e;
    for (const auto& r : rahmen)
        e.push_back(r ? r->topLeft() : QPoint(-1, -1));
    return e;
}

const QRect bereich(50, 25, 1200, 800);
// A title bar of 22.5 points: each pass shifts by 24.
const double titelleiste = 22.5;
const int versatz = 24;

} // namespace

// 1200 x 800 holds 3 x 2 windows of 400 x 300; the seventh starts the second pass, shifted.
TEST(KachelungTest, RasterFuelltZeilenUndVersetztDenNaechstenDurchgang)
{
    Rahmen rahmen = fenster(std::vector<QSize>(7, QSize(400, 300)));
    rahmen[4] = QRect(0, 0, 640, 480); // takes the first one's size
    const Rahmen neu = Kachelung::raster(bereich, rahmen, titelleiste);
    const std::vector<QPoint> erwartet = {{50, 25},  {450, 25},  {850, 25},     {50, 325},
                                          {450, 325}, {850, 325}, {50 + versatz, 25 + versatz}};
    EXPECT_EQ(ecken(neu), erwartet);
    for (const auto& r : neu)
        EXPECT_EQ(r->size(), QSize(400, 300));
}

// Rows 340 points apart whatever the heights; columns by the first window's width, each window
// stepping by its own width and keeping its size.
TEST(KachelungTest, DeputatRasterHatFestenZeilenabstand)
{
    const std::vector<QSize> groessen = {{500, 400}, {500, 200}, {500, 700}, {600, 300}, {500, 100}};
    const Rahmen neu = Kachelung::deputatRaster(bereich, fenster(groessen), titelleiste);
    const std::vector<QPoint> erwartet = {{50, 25}, {550, 25}, {50, 365}, {650, 365}, {50 + versatz, 25 + versatz}};
    EXPECT_EQ(ecken(neu), erwartet);
    for (std::size_t i = 0; i < groessen.size(); ++i)
        EXPECT_EQ(neu[i]->size(), groessen[i]);
}

// No wrap, whatever the count; a window that could not be opened gets no frame, and the next
// one still steps on.
TEST(KachelungTest, KaskadeOhneUmbruchUndLueckeZaehltMit)
{
    Rahmen rahmen = fenster(std::vector<QSize>(40, QSize(900, 700)));
    rahmen[0] = QRect(0, 0, 300, 200);
    rahmen[1].reset();
    const Rahmen neu = Kachelung::kaskade(bereich, rahmen, titelleiste);
    EXPECT_EQ(neu[0], QRect(50, 25, 300, 200));
    EXPECT_FALSE(neu[1]);
    EXPECT_EQ(neu[2], QRect(50 + 2 * versatz, 25 + 2 * versatz, 900, 700));
    EXPECT_EQ(neu[39], QRect(50 + 39 * versatz, 25 + 39 * versatz, 900, 700));
}

// A window larger than the area, a load grid on a low screen, a window of no size: always one
// row and one column at least, so every further window starts the next pass.
TEST(KachelungTest, ImmerMindestensEineZeileUndSpalte)
{
    struct Fall {
        const char* name;
        Rahmen (*lege)(const QRect&, const Rahmen&, double);
        QRect bereich;
        QSize groesse;
        std::vector<QPoint> erwartet;
    };
    const std::vector<Fall> faelle = {
        {"breiter als der Bildschirm", Kachelung::raster, bereich, {2000, 300}, {{50, 25}, {50, 325}, {74, 49}}},
        {"höher als der Bildschirm", Kachelung::raster, bereich, {400, 900}, {{50, 25}, {450, 25}, {850, 25}}},
        {"Deputate auf 300 Punkten Höhe", Kachelung::deputatRaster, QRect(0, 0, 800, 300), {400, 250},
         {{0, 0}, {400, 0}, {versatz, versatz}}},
        {"Fenster ohne Breite", Kachelung::raster, bereich, {0, 0}, {{50, 25}, {74, 49}, {98, 73}}},
        {"kein Bildschirmbereich", Kachelung::deputatRaster, QRect(), {400, 300}, {{0, 0}, {versatz, versatz}, {2 * versatz, 2 * versatz}}},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(ecken(f.lege(f.bereich, fenster(std::vector<QSize>(3, f.groesse)), titelleiste)), f.erwartet)
            << f.name;
}

TEST(KachelungTest, OhneOffenesFensterKeinRahmen)
{
    const Rahmen leer(3);
    for (const Rahmen& neu : {Kachelung::raster(bereich, leer, titelleiste),
                              Kachelung::deputatRaster(bereich, leer, titelleiste),
                              Kachelung::kaskade(bereich, leer, titelleiste)})
        EXPECT_EQ(ecken(neu), std::vector<QPoint>(3, QPoint(-1, -1)));
}
