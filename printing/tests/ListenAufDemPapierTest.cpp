/*
 * Prints lists to real PDF files and reads the words back, so that the checks see what stands on
 * paper and not what the layout planned. A fixture gives the day plan's school long abbreviations
 * and full names, and its tests run through one table of page set-ups. For each set-up the font is
 * stored in the school first, then a Druckgrundlage is built from that school, then a print, whose
 * PDF yields words with their places. The column placing is checked ahead of this with plain
 * numbers and no PDF.
 */
#include "Druckausgabe.h"
#include "Fachuebersichtsdruck.h"
#include "Pdftext.h"
#include "Reststundendruck.h"
#include "Spaltenlage.h"
#include "Tagesplan.h"
#include "Verteilungsdruck.h"

#include <QTemporaryDir>

#include <functional>
#include <set>
#include <tuple>

TEST(Spaltenlage, NebeneinanderSonstDarunter)
{
    using P = std::tuple<int, double, double>; // line, x, width
    struct Fall {
        const char* was;
        std::vector<double> breiten;
        double verfuegbar;
        std::vector<P> plaetze;
    };
    const std::vector<Fall> faelle = {
        {"alle passen", {10, 20, 30}, 60, {{0, 0, 10}, {0, 10, 20}, {0, 30, 30}}},
        {"die dritte darunter", {10, 20, 30}, 59, {{0, 0, 10}, {0, 10, 20}, {1, 0, 30}}},
        {"breiter als die Seite: allein und schmaler", {10, 80, 10}, 50, {{0, 0, 10}, {1, 0, 50}, {2, 0, 10}}},
        {"leere Spalten stehen, wo sie sind", {10, 0, 45}, 50, {{0, 0, 10}, {0, 10, 0}, {1, 0, 45}}},
    };
    for (const Fall& f : faelle) {
        const Spaltenlage lage(f.breiten, f.verfuegbar);
        std::vector<P> plaetze;
        for (std::size_t i = 0; i < lage.spalten(); ++i)
            plaetze.emplace_back(lage.platz(i).zeile, lage.platz(i).x, lage.platz(i).breite);
        EXPECT_EQ(plaetze, f.plaetze) << f.was;
        EXPECT_EQ(lage.zeilen(), std::get<0>(f.plaetze.back()) + 1) << f.was;
    }
}

namespace {

// A page set-up as "Seite einrichten…" and the print font make it.
struct Einrichtung {
    const char* was;
    QPageSize::PageSizeId groesse;
    QPageLayout::Orientation lage;
    // The same on all four sides; 0 ends up as the smallest margin a print keeps.
    double randCm;
    double punkte;

    QPageLayout seite() const
    {
        // Centimetres to points at 72 to the inch: 3 cm are about 85 points. The margin is raised
        // to mindestRand here, so that the bounds check in woerter() measures against what the
        // print really keeps.
        const double r = std::max(Druckausgabe::mindestRand, randCm * 72 / 2.54);
        return QPageLayout(QPageSize(groesse), lage, QMarginsF(r, r, r, r), QPageLayout::Point, QMarginsF());
    }
};

// The day plan's school with abbreviations of eleven characters, the exchange file's limit, and
// teachers' full names.
class ListenAufDemPapier : public Tagesplan {
protected:
    QTemporaryDir ordner;

    // The elements renamed here belong to the base fixture, so its SetUp has to run first.
    void SetUp() override
    {
        Tagesplan::SetUp();
        store::Context::Action aktion(ctx, "Lang");
        for (auto [e, kuerzel] : std::initializer_list<std::pair<Element*, const char*>>{
                 {a, "LAWWWWWWWWW"}, {k, "LKWWWWWWWWW"}, {k5a, "KAWWWWWWWWW"}, {k5b, "KBWWWWWWWWW"},
                 {r1, "RAWWWWWWWWW"}, {r2, "RBWWWWWWWWW"}, {m, "FMWWWWWWWWW"}})
            e->setKuerzel(QString::fromUtf8(kuerzel));
        // pdftotext splits a name at the blank, so the tests look for "Nachname0," with its comma
        // and "Vorname0" as two words.
        a->setInfo(QStringLiteral("Nachname0, Vorname0"));
        k->setInfo(QStringLiteral("Kranichfeld, Konstanze"));
    }

    // Stores the school's print font at this size and returns the measure of the very same font,
    // so that layout and print agree. The school keeps the size until the next call: build the
    // Druckgrundlage after this call, not before.
    Schriftmass schrift(double punkte)
    {
        QFont f = Druckgrundlage::druckSchrift(*schule);
        f.setPointSizeF(punkte);
        store::Context::Action aktion(ctx, "Schrift");
        schule->setDruckSchrift(f.toString());
        return Schriftmass(f);
    }

