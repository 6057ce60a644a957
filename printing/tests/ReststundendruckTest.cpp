/*
 * Checks a table print closed by a row of sums, first its page breaks and then its contents. The
 * page test hands blank rows straight to the constructor and calls plane before it reads the plan.
 * The other builds the print with erstelle from a small school, compares columns, rows and sums,
 * and then reads back the text of the PDF.
 */
#include "Druckschule.h"
#include "FestesTextmass.h"
#include "Pdftext.h"
#include "Reststundendruck.h"

using Reststundenseite = Reststundendruck::Seite;

TEST(Reststundenseiten, SummenBehaltenIhreZeile)
{
    struct Fall {
        int zeilen;
        // First row, last row and whether the sums are on the page. A last row one below the first
        // means no rows: 56 rows fill the page, so the sums go alone onto a second one as {56,
        // 55}.
        std::vector<Reststundenseite> seiten;
    };
    // 60 lines, heads on line 3: 56 rows a page, the sums a line below the last.
    for (const Fall& f : {Fall{100, {{0, 55, false}, {56, 99, true}}}, Fall{55, {{0, 54, true}}},
                          Fall{56, {{0, 55, false}, {56, 55, true}}}, Fall{0, {{0, -1, true}}}}) {
        Reststundendruck d(festeGrundlage(), {}, {}, std::vector<QStringList>(static_cast<std::size_t>(f.zeilen)), {});
        EXPECT_EQ(d.plane(QRectF(0, 0, 500, 720)), static_cast<int>(f.seiten.size())) << f.zeilen;
        EXPECT_EQ(d.seitenplan(), f.seiten) << f.zeilen;
    }
}

TEST_F(Druckschule, ReststundenMitSummenUeberAlle)
{
    for (Lehrer* l : {ma, de}) {
        Raum* r = raum(l == ma ? "R1" : "R2", 2);
        l->setRaum(r);
    }
    Kurs* nv = kurs({de}, {k5a}, {}, 4, 2);
    nv->setNichtVerplanen(true);
    // The teachers go in as De, Ma, yet Ma is expected in row 0, so the rows don't follow the
    // order of the argument.
    auto d = Reststundendruck::erstelle(1, {de, ma}, {}, grundlage(), FestesTextmass());
    QStringList koepfe;
    for (const auto& s : d->spalten())
        koepfe.append(s.kopf);
    EXPECT_EQ(koepfe.join(QLatin1Char(' ')), QStringLiteral("Lehrer Raum Soll Ist Rest n.z.Le n.verpl."));
    ASSERT_EQ(d->zeilen().size(), 2u);
    EXPECT_EQ(d->zeilen()[0].mid(0, 2), (QStringList{QStringLiteral("Ma"), QStringLiteral("R1")}));
    EXPECT_EQ(d->zeilen()[1].last(), QStringLiteral("4"));
    EXPECT_EQ(d->summen().first(), QString());
    EXPECT_EQ(d->summen().last(), QStringLiteral("4"));

    auto klassen = Reststundendruck::erstelle(2, {k5a}, {}, grundlage(), FestesTextmass());
    EXPECT_EQ(klassen->spalten().size(), 9u);
    auto faecher = Reststundendruck::erstelle(3, {schule->faecher().toVector().front()}, {}, grundlage(), FestesTextmass());
    EXPECT_EQ(faecher->spalten()[1].kopf, QStringLiteral("Lehrer"));

    const QStringList seiten = pdftext::seiten(pdf(*d, "rest.pdf"));
    ASSERT_EQ(seiten.size(), 1);
    EXPECT_TRUE(seiten.front().startsWith(QStringLiteral("Seite 1"))) << "without the date option";
    EXPECT_TRUE(seiten.front().contains(QStringLiteral("n.verpl.")));
}
