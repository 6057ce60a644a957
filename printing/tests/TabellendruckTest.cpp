#include "Druckausgabe.h"
#include "FestesTextmass.h"
#include "Pdftext.h"
#include "Tabellendruck.h"
#include "Vertretungsschule.h"
#include "Vertretungsstundendruck.h"

#include <QTemporaryDir>

#include <map>
#include <set>
#include <tuple>

namespace {

std::vector<std::pair<int, int>> seiten(const Tabellendruck& d)
{
    std::vector<std::pair<int, int>> s;
    for (const auto& x : d.seitenplan())
        s.emplace_back(x.von, x.bis);
    return s;
}

std::vector<Tabellendruck::Zeile> zeilen(std::initializer_list<int> gruppen)
{
    std::vector<Tabellendruck::Zeile> z;
    int g = 0;
    for (int n : gruppen) {
        ++g;
        for (int i = 0; i < n; ++i)
            z.push_back({{QStringLiteral("x")}, g});
    }
    return z;
}

} // namespace

TEST(Tabellenseiten, VierundvierzigZeilenJeSeiteUndGruppenJeSeite)
{
    // Imageable height 770, top margin 1.5 cm, lines of 14: 51 lines a page, rows from line 6.
    Druckgrundlage g = festeGrundlage();
    g.zeilenHoehe = 14;
    g.obererRand = 1.5;
    using P = std::vector<std::pair<int, int>>;
    struct Fall {
        std::vector<Tabellendruck::Zeile> zeilen;
        bool jeGruppe;
        P seiten;
    };
    const Fall faelle[] = {
        {zeilen({100}), false, {{0, 43}, {44, 87}, {88, 99}}},
        {zeilen({3, 50, 2}), false, {{0, 43}, {44, 54}}},
        {zeilen({3, 50, 2}), true, {{0, 2}, {3, 46}, {47, 52}, {53, 54}}},
        {{}, false, {}},
    };
    for (const Fall& f : faelle) {
        Tabellendruck d(g, QString(), {{QStringLiteral("T"), 10}}, f.zeilen, f.jeGruppe, FestesTextmass());
        EXPECT_EQ(d.plane(QRectF(0, 0, 500, 770)), std::max<int>(1, static_cast<int>(f.seiten.size())));
        EXPECT_EQ(seiten(d), f.seiten);
    }
    // Wider than the page: drawn scaled by one factor and planned in the height it gives, 70 rows
    // a page instead of 60.
    Tabellendruck breit(festeGrundlage(), QString(), std::vector<Tabellendruck::Spalte>(6, {QStringLiteral("A"), 110}),
                        zeilen({100}), false, FestesTextmass());
    breit.plane(QRectF(0, 0, 567, 770));
    EXPECT_NEAR(breit.faktor(), 567.0 / 660, 1e-9);
    EXPECT_EQ(seiten(breit), (P{{0, 69}, {70, 99}}));
    // A column of thousands of points gives way down to what three quarters of the size hold.
    Tabellendruck lang(festeGrundlage(), QString(), {{QStringLiteral("A"), 100}, {QStringLiteral("B"), 2000}},
                       zeilen({100}), false, FestesTextmass());
    lang.plane(QRectF(0, 0, 567, 770));
    EXPECT_NEAR(lang.faktor(), 0.75, 1e-4);
    // Too small a page for the head still takes one row each.
    Tabellendruck klein(g, QString(), {{QStringLiteral("T"), 10}}, zeilen({3}), false, FestesTextmass());
    EXPECT_EQ(klein.plane(QRectF(0, 0, 500, 60)), 3);
}

