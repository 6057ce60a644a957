#include "FestesTextmass.h"
#include "Vertretungsplandruck.h"

#include <gtest/gtest.h>

namespace {

using S = vplan::Schluessel;
using D = Vertretungsplandruck;

D::Liste gruppen(std::initializer_list<int> groessen)
{
    D::Liste l;
    for (int n : groessen)
        l.push_back({QStringLiteral("G"), std::vector<D::Zeile>(static_cast<std::size_t>(n))});
    return l;
}

D::Plan plan(D::Liste vp, D::Liste er = {}, bool viele = false, int bemWo = 0)
{
    D::Plan p;
    p.mitVP = !vp.empty();
    p.mitER = !er.empty();
    p.vp = std::move(vp);
    p.er = std::move(er);
    p.einstellung.setze(S::viele, viele ? 1 : 0);
    p.einstellung.setze(S::bemWo, bemWo);
    return p;
}

// Pages of `zeilen` lines of 12 points, no margins: the head takes 5 lines, a label 2, a line 1.
std::unique_ptr<D> geplant(std::vector<D::Plan> plaene, int zeilen)
{
    auto d = std::make_unique<D>(festeGrundlage(), QStringLiteral("Montag"), QDateTime(), std::move(plaene));
    d->plane(QRectF(0, 0, 400, 12.0 * zeilen));
    return d;
}

// The first and the last line a page shows of a list, as group.line, or "-".
std::string text(const std::vector<blockfolge::Stueck>& t)
{
    if (t.empty())
        return "-";
    return std::to_string(t.front().block) + "." + std::to_string(t.front().von) + "-" + std::to_string(t.back().block) +
           "." + std::to_string(t.back().bis - 1);
}

// A text of `woerter` words "w", each 24 points wide with blanks of 6, as the snapshot measures it.
Zeilenumbruch woerter(int woerter)
{
    const QString text = QStringList(static_cast<qsizetype>(woerter), QStringLiteral("w")).join(QLatin1Char(' '));
    return Zeilenumbruch(text, [](const QString& t) { return 24.0 * t.count(QLatin1Char('w')) + 6.0 * t.count(QLatin1Char(' ')); }, {});
}

// An absence list whose entries have those many words, beside a title 80 points wide.
D::Fehlliste fehlliste(std::initializer_list<int> eintraege)
{
    D::Fehlliste f{QStringLiteral("fehlende Lehrer:"), 0, {}, {}, 80};
    for (int n : eintraege) {
        f.eintraege.emplace_back(QStringLiteral("w"), QStringLiteral("1"));
        f.texte.push_back(woerter(n));
        f.eintragBreite = std::max(f.eintragBreite, f.texte.back().breite() + 5);
    }
    return f;
}

std::vector<std::string> vpSeiten(const D& d)
{
    std::vector<std::string> s;
    for (const D::Seite& x : d.seitenplan())
        s.push_back(text(x.vp));
    return s;
}

} // namespace

TEST(Vertretungsplanseiten, GruppenZiehenUmOderWerdenGeteilt)
{
    using V = std::vector<std::string>;
    struct Fall {
        const char* name;
        D::Liste liste;
        bool viele;
        int bemWo;
        int zeilen;
        V seiten;
    };
    const Fall faelle[] = {
        {"passt", gruppen({10}), false, 0, 20, {"0.0-0.9"}},
        // A group begun at the top of the page is cut where the page is full: 13 lines a page.
        {"lange Gruppe", gruppen({30}), false, 0, 20, {"0.0-0.12", "0.13-0.25", "0.26-0.29"}},
        // The second group begins below the top and does not fit: it moves whole.
        {"zieht um", gruppen({5, 12}), false, 0, 20, {"0.0-0.4", "1.0-1.11"}},
        {"viele je Seite", gruppen({5, 12}), true, 0, 20, {"0.0-1.5", "1.6-1.11"}},
        // The remark below every line: a label 3 lines, a line 2.
        {"Bemerkung darunter", gruppen({10}), false, 1, 20, {"0.0-0.5", "0.6-0.9"}},
        // Head, label and one line need 8 lines; a page of 8 holds exactly one.
        {"knapp", gruppen({3}), false, 0, 8, {"0.0-0.0", "0.1-0.1", "0.2-0.2"}},
        // A page too small even for that still takes one line each; a line of two goes on line by line.
        {"zu klein", gruppen({3}), false, 0, 6, {"0.0-0.0", "0.1-0.1", "0.2-0.2"}},
        {"zu klein mit Bemerkung darunter", gruppen({2, 1}), true, 1, 7,
         {"0.0-0.0", "0.0-0.0", "0.1-0.1", "0.1-0.1", "1.0-1.0", "1.0-1.0"}},
    };
    for (const Fall& f : faelle) {
        const auto d = geplant({plan(f.liste, {}, f.viele, f.bemWo)}, f.zeilen);
        EXPECT_EQ(vpSeiten(*d), f.seiten) << f.name;
        EXPECT_EQ(d->seiten(), static_cast<int>(f.seiten.size())) << f.name;
    }
}

