#include "FestesTextmass.h"
#include "Kombiuebersichtsdruck.h"
#include "Pdftext.h"
#include "Rasterdruck.h"
#include "Uebersichtsdruck.h"
#include "Zeilenzug.h"

#include <gtest/gtest.h>

namespace {

std::unique_ptr<Rasterdruck> spalten(int anzahl, const Planbereich& b)
{
    Rasterdruck::Aufbau a;
    a.bereich = b;
    a.stundenBreite = 40;
    a.stundenHoehe = 12;
    a.spalten.resize(static_cast<std::size_t>(anzahl));
    return std::make_unique<Rasterdruck>(festeGrundlage(), Druckkopf{}, std::move(a));
}

} // namespace

TEST(Rasterseiten, SpaltengruppenMalTagesgruppen)
{
    using S = Rasterdruck::Seite;
    // 450 points: (450 - 29 - 17) / 40 = 10 columns; (450 - 6 lines) / (10 × 12 + 2) = 3 day blocks.
    auto d = spalten(25, {1, 5, 1, 10});
    EXPECT_EQ(d->plane(QRectF(0, 0, 450, 450)), 6);
    const std::vector<S> erwartet = {{0, 10, 1, 3}, {0, 10, 4, 5}, {10, 20, 1, 3},
                                     {10, 20, 4, 5}, {20, 25, 1, 3}, {20, 25, 4, 5}};
    EXPECT_EQ(d->seitenplan(), erwartet);
    EXPECT_DOUBLE_EQ(d->tagHoehe(), 122);

    // Too narrow for a column and too short for a day: still one of each a page.
    d = spalten(3, {1, 2, 1, 10});
    EXPECT_EQ(d->plane(QRectF(0, 0, 20, 20)), 6);
    EXPECT_EQ(d->seitenplan()[1], (S{0, 1, 2, 2}));
    // No element: one page with the head only.
    d = spalten(0, {1, 5, 1, 10});
    EXPECT_EQ(d->plane(QRectF(0, 0, 450, 450)), 1);
    EXPECT_TRUE(d->seitenplan().empty());
    // Periods 3 to 6: four rows a day.
    d = spalten(1, {1, 5, 3, 6});
    EXPECT_DOUBLE_EQ(d->tagHoehe(), 4 * 12 + 2);
}

TEST(Rasterseiten, Zellgroessen)
{
    const Druckgrundlage g = festeGrundlage();
    struct Fall {
        int art;
        std::array<bool, 4> felder;
        bool untereinander;
        double breite, hoehe;
    };
    // Every width is 12 + 5; a class overview's own width too.
    for (const Fall& f : {Fall{2, {false, false, false, false}, false, 21, 12},
                          Fall{2, {true, false, true, false}, false, 17 + 17 + 5 + 4, 12},
                          Fall{2, {true, true, true, false}, true, 21, 36},
                          Fall{1, {false, false, false, false}, true, 21, 12}}) {
        Uebersichtsoptionen o;
        o.felder = f.felder;
        o.untereinander = f.untereinander;
        const auto [b, h] = Uebersichtsdruck::zellgroesse(f.art, o, g);
        EXPECT_DOUBLE_EQ(b, f.breite);
        EXPECT_DOUBLE_EQ(h, f.hoehe);
    }
    Kombiuebersichtsoptionen k;
    auto d = Kombiuebersichtsdruck::erstelle({}, {1, 5, 1, 8}, k, g);
    EXPECT_DOUBLE_EQ(d->aufbau().stundenBreite, 17 * 3 + 19);
    k.untereinander = true;
    d = Kombiuebersichtsdruck::erstelle({}, {1, 5, 1, 8}, k, g);
    EXPECT_DOUBLE_EQ(d->aufbau().stundenBreite, 17 + 4);
    EXPECT_DOUBLE_EQ(d->aufbau().stundenHoehe, 36);
    // Side by side, a class's column holds the teacher's slot: a long teacher abbreviation widens
    // every column, so that the room beside it is not cut.
    Druckgrundlage langerLehrer = g;
    langerLehrer.kuerzelBreite[Druckgrundlage::lehrer] = 40;
    k.untereinander = false;
    d = Kombiuebersichtsdruck::erstelle({}, {1, 5, 1, 8}, k, langerLehrer);
    EXPECT_DOUBLE_EQ(d->aufbau().stundenBreite, 45 + 17 + 17 + 19);
}

TEST(Zeilenzug, NurSaubereZeilenDerEigenenListe)
{
    EXPECT_EQ(zeilenzug::zeilen(zeilenzug::daten({3, 1}), 5), (std::vector<int>{1, 3}));
    for (const char* schlecht : {"", "1,1", "5", "-1", "x", "1,,2", "2;3"})
        EXPECT_FALSE(zeilenzug::zeilen(QByteArray(schlecht), 5).has_value()) << schlecht;
}
