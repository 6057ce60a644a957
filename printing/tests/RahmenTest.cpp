/*
 * Checks what all prints share: the factor they shrink by, margins and lines per page, the head's
 * texts, the printable rectangle, and that a text fits the width measured for it. Two small prints
 * stand in for the real ones. One only states the width it needs and records what it was asked, so
 * that planning can be tested without drawing; the other draws texts into boxes of given widths,
 * which are written to a PDF and read back. The remaining tests set the fields of the value types
 * directly and compare the results.
 */
#include "Druck.h"
#include "Druckausgabe.h"
#include "Druckkopf.h"
#include "Druckgrundlage.h"
#include "Druckmaler.h"
#include "Pdftext.h"
#include "Seitenmass.h"
#include "Textmass.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace {

// A print of a fixed width whose smallest text is a share of the print font.
class Breitendruck : public Druck {
public:
    // noetig is the layout width in points the print claims to need, kleinste its smallest text as
    // a share of the font size: 0.75 at 9 points means text of 6.75 points.
    Breitendruck(Druckgrundlage g, double noetig, double kleinste)
        : Druck(std::move(g), Druckkopf{}), noetig_(noetig), kleinste_(kleinste)
    {
    }
    // The widths offered, in the order of the questions; public so that the test can compare them
    // after plane().
    std::vector<double> gefragt;

protected:
    // Gives the same answer whatever is offered, so a second question shows up in gefragt without
    // changing the result.
    double breiteFuer(double verfuegbar) override
    {
        gefragt.push_back(verfuegbar);
        return noetig_;
    }
    double kleinsteSchrift() const override { return kleinste_; }
    int planeSeiten(const Seitenmass&) override { return 1; }
    void zeichneSeite(Druckmaler&, int) const override {}

private:
    double noetig_;
    double kleinste_;
};

// Each text on a line of its own, in a box as wide as the given width.
class Kastendruck : public Druck {
public:
    // The two lists run side by side: breiten needs at least one entry for each text, because
    // zeichneSeite indexes it unchecked.
    Kastendruck(Druckgrundlage g, QStringList texte, std::vector<double> breiten)
        : Druck(std::move(g), Druckkopf{}), texte_(std::move(texte)), breiten_(std::move(breiten))
    {
    }

protected:
    int planeSeiten(const Seitenmass&) override { return 1; }
    // Text i stands on line i, and the reading test finds its box again from that line number. All
    // texts go on the single page planned, so they must fit its height.
    void zeichneSeite(Druckmaler& maler, int) const override
    {
        const Seitenmass& m = maler.mass();
        for (qsizetype i = 0; i < texte_.size(); ++i)
            maler.text(QRectF(m.x0(), m.zeile(static_cast<int>(i)), breiten_[static_cast<std::size_t>(i)], m.zeilenHoehe),
                       texte_[i], Druckmaler::Ausrichtung::links);
    }

private:
    QStringList texte_;
    std::vector<double> breiten_;
};

} // namespace