TEST(Vertretungsplanseiten, GrosseKlassengruppeDruecktGanz)
{
    const auto d = geplant({plan(gruppen({1500, 2}))}, 60);
    // 53 lines on the first page, then 53 a page (label counted again on each).
    const auto& s = d->seitenplan();
    ASSERT_EQ(s.size(), 29u);
    EXPECT_EQ(text(s[0].vp), "0.0-0.52");
    EXPECT_EQ(text(s[1].vp), "0.53-0.105");
    EXPECT_EQ(text(s.back().vp), "0.1484-1.1");
    int zeilen = 0;
    for (const D::Seite& x : s)
        for (const blockfolge::Stueck& t : x.vp)
            zeilen += t.bis - t.von;
    EXPECT_EQ(zeilen, 1502);
}

TEST(Vertretungsplanseiten, ErsatzraumplanFolgtUndEinstellungenNacheinander)
{
    std::vector<D::Plan> plaene = {plan(gruppen({4}), gruppen({20})), plan({}, gruppen({2}))};
    plaene[1].mitER = true;
    const auto d = geplant(std::move(plaene), 30);
    const auto& s = d->seitenplan();
    // Plan 1: the replacement rooms would go on under the substitution plan, 5 lines lower (L = 5 +
    // 6 + 5 + 2 = 18, room for 12), but their group does not fit and moves whole to a page of its
    // own; plan 2 begins a new page.
    ASSERT_EQ(s.size(), 3u);
    EXPECT_TRUE(s[0].ersteSeite && s[0].istVPlan);
    EXPECT_EQ(text(s[0].vp), "0.0-0.3");
    EXPECT_EQ(text(s[0].er), "-");
    EXPECT_FALSE(s[1].istVPlan || s[1].ersteSeite);
    EXPECT_EQ(text(s[1].vp), "-");
    EXPECT_EQ(text(s[1].er), "0.0-0.19");
    EXPECT_EQ(s[2].plan, 1);
    EXPECT_TRUE(s[2].ersteSeite);
    EXPECT_FALSE(s[2].istVPlan);
    EXPECT_EQ(text(s[2].er), "0.0-0.1");
    // An empty substitution plan keeps its title: the replacement rooms follow below it.
    D::Plan leer = plan({}, gruppen({2}));
    leer.mitVP = true;
    const auto e = geplant({leer}, 30);
    ASSERT_EQ(e->seitenplan().size(), 1u);
    EXPECT_TRUE(e->seitenplan()[0].istVPlan);
    EXPECT_EQ(text(e->seitenplan()[0].er), "0.0-0.1");
}

