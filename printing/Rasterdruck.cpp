/*
 * Plans and draws a grid that can be both wider and taller than a page. planeSeiten fits the label
 * and column widths to the page, cuts columns and rows into ranges and keeps the results in
 * breiten_ and seitenplan_. zeichneSeite reads both, so planning has to come first; zeilen gives
 * it the rows of the page with their tops. The cells are taken from aufbau_ by Planbereich::index.
 */
#include "Rasterdruck.h"

#include "Druckzellen.h"

#include "Blockfolge.h"
#include "Druckmaler.h"
#include "Spaltenausgleich.h"

#include <algorithm>

Rasterdruck::Rasterdruck(Druckgrundlage grundlage, Druckkopf kopf, Aufbau aufbau)
    : Druck(std::move(grundlage), kopf), aufbau_(std::move(aufbau))
{
    // The counts and index() need an ordered range, and the cells must be listed by that same
    // range: with days 1 to 5 and periods 1 to 10, day 3 period 4 is cell 2 * 10 + 4 - 1 = 23.
    aufbau_.bereich = aufbau_.bereich.geordnet();
}

Rasterdruck::Breiten Rasterdruck::voll() const
{
    return {grundlage().tagBreite + 5, grundlage().zeitBreite + 5, aufbau_.stundenBreite};
}

// At least the labels and one column.
double Rasterdruck::breiteFuer(double)
{
    const Breiten b = voll();
    return b.tag + b.zeit + b.spalte;
}

int Rasterdruck::planeSeiten(const Seitenmass& m)
{
    seitenplan_.clear();
    const Breiten v = voll();
    std::vector<double> b{v.tag, v.zeit, v.spalte};
    spaltenausgleich::passeEin(b, m.nutzbareBreite());
    breiten_ = {b[0], b[1], b[2]};
    const int n = static_cast<int>(aufbau_.spalten.size());
    // The plan stays empty but one page is still counted; zeichneSeite puts just the head on it.
    if (n == 0)
        return 1;
    const Planbereich& bereich = aufbau_.bereich;
    // Below the day block a gap of 2 points.
    std::vector<blockfolge::Block> tage(
        static_cast<std::size_t>(bereich.tage()),
        {2, std::vector<double>(static_cast<std::size_t>(bereich.stunden()), aufbau_.stundenHoehe)});
    // The five lines taken off this height below are those above zeile(5), where zeichneSeite puts
    // the first row.
    const double hoehe = m.druckbereich.height() - m.obenPunkte();
    // Days share a page as they always have, a line spare; one alone reaches the foot of the page.
    const std::vector<blockfolge::Seite> zeilen =
        blockfolge::lege(tage, {hoehe - 6 * m.zeilenHoehe, hoehe - 5 * m.zeilenHoehe + 2});
    // At least 1, so the loop below moves on. With 420 points left and columns of 60 it is 7, and
    // 16 columns split into 0 to 7, 7 to 14 and 14 to 16, ends excluded.
    const int plaeneProSeite =
        Seitenmass::passen(m.nutzbareBreite() - breiten_.zeit - breiten_.tag, breiten_.spalte);
    // Blocks and their rows count from 0 with `bis` excluded, hence the first day and period added
    // and the 1 taken off.
    for (int erste = 0; erste < n; erste += plaeneProSeite)
        for (const blockfolge::Seite& z : zeilen)
            seitenplan_.push_back({erste, std::min(n, erste + plaeneProSeite), bereich.vonTag + z.front().block,
                                   bereich.vonTag + z.back().block, bereich.vonStunde + z.front().von,
                                   bereich.vonStunde + z.back().bis - 1});
    return static_cast<int>(seitenplan_.size());
}

std::vector<Rasterdruck::Zeile> Rasterdruck::zeilen(const Seite& s, double oben) const
{
    const Planbereich& b = aufbau_.bereich;
    std::vector<Zeile> z;
    double y = oben;
    for (int tag = s.vonTag; tag <= s.bisTag; ++tag) {
        // The page's first and last day may be cut; a day between them has the full range of
        // periods.
        const int von = tag == s.vonTag ? s.vonStunde : b.vonStunde;
        const int bis = tag == s.bisTag ? s.bisStunde : b.bisStunde;
        for (int stunde = von; stunde <= bis; ++stunde, y += aufbau_.stundenHoehe)
            z.push_back({tag, stunde, y});
        // The same 2 points planeSeiten gives each day block; the two must agree or the rows leave
        // their planned place.
        y += 2;
    }
    return z;
}

void Rasterdruck::zeichneSeite(Druckmaler& maler, int seite) const
{
    const Seitenmass& m = maler.mass();
    maler.kopf(seite, aufbau_.bemerkung, 2);
    if (seite < 1 || seite > static_cast<int>(seitenplan_.size()))
        return;
    const Seite& s = seitenplan_[static_cast<std::size_t>(seite - 1)];
    const Planbereich& b = aufbau_.bereich;
    const double L = m.zeilenHoehe, x0 = m.x0(), G = m.zeile(5);
    const double h = aufbau_.stundenHoehe, w = breiten_.spalte, tag = breiten_.tag, zeit = breiten_.zeit;
    const std::vector<Zeile> reihen = zeilen(s, G);
    for (const Zeile& z : reihen) {
        maler.text(QRectF(x0, z.y, tag, h), druckzellen::tagKuerzel(z.tag),
                   Druckmaler::Ausrichtung::links);
        // A period label too long for its column is cut before the day's.
        maler.text(QRectF(x0 + tag, z.y, zeit, h), grundlage().zeitTexte.value(z.stunde - 1),
                   Druckmaler::Ausrichtung::rechts);
        maler.rahmen(QRectF(x0, z.y, tag + zeit, h));
    }
    for (int i = s.ersteSpalte; i < s.endeSpalte; ++i) {
        const Spalte& spalte = aufbau_.spalten[static_cast<std::size_t>(i)];
        const double x = x0 + tag + zeit + (i - s.ersteSpalte) * w;
        maler.text(QRectF(x, G - L, w, L), spalte.kuerzel, Druckmaler::Ausrichtung::zentriert);
        for (const Zeile& z : reihen)
            maler.zelle(QRectF(x, z.y, w, h), spalte.zellen[static_cast<std::size_t>(b.index(z.tag, z.stunde))]);
    }
}
