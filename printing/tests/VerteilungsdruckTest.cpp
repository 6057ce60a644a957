#include "Druckschule.h"
#include "FestesTextmass.h"
#include "Pdftext.h"
#include "Verteilungsdruck.h"

#include <QImage>
#include <QPainter>
#include <QtMath>

using Verteilungsseite = Verteilungsdruck::Seite;

namespace {

Verteilungsdruck::Summe mitHoechstem(int n)
{
    Verteilungsdruck::Summe s{};
    s[17] = n;
    return s;
}

// The words of the first "Summe" line from left to right, "Summe" first; empty without one.
std::vector<pdftext::Wort> summenZeile(const std::vector<pdftext::Wort>& w)
{
    const auto summe = std::find_if(w.begin(), w.end(), [](const auto& x) { return x.text == "Summe"; });
    std::vector<pdftext::Wort> zeile;
    for (const pdftext::Wort& x : w)
        if (summe != w.end() && x.seite == summe->seite && std::abs(x.y - summe->y) < 4 && x.x >= summe->x)
            zeile.push_back(x);
    std::sort(zeile.begin(), zeile.end(), [](const auto& a, const auto& b) { return a.x < b.x; });
    return zeile;
}

} // namespace

TEST(Verteilungsseiten, SummeBehaeltIhreZeilen)
{
    struct Fall {
        int zeilen;
        int hoechste;
        std::vector<Verteilungsseite> seiten;
    };
    // 60 lines, the head line on 3: 56 elements a page, then the sum's one to three lines.
    for (const Fall& f : {Fall{55, 5, {{0, 54, true}}}, Fall{56, 5, {{0, 55, false}, {56, 55, true}}},
                          Fall{53, 150, {{0, 52, true}}}, Fall{54, 150, {{0, 53, false}, {54, 53, true}}},
                          Fall{120, 12, {{0, 55, false}, {56, 111, false}, {112, 119, true}}}}) {
        Verteilungsdruck d(festeGrundlage(), 1, {}, {}, std::vector<Verteilungsdruck::Zeile>(static_cast<std::size_t>(f.zeilen)),
                           mitHoechstem(f.hoechste), {});
        d.plane(QRectF(0, 0, 500, 720));
        EXPECT_EQ(d.seitenplan(), f.seiten) << f.zeilen << " lines, up to " << f.hoechste;
    }
    EXPECT_EQ(Verteilungsdruck::summenZeilen(mitHoechstem(9)), 1);
    EXPECT_EQ(Verteilungsdruck::summenZeilen(mitHoechstem(100)), 3);
}

TEST(Verteilungsseiten, FachbloeckeGanz)
{
    Verteilungsdruck::Block fach{QStringLiteral("M"), std::vector<Verteilungsdruck::Zeile>(10), true, {}};
    // A subject of ten courses takes 14 lines: four from line 3 stay above line 60, the fifth not.
    Verteilungsdruck d(festeGrundlage(), 4, {}, {}, {}, {}, std::vector<Verteilungsdruck::Block>(5, fach));
    d.plane(QRectF(0, 0, 500, 720));
    EXPECT_EQ(d.seitenplan(), (std::vector<Verteilungsseite>{{0, 3, false}, {4, 4, false}}));
}

TEST(Verteilungsseiten, BlockHoeherAlsEineSeiteGehtMitKopfWeiter)
{
    const auto fach = [](int kurse) {
        return Verteilungsdruck::Block{QStringLiteral("Pk"), std::vector<Verteilungsdruck::Zeile>(kurse), true, {}};
    };
    struct Fall {
        int kurse;
        std::vector<Verteilungsseite> seiten;
    };
    // From line 3 of 60: the head and 56 courses, then the head again with the rest and the sum;
    // the next subject on a page of its own. With exactly 56 courses the sum goes on alone, and
    // the next subject below it.
    for (const Fall& f : {Fall{100, {{0, 0, false, 0, 56}, {0, 0, false, 56, -1}, {1, 1, false}}},
                          Fall{56, {{0, 0, false, 0, 56}, {0, 1, false, 56, -1}}},
                          Fall{54, {{0, 0, false}, {1, 1, false}}}}) {
        Verteilungsdruck d(festeGrundlage(), 4, {}, {}, {}, {}, {fach(f.kurse), fach(10)});
        d.plane(QRectF(0, 0, 500, 720));
        EXPECT_EQ(d.seitenplan(), f.seiten) << f.kurse;
    }
}

TEST_F(Druckschule, StundenverteilungAlsPdf)
{
    Verteilungsoptionen o;
    o.mitHohlstunden = true;
    auto d = Verteilungsdruck::erstelle(*schule, 1, {ma, de}, o, grundlage(), Schriftmass(grundlage().schrift));
    QPageLayout quer = Druckausgabe::standardSeite();
    quer.setOrientation(QPageLayout::Landscape);
    const QString pfad = ordner.filePath(QStringLiteral("vert.pdf"));
    ASSERT_TRUE(Druckausgabe::schreibePdf(*d, pfad, quer));
    const QStringList seiten = pdftext::seiten(pfad);
    ASSERT_EQ(seiten.size(), 1);
    for (const char* text : {"Lehrer", "Montag", "Freitag", "Hohlstd.", "Summe", "Ma", "De", "Seite 1"})
        EXPECT_TRUE(seiten.front().contains(QString::fromUtf8(text))) << text;
    EXPECT_FALSE(seiten.front().contains(QStringLiteral("Samstag")));
}

