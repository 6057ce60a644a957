#include "Deputatdruck.h"
#include "Druckschule.h"
#include "FestesTextmass.h"
#include "Pdftext.h"

namespace {

using Deputatseite = Deputatdruck::Seite;

// A block with `kopf` lines above its column titles and one course per entry of `zeilen`, each
// taking that many lines.
Deputatdruck::Block block(int kopf, std::vector<int> zeilen)
{
    Deputatdruck::Block b;
    for (int i = 0; i < kopf; ++i)
        b.kopf.append(QStringLiteral("Kopf"));
    for (int z : zeilen) {
        Deputatdruck::Reihe r;
        for (int i = 0; i < z; ++i)
            r.lehrer.append(QStringLiteral("L"));
        b.reihen.push_back(r);
    }
    return b;
}

std::vector<int> gleiche(int anzahl, int zeilen = 1)
{
    return std::vector<int>(static_cast<std::size_t>(anzahl), zeilen);
}

std::vector<Deputatseite> plane(int art, std::vector<Deputatdruck::Block> bloecke, bool eineSeite = false)
{
    Deputatoptionen o;
    o.eineSeite = eineSeite;
    Deputatdruck d(festeGrundlage(), art, o, {}, std::move(bloecke));
    // 720 points: 60 lines, the first block at line 3.
    const int n = d.plane(QRectF(0, 0, 500, 720));
    EXPECT_EQ(n, std::max<int>(1, static_cast<int>(d.seitenplan().size())));
    return d.seitenplan();
}

} // namespace

