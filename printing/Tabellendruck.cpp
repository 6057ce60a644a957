#include "Tabellendruck.h"

#include "Blockfolge.h"
#include "Druckmaler.h"
#include "Spaltenausgleich.h"
#include "Textmass.h"

#include <algorithm>
#include <numeric>

namespace {

// A column that gives way is never wider than the widest paper (A3 across) at the smallest scale
// before it does: a cell is measured word by word no further than that width needs.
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
                                      mass.umbruch(text, {0, std::min(breite, breitesteSeite)})});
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
        QStringList teile = u.zelle.zeilen(i < breiten_.size() ? breiten_[i] : spalten_[i].breite);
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

// Rows start below the top margin, the two head lines and the title row, and keep the page's last
// line free. Each row is a block of its own, so that a row taller than a page fills the rest of the
// page and goes on on the next, line by line.
int Tabellendruck::planeSeiten(const Seitenmass& mass)
{
    seiten_.clear();
    // Where the scale could not go far enough, the columns give way to the page itself.
    if (Spaltenlage::ganz(breiten_) > mass.nutzbareBreite())
        spaltenausgleich::gibNach(breiten_, mass.nutzbareBreite());
    lage_ = Spaltenlage(breiten_, mass.nutzbareBreite());
    const int start = static_cast<int>(mass.obenPunkte() / mass.zeilenHoehe + 2 + lage_.zeilen());
    const double platz = std::max(1, mass.zeilenProSeite() - start - 1);
    planeZeilen();
    std::vector<blockfolge::Block> bloecke;
    for (std::size_t j = 0; j < zeilen_.size(); ++j) {
        const bool neueGruppe = gruppeJeSeite_ && j > 0 && zeilen_[j].gruppe != zeilen_[j - 1].gruppe;
        bloecke.push_back({0, {static_cast<double>(hoehe(static_cast<int>(j)))}, neueGruppe, 1});
    }
    for (const blockfolge::Seite& s : blockfolge::lege(bloecke, {platz, platz}))
        seiten_.push_back({s.front().block, s.back().block, s.front().vonLinie, s.back().bisLinie});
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
                   j == s.bis && s.bisLinie > 0 ? s.bisLinie : std::numeric_limits<int>::max()) * lh;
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