TEST(Druckmaler, WasDasMassGanzNenntStehtGanzAufDemPapierGekuerztEinLeerzeichenVomRand)
{
    // Digits, umlauts, narrow next to wide letters, and pairs such as AV and To that fonts often
    // kern: a width summed up letter by letter could differ from the drawn one here.
    const QStringList texte{QStringLiteral("Fr., 02. Mai 9 Sch3 Mül4 It 7b 7c 12"), QStringLiteral("Nachname0, Vorname0"),
                            QStringLiteral("WWWWWWWWiiiiiiii AVAVAV To.Ty"), QStringLiteral("L10WWWWWWWWK2WWWWWWW")};
    QTemporaryDir ordner;
    for (const char* familie : {"DejaVu Sans", "Liberation Serif", "Nimbus Sans"})
        for (double punkte : {6.0, 8.5, 9.0, 11.0, 16.0}) {
            Druckgrundlage g;
            g.schrift = QFont(QString::fromLatin1(familie));
            g.schrift.setPointSizeF(punkte);
            // Lines twice the font size keep neighbouring texts well apart, so that a word's
            // height on the page tells its line.
            g.zeilenHoehe = 2 * punkte;
            const Schriftmass mass(g.schrift);
            // Each text in a box of its measured width, then cut into a box of 60 % of it.
            QStringList alle = texte + texte;
            // In the order of alle: entries 0 to 3 are full widths, 4 to 7 the cut ones. Measure
            // and print both use g.schrift, otherwise the widths would say nothing about the
            // paper.
            std::vector<double> breiten;
            for (const QString& t : texte)
                breiten.push_back(mass.breite(t));
            for (const QString& t : texte)
                breiten.push_back(0.6 * mass.breite(t));
            Kastendruck d(g, alle, breiten);
            const QString pfad = ordner.filePath(QStringLiteral("mass.pdf"));
            const QPageLayout papier = Druckausgabe::standardSeite();
            ASSERT_TRUE(Druckausgabe::schreibePdf(d, pfad, papier));
            SCOPED_TRACE(testing::Message() << familie << " " << punkte << " pt");
            // value(0) gives an empty text if no page was read, so the checks fail instead of
            // reading past the list.
            const QString seite = pdftext::seiten(pfad).value(0);
            for (const QString& t : texte)
                EXPECT_TRUE(seite.contains(t)) << t.toStdString();
            // A cut text ends a blank short of its box, so that the next text stays a blank away.
            const std::vector<pdftext::Wort> w = pdftext::woerter(pfad);
            // Words are counted from the paper's corner, the print's own places from the paint
            // rectangle, so its origin has to be added. Adding both unscaled is right only while
            // the print is at factor 1.
            const QPointF ursprung = papier.paintRect(QPageLayout::Point).topLeft();
            const double x0 = ursprung.x() + d.mass().x0(), y0 = ursprung.y() + d.mass().zeile(0);
            const double leer = mass.breite(QStringLiteral(" "));
            for (const pdftext::Wort& x : w)
                if (x.text.endsWith(QChar(0x2026))) {
                    // Cut to the line number, which is also the index in breiten: at 9 points a
                    // line is 18 high, so a word 95 below the first line gives 5, the cut copy of
                    // the second text.
                    const auto zeile = static_cast<std::size_t>((x.y - y0) / g.zeilenHoehe);
                    // Keeps a word found below the last text from indexing past the widths.
                    ASSERT_LT(zeile, breiten.size());
                    const double rechts = x0 + breiten[zeile];
                    EXPECT_LE(x.xMax, rechts - leer + 0.1) << x.text.toStdString();
                }
            // Exactly one ellipsis for each cut text. This also shows that no text in a full box
            // was shortened and that the loop above had something to check.
            EXPECT_EQ(std::count_if(w.begin(), w.end(), [](const pdftext::Wort& x) { return x.text.endsWith(QChar(0x2026)); }),
                      texte.size());
        }
}

