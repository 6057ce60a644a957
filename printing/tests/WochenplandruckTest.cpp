#include "Praeferenzhilfe.h"
#include "Druckausgabe.h"
#include "FestesTextmass.h"
#include "Pdftext.h"
#include "Records.h"
#include "Druckschule.h"
#include "Wochenplandruck.h"

#include <QFile>
#include <QFileInfo>

#include <map>

namespace {

std::unique_ptr<Wochenplandruck> leerePlaene(int anzahl, int stunden, const Wochenplanoptionen& o)
{
    std::vector<Wochenplandruck::Plan> plaene(static_cast<std::size_t>(anzahl));
    Planbereich b{1, 5, 1, stunden};
    return std::make_unique<Wochenplandruck>(festeGrundlage(), Druckkopf{}, 2, b, o, std::move(plaene));
}

// Plans paginated for a page of the given size, as the frame hands it over: where the print's
// type would get too small, narrower than the plans.
class Seitenplaene : public Wochenplandruck {
public:
    using Wochenplandruck::Wochenplandruck;
    void plane(double breite, double hoehe)
    {
        Seitenmass m;
        m.druckbereich = QRectF(0, 0, breite, hoehe);
        planeSeiten(m);
    }
};

// The first and last plan of each page.
std::vector<std::pair<int, int>> seiten(const Wochenplandruck& d)
{
    std::vector<std::pair<int, int>> s;
    for (const auto& x : d.seitenplan())
        s.emplace_back(x.front().plan, x.back().plan);
    return s;
}

} // namespace

TEST(Wochenplangeometrie, NebeneinanderUndUntereinander)
{
    Wochenplanoptionen o;
    o.mitPartner = true;
    o.mitFa = true;
    const Druckgrundlage g = festeGrundlage();
    o.nebeneinander = true;
    auto a = Wochenplandruck::geometrie(2, o, g, 10);
    EXPECT_DOUBLE_EQ(a.stundenBreite, 17 + 17 + 5 + 4);
    EXPECT_DOUBLE_EQ(a.stundenHoehe, 12);
    EXPECT_EQ(a.zeilenProPlan, 11);
    o.nebeneinander = false;
    a = Wochenplandruck::geometrie(2, o, g, 10);
    EXPECT_DOUBLE_EQ(a.stundenBreite, 17 + 4);
    EXPECT_DOUBLE_EQ(a.stundenHoehe, 24);
    EXPECT_EQ(a.zeilenProPlan, 21);
    // No item: one line of "*", as wide as a day label.
    a = Wochenplandruck::geometrie(2, Wochenplanoptionen{}, g, 8);
    EXPECT_DOUBLE_EQ(a.stundenBreite, 17 + 4);
    EXPECT_EQ(a.zeilenProPlan, 9);
    // Coupling instead of the teacher widens the teacher's column to the coupling's.
    Druckgrundlage breit = g;
    breit.kuerzelBreite[Druckgrundlage::kopplungen] = 30;
    o = {};
    o.mitPartner = o.koStatt = o.nebeneinander = true;
    EXPECT_DOUBLE_EQ(Wochenplandruck::geometrie(2, o, breit, 10).stundenBreite, 35 + 4);
}

TEST(Wochenplanseiten, GanzePlaeneJeSeite)
{
    Wochenplanoptionen o;
    o.nebeneinander = true;
    struct Fall {
        int plaene, stunden;
        bool eineSeite;
        double hoehe;
        std::vector<std::pair<int, int>> seiten;
    };
    // 720 points = 60 lines; 10 periods side by side take 11 + 3 lines a plan, from line 3 on.
    for (const Fall& f : {Fall{6, 10, false, 720, {{0, 3}, {4, 5}}}, Fall{4, 10, false, 720, {{0, 3}}},
                          Fall{3, 10, true, 720, {{0, 0}, {1, 1}, {2, 2}}},
                          // 16 periods, 20 + 3 lines: alone on a page of 23 lines below the head.
                          Fall{3, 16, false, 26 * 12, {{0, 0}, {1, 1}, {2, 2}}}, Fall{0, 10, false, 720, {}}}) {
        o.eineSeite = f.eineSeite;
        auto d = leerePlaene(f.plaene, f.stunden, o);
        const int n = d->plane(QRectF(0, 0, 500, f.hoehe));
        EXPECT_EQ(seiten(*d), f.seiten) << f.plaene << " plans, " << f.hoehe;
        EXPECT_EQ(n, std::max<int>(1, static_cast<int>(f.seiten.size())));
    }
}

