#include "Druckschule.h"
#include "FestesTextmass.h"
#include "Kuerzeldruck.h"
#include "Pdftext.h"

namespace {

using Kuerzelblock = Kuerzeldruck::Block;

Kuerzeldruck::Gruppe gruppe(int n, double info = 30)
{
    Kuerzeldruck::Gruppe g{QStringLiteral("Lehrer"), {}, 12, info};
    g.elemente.resize(static_cast<std::size_t>(n));
    return g;
}

std::vector<std::vector<Kuerzelblock>> plane(std::vector<Kuerzeldruck::Gruppe> g, double hoehe = 720)
{
    Kuerzeldruck d(festeGrundlage(), std::move(g));
    d.plane(QRectF(0, 0, 500, hoehe));
    return d.seitenplan();
}

} // namespace

TEST(Kuerzelseiten, SpaltenUndGeteilteGruppen)
{
    struct Fall {
        const char* was;
        std::vector<Kuerzeldruck::Gruppe> gruppen;
        double hoehe;
        std::vector<std::vector<Kuerzelblock>> seiten;
    };
    // 60 lines; ten columns of 47 points across 500.
    const std::vector<Fall> faelle = {
        {"zwei Gruppen untereinander", {gruppe(25), gruppe(200)}, 720, {{{0, 0, 25, 3, 3}, {1, 0, 200, 20, 8}}}},
        {"geteilt über drei Seiten", {gruppe(1200)}, 720,
         {{{0, 0, 560, 56, 3}}, {{0, 560, 560, 56, 3}}, {{0, 1120, 80, 8, 3}}}},
        {"spätere Gruppe füllt die Seite", {gruppe(25), gruppe(600)}, 720,
         {{{0, 0, 25, 3, 3}, {1, 0, 510, 51, 8}}, {{1, 510, 90, 9, 3}}}},
        // The first group ends on line 57 with its blank line 58: the next title would stand on the
        // page's last line, its row below the foot; both go on the next page.
        {"Titel nie ohne erste Zeile", {gruppe(540), gruppe(5)}, 720, {{{0, 0, 540, 54, 3}}, {{1, 0, 5, 1, 3}}}},
        {"leere Gruppe", {gruppe(0), gruppe(1)}, 720, {{{0, 0, 0, 0, 3}, {1, 0, 1, 1, 5}}}},
        {"zu breit für eine Spalte", {gruppe(3, 1000)}, 720, {{{0, 0, 3, 3, 3}}}},
        // Four lines a page leave no row below head and title; a row a page all the same.
        {"winzige Seite", {gruppe(12)}, 48, {{{0, 0, 10, 1, 3}}, {{0, 10, 2, 1, 3}}}},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(plane(f.gruppen, f.hoehe), f.seiten) << f.was;
}

TEST_F(Druckschule, KuerzellisteAlsPdf)
{
    ma->setInfo(QStringLiteral("Maier"));
    Kuerzeloptionen o;
    o.mit = {true, false, false, false, true, false};
    auto d = Kuerzeldruck::erstelle(*schule, o, grundlage(), Schriftmass(grundlage().schrift));
    const QStringList seiten = pdftext::seiten(pdf(*d, "kue.pdf"));
    ASSERT_EQ(seiten.size(), 1);
    for (const char* text : {"Lehrer", "Maier", "Räume", "R101", "Seite 1"})
        EXPECT_TRUE(seiten.front().contains(QString::fromUtf8(text))) << text;
    EXPECT_FALSE(seiten.front().contains(QStringLiteral("Klassen")));
}
