/*
 * Turns a list of elements into a table of finished texts and spreads it over pages. erstelle
 * picks the columns for the kind, measures them and evaluates each cell and sum, so the print
 * object keeps strings and no pointers to elements. planeSeiten then places the columns in lage_
 * and the rows in seitenplan_, and zeichneSeite draws from both, so it needs planning first.
 * Columns, cells and sums share one index throughout.
 */
#include "Reststundendruck.h"

#include "Druckmaler.h"
#include "Druckzellen.h"
#include "NachNr.h"
#include "Records.h"
#include "Textmass.h"
#include "Transformerregister.h"

#include <algorithm>
#include <functional>

namespace {

using G = Druckgrundlage;
using druckzellen::kuerzel;

// A column of one kind's table: its head, width, alignment, the cell of an element, and its sum
// over the elements (none for the name columns).
struct Spaltenart {
    const char* kopf;
    double mass; // before the 5 points and the head's width
    bool rechts;
    std::function<QString(const Element&)> zelle;
    std::function<QString(const std::vector<const Element*>&)> summe;
};

// Sums are formatted here from their number, while the cells take texts the elements supply
// themselves.
QString wertText(double wert)
{
    return Transformerregister::instanz().wertTransformer()->text(wert);
}

// Values are added as the stored single-precision numbers they are.
std::function<QString(const std::vector<const Element*>&)> wertSumme(std::function<double(const Element&)> wert)
{
    // The getter is captured by value because the returned function outlives this call.
    return [wert](const std::vector<const Element*>& elemente) {
        double s = 0;
        for (const Element* e : elemente)
            s += static_cast<double>(static_cast<float>(wert(*e)));
        return wertText(s);
    };
}

// Takes a pointer to a method of Element, so one function serves each count column of all three
// kinds.
std::function<QString(const std::vector<const Element*>&)> zahlSumme(int (Element::*zahl)() const)
{
    return [zahl](const std::vector<const Element*>& elemente) {
        long s = 0;
        for (const Element* e : elemente)
            s += (e->*zahl)();
        return QString::number(s);
    };
}

// The cast is unchecked: it may only be reached for kinds 1 and 2, with elements that really are a
// Sollelement.
const Sollelement& soll(const Element& e)
{
    return static_cast<const Sollelement&>(e);
}

// Unchecked as well; valid only for the columns of the subject table.
const Fach& fach(const Element& e)
{
    return static_cast<const Fach&>(e);
}

// Chooses the columns by kind; any `art` other than 1 and 2 gets the subject columns, whose cells
// cast to Fach. The cell and sum functions keep no reference to `g`, so erstelle may move it away
// afterwards.
std::vector<Spaltenart> spaltenarten(int art, const G& g)
{
    const double wert = g.wertBreite, zahl = g.stundenBreite;
    const double le = g.kuerzelBreite[G::lehrer], ra = g.kuerzelBreite[G::raeume];
    auto zahlSpalte = [zahl](const char* kopf, int (Element::*z)() const) {
        return Spaltenart{kopf, zahl, true, [z](const Element& e) { return QString::number((e.*z)()); }, zahlSumme(z)};
    };
    auto name = [&](const char* kopf, G::Art a) {
        return Spaltenart{kopf, g.kuerzelBreite[a], false, [](const Element& e) { return e.kuerzel(); }, {}};
    };
    const Spaltenart raum{"Raum", ra, false, [](const Element& e) { return kuerzel(soll(e).raum()); }, {}};
    // Teachers and classes share these three. Each pairs a getter for the cell's text with a
    // numeric one for the sum, as a formatted text can't be added.
    const std::vector<Spaltenart> lasten = {
        {"Soll", wert, true, [](const Element& e) { return soll(e).sollWertString(); },
         wertSumme([](const Element& e) { return soll(e).aktuellerGeteilterWert(); })},
        {"Ist", wert, true, [](const Element& e) { return soll(e).istWertString(); },
         wertSumme([](const Element& e) { return soll(e).istWert(); })},
        {"Rest", wert, true, [](const Element& e) { return soll(e).restWertString(); },
         wertSumme([](const Element& e) { return soll(e).restWert(); })}};
    std::vector<Spaltenart> s;
    if (art == 1) {
        s = {name("Lehrer", G::lehrer), raum};
        s.insert(s.end(), lasten.begin(), lasten.end());
        s.push_back(zahlSpalte("n.z.Le", &Element::nzLeSumme));
    } else if (art == 2) {
        auto klassenlehrer = [le](const char* kopf, Lehrer* (Klasse::*l)() const) {
            return Spaltenart{kopf, le, false,
                              [l](const Element& e) { return kuerzel((static_cast<const Klasse&>(e).*l)()); }, {}};
        };
        s = {name("Klasse", G::klassen), raum, klassenlehrer("KlLe1", &Klasse::klassenlehrer1),
             klassenlehrer("KlLe2", &Klasse::klassenlehrer2)};
        s.insert(s.end(), lasten.begin(), lasten.end());
        s.push_back(zahlSpalte("n.z.Kl", &Element::nzKlSumme));
    } else {
        // Subjects have no stored rest to add: its sum takes the single-precision difference of
        // the two loads for each subject. The count of teachers has no sum, since its last member
        // is empty.
        s = {name("Fach", G::faecher),
             {"Lehrer", zahl, true, [](const Element& e) { return QString::number(fach(e).lehrerZahl()); }, {}},
             {"Soll", wert, true, [](const Element& e) { return fach(e).klassenWertString(); },
              wertSumme([](const Element& e) { return fach(e).klassenWert(); })},
             {"Ist", wert, true, [](const Element& e) { return fach(e).lehrerWertString(); },
              wertSumme([](const Element& e) { return fach(e).lehrerWert(); })},
             {"Rest", wert, true, [](const Element& e) { return fach(e).restWertString(); },
              wertSumme([](const Element& e) {
                  return static_cast<double>(static_cast<float>(fach(e).klassenWert()) -
                                             static_cast<float>(fach(e).lehrerWert()));
              })},
             zahlSpalte("n.z.Le", &Element::nzLeSumme), zahlSpalte("n.z.Kl", &Element::nzKlSumme)};
    }
    s.push_back(zahlSpalte("n.verpl.", &Element::nvpSumme));
    return s;
}

} // namespace