TEST(Deputatseiten, BloeckeTeilenUndEndenImmer)
{
    struct Fall {
        const char* was;
        int art;
        std::vector<Deputatdruck::Block> bloecke;
        bool eineSeite;
        std::vector<Deputatseite> seiten;
    };
    const std::vector<Fall> faelle = {
        // A teacher block takes 5 head lines and its courses: three of 15 fit, the fourth moves on.
        {"drei passen", 1, {block(3, gleiche(10)), block(3, gleiche(10)), block(3, gleiche(10))}, false,
         {{{0, 0}, {2, 9}}}},
        {"der vierte auf neuer Seite", 1,
         {block(3, gleiche(10)), block(3, gleiche(10)), block(3, gleiche(10)), block(3, gleiche(10))}, false,
         {{{0, 0}, {2, 9}}, {{3, 0}, {3, 9}}}},
        {"jedes Element eine Seite", 1, {block(3, gleiche(2)), block(2, gleiche(2)), block(3, {})}, true,
         {{{0, 0}, {0, 1}}, {{1, 0}, {1, 1}}, {{2, 0}, {2, -1}}}},
        // 100 courses: 51 below the head of page 1 (lines 8 to 58), the rest on page 2.
        {"geteilt", 1, {block(3, gleiche(100))}, false, {{{0, 0}, {0, 50}}, {{0, 51}, {0, 99}}}},
        // Courses taller than a page go on line by line: 51 lines below the head, the rest of the
        // first and 22 of the second, then 51 more and the rest.
        {"zu hohe Kurse", 1, {block(3, {80, 80})}, false,
         {{{0, 0}, {0, 0}, 0, 51}, {{0, 0}, {0, 1}, 51, 22}, {{0, 1}, {0, 1}, 22, 73}, {{0, 1}, {0, 1}, 73, 0}}},
        // All courses: 56 lines below the column titles; a course of 130 lines begins below the
        // first course and ends above the last.
        {"hoher Kurs in allen Kursen", 6, {block(0, {10, 130, 5})}, false,
         {{{0, 0}, {0, 1}, 0, 46}, {{0, 1}, {0, 1}, 46, 102}, {{0, 1}, {0, 2}, 102, 0}}},
        // A head taller than the page: each course still gets a page of its own.
        {"zu hoher Kopf", 3, {block(70, gleiche(3)), block(70, {})}, false,
         {{{0, 0}, {0, 0}}, {{0, 1}, {0, 1}}, {{0, 2}, {0, 2}}, {{1, 0}, {1, -1}}}},
        // All courses: the column titles on line 3, courses from line 4 on, 56 to a page.
        {"alle Kurse", 6, {block(0, gleiche(100))}, true, {{{0, 0}, {0, 55}}, {{0, 56}, {0, 99}}}},
        {"keine Kurse: die Spaltentitel allein", 6, {block(0, {})}, false, {{{0, 0}, {0, -1}}}},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(plane(f.art, f.bloecke, f.eineSeite), f.seiten) << f.was;
}

TEST(Deputatseiten, TausendUndMehrKurseDruckenGanz)
{
    const std::vector<Deputatseite> seiten = plane(5, {block(2, gleiche(1200)), block(2, gleiche(3))});
    int naechster = 0;
    for (const Deputatseite& s : seiten) {
        EXPECT_EQ(s.von, (Deputatdruck::Stelle{0, naechster}));
        naechster = s.bis.element == 0 ? s.bis.posten + 1 : 1200;
    }
    EXPECT_GT(seiten.size(), 20u);
    EXPECT_EQ(seiten.back().bis, (Deputatdruck::Stelle{1, 2}));
}

// Remarks in a column of 100 points take three words of 24 to a line (blanks of 6): a course
// takes as many lines as its remark, and the pages count them.
TEST(Deputatseiten, BemerkungenBrechenUmUndZaehlen)
{
    const auto bemerkt = [](int kurse, int woerter) {
        Deputatdruck::Block b;
        for (int k = 0; k < kurse; ++k) {
            Deputatdruck::Reihe r;
            r.info = FestesTextmass().umbruch(QStringList(woerter, QStringLiteral("wwww")).join(QLatin1Char(' ')));
            b.reihen.push_back(r);
        }
        return b;
    };
    struct Fall {
        const char* was;
        int art;
        Deputatdruck::Block block;
        int zeilen; // of each remark
        std::vector<Deputatseite> seiten;
    };
    std::vector<Fall> faelle = {
        {"eine Zeile wie bisher", 6, bemerkt(100, 3), 1, {{{0, 0}, {0, 55}}, {{0, 56}, {0, 99}}}},
        {"drei Zeilen: 18 Kurse eine Seite", 6, bemerkt(30, 9), 3, {{{0, 0}, {0, 17}}, {{0, 18}, {0, 29}}}},
        // 250 words take 84 lines: the first course fills the 56 lines below the column titles and
        // goes on, the second fills the rest of the second page and goes on.
        {"laenger als eine Seite: geht weiter", 6, bemerkt(2, 250), 84,
         {{{0, 0}, {0, 0}, 0, 56}, {{0, 0}, {0, 1}, 56, 28}, {{0, 1}, {0, 1}, 28, 0}}},
        // Below a head of five lines 51 lines are free: 17 courses of three.
        {"geteilter Lehrerblock", 1, bemerkt(20, 9), 3, {{{0, 0}, {0, 16}}, {{0, 17}, {0, 19}}}},
    };
    faelle.back().block.kopf = QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
    for (Fall& f : faelle) {
        Deputatoptionen o;
        o.mitInfo = true;
        Deputatdruck::Spalten s;
        s.info = 100;
        Deputatdruck d(festeGrundlage(), f.art, o, s, {f.block});
        d.plane(QRectF(0, 0, 500, 720));
        EXPECT_EQ(d.seitenplan(), f.seiten) << f.was;
        for (const Deputatdruck::Reihe& r : d.bloecke().front().reihen)
            ASSERT_EQ(r.infoZeilen.size(), f.zeilen) << f.was;
    }
}

class Deputatschule : public Druckschule {
protected:
    Kurs* de2 = nullptr;
    Klasse* k6b = nullptr;

    void SetUp() override
    {
        Druckschule::SetUp();
        k6b = klasse("6b", 2);
        de2 = kurs({de, ma}, {k5a, k6b}, {r101}, 2, 2);
        de2->setAngezeigterLehrer(de);
        de2->setAngezeigteKlasse(k6b);
        de2->setNichtZaehlenLehrer(true);
        de2->setInfo(QStringLiteral("Förderkurs"));
    }

    std::unique_ptr<Deputatdruck> druck(int art, std::vector<Element*> e, const Deputatoptionen& o)
    {
        return Deputatdruck::erstelle(*schule, art, std::move(e), o, grundlage(), FestesTextmass());
    }
};

TEST_F(Deputatschule, ZeilenJeNachArtUndOptionen)
{
    Deputatoptionen o;
    // The class's block shows its class and the displayed teacher; the teacher's block its teacher.
    auto d = druck(2, {k6b}, o);
    const Deputatdruck::Reihe& r = d->bloecke().front().reihen.front();
    EXPECT_EQ(r.lehrer, QStringList{QStringLiteral("De")});
    EXPECT_EQ(r.klassen, QStringList{QStringLiteral("6b")});
    EXPECT_TRUE(r.kursiv);
    EXPECT_EQ(r.wert, QStringLiteral("0"));
    EXPECT_EQ(druck(1, {ma}, o)->bloecke().front().reihen.back().lehrer, QStringList{QStringLiteral("Ma")});
    // Every teacher and class, by number: two lines.
    o.mitLe = o.mitKl = true;
    const Deputatdruck::Reihe& alle = druck(6, {}, o)->bloecke().front().reihen.back();
    EXPECT_EQ(alle.lehrer, (QStringList{QStringLiteral("Ma"), QStringLiteral("De")}));
    EXPECT_EQ(alle.zeilen(), 2);
    // Courses of value 0 stay out with the value rule.
    kurs({de}, {k6b}, {}, 0, 3);
    EXPECT_EQ(druck(6, {}, o)->bloecke().front().reihen.size(), 3u);
    o.nullAnzeige = 1;
    EXPECT_EQ(druck(6, {}, o)->bloecke().front().reihen.size(), 2u);
}

// A course taught to 90 classes takes more lines than an A4 page holds: its classes go on over
// the next pages under the column titles, each printed once and every line above the foot.
TEST_F(Deputatschule, KursMitNeunzigKlassenGehtWeiter)
{
    Kurs* gross = kurs({ma}, {}, {r101}, 2, 3);
    gross->setInfo(QStringLiteral("Orchester"));
    QStringList klassen;
    for (int i = 1; i <= 90; ++i) {
        klassen.append(QStringLiteral("X%1").arg(i, 2, 10, QLatin1Char('0')));
        gross->link(Kurs::Key::klassen, klasse(klassen.back().toUtf8().constData(), 10 + i));
    }
    Deputatoptionen o;
    o.mitKl = o.mitInfo = o.mitStatistik = true;
    auto d = druck(6, {}, o);
    const std::vector<pdftext::Wort> woerter = pdftext::woerter(pdf(*d, "gross.pdf"));
    const double fuss = Druckausgabe::standardSeite().fullRectPoints().height() - Druckausgabe::mindestRand;
    QStringList gedruckt;
    int seiten = 0, titel = 0;
    for (const pdftext::Wort& w : woerter) {
        EXPECT_LE(w.yMax, fuss) << w.text.toStdString() << " on page " << w.seite;
        seiten = std::max(seiten, w.seite);
        titel += w.text == QStringLiteral("Kl") ? 1 : 0;
        if (w.text.startsWith(QLatin1Char('X')))
            gedruckt.append(w.text);
    }
    gedruckt.sort();
    EXPECT_EQ(gedruckt, klassen);
    EXPECT_EQ(seiten, 2);
    EXPECT_EQ(titel, seiten) << "the column titles on every page";
    EXPECT_EQ(d->seitenplan().at(1).vonLinie, d->seitenplan().at(0).bisLinie);
}

// A course remark of 600 words is taller than an A4 page in its column: its lines go on over the
// next pages, every word printed once and above the foot.
TEST_F(Deputatschule, BemerkungLaengerAlsEineSeiteGehtWeiter)
{
    QStringList woerter;
    for (int i = 1; i <= 600; ++i)
        woerter.append(QStringLiteral("Notiz%1").arg(i, 3, 10, QLatin1Char('0')));
    kurs({ma}, {k5a}, {r101}, 2, 3)->setInfo(woerter.join(QLatin1Char(' ')));
    Deputatoptionen o;
    o.mitInfo = true;
    auto d = Deputatdruck::erstelle(*schule, 6, {}, o, grundlage(), Schriftmass(grundlage().schrift));
    const double fuss = Druckausgabe::standardSeite().fullRectPoints().height() - Druckausgabe::mindestRand;
    QStringList gedruckt;
    int seiten = 0;
    for (const pdftext::Wort& w : pdftext::woerter(pdf(*d, "bemerkung.pdf"))) {
        EXPECT_LE(w.yMax, fuss) << w.text.toStdString() << " on page " << w.seite;
        seiten = std::max(seiten, w.seite);
        if (w.text.startsWith(QLatin1String("Notiz")))
            gedruckt.append(w.text);
    }
    gedruckt.sort();
    EXPECT_EQ(gedruckt, woerter);
    EXPECT_GE(seiten, 2);
}

TEST_F(Deputatschule, SpaltenUndSpaltentitel)
{
    Deputatoptionen o;
    const Druckgrundlage g = grundlage();
    FestesTextmass m;
    Deputatdruck::Spalten s = Deputatdruck::spalten(o, g, m, 60);
    EXPECT_EQ(s.zusatz + s.info + s.statistik, 0);
    o.mitInfo = o.mitZusatz = o.mitStatistik = true;
    s = Deputatdruck::spalten(o, g, m, 60);
    EXPECT_DOUBLE_EQ(s.zusatz, 36);    // "Faktor"
    EXPECT_DOUBLE_EQ(s.info, 60);      // the widest course remark over "Bemerkung" (54)
    EXPECT_DOUBLE_EQ(s.statistik, std::max(s.wert, 54.0));
}

TEST_F(Deputatschule, LehrerdeputateAlsPdf)
{
    Deputatoptionen o;
    o.bemerkung = QStringLiteral("Stand Mai");
    o.mitInfo = true;
    auto d = druck(1, {de, ma}, o);
    const QStringList seiten = pdftext::seiten(pdf(*d, "dep.pdf"));
    ASSERT_EQ(seiten.size(), 1);
    const QString& t = seiten.front();
    EXPECT_TRUE(t.contains(QStringLiteral("Seite 1")));
    // By number: Ma before De, each under its remark, title and load line.
    EXPECT_LT(t.indexOf(QStringLiteral("Lehrerdeputat Ma")), t.indexOf(QStringLiteral("Lehrerdeputat De")));
    EXPECT_EQ(t.count(QStringLiteral("Stand Mai")), 2);
    EXPECT_EQ(t.count(QStringLiteral("Soll:")), 2);
    EXPECT_TRUE(t.contains(QStringLiteral("Förderkurs")));
    for (const char* titel : {"Wert", "Std", "Le", "Fa", "Kl", "Ko", "Ra", "Bemerkung"})
        EXPECT_TRUE(t.contains(QLatin1String(titel))) << titel;
}

// Abbreviations all narrower than their column titles: the titles stay apart, and "Wert" stands
// inside the margin like the lines above it.
TEST_F(Deputatschule, SpaltentitelGetrenntUndImRand)
{
    ma->setKuerzel(QStringLiteral("I"));
    de->setKuerzel(QStringLiteral("J"));
    r101->setKuerzel(QStringLiteral("R"));
    const Schriftmass mass(grundlage().schrift);
    auto d = Deputatdruck::erstelle(*schule, 1, {ma}, {}, grundlage(), mass);
    const std::vector<pdftext::Wort> woerter = pdftext::woerter(pdf(*d, "titel.pdf"));
    const auto wort = [&](const char* text) {
        return std::find_if(woerter.begin(), woerter.end(), [&](const auto& w) { return w.text == text; });
    };
    const auto kopf = wort("Lehrerdeputat");
    const auto wert = wort("Wert");
    ASSERT_NE(kopf, woerter.end());
    ASSERT_NE(wert, woerter.end());
    EXPECT_GE(wert->x, kopf->x - 0.5) << "\"Wert\" left of the margin";
    std::vector<pdftext::Wort> titel;
    for (const pdftext::Wort& w : woerter)
        if (std::abs(w.y - wert->y) < 2)
            titel.push_back(w);
    std::sort(titel.begin(), titel.end(), [](const auto& a, const auto& b) { return a.x < b.x; });
    QStringList texte;
    for (const pdftext::Wort& w : titel)
        texte << w.text;
    ASSERT_EQ(texte, (QStringList{"Wert", "Std", "Le", "Fa", "Kl", "Ko", "Ra"}));
    for (std::size_t i = 1; i < titel.size(); ++i)
        EXPECT_GE(titel[i].x - titel[i - 1].xMax, mass.breite(QStringLiteral(" ")) - 0.3) << texte[i].toStdString();
}