TEST(Vertretungsplanseiten, ErsteSeiteZaehltBemerkungWieGezeichnetUndFehllisten)
{
    D::Plan p = plan(gruppen({40}), {}, true);
    // Four words of 24 points with blanks of 6 on a line of 100 points: three, then one.
    const FestesTextmass mass;
    p.bemerkung = mass.umbruch(QStringLiteral("aaaa bbbb cccc dddd"));
    p.fehllisten.push_back({QStringLiteral("fehlende Lehrer:"), 20, {{"A", "1"}, {"B", "1"}, {"C", "1"}}, {}, 0});
    p.fehllisten.push_back({QStringLiteral("fehlende Klassen:"), 20, {{"5a", "1"}}, {}, 0});
    auto d = std::make_unique<D>(festeGrundlage(), QStringLiteral("Montag"), QDateTime(), std::vector<D::Plan>{p});
    d->plane(QRectF(0, 0, 100, 12.0 * 30));
    EXPECT_EQ(p.bemerkung.zeilen(100), (QStringList{"aaaa bbbb cccc", "dddd"}));
    // The head 5 lines; the remark's 2 lines and its rule with five points above and below it
    // (2 x 12 + 10 points) 3; then 1 + 2 and 1 + 1 for the lists: 17 lines left, a label and 15.
    EXPECT_EQ(d->seitenplan()[0].vorspann, (std::vector<blockfolge::Stueck>{{0, 0, 2}, {1, 0, 2}, {2, 0, 1}}));
    EXPECT_EQ(text(d->seitenplan()[0].vp), "0.0-0.14");
    // A word longer than the line stands alone; a new paragraph starts a line.
    EXPECT_EQ(mass.umbruch(QStringLiteral("kurz sehrlangeswortimtext\nneu da")).zeilen(100),
              (QStringList{"kurz", "sehrlangeswortimtext", "neu da"}));
}

TEST(Vertretungsplanseiten, ErsatzraeumeUnterDemVertretungsplanMitGeteilterGruppe)
{
    const auto d = geplant({plan(gruppen({4}), gruppen({20}), true)}, 30);
    const auto& s = d->seitenplan();
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(text(s[0].er), "0.0-0.11");
    EXPECT_EQ(text(s[1].er), "0.12-0.19");
    EXPECT_FALSE(s[1].istVPlan);
}

// Pages 400 points wide and 30 lines high, 25 below the head; the entries start 100 points in, the
// period times take 60: two entries a row leave 75 points each, one a row 220, that is seven words
// a line. Each list's rows and its rule take the lines counted; the substitution plan, whose
// groups may be cut, fills what is left.
TEST(Vertretungsplanseiten, FehllistenBrechenLangeEintraegeUmUndGehenWeiter)
{
    using T = std::vector<blockfolge::Stueck>;
    struct Fall {
        const char* was;
        std::vector<D::Fehlliste> listen;
        std::vector<T> vorspann; // of each page that carries the lists
        std::string vp;          // of the last of them
    };
    const std::vector<Fall> faelle = {
        {"zwei kurze je Zeile wie bisher", {fehlliste({2, 2, 1})}, {{{1, 0, 2}}}, "0.0-0.19"},
        {"zu breit fuer zwei: einer je Zeile", {fehlliste({4, 1, 1})}, {{{1, 0, 3}}}, "0.0-0.18"},
        {"umgebrochen: 20 Woerter in 3 Zeilen", {fehlliste({20, 1})}, {{{1, 0, 2}}}, "0.0-0.17"},
        {"zwei Listen", {fehlliste({20}), fehlliste({1})}, {{{1, 0, 1}, {2, 0, 1}}}, "0.0-0.16"},
        // Four entries of ten lines: two on the first page, two on the next.
        {"Zeilen ueber zwei Seiten", {fehlliste({70, 70, 70, 70})}, {{{1, 0, 2}}, {{1, 2, 4}}}, "0.0-0.1"},
        // 1000 words take 143 lines and the rule one: 25 a page, 19 on the sixth.
        {"hoeher als eine Seite: geht weiter",
         {fehlliste({1000})},
         {{{1, 0, 1, 0, 25}}, {{1, 0, 1, 25, 50}}, {{1, 0, 1, 50, 75}}, {{1, 0, 1, 75, 100}}, {{1, 0, 1, 100, 125}},
          {{1, 0, 1, 125, 0}}},
         "0.0-0.3"},
        {"zwei hohe Eintraege gehen nacheinander weiter",
         {fehlliste({1000, 1000})},
         {{{1, 0, 1, 0, 25}}, {{1, 0, 1, 25, 50}}, {{1, 0, 1, 50, 75}}, {{1, 0, 1, 75, 100}}, {{1, 0, 1, 100, 125}},
          {{1, 0, 2, 125, 7}}, {{1, 1, 2, 7, 32}}, {{1, 1, 2, 32, 57}}, {{1, 1, 2, 57, 82}}, {{1, 1, 2, 82, 107}},
          {{1, 1, 2, 107, 132}}, {{1, 1, 2, 132, 0}}},
         "0.0-0.10"},
    };
    for (const Fall& f : faelle) {
        D::Plan p = plan(gruppen({40}), {}, true);
        p.zeitraumBreite = 60;
        p.fehllisten = f.listen;
        const auto d = geplant({p}, 30);
        std::vector<T> vorspann;
        std::string vp;
        for (const D::Seite& s : d->seitenplan())
            if (!s.vorspann.empty()) {
                vorspann.push_back(s.vorspann);
                EXPECT_TRUE(s.ersteSeite) << f.was;
                vp = text(s.vp);
            }
        EXPECT_EQ(vorspann, f.vorspann) << f.was;
        EXPECT_EQ(vp, f.vp) << f.was;
    }
}