// The elements have to live only until this returns. `art` must match their real type, because the
// column functions cast without checking.
std::unique_ptr<Reststundendruck> Reststundendruck::erstelle(int art, std::vector<Element*> elemente,
                                                             const Reststundenoptionen& optionen, Druckgrundlage g,
                                                             const Textmass& mass)
{
    const std::vector<Spaltenart> arten = spaltenarten(art, g);
    std::vector<const Element*> liste;
    // Rows keep the order nachNr gives, and the sums run over the same list.
    for (const Element* e : nachNr(std::move(elemente)))
        liste.push_back(e);
    // A number column is as wide as the widest of the number heads; every column as its own head.
    double zahlKopf = 0;
    // All three heads count even where a kind prints just two of them, so these columns have the
    // same least width in each table.
    for (const char* k : {"n.z.Le", "n.z.Kl", "n.verpl."})
        zahlKopf = std::max(zahlKopf, mass.breite(QLatin1String(k)));
    std::vector<Spalte> spalten;
    QStringList summen;
    for (const Spaltenart& a : arten) {
        const QString kopf = QLatin1String(a.kopf);
        // The 5 points come on top of the larger value: a mass of 30 under a head 36 wide gives 36
        // + 5 = 41.
        double breite = std::max(a.mass, mass.breite(kopf));
        if (kopf.startsWith(QLatin1String("n.")))
            breite = std::max(breite, zahlKopf);
        // The three load columns share the widest of their heads, so they come out equally wide.
        if (kopf == QLatin1String("Soll") || kopf == QLatin1String("Ist") || kopf == QLatin1String("Rest"))
            for (const char* k : {"Soll", "Ist", "Rest"})
                breite = std::max(breite, mass.breite(QLatin1String(k)));
        spalten.push_back({kopf, breite + 5, a.rechts});
        // A column without a sum still adds an empty text; leaving it out would shift the later
        // sums under the wrong heads.
        summen.append(a.summe ? a.summe(liste) : QString());
    }
    std::vector<QStringList> zeilen;
    for (const Element* e : liste) {
        QStringList z;
        for (const Spaltenart& a : arten)
            z.append(a.zelle(*e));
        zeilen.push_back(std::move(z));
    }
    return std::make_unique<Reststundendruck>(std::move(g), optionen, std::move(spalten), std::move(zeilen),
                                              std::move(summen));
}

