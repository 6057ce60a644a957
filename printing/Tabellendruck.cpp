#include "Tabellendruck.h"

#include "Druckmaler.h"
#include "Spaltenausgleich.h"

#include <algorithm>

Tabellendruck::Tabellendruck(Druckgrundlage grundlage, QString datum, std::vector<Spalte> spalten,
                             std::vector<Zeile> zeilen, bool gruppeJeSeite)
    : Druck(std::move(grundlage), Druckkopf{}), datum_(std::move(datum)), spalten_(std::move(spalten)),
      zeilen_(std::move(zeilen)), gruppeJeSeite_(gruppeJeSeite)
{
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

// Rows start below the top margin, the two head lines and the title row; a page closes after
// the row whose line leaves fewer than two lines, so every page holds at least one row.
int Tabellendruck::planeSeiten(const Seitenmass& mass)
{
    seiten_.clear();
    const int proSeite = mass.zeilenProSeite();
    const int start = static_cast<int>(mass.obenPunkte() / mass.zeilenHoehe + 3);
    int zeile = start;
    bool offen = false;
    const int n = static_cast<int>(zeilen_.size());
    for (int j = 0; j < n; ++j) {
        if (!offen) {
            seiten_.push_back({j, j});
            offen = true;
        }
        seiten_.back().bis = j;
        const bool neueGruppe =
            gruppeJeSeite_ && j + 1 < n && zeilen_[static_cast<std::size_t>(j + 1)].gruppe != zeilen_[static_cast<std::size_t>(j)].gruppe;
        if (zeile + 2 >= proSeite || neueGruppe) {
            offen = false;
            zeile = start;
        } else {
            ++zeile;
        }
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
    for (int j = s.von; j <= s.bis; ++j)
        zeile(maler, m.y0() + (4 + j - s.von) * lh, zeilen_[static_cast<std::size_t>(j)].zellen, false);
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