TEST_F(Druckschule, TagesbilderStehenInIhrerSpalteAufJedemGeraet)
{
    // One school day: nothing may stand right of Monday's column, whatever the device's resolution.
    schule->setMaximaleTage(1);
    FestesTextmass mass;
    // The fixed measure's characters are 6 points wide, as a 12-point font's might be.
    Druckgrundlage g = festeGrundlage();
    g.schrift.setPointSizeF(12);
    auto d = Verteilungsdruck::erstelle(*schule, 1, {ma, de}, {}, g, mass);
    d->plane(QRectF(0, 0, 595, 842));
    QImage bild(1240, 1754, QImage::Format_RGB32); // A4 at 150 dpi
    bild.setDotsPerMeterX(5906);
    bild.setDotsPerMeterY(5906);
    bild.fill(Qt::white);
    {
        QPainter p(&bild);
        p.scale(150.0 / 72, 150.0 / 72);
        d->zeichne(p, 1);
    }
    int rechts = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (qGray(bild.pixel(x, y)) < 128)
                rechts = std::max(rechts, x);
    // The label column ("Lehrer" 36 + 5) and one day of 16 slots of 6 points and 4 to spare.
    EXPECT_GT(rechts, 0);
    EXPECT_LE(rechts, qCeil((41 + 16 * 6 + 4) * 150.0 / 72));
}

// The sum's counts stand one under each period, apart from each other and from "Summe"; a course
// line without teacher or subject keeps its two "???" apart.
TEST_F(Druckschule, SummeUndFragezeichenLesbar)
{
    Kurs* ohne = kurs({}, {}, {});
    koppeln({ohne});
    setzung(ohne, 2, 3);
    const Schriftmass mass(grundlage().schrift);
    const auto woerter = [&](int art, std::vector<Element*> elemente, const char* name) {
        auto d = Verteilungsdruck::erstelle(*schule, art, std::move(elemente), {}, grundlage(), mass);
        return pdftext::woerter(pdf(*d, name));
    };
    const std::vector<pdftext::Wort> zeile = summenZeile(woerter(1, {ma, de}, "summe.pdf"));
    ASSERT_FALSE(zeile.empty());
    const pdftext::Wort* summe = &zeile.front();
    const std::vector<pdftext::Wort> ziffern(zeile.begin() + 1, zeile.end());
    ASSERT_EQ(ziffern.size(), 5u * 16) << "one count a period, each read on its own";
    EXPECT_EQ(ziffern[0].text, "1") << "Monday's first period";
    const double blank = mass.breite(QStringLiteral(" "));
    EXPECT_GE(ziffern[0].x - summe->xMax, blank) << "\"Summe\" stands apart from the first count";
    for (std::size_t i = 1; i < ziffern.size(); ++i) {
        EXPECT_EQ(ziffern[i].text.size(), 1) << i;
        EXPECT_GT(ziffern[i].x - ziffern[i - 1].xMax, 1.0) << "counts " << i - 1 << " and " << i;
    }
    // A period's count stands at a period's step from the one before, within a day.
    const double schritt = ziffern[1].x - ziffern[0].x;
    EXPECT_NEAR(ziffern[15].x - ziffern[0].x, 15 * schritt, 0.5);

    int fragezeichen = 0;
    for (const pdftext::Wort& w : woerter(3, {ohne->kopplung()}, "kopplung.pdf")) {
        EXPECT_NE(w.text, "??????");
        fragezeichen += w.text == "???" ? 1 : 0;
    }
    EXPECT_EQ(fragezeichen, 2);
}

// The sum's digits stand under their periods at 6 points or larger on paper, with a print font of 6
// points too, and each apart from the next.
TEST_F(Druckschule, SummenziffernNieUnterSechsPunkt)
{
    for (double punkte : {6.0, 7.0, 9.0}) {
        QFont schrift = Druckgrundlage::druckSchrift(*schule);
        schrift.setPointSizeF(punkte);
        schule->setDruckSchrift(schrift.toString());
        auto d = Verteilungsdruck::erstelle(*schule, 1, {ma, de}, {}, grundlage(), Schriftmass(schrift));
        const std::vector<pdftext::Wort> zeile = summenZeile(pdftext::woerter(pdf(*d, "ziffern.pdf")));
        ASSERT_FALSE(zeile.empty()) << punkte << " pt";
        const std::vector<pdftext::Wort> ziffern(zeile.begin() + 1, zeile.end());
        ASSERT_EQ(ziffern.size(), 5u * 16) << punkte << " pt";
        const double jePunkt = pdftext::hoeheJePunkt(schrift);
        for (std::size_t i = 0; i < ziffern.size(); ++i) {
            // The font's box in the PDF and its measure here differ by up to 2 %.
            EXPECT_GE((ziffern[i].yMax - ziffern[i].y) / jePunkt, 5.8) << punkte << " pt, count " << i;
            if (i > 0) {
                EXPECT_GT(ziffern[i].x - ziffern[i - 1].xMax, 0.5) << punkte << " pt, counts " << i - 1 << " and " << i;
            }
        }
    }
}