Reststundendruck::Reststundendruck(Druckgrundlage grundlage, Reststundenoptionen optionen, std::vector<Spalte> spalten,
                                   std::vector<QStringList> zeilen, QStringList summen)
    : Druck(std::move(grundlage), Druckkopf{Druckkopf::Variante::immerSeite, optionen.mitDatum}),
      spalten_(std::move(spalten)), zeilen_(std::move(zeilen)), summen_(std::move(summen))
{
}

std::vector<double> Reststundendruck::breiten() const
{
    std::vector<double> b;
    for (const Spalte& s : spalten_)
        b.push_back(s.breite);
    return b;
}

// Asks for the width that keeps every row on one line, whatever is available; planeSeiten deals
// with a page that is narrower.
double Reststundendruck::breiteFuer(double)
{
    return Spaltenlage::ganz(breiten());
}

int Reststundendruck::planeSeiten(const Seitenmass& mass)
{
    seitenplan_.clear();
    // Has to come before the row count, which depends on how many lines the columns take.
    lage_ = Spaltenlage(breiten(), mass.nutzbareBreite());
    // The column heads from line t + 3 from the page's top, the rows below them, each as many
    // lines as the columns need; every line ends above line L.
    const int k = lage_.zeilen();
    const int titel = static_cast<int>(mass.obenPunkte() / mass.zeilenHoehe + 3);
    // With 60 lines, titel 6 and k 1 a page holds 53 rows; with k 2 it is (60 - 6 - 2) / 2 = 26.
    // The minimum of 1 keeps the loop below moving.
    const int proSeite = std::max(1, (mass.zeilenProSeite() - titel - k) / k);
    const int n = static_cast<int>(zeilen_.size());
    for (int von = 0; von < n; von += proSeite)
        seitenplan_.push_back({von, std::min(n, von + proSeite) - 1, false});
    // At 53 rows a page, 53 rows fill the first page and the sums get their own with the empty
    // range 53 to 52; of 54 rows the last shares its page with them. An empty table also gets a
    // page of sums, so the plan always has one.
    if (seitenplan_.empty() || seitenplan_.back().bis - seitenplan_.back().von + 1 >= proSeite)
        seitenplan_.push_back({n, n - 1, true});
    else
        seitenplan_.back().mitSummen = true;
    return static_cast<int>(seitenplan_.size());
}

// Heads, rows and sums all pass through here, which keeps them aligned even when columns go onto
// further lines.
void Reststundendruck::zeichneZeile(Druckmaler& maler, const QStringList& texte, double y) const
{
    const double x0 = maler.mass().x0(), L = maler.mass().zeilenHoehe;
    for (std::size_t i = 0; i < spalten_.size() && i < lage_.spalten(); ++i) {
        const Spaltenlage::Platz& p = lage_.platz(i);
        const QRectF rahmen(x0 + p.x, y + p.zeile * L, p.breite, L);
        // value() gives an empty text where the list is shorter than the columns.
        const QString text = texte.value(static_cast<qsizetype>(i));
        if (spalten_[i].rechts)
            maler.text(rahmen, text, Druckmaler::Ausrichtung::buendig);
        else
            maler.text(rahmen, text, Druckmaler::Ausrichtung::links);
    }
}

void Reststundendruck::zeichneSeite(Druckmaler& maler, int seite) const
{
    const Seitenmass& m = maler.mass();
    maler.kopf(seite);
    // A page outside the plan gets the head alone.
    if (seite < 1 || seite > static_cast<int>(seitenplan_.size()))
        return;
    const Seite& s = seitenplan_[static_cast<std::size_t>(seite - 1)];
    QStringList koepfe;
    for (const Spalte& sp : spalten_)
        koepfe.append(sp.kopf);
    const int k = lage_.zeilen();
    zeichneZeile(maler, koepfe, m.zeile(3));
    int zeile = 3 + k;
    for (int i = s.von; i <= s.bis; ++i, zeile += k)
        zeichneZeile(maler, zeilen_[static_cast<std::size_t>(i)], m.zeile(zeile));
    if (s.mitSummen) {
        // `zeile` now stands just after the last row, or right below the heads on a page of sums
        // alone. The sums start 1 point lower to clear the rule.
        maler.linie(m.x0(), m.zeile(zeile), lage_.breite());
        zeichneZeile(maler, summen_, m.zeile(zeile) + 1);
    }
}
