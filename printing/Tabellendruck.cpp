#include "Tabellendruck.h"

#include "Druckmaler.h"
#include "Spaltenausgleich.h"
#include "Textmass.h"

#include <algorithm>
#include <numeric>

namespace {

// A row never gets more lines than this, whatever the page, and a column that gives way is never
// wider than the widest paper (A3 across) at the smallest scale before it does: the cells are cut
// to that before they are measured, so that a text of any length costs no more than a page of it.
constexpr int hoechsteZeilen = 200;
constexpr double breitesteSeite = 1191 / spaltenausgleich::kleinsterFaktor;

} // namespace

Tabellendruck::Tabellendruck(Druckgrundlage grundlage, QString datum, std::vector<Spalte> spalten,
                             std::vector<Zeile> zeilen, bool gruppeJeSeite, const Textmass& mass)
    : Druck(std::move(grundlage), Druckkopf{}), datum_(std::move(datum)), spalten_(std::move(spalten)),
      zeilen_(std::move(zeilen)), gruppeJeSeite_(gruppeJeSeite)
{
    // A column never gives way below the narrower of its own width and the widest a text may size
    // one: a cell that fits that never wraps and is not measured again.
    for (std::size_t j = 0; j < zeilen_.size(); ++j) {
        const QStringList& z = zeilen_[j].zellen;
        for (std::size_t i = 0; i < spalten_.size() && i < static_cast<std::size_t>(z.size()); ++i) {
            const QString& text = z[static_cast<qsizetype>(i)];
            const double breite = spalten_[i].breite;
            if (text.contains(QLatin1Char(' ')) && mass.breite(text) > std::min(breite, spaltenausgleich::breitesteSpalte))
                umbrueche_.push_back({static_cast<int>(j), static_cast<int>(i),
                                      mass.umbruch(text, {0, std::min(breite, breitesteSeite), hoechsteZeilen})});
        }
    }
}

double Tabellendruck::breiteFuer(double verfuegbar)
{
    breiten_.clear();
    for (const Spalte& s : spalten_)
        breiten_.push_back(s.breite);
    return spaltenausgleich::gibNach(breiten_, verfuegbar / spaltenausgleich::kleinsterFaktor);
}

QString Tabellendruck::kopfZeile(int seite) const
{
    const QString nummer = QStringLiteral("Seite %1").arg(seite);
    return datum_.isEmpty() ? nummer : datum_ + QStringLiteral("   ") + nummer;
}

std::vector<QStringList> Tabellendruck::zeilenVon(int zeile) const
{
    const auto m = mehrzeilig_.find(zeile);
    if (m != mehrzeilig_.end())
        return m->second;
    std::vector<QStringList> z;
    for (const QString& t : zeilen_[static_cast<std::size_t>(zeile)].zellen)
        z.push_back({t});
    return z;
}

// The wrapped cells' lines in the columns' widths on the page.
void Tabellendruck::planeZeilen()
{
    mehrzeilig_.clear();
    for (const Umbruch& u : umbrueche_) {
        const auto i = static_cast<std::size_t>(u.spalte);
        QStringList teile = u.zelle.zeilen(i < breiten_.size() ? breiten_[i] : spalten_[i].breite, hoechsteZeilen);
        if (teile.size() < 2)
            continue;
        auto [m, neu] = mehrzeilig_.try_emplace(u.zeile);
        if (neu)
            for (const QString& t : zeilen_[static_cast<std::size_t>(u.zeile)].zellen)
                m->second.push_back({t});
        m->second[i] = std::move(teile);
    }
}

std::vector<int> Tabellendruck::baender(const std::vector<QStringList>& zellen) const
{
    std::vector<int> h(static_cast<std::size_t>(lage_.zeilen()), 1);
    for (std::size_t i = 0; i < zellen.size() && i < lage_.spalten(); ++i) {
        int& b = h[static_cast<std::size_t>(lage_.platz(i).zeile)];
        b = std::max(b, static_cast<int>(zellen[i].size()));
    }
    return h;
}

int Tabellendruck::hoehe(int zeile) const
{
    const auto m = mehrzeilig_.find(zeile);
    if (m == mehrzeilig_.end())
        return lage_.zeilen();
    const std::vector<int> h = baender(m->second);
    return std::accumulate(h.begin(), h.end(), 0);
}