    // The words of the print on that page set-up; each must lie inside the page less its margins.
    std::vector<pdftext::Wort> woerter(Druck& d, const Einrichtung& e, const QString& name)
    {
        const QString pfad = ordner.filePath(name + QStringLiteral(".pdf"));
        // EXPECT and not ASSERT, because a failing ASSERT returns without a value, which does not
        // compile in a method that returns the words.
        EXPECT_TRUE(Druckausgabe::schreibePdf(d, pfad, e.seite()));
        // The whole sheet from (0, 0), since pdftotext counts from the paper's corner and not from
        // the margin.
        const QRectF papier(QPointF(), e.seite().fullRect(QPageLayout::Point).size());
        const QMarginsF rand = e.seite().margins(QPageLayout::Point);
        // Half a point of slack on each side, so that rounding in the word boxes does not count as
        // leaving the margins.
        const QRectF bereich = papier.marginsRemoved(rand).adjusted(-0.5, -0.5, 0.5, 0.5);
        const std::vector<pdftext::Wort> w = pdftext::woerter(pfad);
        for (const pdftext::Wort& x : w)
            EXPECT_TRUE(bereich.contains(QRectF(QPointF(x.x, x.y), QPointF(x.xMax, x.yMax))))
                << e.was << " " << name.toStdString() << ": " << x.text.toStdString() << " at " << x.x << ".." << x.xMax;
        return w;
    }
};

// The 3 cm rows are the tight ones: A5 is about 420 points wide and keeps some 250 between such
// margins.
const Einrichtung einrichtungen[] = {
    {"A5 hoch", QPageSize::A5, QPageLayout::Portrait, 0, 9},
    {"A4 hoch, 16 pt", QPageSize::A4, QPageLayout::Portrait, 0, 16},
    {"A4 quer, 16 pt", QPageSize::A4, QPageLayout::Landscape, 0, 16},
    {"A4, 3 cm Rand", QPageSize::A4, QPageLayout::Portrait, 3, 9},
    // Not scaled at all (no text below 6 pt): what does not fit goes below.
    {"A5 hoch, 6 pt", QPageSize::A5, QPageLayout::Portrait, 0, 6},
    {"A5 hoch, 3 cm Rand, 6 pt", QPageSize::A5, QPageLayout::Portrait, 3, 6},
};

std::set<QString> texte(const std::vector<pdftext::Wort>& woerter)
{
    // Drops places, pages and repeats. That is enough to ask whether a word is there; a count has
    // to go over the vector itself.
    std::set<QString> t;
    for (const pdftext::Wort& w : woerter)
        t.insert(w.text);
    return t;
}

} // namespace

// Each list keeps every text it must show whole, nothing cut with "…", inside the margins.
TEST_F(ListenAufDemPapier, JedeListeGanzAufJederSeite)
{
    struct Liste {
        const char* name;
        // Called anew for each set-up, since font and measure change with it. The closures refer
        // to the running test and must not outlive it.
        std::function<std::unique_ptr<Druck>(const Druckgrundlage&, const Textmass&)> druck;
        // Single words as pdftotext splits them, so an entry with a blank in it would never be
        // found.
        std::vector<const char*> zeigt;
    };
    const std::vector<Liste> listen = {
        {"reststunden",
         [&](const Druckgrundlage& g, const Textmass& mass) {
             return Reststundendruck::erstelle(2, {k5a, k5b}, {}, g, mass);
         },
         {"KAWWWWWWWWW", "KBWWWWWWWWW", "Soll", "Rest", "n.z.Kl", "n.verpl."}},
        {"fachuebersicht",
         [&](const Druckgrundlage& g, const Textmass& mass) {
             Fachuebersichtsoptionen o;
             o.mitLeKue = o.mitLeName = o.mitKl = o.mitRa = true;
             return Fachuebersichtsdruck::erstelle(*schule, {m}, o, g, mass);
         },
         {"LAWWWWWWWWW", "Nachname0,", "Vorname0", "KAWWWWWWWWW", "RAWWWWWWWWW"}},
        {"tagesplan",
         [&](const Druckgrundlage& g, const Textmass& mass) {
             Vertretungsplaneinstellung e = alles();
             e.setze(S::lehrerMit, 0);
             return D::erstelle(*schule, montag, QString(), {e}, g, mass, QDateTime(montag, QTime(8, 0)));
         },
         {"Kranichfeld,", "Konstanze", "RBWWWWWWWWW", "Heft", "mitbringen", "????", "frei"}},
        {"verteilung",
         [&](const Druckgrundlage& g, const Textmass& mass) {
             Verteilungsoptionen o;
             o.mitHohlstunden = true;
             return Verteilungsdruck::erstelle(*schule, 1, {a, k}, o, g, mass);
         },
         {"LAWWWWWWWWW", "LKWWWWWWWWW", "Hohlstd."}},
    };
    for (const Einrichtung& e : einrichtungen) {
        const Schriftmass mass = schrift(e.punkte);
        const Druckgrundlage g = Druckgrundlage::von(*schule, QStringLiteral("Testschule"), QString(), mass);
        for (const Liste& l : listen) {
            auto d = l.druck(g, mass);
            const std::set<QString> t = texte(woerter(*d, e, QString::fromUtf8(l.name)));
            for (const char* wort : l.zeigt)
                EXPECT_TRUE(t.count(QString::fromUtf8(wort))) << e.was << " " << l.name << ": " << wort;
            // Searches inside each word, because a shortened text can keep its first letters in
            // front of the ellipsis.
            for (const QString& w : t)
                EXPECT_FALSE(w.contains(QChar(0x2026))) << e.was << " " << l.name << ": " << w.toStdString();
        }
    }
}

