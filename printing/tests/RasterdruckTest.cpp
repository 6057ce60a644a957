#include "Druckschule.h"
#include "FestesTextmass.h"
#include "Kombiuebersichtsdruck.h"
#include "Pdftext.h"
#include "Rasterdruck.h"
#include "Uebersichtsdruck.h"
#include "Wochenplandruck.h"
#include "Zeilenzug.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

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
    const std::vector<S> erwartet = {{0, 10, 1, 3, 1, 10}, {0, 10, 4, 5, 1, 10}, {10, 20, 1, 3, 1, 10},
                                     {10, 20, 4, 5, 1, 10}, {20, 25, 1, 3, 1, 10}, {20, 25, 4, 5, 1, 10}};
    EXPECT_EQ(d->seitenplan(), erwartet);

    // Too narrow for labels and a column, too short for a row even at the smallest scale: still one
    // of each a page.
    d = spalten(3, {1, 2, 1, 10});
    EXPECT_EQ(d->plane(QRectF(0, 0, 20, 20)), 3 * 2 * 10);
    EXPECT_EQ(d->seitenplan()[1], (S{0, 1, 1, 1, 2, 2}));
    // No element: one page with the head only.
    d = spalten(0, {1, 5, 1, 10});
    EXPECT_EQ(d->plane(QRectF(0, 0, 450, 450)), 1);
    EXPECT_TRUE(d->seitenplan().empty());
}

// A day taller than the page goes on on the next one, and the days after it follow on: every row
// of every day once, in order, and no page drawn past its foot. A day that fits a page is whole.
TEST(Rasterseiten, TagHoeherAlsDieSeiteGehtWeiter)
{
    struct Fall {
        double seite, stunde;
        int stunden;
        bool ganzeTage;
    };
    for (const Fall& f : {Fall{450, 48, 10, false}, Fall{450, 36, 16, false}, Fall{300, 12, 16, false},
                          Fall{450, 24, 12, true}, Fall{800, 36, 16, true}}) {
        Rasterdruck::Aufbau a;
        a.bereich = {1, 5, 1, f.stunden};
        a.stundenBreite = 40;
        a.stundenHoehe = f.stunde;
        a.spalten.resize(3);
        Rasterdruck d(festeGrundlage(), Druckkopf{}, std::move(a));
        d.plane(QRectF(0, 0, 450, f.seite));
        int tag = 1, stunde = 1;
        for (const Rasterdruck::Seite& s : d.seitenplan()) {
            ASSERT_EQ(std::make_pair(s.vonTag, s.vonStunde), std::make_pair(tag, stunde)) << f.seite << " " << f.stunde;
            if (f.ganzeTage) {
                EXPECT_TRUE(s.vonStunde == 1 && s.bisStunde == f.stunden) << s.vonTag << "-" << s.bisTag;
            }
            // Head and column heads five lines, each day's part its rows and a gap of 2.
            const int zeilen = s.vonTag == s.bisTag ? s.bisStunde - s.vonStunde + 1
                                                    : (f.stunden - s.vonStunde + 1) + (s.bisTag - s.vonTag - 1) * f.stunden + s.bisStunde;
            EXPECT_LE(5 * 12 + zeilen * f.stunde + (s.bisTag - s.vonTag) * 2, f.seite);
            tag = s.bisStunde == f.stunden ? s.bisTag + 1 : s.bisTag;
            stunde = s.bisStunde == f.stunden ? 1 : s.bisStunde + 1;
        }
        EXPECT_EQ(std::make_pair(tag, stunde), std::make_pair(6, 1)) << f.seite << " " << f.stunde;
    }
}

