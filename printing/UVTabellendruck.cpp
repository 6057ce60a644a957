/*
 * Turns each distribution table into a grid of plain texts and prints it in tiles. `erstelle`
 * reads the model once and flattens every table into heads and course entries, addressed by line
 * and column. `planeSeiten` then fits the widths to the page and cuts each grid into strips of
 * columns and lines, and `zeichneSeite` draws the one tile its page number selects. Drawing relies
 * on the plan: the widths are found by table index and the tile sizes are stored with each page.
 */
#include "UVTabellendruck.h"

#include "Druckmaler.h"
#include "Druckzellen.h"
#include "NachNr.h"
#include "Records.h"
#include "Spaltenausgleich.h"

#include <algorithm>
#include <unordered_set>


namespace {

using G = Druckgrundlage;
using druckzellen::kuerzel;

// The rows and columns of a table and the courses of one cell.
struct Achsen {
    // The casts inside `kurse` are unchecked, so both lists must hold the types the function
    // expects; `achsen` sets all three together for that reason.
    std::vector<Element*> zeilen;
    std::vector<Element*> spalten;
    std::vector<Kurs*> (*kurse)(const Element& zeile, const Element& spalte);
};

template <class Menge>
std::vector<Element*> elemente(const Menge& menge)
{
    std::vector<Element*> e;
    for (auto* x : nachNr(menge))
        e.push_back(x);
    return e;
}

// Subject-oriented: classes down, subjects across, and the subject is asked for its courses with
// the class. Otherwise teachers down, classes across, and the teacher is asked.
Achsen achsen(const UV& uv)
{
    if (uv.fachorientiert())
        return {elemente(uv.klassen()), elemente(uv.faecher()), [](const Element& z, const Element& s) {
                    return static_cast<const Fach&>(s).kurseMitKlasse(&static_cast<const Klasse&>(z));
                }};
    return {elemente(uv.lehrer()), elemente(uv.klassen()), [](const Element& z, const Element& s) {
                return static_cast<const Lehrer&>(z).kurseMitKlasse(&static_cast<const Klasse&>(s));
            }};
}

// Only a `Sollelement` has a remaining load; other heads get an empty text.
QString rest(const Element& e)
{
    const auto* s = dynamic_cast<const Sollelement*>(&e);
    return s ? s->restWertString() : QString();
}

UVTabellendruck::Tabelle tabelle(const UV& uv, const UVTabellenoptionen& o, const G& g, double zahlBreite)
{
    // Room for a value, an abbreviation and 5 points. As `zahlBreite` already holds 5 points of
    // its own, a value of 20 and an abbreviation of 30 give 25 + 30 + 5 = 60.
    auto slot = [&](G::Art a) { return g.kuerzelBreite[a] + zahlBreite + 5; };
    const bool fachweise = uv.fachorientiert();
    UVTabellendruck::Tabelle t;
    t.titel = QStringLiteral("UV-Tabelle %1").arg(uv.kuerzel());
    t.spaltenMitRest = !fachweise;
    t.linksBreite = slot(fachweise ? G::klassen : G::lehrer);
    t.zellenBreite = std::max(slot(fachweise ? G::lehrer : G::klassen), slot(G::faecher));
    if (o.koStattLeFa)
        t.zellenBreite = std::max(t.zellenBreite, slot(G::kopplungen));
    const Achsen a = achsen(uv);
    for (const Element* s : a.spalten)
        t.spalten.push_back({s->kuerzel(), fachweise ? QString() : rest(*s)});
    // Kept for the whole table, not per row: a course met again in a later cell, row by row, is
    // set italic, while its first entry stays upright.
    std::unordered_set<const Kurs*> gesehen;
    for (const Element* z : a.zeilen) {
        const int erste = static_cast<int>(t.zeilen.size());
        int hoehe = 0;
        for (std::size_t si = 0; si < a.spalten.size(); ++si) {
            const std::vector<Kurs*> kurse = a.kurse(*z, *a.spalten[si]);
            // The row is as tall as its fullest cell: cells with 0, 2 and 1 courses give 2 lines.
            // An empty cell counts as 1, so a row without courses still shows; with no columns at
            // all the row gets no line.
            hoehe = std::max(hoehe, std::max(1, static_cast<int>(kurse.size())));
            int m = 0;
            for (const Kurs* k : kurse) {
                UVTabellendruck::Eintrag e;
                e.zeile = erste + m++;
                e.spalte = static_cast<int>(si);
                const Element* name = fachweise ? static_cast<const Element*>(k->angezeigterLehrer()) : k->fach();
                // An uncoupled course keeps its teacher or subject even when couplings are asked
                // for.
                e.name = o.koStattLeFa && k->kopplung() ? k->kopplung()->kuerzel() : kuerzel(name);
                e.wert = k->wertString();
                e.fett = o.koFett && k->kopplung();
                e.kursiv = !gesehen.insert(k).second;
                if (o.mitFarbe)
                    e.farbe = druckzellen::kursFarbe(*k);
                t.eintraege.push_back(std::move(e));
            }
        }
        // One head per line keeps the index of `t.zeilen` equal to `Eintrag::zeile`, so a page may
        // begin in the middle of a row and still name it.
        t.zeilen.insert(t.zeilen.end(), static_cast<std::size_t>(hoehe), {z->kuerzel(), rest(*z)});
    }
    return t;
}

// Division rounded up, with at least 1: 13 columns at 5 a page give 17 / 5 = 3 strips, and 0
// columns give 1, so an empty table still gets a page. `teil` must be above 0.
int aufgerundet(int n, int teil)
{
    return std::max(1, (n + teil - 1) / teil);
}

} // namespace

