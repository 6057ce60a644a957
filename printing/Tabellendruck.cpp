#include "Tabellendruck.h"

#include "Druckmaler.h"
#include "Spaltenausgleich.h"
#include "Textmass.h"

#include <algorithm>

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

// The wrapped cells' lines in the columns' widths on the page, no row taller than `hoechstens`.
void Tabellendruck::planeZeilen(int hoechstens)
{
    mehrzeilig_.clear();
    for (const Umbruch& u : umbrueche_) {
        const auto i = static_cast<std::size_t>(u.spalte);
        QStringList teile = u.zelle.zeilen(i < breiten_.size() ? breiten_[i] : spalten_[i].breite, hoechstens);
        if (teile.size() < 2)
            continue;
        auto [m, neu] = mehrzeilig_.try_emplace(u.zeile);
        if (neu)
            for (const QString& t : zeilen_[static_cast<std::size_t>(u.zeile)].zellen)
                m->second.push_back({t});
        m->second[i] = std::move(teile);
    }
}

int Tabellendruck::hoehe(int zeile) const
{
    const auto m = mehrzeilig_.find(zeile);
    if (m == mehrzeilig_.end())
        return 1;
    qsizetype h = 1;
    for (const QStringList& z : m->second)
        h = std::max(h, z.size());
    return static_cast<int>(h);
}

// Rows start below the top margin, the two head lines and the title row; a row goes on the page
// while a line stays below it, and a page holds at least one row, however tall.
int Tabellendruck::planeSeiten(const Seitenmass& mass)
{
    seiten_.clear();
    const int proSeite = mass.zeilenProSeite();
    const int start = static_cast<int>(mass.obenPunkte() / mass.zeilenHoehe + 3);
    planeZeilen(std::clamp(proSeite - start - 1, 1, hoechsteZeilen));
    int zeile = start;
    bool offen = false;
    const int n = static_cast<int>(zeilen_.size());
    for (int j = 0; j < n; ++j) {
        const int h = hoehe(j);
        if (offen && zeile + h + 1 > proSeite)
            offen = false;
        if (!offen) {
            seiten_.push_back({j, j});
            offen = true;
            zeile = start;
        }
        seiten_.back().bis = j;
        zeile += h;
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
    QStringList titel;
    for (const Spalte& s : spalten_)
        titel.append(s.titel);
    zeile(maler, m.y0() + 3 * lh, titel, true);
    if (seite < 1 || seite > static_cast<int>(seiten_.size()))
        return;
    const Seite& s = seiten_[static_cast<std::size_t>(seite - 1)];
    double y = m.y0() + 4 * lh;
    for (int j = s.von; j <= s.bis; ++j) {
        const auto mz = mehrzeilig_.find(j);
        if (mz == mehrzeilig_.end()) {
            zeile(maler, y, zeilen_[static_cast<std::size_t>(j)].zellen, false);
            y += lh;
            continue;
        }
        // A wrapped row: line k of every cell that has one, then the next row below its tallest cell.
        const int h = hoehe(j);
        for (int k = 0; k < h; ++k) {
            QStringList texte;
            for (const QStringList& z : mz->second)
                texte.append(k < z.size() ? z[k] : QString());
            zeile(maler, y + k * lh, texte, false);
        }
        y += h * lh;
    }
}
void Tabellendruck::zeile(Druckmaler& maler, double y, const QStringList& texte, bool titel) const
{
    double x = maler.mass().x0();
    for (std::size_t i = 0; i < spalten_.size() && i < static_cast<std::size_t>(texte.size()); ++i) {
        const Spalte& s = spalten_[i];
        const double spalte = i < breiten_.size() ? breiten_[i] : s.breite;
        const bool rechts = titel ? s.titelRechts : s.rechts;
        // A title stands in a box of its own width, up to the page's edge; a cell in its column's.
        const double breite = titel && !rechts ? std::clamp(maler.breite(texte[static_cast<int>(i)]) + 1, spalte,
                                                            std::max(spalte, maler.mass().druckbereich.right() - x))
                                               : spalte;
        maler.text(QRectF(x, y, breite, maler.mass().zeilenHoehe), texte[static_cast<int>(i)],
                   rechts ? Druckmaler::Ausrichtung::rechts : Druckmaler::Ausrichtung::links);
        x += spalte;
    }
}