// Rows start below the top margin, the two head lines and the title row; a row goes on the page
// while a line stays below it. A row taller than the room of a page begins a page, fills it and
// goes on over the following ones, where a page's room is at least one line.
int Tabellendruck::planeSeiten(const Seitenmass& mass)
{
    seiten_.clear();
    // Where the scale could not go far enough, the columns give way to the page itself.
    if (Spaltenlage::ganz(breiten_) > mass.nutzbareBreite())
        spaltenausgleich::gibNach(breiten_, mass.nutzbareBreite());
    lage_ = Spaltenlage(breiten_, mass.nutzbareBreite());
    const int k = lage_.zeilen();
    const int proSeite = mass.zeilenProSeite();
    const int start = static_cast<int>(mass.obenPunkte() / mass.zeilenHoehe + 2 + k);
    const int platz = std::max(1, proSeite - start - 1);
    planeZeilen();
    int zeile = start;
    bool offen = false;
    const int n = static_cast<int>(zeilen_.size());
    for (int j = 0; j < n; ++j) {
        const int h = hoehe(j);
        if (offen && zeile + std::min(h, platz) + 1 > proSeite)
            offen = false;
        if (!offen) {
            seiten_.push_back({j, j});
            offen = true;
            zeile = start;
        }
        seiten_.back().bis = j;
        int ab = 0;
        for (; h - ab > platz; ab += platz) {
            seiten_.back().bisLinie = ab + platz;
            seiten_.push_back({j, j, ab + platz});
        }
        zeile += h - ab;
        const bool neueGruppe =
            gruppeJeSeite_ && j + 1 < n && zeilen_[static_cast<std::size_t>(j + 1)].gruppe != zeilen_[static_cast<std::size_t>(j)].gruppe;
        if (neueGruppe)
            offen = false;
    }
    return static_cast<int>(seiten_.size());
}

void Tabellendruck::zeichneSeite(Druckmaler& maler, int seite) const
{
    const Seitenmass& m = maler.mass();
    const double lh = m.zeilenHoehe;
    maler.zeile(m.x0(), m.y0(), kopfZeile(seite));
    maler.zeile(m.x0(), m.y0() + lh, QStringLiteral("%1   %2").arg(grundlage().dokumentName, grundlage().schulName));
    std::vector<QStringList> titel;
    for (const Spalte& s : spalten_)
        titel.push_back({s.titel});
    double y = m.y0() + 3 * lh;
    y += zeile(maler, y, titel, true) * lh;
    if (seite < 1 || seite > static_cast<int>(seiten_.size()))
        return;
    const Seite& s = seiten_[static_cast<std::size_t>(seite - 1)];
    for (int j = s.von; j <= s.bis; ++j)
        y += zeile(maler, y, zeilenVon(j), false, j == s.von ? s.vonLinie : 0,
                   j == s.bis ? s.bisLinie : std::numeric_limits<int>::max()) * lh;
}

// A wrapped row: the lines of every cell from its line's top, the next line of the layout below
// its tallest cell; of them the lines from `von` up to before `bis`, the first at `y`.
int Tabellendruck::zeile(Druckmaler& maler, double y, const std::vector<QStringList>& zellen, bool titel, int von,
                         int bis) const
{
    const std::vector<int> h = baender(zellen);
    std::vector<int> oben(h.size(), 0);
    for (std::size_t b = 1; b < h.size(); ++b)
        oben[b] = oben[b - 1] + h[b - 1];
    bis = std::min(bis, oben.back() + h.back());
    const double lh = maler.mass().zeilenHoehe;
    for (std::size_t i = 0; i < spalten_.size() && i < zellen.size() && i < lage_.spalten(); ++i) {
        const Spalte& s = spalten_[i];
        const Spaltenlage::Platz& p = lage_.platz(i);
        const double x = maler.mass().x0() + p.x;
        const bool rechts = titel ? s.titelRechts : s.rechts;
        for (qsizetype t = 0; t < zellen[i].size(); ++t) {
            const int linie = oben[static_cast<std::size_t>(p.zeile)] + static_cast<int>(t);
            if (linie < von || linie >= bis)
                continue;
            const QString& text = zellen[i][t];
            // A title stands in a box of its own width, up to the page's edge; a cell in its column's.
            const double breite = titel && !rechts ? std::clamp(maler.breite(text) + 1, p.breite,
                                                                std::max(p.breite, maler.mass().druckbereich.right() - x))
                                                   : p.breite;
            maler.text(QRectF(x, y + (linie - von) * lh, breite, lh), text,
                       rechts ? Druckmaler::Ausrichtung::rechts : Druckmaler::Ausrichtung::links);
        }
    }
    return bis - von;
}