TEST(Vertretungsplanseiten, LangerTextHoechstensSovieleZeilenDannAuslassung)
{
    // Three words to a line of 90 points, a blank short of its edge; the last line allowed takes
    // the rest, which drawing cuts with "…".
    EXPECT_EQ(woerter(8).zeilen(90, 2), (QStringList{"w w w", "w w w w w"}));
    EXPECT_EQ(woerter(6).zeilen(90, 2), (QStringList{"w w w", "w w w"}));
    EXPECT_EQ(woerter(6).zeilen(84, 3), (QStringList{"w w", "w w", "w w"}));
    // A text that fits stays as it is, blanks and all.
    EXPECT_EQ(FestesTextmass().umbruch(QStringLiteral("a  b")).zeilen(84, 2), QStringList{QStringLiteral("a  b")});
}

// A line's remark wraps in its column (here the page's 400 points: thirteen words a line), the
// line taking its remark's lines; one taller than a page goes on over the next, under its group's
// label again.
TEST(Vertretungsplanseiten, ZeilenMitLangerBemerkungZaehlenIhreZeilen)
{
    using V = std::vector<std::string>;
    const auto bemerkt = [](int zeilen, int woerter) {
        D::Liste l = gruppen({zeilen});
        for (D::Zeile& z : l.front().zeilen) {
            z.bemerkungText = ::woerter(woerter);
            z.bemerkung = z.bemerkungText.text();
        }
        return l;
    };
    struct Fall {
        const char* was;
        D::Liste liste;
        int bemWo;
        V seiten;
    };
    const std::vector<Fall> faelle = {
        {"kurze Bemerkungen wie bisher", bemerkt(20, 3), 0, {"0.0-0.19"}},
        {"zweizeilige: 11 auf der ersten Seite", bemerkt(12, 26), 0, {"0.0-0.10", "0.11-0.11"}},
        // 1000 words take 77 lines: 23 a page below the head and the label, the second line
        // beginning below the rest of the first.
        {"hoeher als eine Seite: geht weiter", bemerkt(2, 1000), 0,
         {"0.0-0.0", "0.0-0.0", "0.0-0.0", "0.0-0.1", "0.1-0.1", "0.1-0.1", "0.1-0.1"}},
        {"darunter: je 1 + 2 Zeilen", bemerkt(8, 26), 1, {"0.0-0.6", "0.7-0.7"}},
    };
    for (const Fall& f : faelle) {
        D::Plan p = plan(f.liste, {}, false, f.bemWo);
        const auto d = geplant({p}, 30);
        EXPECT_EQ(vpSeiten(*d), f.seiten) << f.was;
    }
}
