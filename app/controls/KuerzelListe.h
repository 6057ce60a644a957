#pragma once

#include "ModelFwd.h"

#include <QSizeF>
#include <QString>

#include <functional>
#include <vector>

// The title a chooser cell shows for an element: its abbreviation, or a distribution line.
using KuerzelTitel = std::function<QString(const Element*)>;

// One cell of a chooser grid that holds an element or the entry "ohne".
struct KuerzelZelle {
    int zeile = 0;
    int spalte = 0;
    int tag = 0; // -1 for "ohne"; else the element's place in the list, counted from 1
    Element* element = nullptr;
    QString titel;
    bool vorgewaehlt = false;
};

// The grid of a chooser: the elements sorted by nr and laid out column by column, in a number of
// columns and rows that grows with the set, optionally after a first cell "ohne".
class KuerzelListe {
public:
    struct Art {
        bool mitOhne = false;
        int minSpalten = 1;
    };

    // The elements in `vorwahl` start selected; in a list with "ohne" and no element preselected
    // "ohne" is.
    KuerzelListe(std::vector<Element*> elemente, Art art, const KuerzelTitel& titel,
                 const std::vector<Element*>& vorwahl);

    static int spaltenFuer(int zellen, int minSpalten);
    static int zeilenFuer(int zellen, int spalten) { return zellen / spalten + 1; }

    int spalten() const { return spalten_; }
    int zeilen() const { return zeilen_; }
    // The occupied cells, "ohne" first, then the elements in order.
    const std::vector<KuerzelZelle>& zellen() const { return zellen_; }
    // The cell at a row and column, or null where the grid has no element.
    const KuerzelZelle* zelleAn(int zeile, int spalte) const;

    // The size of every cell: as wide as the widest of the starting text and each title plus the
    // margin, 1.5 times as high as the starting text.
    static QSizeF zellGroesse(const QString& start, const std::vector<QString>& titel, double zugabe,
                              const std::function<QSizeF(const QString&)>& messe);

private:
    int spalten_ = 1;
    int zeilen_ = 1;
    std::vector<KuerzelZelle> zellen_;
};

template <class View>
std::vector<Element*> alsElemente(const View& menge)
{
    return std::vector<Element*>(menge.begin(), menge.end());
}