// A plan taller or wider than the page goes on over the next pages in runs of periods and groups
// of days, each under its title and day heads: every cell of every plan once, plan after plan, and
// no part past the page's foot or right edge, the periods spread evenly over the parts. A plan
// that fits is never split.
TEST(Wochenplanseiten, ZuGrossePlaeneGehenWeiter)
{
    struct Fall {
        int tage, stunden;
        bool nebeneinander;
        double breite, hoehe;
        int teile; // parts of each plan
    };
    // Side by side a period is one line, stacked two (partner and subject); a day column is 21
    // points wide beside the labels' 29.
    for (const Fall& f : {Fall{5, 16, true, 500, 120, 4}, Fall{7, 16, true, 100, 720, 3}, Fall{7, 16, true, 100, 150, 9},
                          Fall{5, 10, false, 500, 300, 2}, Fall{7, 16, false, 500, 400, 2}, Fall{7, 8, true, 500, 720, 1}}) {
        Wochenplanoptionen o;
        o.nebeneinander = f.nebeneinander;
        o.mitPartner = o.mitFa = !f.nebeneinander;
        Seitenplaene d(festeGrundlage(), Druckkopf{}, 2, {1, f.tage, 1, f.stunden}, o, std::vector<Wochenplandruck::Plan>(3));
        d.plane(f.breite, f.hoehe);
        const auto& g = d.masse();
        std::map<int, std::vector<int>> teile; // the periods of each part
        std::map<std::pair<int, int>, int> zellen;
        int plan = 0;
        for (const Wochenplandruck::Seite& seite : d.seitenplan()) {
            double hoehe = 3 * 12;
            for (const Wochenplandruck::Stueck& s : seite) {
                EXPECT_GE(s.plan, plan) << "plans in order";
                plan = s.plan;
                teile[s.plan].push_back(s.bisStunde - s.vonStunde + 1);
                for (int tag = s.vonTag; tag <= s.bisTag; ++tag)
                    for (int stunde = s.vonStunde; stunde <= s.bisStunde; ++stunde)
                        ++zellen[{s.plan * 100 + tag, stunde}];
                EXPECT_LE(g.zeitBreite + (s.bisTag - s.vonTag + 1) * g.stundenBreite, f.breite);
                hoehe += 3 * 12 + (s.bisStunde - s.vonStunde + 1) * g.stundenHoehe + 12;
            }
            EXPECT_LE(hoehe - 12, f.hoehe) << f.tage << " days, " << f.stunden << " periods, " << f.hoehe;
        }
        EXPECT_EQ(zellen.size(), static_cast<std::size_t>(3 * f.tage * f.stunden));
        for (const auto& [zelle, mal] : zellen)
            EXPECT_EQ(mal, 1) << zelle.first << " " << zelle.second;
        for (const auto& [p, n] : teile) {
            EXPECT_EQ(n.size(), static_cast<std::size_t>(f.teile))
                << f.tage << " days, " << f.stunden << " periods, " << f.breite << " x " << f.hoehe;
            // Spread evenly: no last page of a period or two.
            const auto [wenigste, meiste] = std::minmax_element(n.begin(), n.end());
            EXPECT_LE(*meiste - *wenigste, 1) << f.stunden << " periods, " << f.hoehe;
        }
    }
}

TEST_F(Druckschule, LehrerplaeneAlsPdfMitSuchbaremText)
{
    Wochenplanoptionen o;
    o.mitPartner = o.mitFa = o.mitZweitem = o.nebeneinander = o.allePlaene = o.mitSeite = true;
    o.bemerkung = QStringLiteral("Stand Dezember");
    ma->setRaum(r101);
    k5a->setKlassenlehrer1(ma);
    auto d = Wochenplandruck::erstelle(1, {de, ma}, {1, 5, 1, 8}, o, grundlage());
    ASSERT_EQ(d->plaene().size(), 2u);
    EXPECT_EQ(d->plaene()[0].titel, QStringLiteral("Lehrerplan Ma   R101  5a"));
    const QStringList seiten = pdftext::seiten(pdf(*d, "le.pdf"));
    ASSERT_EQ(seiten.size(), 1);
    for (const char* t : {"Seite 1", "Testschule {1}", "Lehrerplan Ma", "Lehrerplan De", "Stand Dezember", "Mo", "Fr",
                          "8.", "5a", "M", "R101"})
        EXPECT_TRUE(seiten[0].contains(QLatin1String(t))) << t;
    EXPECT_FALSE(seiten[0].contains(QLatin1String("9."))) << "periods 1 to 8 only";

    // The next plan starts one blank line below the previous grid: remark, title, 9 grid lines, blank.
    std::vector<double> titel;
    for (const auto& w : pdftext::woerter(pdf(*d, "le.pdf")))
        if (w.text == QLatin1String("Lehrerplan"))
            titel.push_back(w.y);
    ASSERT_EQ(titel.size(), 2u);
    EXPECT_NEAR(titel[1] - titel[0], (9 + 3) * d->grundlage().zeilenHoehe, 0.5);
}