TEST(Tabellenseiten, ZellenUmbrechenInIhrerSpalte)
{
    // Lines of 12 on a page of 120: ten lines, rows from line 3, six lines of rows a page. A column
    // of 60 points holds ten characters, a wrapped line nine (a blank short of its edge).
    using P = std::vector<std::pair<int, int>>;
    using Z = std::vector<QStringList>;
    const QString lang = QStringList(20, QStringLiteral("ab")).join(QLatin1Char(' '));
    struct Fall {
        const char* name;
        QStringList texte; // one row each, "|" between the cells of a row
        P seiten;
        int zeile;         // the row whose lines are checked
        Z zeilen;
    };
    const Fall faelle[] = {
        {"passt genau", {"aaaa bbbbb", "x", "x", "x", "x", "x"}, {{0, 5}}, 0, {{"aaaa bbbbb"}}},
        {"zwei Zeilen", {"x", "aaaa bbbb cccc", "x", "x", "x", "x"}, {{0, 4}, {5, 5}}, 1, {{"aaaa bbbb", "cccc"}}},
        {"die hoechste Zelle", {"x", "aaaa bbbb cc|aa bb cc dd ee ff gg", "x"}, {{0, 2}}, 1,
         {{"aaaa bbbb", "cc"}, {"aa bb cc", "dd ee ff", "gg"}}},
        {"ein Wort zu breit", {"aaaaaaaaaaaa bb"}, {{0, 0}}, 0, {{"aaaaaaaaaaaa", "bb"}}},
        // Taller than a page: all its seven lines, five below the first row, the rest on the next
        // page with the row after it.
        {"hoeher als eine Seite", {"x", lang, "x"}, {{0, 1}, {1, 2}}, 1,
         {{"ab ab ab", "ab ab ab", "ab ab ab", "ab ab ab", "ab ab ab", "ab ab ab", "ab ab"}}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        std::vector<Tabellendruck::Zeile> zeilen;
        for (const QString& t : f.texte)
            zeilen.push_back({t.split(QLatin1Char('|')), 0});
        Tabellendruck d(festeGrundlage(), QString(), {{QStringLiteral("T"), 60}, {QStringLiteral("U"), 60}}, zeilen,
                        false, FestesTextmass());
        d.plane(QRectF(0, 0, 500, 120));
        EXPECT_EQ(seiten(d), f.seiten);
        EXPECT_EQ(d.zeilenVon(f.zeile), f.zeilen);
    }
}

// A cell of 900 words takes 300 lines in its column, three words a line: every line is kept and
// laid, five below the first row, then six a page, each page going on where the one before ended.
TEST(Tabellenseiten, ZeileVonDreihundertZeilenGanz)
{
    const QString lang = QStringList(900, QStringLiteral("ab")).join(QLatin1Char(' '));
    Tabellendruck d(festeGrundlage(), QString(), {{QStringLiteral("T"), 60}, {QStringLiteral("U"), 60}},
                    {{{QStringLiteral("x")}, 0}, {{QStringLiteral("x"), lang}, 0}}, false, FestesTextmass());
    d.plane(QRectF(0, 0, 500, 120));
    const QStringList zeilen = d.zeilenVon(1).at(1);
    ASSERT_EQ(zeilen.size(), 300);
    EXPECT_EQ(zeilen.back(), QStringLiteral("ab ab ab"));
    const auto& seiten = d.seitenplan();
    ASSERT_EQ(seiten.size(), 51u);
    int linie = 0;
    for (std::size_t i = 1; i < seiten.size(); ++i) {
        EXPECT_EQ(seiten[i].vonLinie, seiten[i - 1].bisLinie) << "page " << i + 1;
        linie = seiten[i].vonLinie;
    }
    EXPECT_EQ(linie, 299);
    EXPECT_EQ(seiten.back().bisLinie, 0);
}

TEST(Tabellenseiten, ZeileHoeherAlsEineSeiteGehtAufDerNaechstenUnterDemKopfWeiter)
{
    Druckgrundlage g;
    g.schrift = QFont(QStringLiteral("DejaVu Sans"));
    g.schrift.setPointSizeF(16);
    g.zeilenHoehe = 20;
    const Schriftmass mass(g.schrift);
    // One word a line in a column of 120 points: sixty lines, more than an A4 page holds.
    QStringList woerter;
    for (int i = 0; i < 60; ++i)
        woerter.append(QStringLiteral("Wort%1").arg(i));
    Tabellendruck d(g, QString(), {{QStringLiteral("Kopf"), 60}, {QStringLiteral("Bemerkung"), 120}},
                    {{{QStringLiteral("A"), woerter.join(QLatin1Char(' '))}, 0}}, false, mass);
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("lang.pdf"));
    ASSERT_TRUE(Druckausgabe::schreibePdf(d, pfad, Druckausgabe::standardSeite()));
    ASSERT_EQ(d.seitenplan().size(), 2u);
    std::vector<pdftext::Wort> w = pdftext::woerter(pfad);
    std::stable_sort(w.begin(), w.end(), [](const auto& a, const auto& b) { return std::tie(a.seite, a.y) < std::tie(b.seite, b.y); });
    QStringList gedruckt;
    std::map<QString, std::set<int>> koepfe;
    for (const pdftext::Wort& x : w) {
        if (x.text.startsWith(QLatin1String("Wort")))
            gedruckt.append(x.text);
        else
            koepfe[x.text].insert(x.seite);
    }
    EXPECT_EQ(gedruckt, woerter);
    EXPECT_EQ(koepfe[QStringLiteral("Kopf")], (std::set<int>{1, 2}));
    EXPECT_EQ(koepfe[QStringLiteral("Bemerkung")], (std::set<int>{1, 2}));
    EXPECT_EQ(koepfe[QStringLiteral("A")], std::set<int>{1});
}