std::unique_ptr<UVTabellendruck> UVTabellendruck::erstelle(std::vector<UV*> uvs, const UVTabellenoptionen& o,
                                                       Druckgrundlage grundlage)
{
    const double zahlBreite = grundlage.wertBreite + 5;
    std::vector<Tabelle> tabellen;
    for (const UV* uv : nachNr(std::move(uvs)))
        tabellen.push_back(tabelle(*uv, o, grundlage, zahlBreite));
    // `zahlBreite` and the tables are worked out from `grundlage` before it is moved away here.
    return std::make_unique<UVTabellendruck>(std::move(grundlage), o, zahlBreite, std::move(tabellen));
}

UVTabellendruck::UVTabellendruck(Druckgrundlage grundlage, UVTabellenoptionen optionen, double zahlBreite,
                             std::vector<Tabelle> tabellen)
    : Druck(std::move(grundlage), Druckkopf{Druckkopf::Variante::nachOptionen, optionen.mitDatum, optionen.mitSeite}),
      optionen_(std::move(optionen)), zahlBreite_(zahlBreite), tabellen_(std::move(tabellen))
{
}

// The row heads and at least one column beside them; further columns go on following pages.
double UVTabellendruck::breiteFuer(double)
{
    double b = 0;
    for (const Tabelle& t : tabellen_)
        b = std::max(b, t.linksBreite + t.zellenBreite);
    return b;
}

int UVTabellendruck::planeSeiten(const Seitenmass& mass)
{
    // Both lists are rebuilt on each call; `breiten_` must stay in step with `tabellen_`, as
    // drawing looks up both with the same index.
    seitenplan_.clear();
    breiten_.clear();
    // Head, title and column heads take lines 0 to 5; the strip's last line ends on the page.
    const int streifen = std::max(1, mass.zeilenProSeite() - 6);
    for (int t = 0; t < static_cast<int>(tabellen_.size()); ++t) {
        const Tabelle& tab = tabellen_[static_cast<std::size_t>(t)];
        std::vector<double> breiten{tab.linksBreite, tab.zellenBreite};
        spaltenausgleich::passeEin(breiten, mass.nutzbareBreite());
        breiten_.push_back({breiten[0], breiten[1]});
        // The columns share what the row heads leave, counted with the fitted widths and not the
        // wished ones.
        const int proSeite = Seitenmass::passen(mass.nutzbareBreite() - breiten[0], breiten[1]);
        const int neben = aufgerundet(static_cast<int>(tab.spalten.size()), proSeite);
        const int unter = aufgerundet(static_cast<int>(tab.zeilen.size()), streifen);
        // All column strips of one line strip come before the next lines: 2 across and 2 down
        // print as top left, top right, bottom left, bottom right.
        for (int b = 0; b < unter; ++b)
            for (int a = 0; a < neben; ++a)
                seitenplan_.push_back({t, a, b, proSeite, streifen});
    }
    // Without tables one page remains, for which `zeichneSeite` draws the page head alone.
    return std::max(1, static_cast<int>(seitenplan_.size()));
}