TEST(Rasterseiten, Zellgroessen)
{
    const Druckgrundlage g = festeGrundlage();
    using O = Uebersichtsoptionen;
    struct Fall {
        int art;
        std::vector<bool O::*> felder;
        bool untereinander;
        double breite, hoehe;
    };
    // Every width is 12 + 5; a class overview's own width too.
    for (const Fall& f : {Fall{2, {}, false, 21, 12},
                          Fall{2, {&O::mitLe, &O::mitRa}, false, 17 + 17 + 5 + 4, 12},
                          Fall{2, {&O::mitLe, &O::mitFa, &O::mitRa}, true, 21, 36},
                          Fall{1, {}, true, 21, 12}}) {
        Uebersichtsoptionen o;
        for (bool O::*feld : f.felder)
            o.*feld = true;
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

// On A5 in a 16-point font, seven days of sixteen periods: the week plans and the overviews, stacked
// and side by side, show every period row of every element, each word on the page less its margins.
TEST_F(Druckschule, JedeStundeAufKleinerSeiteInGrosserSchrift)
{
    QFont schrift = Druckgrundlage::druckSchrift(*schule);
    schrift.setPointSizeF(16);
    schule->setDruckSchrift(schrift.toString());
    Raum* r102 = raum("R102", 2);
    const Planbereich woche{1, 7, 1, 16};
    const double rand = Druckausgabe::mindestRand;
    const QPageLayout a5(QPageSize(QPageSize::A5), QPageLayout::Portrait, QMarginsF(rand, rand, rand, rand),
                         QPageLayout::Point);
    const QRectF bereich = a5.fullRect(QPageLayout::Point).marginsRemoved(a5.margins(QPageLayout::Point)).adjusted(-1, -1, 1, 1);

    Wochenplanoptionen gestapelt;
    gestapelt.mitPartner = gestapelt.mitFa = gestapelt.mitZweitem = gestapelt.allePlaene = true;
    Wochenplanoptionen nebeneinander = gestapelt;
    nebeneinander.mitKo = nebeneinander.nebeneinander = true;
    Uebersichtsoptionen ueber;
    ueber.mitLe = ueber.mitKl = ueber.mitFa = ueber.mitRa = ueber.mitKo = true;
    Uebersichtsoptionen ueberGestapelt = ueber;
    ueberGestapelt.untereinander = true;
    Kombiuebersichtsoptionen kombi;
    Kombiuebersichtsoptionen kombiGestapelt;
    kombiGestapelt.untereinander = true;
    struct Fall {
        const char* name;
        std::unique_ptr<Druck> druck;
        int mindestens; // rows of each period: a plan's or a day's
    };
    Fall faelle[] = {
        {"Lehrerplaene", Wochenplandruck::erstelle(1, {ma, de}, woche, gestapelt, grundlage()), 2},
        {"Klassenplaene nebeneinander", Wochenplandruck::erstelle(2, {k5a}, woche, nebeneinander, grundlage()), 1},
        {"Raumuebersicht", Uebersichtsdruck::erstelle(5, {r101, r102}, woche, ueber, grundlage()), 7},
        {"Raumuebersicht untereinander", Uebersichtsdruck::erstelle(5, {r101, r102}, woche, ueberGestapelt, grundlage()), 7},
        {"Kombiuebersicht", Kombiuebersichtsdruck::erstelle({r101, ma, k5a}, woche, kombi, grundlage()), 7},
        {"Kombiuebersicht untereinander", Kombiuebersichtsdruck::erstelle({r101, ma, k5a}, woche, kombiGestapelt, grundlage()), 7},
    };
    for (Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const QString pfad = ordner.filePath(QStringLiteral("druck.pdf"));
        ASSERT_TRUE(Druckausgabe::schreibePdf(*f.druck, pfad, a5));
        std::map<QString, int> stunden;
        for (const pdftext::Wort& w : pdftext::woerter(pfad)) {
            EXPECT_TRUE(bereich.contains(QRectF(QPointF(w.x, w.y), QPointF(w.xMax, w.yMax))))
                << "page " << w.seite << ": " << w.text.toStdString() << " at " << w.x << "," << w.y;
            ++stunden[w.text];
        }
        // An overview labels each row of each column group, a plan each row of each of its parts.
        const int erste = stunden[QStringLiteral("1.")];
        EXPECT_GE(erste, f.mindestens);
        for (int n = 2; n <= 16; ++n)
            EXPECT_EQ(stunden[QStringLiteral("%1.").arg(n)], erste) << n << ". Stunde";
    }
}

// Each column's head is its element's whole abbreviation, even where its cells need less room.
TEST_F(Druckschule, SpaltenkoepfeGanz)
{
    std::vector<Planelement*> lehrer;
    QStringList kuerzel;
    for (int i = 10; i <= 17; ++i) {
        kuerzel << QStringLiteral("Sch%1").arg(i);
        lehrer.push_back(this->lehrer(qPrintable(kuerzel.back()), i));
    }
    Uebersichtsoptionen o;
    o.mitFa = true; // the subject alone
    auto d = Uebersichtsdruck::erstelle(1, lehrer, {1, 5, 1, 8}, o, grundlage());
    std::map<QString, int> woerter;
    for (const pdftext::Wort& w : pdftext::woerter(pdf(*d, "koepfe.pdf")))
        ++woerter[w.text];
    for (const QString& k : kuerzel)
        EXPECT_EQ(woerter[k], d->seiten()) << k.toStdString();
}

TEST(Zeilenzug, NurSaubereZeilenDerEigenenListe)
{
    EXPECT_EQ(zeilenzug::zeilen(zeilenzug::daten({3, 1}), 5), (std::vector<int>{1, 3}));
    for (const char* schlecht : {"", "1,1", "5", "-1", "x", "1,,2", "2;3"})
        EXPECT_FALSE(zeilenzug::zeilen(QByteArray(schlecht), 5).has_value()) << schlecht;
}