class Stundenliste : public Vertretungsschule {};

TEST_F(Stundenliste, AlleLehrerMitGeteiltenZaehlern)
{
    {
        store::Context::Action aktion(ctx, "Zaehler");
        schule->setTeiler(2);
        schule->setWertFormat(QStringLiteral("0.0"));
        b->setVStunden1(3);
        b->setVStunden2(1);
        b->setInfo(QStringLiteral("Bertram"));
        a->setIstAufsicht(true);
    }
    const QDateTime jetzt(QDate(2026, 12, 17), QTime(7, 45));
    auto d = vertretungsstundendruck::erstelle(*schule, festeGrundlage(), FestesTextmass(), false, jetzt);
    ASSERT_EQ(d->zeilen().size(), 3u);
    EXPECT_EQ(d->zeilen()[0].zellen, (QStringList{"A", "", "0,0", "", "0,0"}));
    EXPECT_EQ(d->zeilen()[1].zellen, (QStringList{"B", "Bertram", "1,5", "", "0,5"}));
    EXPECT_EQ(d->kopfZeile(1), QStringLiteral("Seite 1"));
    // Names measured over all teachers: "Bertram" 42 + 5; counters two "555" wide, a gap of one.
    EXPECT_DOUBLE_EQ(d->spalten()[1].breite, 47);
    EXPECT_DOUBLE_EQ(d->spalten()[2].breite, 36);
    d = vertretungsstundendruck::erstelle(*schule, Druckgrundlage::von(*schule, QStringLiteral("Testschule"), QString(), Schriftmass(QFont())),
                                          Schriftmass(QFont()), true, jetzt);
    EXPECT_TRUE(d->kopfZeile(2).startsWith(QStringLiteral("17.12.26")));
    EXPECT_TRUE(d->kopfZeile(2).endsWith(QStringLiteral("   Seite 2")));
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("vstd.pdf"));
    ASSERT_TRUE(Druckausgabe::schreibePdf(*d, pfad, Druckausgabe::standardSeite()));
    const QStringList s = pdftext::seiten(pfad);
    ASSERT_EQ(s.size(), 1);
    for (const char* t : {"Testschule", "vertretene Stunden", "Bertram", "1,5", "0,5"})
        EXPECT_TRUE(s[0].contains(QString::fromUtf8(t))) << t;
}
