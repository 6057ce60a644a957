/*
 * Computes the geometry of a chooser grid without any widget. The constructor sorts the elements,
 * derives columns and then rows from their number, and stores the cells in one vector column by
 * column; zelleAn reverses that numbering to find a cell again.
 */
#include "KuerzelListe.h"

#include "Element.h"
#include "NachNr.h"

#include <algorithm>
#include <cmath>

int KuerzelListe::spaltenFuer(int zellen, int minSpalten)
{
    // 40 cells give s = 11, raised to 16, so 40 / 16 + 1 = 3 columns and then 40 / 3 + 1 = 14
    // rows. 300 cells give s = 30, so 11 columns and 28 rows.
    const int s = static_cast<int>(std::lround(3.0 * std::sqrt(zellen / 3.0)));
    return std::max(minSpalten, zellen / std::max(16, s) + 1);
}

KuerzelListe::KuerzelListe(std::vector<Element*> elemente, Art art, const KuerzelTitel& titel,
                           const std::vector<Element*>& vorwahl)
{
    elemente = nachNr(elemente);
    const int versatz = art.mitOhne ? 1 : 0;
    const int n = static_cast<int>(elemente.size()) + versatz;
    spalten_ = spaltenFuer(n, art.minSpalten);
    zeilen_ = zeilenFuer(n, spalten_);

    const auto gewaehlt = [&](const Element* e) { return std::find(vorwahl.begin(), vorwahl.end(), e) != vorwahl.end(); };
    bool elementVorgewaehlt = false;
    if (art.mitOhne)
        zellen_.push_back({0, 0, -1, nullptr, QStringLiteral("ohne"), false});
    for (int k = 0; k < static_cast<int>(elemente.size()); ++k) {
        // With "ohne" in place 0 the elements move on by one: in 14 rows, k = 14 takes place 15,
        // which is row 1 of column 1.
        const int platz = k + versatz;
        Element* e = elemente[static_cast<std::size_t>(k)];
        zellen_.push_back({platz % zeilen_, platz / zeilen_, k + 1, e, titel(e), gewaehlt(e)});
        elementVorgewaehlt = elementVorgewaehlt || gewaehlt(e);
    }
    if (art.mitOhne)
        zellen_.front().vorgewaehlt = !elementVorgewaehlt;
}

const KuerzelZelle* KuerzelListe::zelleAn(int zeile, int spalte) const
{
    if (zeile < 0 || zeile >= zeilen_ || spalte < 0 || spalte >= spalten_)
        return nullptr;
    const auto platz = static_cast<std::size_t>(spalte * zeilen_ + zeile);
    // Rows times columns exceeds the number of cells, so the last places of the grid are empty.
    return platz < zellen_.size() ? &zellen_[platz] : nullptr;
}

QSizeF KuerzelListe::zellGroesse(const QString& start, const std::vector<QString>& titel, double zugabe,
                                 const std::function<QSizeF(const QString&)>& messe)
{
    const QSizeF anfang = messe(start);
    double breite = anfang.width();
    for (const QString& t : titel)
        breite = std::max(breite, messe(t).width() + zugabe);
    return {breite, 1.5 * anfang.height()};
}
