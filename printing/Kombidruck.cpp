/*
 * Prints a grid of couplings and below it a list of conflicts, both of which may run over several
 * pages. planeSeiten turns grid rows and conflict rows into two blocks measured in lines, has
 * blockfolge::lege split them, and stores the result as ranges of rows and lines per page.
 * zeichneSeite follows those ranges, and zeichneRaster hands on the height at which the list may
 * begin. The column layout set while planning also determines the row height, so planning has to
 * come before drawing.
 */
#include "Kombidruck.h"

#include "Blockfolge.h"
#include "Druckmaler.h"

#include <algorithm>
#include <tuple>


QString Kombidruck::kurszeile(const QString& lehrer, const QString& fach, const Kombioptionen& o)
{
    const bool le = o.mitLe && !lehrer.isEmpty(), fa = o.mitFa && !fach.isEmpty();
    if (le && fa)
        return lehrer + QLatin1Char(' ') + fach;
    return le ? lehrer : fa ? fach : QStringLiteral("-");
}

Kombidruck::Kombidruck(Druckgrundlage grundlage, Kombioptionen optionen, Masse masse, Raster raster)
    : Druck(std::move(grundlage), Druckkopf{Druckkopf::Variante::nachOptionen, optionen.mitDatum, optionen.mitSeite}),
      optionen_(optionen), masse_(masse), raster_(std::move(raster))
{
}

std::vector<int> Kombidruck::konfliktZeilen() const
{
    std::vector<int> z;
    if (!optionen_.mitKonfl)
        return z;
    // Indexes of grid rows: with 0, 2, 0 and 1 conflicts the result is {1, 3}. The page plan
    // stores positions in this result, so planning and drawing must both go through it.
    for (int r = 0; r < static_cast<int>(raster_.konflikte.size()); ++r)
        if (!raster_.konflikte[static_cast<std::size_t>(r)].isEmpty())
            z.push_back(r);
    return z;
}

// Grid rows from line 3, then the list: a blank line and its title, then per row a blank line and
// its conflicts; on a new page the title again.
int Kombidruck::planeSeiten(const Seitenmass& mass)
{
    seitenplan_.clear();
    if (raster_.leer)
        return 1;
    // Must precede the blocks below, because zeilenHoehe() multiplies by the number of bands in
    // this layout.
    lage_ = Spaltenlage(breiten(), mass.nutzbareBreite());
    const int start = static_cast<int>(mass.obenPunkte() / mass.zeilenHoehe + 3);
    const double platz = std::max(1, mass.zeilenProSeite() - start);
    blockfolge::Block raster{0, std::vector<double>(static_cast<std::size_t>(raster_.zeilen), zeilenHoehe()), false, 1};
    blockfolge::Block liste{2, {}, false, 1};
    for (const int r : konfliktZeilen())
        liste.zeilen.push_back(1 + static_cast<double>(raster_.konflikte[static_cast<std::size_t>(r)].size()));
    std::vector<blockfolge::Block> bloecke{raster};
    // Added only when it has rows, and always second, so block 0 below is the grid and the other
    // one the list.
    if (!liste.zeilen.empty())
        bloecke.push_back(std::move(liste));
    for (const blockfolge::Seite& stuecke : blockfolge::lege(bloecke, {platz, platz})) {
        Seite& s = seitenplan_.emplace_back();
        for (const blockfolge::Stueck& t : stuecke) {
            // The piece's end is exclusive and the page's is inclusive, hence the - 1. A page
            // without a piece of one kind keeps the default range 0 to -1, which draws nothing.
            if (t.block == 0)
                std::tie(s.vonZeile, s.bisZeile, s.vonLinie, s.bisLinie) = std::tuple(t.von, t.bis - 1, t.vonLinie, t.bisLinie);
            else
                std::tie(s.vonKonflikt, s.bisKonflikt, s.vonKonfliktLinie, s.bisKonfliktLinie) =
                    std::tuple(t.von, t.bis - 1, t.vonLinie, t.bisLinie);
        }
    }
    return std::max(1, static_cast<int>(seitenplan_.size()));
}

std::vector<double> Kombidruck::breiten() const
{
    // The first column is four number widths: two for the row's label and two for the framed
    // count. Grid column sp is therefore entry sp + 1 of the layout.
    std::vector<double> b{4 * masse_.nummer};
    b.resize(static_cast<std::size_t>(std::max(0, raster_.spalten)) + 1, masse_.zellenBreite);
    return b;
}

double Kombidruck::breiteFuer(double)
{
    return Spaltenlage::ganz(breiten());
}

double Kombidruck::zeichneRaster(Druckmaler& maler, const Seite& s) const
{
    const double L = maler.mass().zeilenHoehe;
    double y = maler.mass().zeile(3);
    for (int r = s.vonZeile; r <= s.bisZeile; ++r) {
        const int von = r == s.vonZeile ? s.vonLinie : 0;
        const int bis = r == s.bisZeile && s.bisLinie > 0 ? s.bisLinie : zeilenHoehe();
        zeichneZeile(maler, r, y, von, bis);
        y += (bis - von) * L;
    }
    // Leaves a blank line before the list only if grid rows were drawn; otherwise the list starts
    // at the top of the grid area.
    return s.bisZeile >= s.vonZeile ? y + L : y;
}

