#include "Druckausgabe.h"
#include "Druckkopf.h"
#include "Druckgrundlage.h"
#include "Seitenmass.h"

#include <gtest/gtest.h>

TEST(Seitenmass, RaenderInPunktenUndZeilenProSeite)
{
    Seitenmass m;
    m.druckbereich = QRectF(10, 20, 500, 700);
    m.linkerRand = 2;
    m.obererRand = 1.5;
    m.zeilenHoehe = 12;
    EXPECT_DOUBLE_EQ(m.x0(), 10 + 57.14);
    EXPECT_DOUBLE_EQ(m.y0(), 20 + 42.855);
    EXPECT_DOUBLE_EQ(m.zeile(2), 20 + 42.855 + 24);

    struct Fall {
        double hoehe, oben, zeile;
        int zeilen;
    };
    // Cut towards zero; never below one line, whatever the page, margin or font.
    for (const Fall& f : {Fall{130.8, 0, 12, 10}, Fall{720, 0, 12, 60}, Fall{720, 30, 12, 1}, Fall{50, 0, 0, 1},
                          Fall{50, 0, -3, 1}, Fall{5, 0, 12, 1}}) {
        m.druckbereich = QRectF(0, 0, 400, f.hoehe);
        m.linkerRand = 0;
        m.obererRand = f.oben;
        m.zeilenHoehe = f.zeile;
        EXPECT_EQ(m.zeilenProSeite(), f.zeilen) << f.hoehe << " " << f.oben << " " << f.zeile;
    }
    EXPECT_EQ(Seitenmass::passen(-10, 5), 1);
    EXPECT_EQ(Seitenmass::passen(99, 10), 9);
}

TEST(Druckkopf, VierFormenDerDatumszeile)
{
    const QDateTime jetzt(QDate(2026, 12, 17), QTime(13, 5));
    using V = Druckkopf::Variante;
    struct Fall {
        V variante;
        bool datum, seite;
        const char* text;
    };
    for (const Fall& f : {Fall{V::nachOptionen, true, true, "17.12.26 13:05   Seite 3"},
                          Fall{V::nachOptionen, true, false, "17.12.26 13:05"},
                          Fall{V::nachOptionen, false, true, "Seite 3"}, Fall{V::nachOptionen, false, false, " "},
                          Fall{V::immerSeite, false, false, "Seite 3"},
                          Fall{V::immerSeite, true, false, "17.12.26 13:05   Seite 3"},
                          Fall{V::immerDatumUndSeite, false, false, "17.12.26 13:05   Seite 3"}})
        EXPECT_EQ((Druckkopf{f.variante, f.datum, f.seite}.datumsZeile(3, jetzt)), QString::fromUtf8(f.text));
}

TEST(Druckkopf, NameMitPlanversionNurBeiMehrerenVersionen)
{
    Druckgrundlage g;
    g.dokumentName = QStringLiteral("Plan");
    g.schulName = QStringLiteral("Gymnasium");
    g.maximaleWochen = 1;
    EXPECT_EQ(g.kopfName(), QStringLiteral("Plan   Gymnasium"));
    g.maximaleWochen = 4;
    g.aktuelleWoche = 2;
    EXPECT_EQ(g.kopfName(), QStringLiteral("Plan {2}   Gymnasium"));
}

TEST(Druckausgabe, NieNaeherAlsEinenHalbenZentimeterAmPapierrand)
{
    const QPageSize a4(QPageSize::A4);
    const double w = a4.sizePoints().width(), h = a4.sizePoints().height();
    const double r = Druckausgabe::mindestRand;
    struct Fall {
        double rand;
        QRectF bereich; // from the top left of the paint rectangle
    };
    for (const Fall& f : {Fall{0, QRectF(r, r, w - 2 * r, h - 2 * r)}, Fall{5, QRectF(r - 5, r - 5, w - 2 * r, h - 2 * r)},
                          Fall{30, QRectF(0, 0, w - 60, h - 60)}}) {
        const QPageLayout seite(a4, QPageLayout::Portrait, QMarginsF(f.rand, f.rand, f.rand, f.rand), QPageLayout::Point,
                                QMarginsF());
        const QRectF b = Druckausgabe::druckbereich(seite);
        EXPECT_NEAR(b.x(), f.bereich.x(), 0.01) << f.rand;
        EXPECT_NEAR(b.y(), f.bereich.y(), 0.01) << f.rand;
        EXPECT_NEAR(b.width(), f.bereich.width(), 0.01) << f.rand;
        EXPECT_NEAR(b.height(), f.bereich.height(), 0.01) << f.rand;
    }
}
