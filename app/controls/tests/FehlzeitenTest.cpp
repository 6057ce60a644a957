/*
 * Checks how mouse positions on a strip of sixteen period boxes become a bit mask of periods. The
 * first tests feed plain numbers to Fehlzeiten; the last one sends real mouse events to a
 * TavoImageView, which writes the new mask to the settings. The observer registered there hands
 * the matching picture back to the strip, so the settings are the link between input and display.
 */
#include "Fehlzeiten.h"
#include "QtUmgebung.h"
#include "TavoImageView.h"

#include <QTest>

namespace {

int maske(std::initializer_list<int> stunden)
{
    int m = 0;
    for (int s : stunden)
        m = Fehlzeiten::mitStunde(m, s, true);
    return m;
}

// The period is (x - 3) / 24 + 1, held within 1 to 16: 26.9 still gives 1, 27 gives 2 and 363
// gives 16. Period 1 is the highest of the sixteen bits and period 16 the lowest. A stored -1
// reads as all sixteen set.
TEST(Fehlzeiten, PeriodsLieTwentyFourPointsApartAfterAMargin)
{
    const std::pair<double, int> faelle[] = {{-50, 1}, {0, 1}, {2.9, 1}, {26.9, 1}, {27, 2}, {363, 16}, {1000, 16}};
    for (const auto& [x, stunde] : faelle)
        EXPECT_EQ(Fehlzeiten::stundeBei(x), stunde) << x;
    EXPECT_EQ(maske({1}), 32768);
    EXPECT_EQ(maske({16}), 1);
    EXPECT_EQ(Fehlzeiten::lies(-1), 0xFFFF);
}

TEST(Fehlzeiten, AClickOrDragFlipsTheRangeToTheOppositeOfItsStart)
{
    // A point ten into the box of a period: period 5 gives 3 + 96 + 10 = 109.
    auto x = [](int stunde) { return 3.0 + 24 * (stunde - 1) + 10; };
    struct Fall {
        int vorher;
        double von, bis;
        int nachher;
    };
    const Fall faelle[] = {
        {maske({4, 9}), x(4), x(4), maske({9})},                      // a set period clears itself
        {maske({9}), x(4), x(4), maske({4, 9})},                      // a clear one sets itself
        {maske({3, 5, 9}), x(5), x(2), maske({9})},                   // back from 5 to 2: all like !5
        {maske({3, 9}), x(5), x(2), maske({2, 3, 4, 5, 9})},
        {maske({}), x(14), 5000, maske({14, 15, 16})},                // beyond the right edge: 16
        {maske({1, 2, 3}), x(3), 0, maske({})},                       // before the first box: 1
        {-1, x(16), x(16), 0xFFFE},
    };
    // The state of the pressed period before the drag decides for the whole range, and periods
    // outside it keep theirs. In the third case 5 was set, so 2 to 5 are cleared and 9 stays.
    for (const Fall& f : faelle) {
        Fehlzeiten drag;
        drag.druck(f.von, f.vorher);
        EXPECT_EQ(drag.loslassen(f.bis), f.nachher) << f.von << " " << f.bis;
    }
}

class TavoImageViewTest : public MitEinstellungen {};

TEST_F(TavoImageViewTest, ADragWritesTheMaskThatTheOwnerFollows)
{
    Einstellungen::instanz().setze(praef::fehlZeiten, 0xFFFF);
    TavoImageView strip;
    strip.setImage(TavoImageView::bildFuerMaske(0xFFFF));
    strip.show();
    int eintragen = 0;
    Einstellungen::instanz().beobachte(&strip, praef::fehlZeiten, [&] {
        ++eintragen;
        strip.setImage(TavoImageView::bildFuerMaske(Einstellungen::instanz().lies(praef::fehlZeiten)));
    });

    // Without a press in the strip nothing happens.
    QTest::mouseRelease(&strip, Qt::LeftButton, {}, QPoint(20, 5));
    EXPECT_EQ(eintragen, 0);

    QTest::mousePress(&strip, Qt::LeftButton, {}, QPoint(3 + 24 * 14 + 5, 5)); // period 15
    EXPECT_TRUE(strip.ziehtGerade());
    QTest::mouseRelease(&strip, Qt::LeftButton, {}, QPoint(strip.width() - 1, 5));
    EXPECT_FALSE(strip.ziehtGerade());
    EXPECT_EQ(eintragen, 1);
    // Period 15 was set, so the drag clears 15 and 16, the two lowest bits: 0xFFFF - 3 = 0xFFFC.
    EXPECT_EQ(Einstellungen::instanz().lies(praef::fehlZeiten), 0xFFFC);
    // The picture: period 15's box grey, period 14's red.
    EXPECT_EQ(strip.image().pixelColor(2 + 24 * 14 + 10, 6).rgb(), QColor(Qt::gray).rgb());
    EXPECT_EQ(strip.image().pixelColor(2 + 24 * 13 + 10, 6).rgb(), QColor(Qt::red).rgb());
}

} // namespace