TEST_F(Druckschule, GeaenderteKlassenplaeneOderHinweis)
{
    k5a->setLetzteAenderung(QDateTime(QDate(2026, 3, 2), QTime(12, 0)));
    Klasse* k5b = klasse("5b", 2);
    Wochenplanoptionen o;
    o.abDatum = QDate(2026, 3, 2);
    auto d = Wochenplandruck::erstelle(2, {k5b, k5a}, {1, 5, 1, 8}, o, grundlage());
    ASSERT_EQ(d->plaene().size(), 1u) << "changed on the date itself counts; never changed does not";
    EXPECT_TRUE(d->plaene()[0].titel.startsWith(QLatin1String("Klassenplan 5a")));

    o.abDatum = QDate(2026, 3, 3);
    d = Wochenplandruck::erstelle(2, {k5b, k5a}, {1, 5, 1, 8}, o, grundlage());
    const QStringList seiten = pdftext::seiten(pdf(*d, "hinweis.pdf"));
    ASSERT_EQ(seiten.size(), 1);
    EXPECT_TRUE(seiten[0].contains(QStringLiteral("Es sind keine geänderten Klassenpläne")));
    EXPECT_TRUE(seiten[0].contains(QStringLiteral("Wählen Sie 'alle Klassenpläne'")));
    EXPECT_FALSE(seiten[0].contains(QLatin1String("Testschule")));
}

TEST_F(Druckschule, ZellenSternFettSperrungUndBesetztOhneSetzung)
{
    Wochenplanoptionen o;
    o.allePlaene = o.mitSperrung = o.koFett = true;
    sperre(ma, 2, 1);
    Kurs* k = *ma->kurse().begin();
    koppeln({k});
    auto d = Wochenplandruck::erstelle(1, {ma}, {1, 5, 1, 8}, o, grundlage());
    const Planbereich b{1, 5, 1, 8};
    const auto& z = d->plaene()[0].zellen;
    const Druckzelle& besetzt = z[static_cast<std::size_t>(b.index(1, 1))];
    ASSERT_EQ(besetzt.zeilen.size(), 1u);
    EXPECT_EQ(besetzt.zeilen[0].felder[0].text, QStringLiteral("*"));
    EXPECT_TRUE(besetzt.fett);
    EXPECT_TRUE(z[static_cast<std::size_t>(b.index(2, 1))].fuellung.isValid()) << "blocked and free: grey";
    EXPECT_FALSE(z[static_cast<std::size_t>(b.index(2, 2))].fuellung.isValid());

    // With every version counted the room is occupied by a lesson of version 2, which the version
    // being edited does not hold: the cell prints free.
    setzeFuerSchule(schule, praef::aktionenGleichzeitig, true);
    Kurs* anders = kurs({de}, {}, {r101});
    setzung(anders, 4, 4, r101, 2);
    ASSERT_TRUE(r101->besetztAnTag(4, 4));
    auto r = Wochenplandruck::erstelle(5, {r101}, {1, 5, 1, 8}, o, grundlage());
    EXPECT_TRUE(r->plaene()[0].zellen[static_cast<std::size_t>(b.index(4, 4))].zeilen.empty());
    setzeFuerSchule(schule, praef::aktionenGleichzeitig, false);
}

TEST_F(Druckschule, PdfOhneSchreibbarenOrtIstEinFehler)
{
    auto d = Wochenplandruck::erstelle(1, {ma}, {1, 5, 1, 8}, Wochenplanoptionen{}, grundlage());
    EXPECT_FALSE(Druckausgabe::schreibePdf(*d, ordner.filePath(QStringLiteral("fehlt/plan.pdf")), Druckausgabe::standardSeite()));
}

// A PDF replaces an older file whole, and a link under its name is not followed: neither the file
// it points to nor the place a dangling one names is written.
TEST_F(Druckschule, PdfFolgtKeinerVerknuepfung)
{
    auto d = Wochenplandruck::erstelle(1, {ma}, {1, 5, 1, 8}, Wochenplanoptionen{}, grundlage());
    const QString fremd = ordner.filePath(QStringLiteral("fremd.txt"));
    QFile f(fremd);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("bleibt");
    f.close();
    const QString link = ordner.filePath(QStringLiteral("plan.pdf"));
    ASSERT_TRUE(QFile::link(fremd, link));
    EXPECT_FALSE(Druckausgabe::schreibePdf(*d, link, Druckausgabe::standardSeite()));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("bleibt"));
    f.close();

    const QString ziel = ordner.filePath(QStringLiteral("nirgends.pdf"));
    const QString haengend = ordner.filePath(QStringLiteral("haengend.pdf"));
    ASSERT_TRUE(QFile::link(ziel, haengend));
    EXPECT_FALSE(Druckausgabe::schreibePdf(*d, haengend, Druckausgabe::standardSeite()));
    EXPECT_FALSE(QFileInfo::exists(ziel));

    const QString alt = ordner.filePath(QStringLiteral("alt.pdf"));
    ASSERT_TRUE(QFile::copy(fremd, alt));
    ASSERT_TRUE(Druckausgabe::schreibePdf(*d, alt, Druckausgabe::standardSeite()));
    EXPECT_FALSE(pdftext::woerter(alt).empty());
}
