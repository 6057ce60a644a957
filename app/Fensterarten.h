#pragma once

#include "Fensterzustand.h"
#include "Menueeintrag.h"

#include <QKeySequence>
#include <QString>

#include <vector>

// Where a window kind's entry stands in the document's menus (`rang` as in `Menuetabelle`) and
// what it does: most open a new window. No title, no entry.
struct Menueplatz {
    Menueeintrag::Menue menue = Menueeintrag::Menue::Datei;
    QString untermenue;
    QString titel;
    QKeySequence kurz;
    int rang = 0;
    Menueeintrag::Befehl befehl = Menueeintrag::Befehl::Fenster;
};

// One kind of window: its identifier, its number among the remembered windows of an element, of
// the school or of a substitution, the state that number stands for, its tag in the print menu
// and its menu entry. A new window kind is one row: the shell declares its own in
// `Fensterarten.cpp`, a subsystem registers its rows at start-up beside its window makers; the
// menus, the remembered windows and the print menu read them.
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
    Menueplatz menueplatz;

    // Whether a window with this identifier and state is this row.
    bool passt(const QString& k, const Fensterangaben& a) const;
    // The entry that opens this kind.
    Menueeintrag menueeintrag() const;
};

class Fensterarten {
public:
    // Valid until the next registration.
    static const std::vector<Fensterart>& alle();
    // A subsystem's row. The same kind again replaces its row; a kind that takes a number or tag
    // another kind has, or gives its kind another number, throws `std::logic_error`: remembered
    // windows are stored under these numbers, and a collision would reopen the wrong window.
    static void registriere(const Fensterart& art);

    // Null where no row has that number.
    static const Fensterart* mitElementArt(int art);
    static const Fensterart* mitSchulArt(int art);
    static const Fensterart* mitDruckTag(int tag);
};