// Each cell's frame around its lines on this page; the row's number and count stand again on the
// first line of a part going on from the page before.
void Kombidruck::zeichneZeile(Druckmaler& maler, int r, double y, int von, int bis) const
{
    using A = Druckmaler::Ausrichtung;
    const double L = maler.mass().zeilenHoehe, x0 = maler.mass().x0(), w = masse_.nummer;
    const int hoehe = masse_.zeilenProZelle;
    // The part of lines `oben` to `oben + hoehe` of the row this page shows, at its place.
    const auto teil = [&](double x, double breite, int oben) {
        const int a = std::max(oben, von), b = std::min(oben + hoehe, bis);
        return a < b ? QRectF(x, y + (a - von) * L, breite, (b - a) * L) : QRectF();
    };
    const auto text = [&](double x, double breite, int linie, const QString& t) {
        if (linie >= von && linie < bis)
            maler.text(QRectF(x, y + (linie - von) * L, breite, L), t, A::zentriert);
    };
    // The count belongs to the row's first band, so a part that starts below that band shows
    // neither label nor count.
    const QRectF nummer = teil(x0 + 2 * w, 2 * w, 0);
    if (!nummer.isNull()) {
        maler.zeile(x0, nummer.y(), QStringLiteral("%1:").arg(r + 1));
        maler.rahmen(nummer);
        maler.text(QRectF(nummer.x(), nummer.y(), nummer.width(), L),
                   QString::number(raster_.konflikte[static_cast<std::size_t>(r)].size()), A::zentriert);
    }
    for (int sp = 0; sp < raster_.spalten; ++sp) {
        const Spaltenlage::Platz& p = lage_.platz(static_cast<std::size_t>(sp) + 1);
        // A column wrapped to band p.zeile starts that many cell heights below the row's top.
        const int oben = p.zeile * hoehe;
        const QRectF rahmen = teil(x0 + p.x, p.breite, oben);
        if (rahmen.isNull())
            continue;
        maler.rahmen(rahmen);
        const Zelle& z = raster_.zellen[static_cast<std::size_t>(r * raster_.spalten + sp)];
        text(rahmen.x(), p.breite, oben, z.kopplung);
        // The coupling takes the cell's first line and the courses the ones after it. text clips
        // only to the page's part of the row, so zeilenProZelle must leave room for all of them.
        for (int n = 0; n < static_cast<int>(z.kurse.size()); ++n)
            text(rahmen.x(), p.breite, oben + n + 1, z.kurse[n]);
    }
}

// A row's conflicts under "Zeile n:", which stands again where a row goes on from the page before.
void Kombidruck::zeichneKonflikte(Druckmaler& maler, const Seite& s, double y) const
{
    const Seitenmass& m = maler.mass();
    const double L = m.zeilenHoehe;
    const std::vector<int> zeilen = konfliktZeilen();
    maler.zeile(m.x0(), y, QStringLiteral("Konflikte bei der Kopplungsparallelisierung"));
    y += L;
    for (int i = s.vonKonflikt; i <= s.bisKonflikt; ++i) {
        const int r = zeilen[static_cast<std::size_t>(i)];
        const QStringList& konflikte = raster_.konflikte[static_cast<std::size_t>(r)];
        // Line 0 is the blank line above the row, line k its k-th conflict.
        const int von = i == s.vonKonflikt ? s.vonKonfliktLinie : 0;
        const int bis = i == s.bisKonflikt && s.bisKonfliktLinie > 0 ? s.bisKonfliktLinie
                                                                      : 1 + static_cast<int>(konflikte.size());
        if (von == 0)
            y += L;
        // The label shares its line with the first conflict shown. If only the blank line fell on
        // this page, with von 0 and bis 1, the label waits for the next page.
        if (bis > std::max(1, von))
            maler.zeile(m.x0(), y, QStringLiteral("Zeile %1:").arg(r + 1));
        for (int k = std::max(1, von); k < bis; ++k) {
            maler.zeile(m.x0() + masse_.einzug, y, konflikte[k - 1]);
            y += L;
        }
    }
}

void Kombidruck::zeichneSeite(Druckmaler& maler, int seite) const
{
    const Seitenmass& m = maler.mass();
    // Comes before the page head, so this page carries the message alone; planeSeiten returned
    // early too and left no layout to draw with.
    if (raster_.leer) {
        maler.zeile(m.x0(), m.zeile(0), QStringLiteral("Es wurde noch keine Kopplungsparallelisierung durchgeführt."));
        return;
    }
    maler.kopf(seite);
    if (seite < 1 || seite > static_cast<int>(seitenplan_.size()))
        return;
    const Seite& s = seitenplan_[static_cast<std::size_t>(seite - 1)];
    const double y = zeichneRaster(maler, s);
    if (s.bisKonflikt >= s.vonKonflikt)
        zeichneKonflikte(maler, s, y);
}
