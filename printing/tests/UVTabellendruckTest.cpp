/*
 * Checks how a wide table is cut into page tiles and how courses become its entries. The tile test
 * uses tables that have only sizes, so the plan follows from counts and widths alone. The fixture
 * adds a course shared by two classes, and its test builds the table once with classes as rows and
 * once with teachers as rows, then reads the second one back from a PDF.
 */
#include "Druckschule.h"
#include "FestesTextmass.h"
#include "Pdftext.h"
#include "UVTabellendruck.h"

namespace {

UVTabellendruck::Tabelle leer(int spalten, int zeilen, double links, double zelle)
{
    UVTabellendruck::Tabelle t;
    t.spalten.resize(static_cast<std::size_t>(spalten));
    t.zeilen.resize(static_cast<std::size_t>(zeilen));
    t.linksBreite = links;
    t.zellenBreite = zelle;
    return t;
}

} // namespace

TEST(UVTabellenseiten, KachelnQuerUndAbwaerts)
{
    struct Fall {
        const char* was;
        UVTabellendruck::Tabelle tabelle;
        std::vector<std::pair<int, int>> seiten; // (across, down)
        int spaltenProSeite;
        // Of the 60 lines on a page 54 are left for rows, so 100 rows need two strips, of 54 and
        // 46. Only the scaled case overrides this: its 78 lines leave 72.
        int zeilenProStreifen = 54;
    };
    // 500 points wide, 60 lines: 9 columns of 50 beside a label of 30, strips of 54 lines.
    const std::vector<Fall> faelle = {
        {"breit und lang", leer(20, 100, 30, 50), {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}}, 9},
        {"genau eine Seite", leer(9, 54, 30, 50), {{0, 0}}, 9},
        {"ohne Spalten und Zeilen", leer(0, 0, 30, 50), {{0, 0}}, 9},
        // A label wider than the page: the page is scaled to hold it and one column (650 points on
        // 500: 78 lines), one column a page, every column printed.
        {"zu breite Zeilenköpfe", leer(3, 1, 600, 50), {{0, 0}, {1, 0}, {2, 0}}, 1, 72},
    };
    for (const Fall& f : faelle) {
        UVTabellendruck d(festeGrundlage(), {}, 17, {f.tabelle});
        // Tiles run across before they go down: 20 columns at 9 a page give three tiles, 9, 9 and
        // 2 wide, and all three of the first strip come before the second strip. A table without
        // columns and rows still takes one page.
        EXPECT_EQ(d.plane(QRectF(0, 0, 500, 720)), static_cast<int>(f.seiten.size())) << f.was;
        std::vector<std::pair<int, int>> seiten;
        for (const auto& s : d.seitenplan()) {
            seiten.emplace_back(s.neben, s.unter);
            EXPECT_EQ(s.spaltenProSeite, f.spaltenProSeite) << f.was;
            EXPECT_EQ(s.zeilenProStreifen, f.zeilenProStreifen) << f.was;
        }
        EXPECT_EQ(seiten, f.seiten) << f.was;
    }
}

class UVTabellenschule : public Druckschule {
protected:
    UV* uv = nullptr;
    Klasse* k6b = nullptr;
    Kurs* team = nullptr;

    void SetUp() override
    {
        Druckschule::SetUp();
        k6b = klasse("6b", 2);
        Fach* mathe = schule->faecher().toVector().front();
        // The team course spans both classes and shares its subject with the course 5a already
        // has. That gives 5a two entries in one cell and makes the same course turn up again under
        // 6b.
        team = kurs({de}, {k5a, k6b}, {}, 2, 2);
        team->setFach(mathe);
        team->setAngezeigterLehrer(de);
        uv = ctx.insert<UV>();
        uv->setSchule(schule);
        uv->setKuerzel(QStringLiteral("Mitte"));
        for (Klasse* k : {k5a, k6b})
            uv->link(UV::Key::klassen, k);
        uv->link(UV::Key::faecher, mathe);
        for (Lehrer* l : {ma, de})
            uv->link(UV::Key::lehrer, l);
    }
};

TEST_F(UVTabellenschule, KursInZweiZeilenErstAufrechtDannKursiv)
{
    auto d = UVTabellendruck::erstelle({uv}, {}, grundlage());
    const UVTabellendruck::Tabelle& t = d->tabellen().front();
    // 5a holds two courses in M (two lines), 6b one.
    ASSERT_EQ(t.zeilen.size(), 3u);
    EXPECT_EQ(t.zeilen[1].kuerzel, QStringLiteral("5a"));
    EXPECT_EQ(t.zeilen[2].kuerzel, QStringLiteral("6b"));
    std::vector<std::tuple<int, QString, bool>> eintraege;
    for (const auto& e : t.eintraege)
        eintraege.emplace_back(e.zeile, e.name, e.kursiv);
    // The team course is upright where it first appears, in the second line of 5a, and italic when
    // it is repeated for 6b. Names are the teachers' here, as the columns stand for subjects.
    EXPECT_EQ(eintraege, (std::vector<std::tuple<int, QString, bool>>{
                             {0, QStringLiteral("Ma"), false}, {1, QStringLiteral("De"), false},
                             {2, QStringLiteral("De"), true}}));

    // By teachers: the team course lies in both class columns of its teacher's row.
    uv->setFachorientiert(false);
    // This replaces the print that t refers into, so from here on only l may be read.
    d = UVTabellendruck::erstelle({uv}, {}, grundlage());
    const UVTabellendruck::Tabelle& l = d->tabellen().front();
    EXPECT_TRUE(l.spaltenMitRest);
    ASSERT_EQ(l.eintraege.size(), 3u);
    // Entry 0 is Ma's course, entries 1 and 2 are the team course under 5a and 6b. The repeat in
    // column 1 is the italic one, now named by its subject.
    EXPECT_EQ(l.eintraege[2].spalte, 1);
    EXPECT_TRUE(l.eintraege[2].kursiv);
    EXPECT_EQ(l.eintraege[2].name, QStringLiteral("M"));

    const QStringList seiten = pdftext::seiten(pdf(*d, "uv.pdf"));
    ASSERT_EQ(seiten.size(), 1);
    EXPECT_TRUE(seiten.front().contains(QStringLiteral("UV-Tabelle Mitte")));
    EXPECT_TRUE(seiten.front().contains(QStringLiteral("6b")));
}