// A course line's teacher and class stand apart at every size, and the blocks print no head for
// the gaps only element lines have.
TEST_F(ListenAufDemPapier, VerteilungsbloeckeOhneHohlstundenkopfUndMitAbstand)
{
    for (const Einrichtung& e : einrichtungen) {
        const Schriftmass mass = schrift(e.punkte);
        Verteilungsoptionen o;
        o.mitHohlstunden = true;
        // The gap option is on here as in the list test, which expects the head "Hohlstd." for its
        // element lines; its absence here is therefore not due to the option being off.
        auto d = Verteilungsdruck::erstelle(*schule, 4, {m}, o,
                                            Druckgrundlage::von(*schule, QStringLiteral("Testschule"), QString(), mass), mass);
        const std::vector<pdftext::Wort> w = woerter(*d, e, QStringLiteral("bloecke"));
        const std::set<QString> t = texte(w);
        EXPECT_FALSE(t.count(QStringLiteral("Hohlstd."))) << e.was;
        EXPECT_FALSE(t.count(QString(QChar(0x2026)))) << e.was;
        // pdftotext joins texts closer than about a blank into one word.
        EXPECT_TRUE(t.count(QStringLiteral("LAWWWWWWWWW")) && t.count(QStringLiteral("KAWWWWWWWWW"))) << e.was;
    }
}

// The day plan's head, remark and rules take on paper what its pages count for them: pages full of
// lines under a remark end inside the margins at every size, and every line is printed once.
TEST_F(ListenAufDemPapier, TagesplanMitBemerkungEndetAufJederSeiteImDruckbereich)
{
    constexpr int anzahl = 120;
    for (const Einrichtung& e : einrichtungen) {
        const Schriftmass mass = schrift(e.punkte);
        // Filled by hand instead of through erstelle, so that the test knows each line and its
        // text.
        D::Plan p;
        p.einstellung = alles();
        p.einstellung.setze(S::viele, 1);
        p.mitVP = true;
        p.spalten = {D::Spalte::zeit};
        // A single column, with the second position 5 points past the width of "Z000", which has
        // as many characters as the longest label, Z119.
        p.positionen = {12, 12 + mass.breite(QStringLiteral("Z000")) + 5};
        p.bemerkung = mass.umbruch(QStringLiteral("Heute entfallen alle AGs."));
        p.vp.push_back({QStringLiteral("5a"), {}});
        for (int i = 0; i < anzahl; ++i)
            p.vp.front().zeilen.push_back({{QStringLiteral("Z%1").arg(i)}, {}, false, {}, {}});
        D d(Druckgrundlage::von(*schule, QStringLiteral("Testschule"), QString(), mass), QStringLiteral("Montag"),
            QDateTime(montag, QTime(8, 0)), {p});
        const std::vector<pdftext::Wort> w = woerter(d, e, QStringLiteral("tagesplan-voll"));
        // Comparing whole words keeps Z1 from matching Z10 or Z100. A count of 0 means a line
        // lost, for instance at a page break, and 2 a line printed again.
        for (int i = 0; i < anzahl; ++i)
            EXPECT_EQ(std::count_if(w.begin(), w.end(), [&](const pdftext::Wort& x) { return x.text == QStringLiteral("Z%1").arg(i); }), 1)
                << e.was << ": Z" << i;
    }
}