// The factor is what the width asks for, but not less than the floor and never above 1. With about
// 457 points available, a need of 600 gives 0.76, above the floor of 6/9. At a smallest share of
// 0.75 the floor is 6/6.75, about 0.89, and wins. Text already at 6 points is not shrunk at all.
TEST(Druck, SchrumpftBisZurUntergrenzeUndHaeltDieRaenderAufDemPapier)
{
    const QRectF bereich(10, 20, 500, 700);
    const double links = 1.5 * Seitenmass::punkteProZentimeter, oben = 2 * Seitenmass::punkteProZentimeter;
    const double verfuegbar = 500 - links;
    struct Fall {
        double punkte, noetig, kleinste, faktor;
    };
    // Fitting the width, else the floor: the smallest text drawn stays 6 points on paper.
    for (const Fall& f : {Fall{9, 400, 1, 1}, Fall{9, 600, 1, verfuegbar / 600}, Fall{9, 2000, 1, 6.0 / 9},
                          Fall{6, 2000, 1, 1}, Fall{16, 2000, 1, 6.0 / 16}, Fall{9, 600, 0.75, 6 / 6.75},
                          Fall{12, 600, 0.5, 1}}) {
        Druckgrundlage g;
        g.schrift.setPointSizeF(f.punkte);
        g.linkerRand = 1.5;
        g.obererRand = 2;
        Breitendruck d(g, f.noetig, f.kleinste);
        d.plane(bereich);
        const Seitenmass& m = d.mass();
        SCOPED_TRACE(testing::Message() << f.punkte << " pt, " << f.noetig << " wide");
        EXPECT_NEAR(d.faktor(), f.faktor, 1e-9);
        EXPECT_NEAR(m.faktor, f.faktor, 1e-9);
        // The margins keep their length on paper, the printable rectangle its place.
        EXPECT_NEAR((m.x0() - m.druckbereich.x()) * d.faktor(), links, 1e-9);
        // Layout lengths are in units before shrinking, so they are multiplied by the factor to
        // get paper lengths. A right edge at 510 on paper lies at 765 in the layout when the
        // factor is 2/3.
        EXPECT_NEAR((m.y0() - m.druckbereich.y()) * d.faktor(), oben, 1e-9);
        EXPECT_NEAR(m.druckbereich.right() * d.faktor(), bereich.right(), 1e-9);
        EXPECT_NEAR(m.druckbereich.bottom() * d.faktor(), bereich.bottom(), 1e-9);
        // The plan gets the page's width at the factor: the whole layout where it fits, less at the
        // floor, where the print is asked again for that width.
        EXPECT_NEAR(m.nutzbareBreite(), verfuegbar / f.faktor, 1e-9);
        // The first question always offers the width at full size. A second follows only where the
        // floor leaves the layout too wide: 600 at 0.89 still takes 533 of 457 points, so the
        // print is asked again with about 514. The small tolerance keeps an exact fit from
        // counting as too wide through rounding.
        std::vector<double> gefragt{verfuegbar};
        if (f.noetig * f.faktor > verfuegbar + 1e-9)
            gefragt.push_back(verfuegbar / f.faktor);
        // Must stop the test on a mismatch, since the loop indexes both lists by the expected
        // size.
        ASSERT_EQ(d.gefragt.size(), gefragt.size());
        for (std::size_t i = 0; i < gefragt.size(); ++i)
            EXPECT_NEAR(d.gefragt[i], gefragt[i], 1e-9);
    }
}

TEST(Seitenmass, RaenderInPunktenUndZeilenProSeite)
{
    Seitenmass m;
    m.druckbereich = QRectF(10, 20, 500, 700);
    m.linkerRand = 2;
    m.obererRand = 1.5;
    m.zeilenHoehe = 12;
    // Margins are given in centimetres and count 28.57 points each, added to the corner of the
    // printable rectangle.
    EXPECT_DOUBLE_EQ(m.x0(), 10 + 57.14);
    EXPECT_DOUBLE_EQ(m.y0(), 20 + 42.855);
    EXPECT_DOUBLE_EQ(m.zeile(2), 20 + 42.855 + 24);

    // 130.8 points hold 10.9 lines of 12 and give 10. A top margin of 30 cm is longer than the 720
    // points of the page, and a line height of 0 or -3 allows no useful division; all of these
    // give 1.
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
    // The flags datum and seite both count under nachOptionen. immerSeite forces the page number
    // but still follows datum, and immerDatumUndSeite ignores both. With nothing to show, the line
    // is a single blank and not an empty text.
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
    // With a single week the name carries no number; with 4 of them aktuelleWoche follows in
    // braces.
    g.maximaleWochen = 1;
    EXPECT_EQ(g.kopfName(), QStringLiteral("Plan   Gymnasium"));
    g.maximaleWochen = 4;
    g.aktuelleWoche = 2;
    EXPECT_EQ(g.kopfName(), QStringLiteral("Plan {2}   Gymnasium"));
}

// A page margin below mindestRand is topped up, a larger one is left alone. The result is relative
// to the paint rectangle, which already starts at the page margin: with a margin of 5 only r - 5
// is still missing, with 30 nothing is, and the area is the whole paint rectangle.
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
        // The page's own minimum margins are zero, so that margins of 0 and 5 reach druckbereich()
        // as they are.
        const QPageLayout seite(a4, QPageLayout::Portrait, QMarginsF(f.rand, f.rand, f.rand, f.rand), QPageLayout::Point,
                                QMarginsF());
        const QRectF b = Druckausgabe::druckbereich(seite);
        EXPECT_NEAR(b.x(), f.bereich.x(), 0.01) << f.rand;
        EXPECT_NEAR(b.y(), f.bereich.y(), 0.01) << f.rand;
        EXPECT_NEAR(b.width(), f.bereich.width(), 0.01) << f.rand;
        EXPECT_NEAR(b.height(), f.bereich.height(), 0.01) << f.rand;
    }
}