void UVTabellendruck::wertStrich(Druckmaler& maler, double x, double y) const
{
    // A filled bar half a point wide, at the right edge of the value's part of the cell.
    maler.fuelle(QRectF(x + zahlBreite_, y, 0.5, maler.mass().zeilenHoehe), Qt::darkGray);
}

void UVTabellendruck::kopfZelle(Druckmaler& maler, const Kopf& kopf, double x, double y, double breite) const
{
    const double L = maler.mass().zeilenHoehe;
    // The value ends at the stroke and the abbreviation starts 2 points after it. In a narrowed
    // cell that rest can fall below 0, hence the floor. Entries are laid out the same way, so
    // heads and cells line up.
    maler.text(QRectF(x + zahlBreite_ + 2, y, std::max(0.0, breite - zahlBreite_ - 2), L), kopf.kuerzel,
               Druckmaler::Ausrichtung::links);
    maler.text(QRectF(x, y, zahlBreite_, L), kopf.rest, Druckmaler::Ausrichtung::rechts);
    maler.rahmen(QRectF(x, y, breite, L));
}

void UVTabellendruck::zeichneSeite(Druckmaler& maler, int seite) const
{
    const Seitenmass& m = maler.mass();
    maler.kopf(seite, optionen_.bemerkung);
    if (seite < 1 || seite > static_cast<int>(seitenplan_.size()))
        return;
    const Seite& s = seitenplan_[static_cast<std::size_t>(seite - 1)];
    const Tabelle& t = tabellen_[static_cast<std::size_t>(s.tabelle)];
    const Breiten& b = breiten_[static_cast<std::size_t>(s.tabelle)];
    const double L = m.zeilenHoehe, x0 = m.x0(), y0 = m.zeile(5), C = b.zelle;
    maler.zeile(x0, m.zeile(4), t.titel);
    // With 12 columns at 5 a page, strip 1 shows columns 5 to 9 and strip 2 starts at 10 and is
    // cut at 12, the end being exclusive. Lines work alike.
    const int ersteSpalte = s.spaltenProSeite * s.neben;
    const int endeSpalte = std::min(static_cast<int>(t.spalten.size()), ersteSpalte + s.spaltenProSeite);
    const int ersteZeile = s.zeilenProStreifen * s.unter;
    const int endeZeile = std::min(static_cast<int>(t.zeilen.size()), ersteZeile + s.zeilenProStreifen);
    auto x = [&](int spalte) { return x0 + b.links + (spalte - ersteSpalte) * C; };
    // The added line leaves `y0` itself to the column heads.
    auto y = [&](int zeile) { return y0 + (zeile + 1 - ersteZeile) * L; };

    // Entries come first: a colour fills its whole cell and would cover frames and strokes drawn
    // before it.
    for (const Eintrag& e : t.eintraege) {
        if (e.zeile < ersteZeile || e.zeile >= endeZeile || e.spalte < ersteSpalte || e.spalte >= endeSpalte)
            continue;
        const QRectF zelle(x(e.spalte), y(e.zeile), C, L);
        if (e.farbe.isValid())
            maler.fuelle(zelle, e.farbe);
        const auto schnitt = Druckmaler::schnitt(e.fett, e.kursiv);
        maler.text(QRectF(zelle.x() + zahlBreite_ + 2, zelle.y(), std::max(0.0, C - zahlBreite_ - 2), L), e.name,
                   Druckmaler::Ausrichtung::links, schnitt);
        maler.text(QRectF(zelle.x(), zelle.y(), zahlBreite_, L), e.wert, Druckmaler::Ausrichtung::rechts, schnitt);
    }
    for (int sp = ersteSpalte; sp < endeSpalte; ++sp) {
        kopfZelle(maler, t.spalten[static_cast<std::size_t>(sp)], x(sp), y0, C);
        if (t.spaltenMitRest)
            wertStrich(maler, x(sp), y0);
    }
    for (int z = ersteZeile; z < endeZeile; ++z) {
        kopfZelle(maler, t.zeilen[static_cast<std::size_t>(z)], x0, y(z), b.links);
        wertStrich(maler, x0, y(z));
        // Every cell of the tile is framed here, including those without a course, which have no
        // entry.
        for (int sp = ersteSpalte; sp < endeSpalte; ++sp) {
            maler.rahmen(QRectF(x(sp), y(z), C, L));
            wertStrich(maler, x(sp), y(z));
        }
    }
}
