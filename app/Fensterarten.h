#pragma once

#include "Fensterzustand.h"

#include <QString>

#include <vector>

// Every kind of window in one place: its identifier, its number among the remembered windows of an
// element, of the school or of a substitution, the state that number stands for, and its tag in
// the print menu. A new window kind is one row here; the menus, the remembered windows and the
// print menu read it.
struct Fensterart {
    // Which field of the window's state tells the rows of one identifier apart.
    enum class Merkmal { keins, art, bereich, zeile, pruefArt };

    const QString* kennung = nullptr;
    int elementArt = 0;
    int schulArt = 0;
    int vertretungsArt = 0;
    Merkmal merkmal = Merkmal::keins;
    Fensterangaben angaben;
    // The record keeps the day the window shows.
    bool mitDatum = false;
    // Closed with the rest of substitution planning.
    bool vertretungsplanung = false;
    int druckTag = 0;
    // The print dialog starts on today.
    bool druckHeute = false;

    // Whether a window with this identifier and state is this row.
    bool passt(const QString& k, const Fensterangaben& a) const;
};

class Fensterarten {
public:
    static const std::vector<Fensterart>& alle();
    // Null where no row has that number.
    static const Fensterart* mitElementArt(int art);
    static const Fensterart* mitSchulArt(int art);
    static const Fensterart* mitDruckTag(int tag);
};
