#include "Druckschule.h"
#include "FestesTextmass.h"
#include "Kombidruck.h"
#include "Pdftext.h"

using Kombiseite = Kombidruck::Seite;

namespace {

Kombidruck::Raster raster(int zeilen, std::vector<std::pair<int, int>> konflikte)
{
    Kombidruck::Raster r;
    r.leer = false;
    r.zeilen = zeilen;
    r.spalten = 2;
    r.zellen.resize(static_cast<std::size_t>(zeilen * 2));
    r.konflikte.resize(static_cast<std::size_t>(zeilen));
    for (const auto& [zeile, anzahl] : konflikte)
        r.konflikte[static_cast<std::size_t>(zeile)] = QStringList(anzahl, QStringLiteral("AB[K1 K2]"));
    return r;
}

std::vector<Kombiseite> plane(Kombidruck::Raster r, int zeilenProZelle, bool mitKonfl = true)
{
    Kombioptionen o;
    o.mitKonfl = mitKonfl;
    Kombidruck::Masse m;
    m.zeilenProZelle = zeilenProZelle;
    Kombidruck d(festeGrundlage(), o, m, std::move(r));
    d.plane(QRectF(0, 0, 500, 720));
    return d.seitenplan();
}

} // namespace

TEST(Kombiseiten, ZeilenUndKonfliktliste)
{
    // 60 lines from line 3: rows five lines high, eleven to a page; the list follows after a blank
    // line and its title.
    EXPECT_EQ(plane(raster(20, {{12, 2}, {15, 2}}), 5), (std::vector<Kombiseite>{{0, 10, 0, -1}, {11, 19, 0, 1}}));
    EXPECT_EQ(plane(raster(20, {{12, 2}}), 5, false), (std::vector<Kombiseite>{{0, 10, 0, -1}, {11, 19, 0, -1}}));
    // Ten rows of five conflicts: seven below the ten grid rows, the rest on a page of their own.
    std::vector<std::pair<int, int>> viele;
    for (int r = 0; r < 10; ++r)
        viele.emplace_back(r, 5);
    EXPECT_EQ(plane(raster(10, viele), 1), (std::vector<Kombiseite>{{0, 9, 0, 6}, {0, -1, 7, 9}}));
    // Cells taller than the page go on line by line: 57 lines, then the rest of the first row
    // and 34 of the second, then its rest.
    EXPECT_EQ(plane(raster(2, {}), 80),
              (std::vector<Kombiseite>{{0, 0, 0, -1, 0, 57}, {0, 1, 0, -1, 57, 34}, {1, 1, 0, -1, 34, 0}}));
    // So does a row of more conflicts than a page holds, "Zeile 1:" again above its rest.
    EXPECT_EQ(plane(raster(1, {{0, 70}}), 1),
              (std::vector<Kombiseite>{{0, 0, 0, 0, 0, 0, 0, 54}, {0, -1, 0, 0, 0, 0, 54, 0}}));
    Kombidruck leer(festeGrundlage(), {}, {}, {});
    EXPECT_EQ(leer.plane(QRectF(0, 0, 500, 720)), 1);
}

TEST(Kombiseiten, Kurszeile)
{
    Kombioptionen beide{true, true};
    Kombioptionen le{true, false};
    const QString ab = QStringLiteral("AB"), de = QStringLiteral("De"), leer;
    EXPECT_EQ(Kombidruck::kurszeile(ab, de, beide), QStringLiteral("AB De"));
    EXPECT_EQ(Kombidruck::kurszeile(ab, leer, beide), ab);
    EXPECT_EQ(Kombidruck::kurszeile(leer, de, beide), de);
    EXPECT_EQ(Kombidruck::kurszeile(leer, leer, beide), QStringLiteral("-"));
    EXPECT_EQ(Kombidruck::kurszeile(leer, de, le), QStringLiteral("-"));
}

TEST(Kombiseiten, OhneKombinationNurDerHinweis)
{
    QTemporaryDir ordner;
    Kombidruck d(festeGrundlage(), {}, {}, {});
    const QString pfad = ordner.filePath(QStringLiteral("kombi.pdf"));
    ASSERT_TRUE(Druckausgabe::schreibePdf(d, pfad, Druckausgabe::standardSeite()));
    const QStringList seiten = pdftext::seiten(pfad);
    ASSERT_EQ(seiten.size(), 1);
    EXPECT_EQ(seiten.front().trimmed(), QStringLiteral("Es wurde noch keine Kopplungsparallelisierung durchgeführt."));
}

// A coupling of a hundred courses: its cell goes on over the next page, every course printed once
// and above the foot.
TEST_F(Druckschule, KombizelleUeberZweiSeiten)
{
    Kombidruck::Raster r = raster(1, {});
    QStringList kurse;
    for (int i = 1; i <= 100; ++i)
        kurse.append(QStringLiteral("C%1").arg(i, 3, 10, QLatin1Char('0')));
    r.zellen.front() = {QStringLiteral("K1"), kurse};
    Kombidruck::Masse m;
    m.zeilenProZelle = 101;
    m.zellenBreite = 60;
    m.nummer = 12;
    Kombidruck d(grundlage(), {}, m, std::move(r));
    const std::vector<pdftext::Wort> woerter = pdftext::woerter(pdf(d, "kombi.pdf"));
    const double fuss = Druckausgabe::standardSeite().fullRectPoints().height() - Druckausgabe::mindestRand;
    QStringList gedruckt;
    for (const pdftext::Wort& w : woerter) {
        EXPECT_LE(w.yMax, fuss) << w.text.toStdString() << " on page " << w.seite;
        if (w.text.startsWith(QLatin1Char('C')))
            gedruckt.append(w.text);
    }
    EXPECT_EQ(gedruckt, kurse);
    EXPECT_EQ(d.seiten(), 2);
}
