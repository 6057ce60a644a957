#pragma once

#include "ModelFwd.h"
#include "NachNr.h"

#include <QString>

#include <vector>

// The six kinds of element the abbreviation management lists, in the order of its kind choice:
// what each is called and how the school holds its elements. One row per kind.
struct Elementart {
    int zeile;          // 0 teachers, 1 classes, 2 couplings, 3 subjects, 4 rooms, 5 tables
    int art;            // the element kind code (Element::Art)
    QString name;       // the kind choice's label
    QString neuTitel;   // the new button
    QString loeschTitel; // the delete button
    QString infoAenderung; // the undo name of an info edit in the basic-data window
};

namespace elementarten {

const std::vector<Elementart>& alle();
// The kind of a row; row 0 for any row outside 0 to 5.
const Elementart& zurZeile(int zeile);
// The row that lists an element's kind.
int zeileVon(const Element& element);
// The school's elements of the kind in order of `nr`.
std::vector<Element*> elemente(const Schule& schule, int zeile);

// Records of one kind as elements, in order of `nr`.
template <class T>
std::vector<Element*> alsElemente(const store::RecordSetView<T>& menge)
{
    std::vector<Element*> ergebnis;
    for (T* t : nachNr(menge))
        ergebnis.push_back(t);
    return ergebnis;
}

} // namespace elementarten
