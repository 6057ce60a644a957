#pragma once

#include "Fensterfabrik.h"
#include "Fensterzustand.h"
#include "Menueeintrag.h"

#include <QKeySequence>
#include <QString>

#include <functional>
#include <utility>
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

// Where an element's window kind stands in the Elemente menu: in the submenu of each element kind
// it serves (`Element::Art`, with the entry's shortcut there) in column `spalte`, which is also the
// main window's choice of the window its element buttons open (0 basic data, 1 loads or a table's
// own table, 2 week plan, stored in the preferences). Two kinds in one column share its entry,
// under the first one's title; `fuer` tells which of them an element gets. No title, no entry.
struct Elementplatz {
    int spalte = 0;
    QString titel;
    std::vector<std::pair<int, QKeySequence>> arten;
    // Empty: every element of those kinds.
    std::function<bool(const Element&)> fuer;
};

// One kind of window: its identifier, its number among the remembered windows of an element, of
// the school or of a substitution, the state that number stands for, its tag in the print menu,
// its menu entry and how it is made. A new window kind is one row, declared by the subsystem that
// owns the window and registered at start-up; the menus, the remembered windows, the print menu
// and the window factory read it.
struct Fensterart {
    // Which field of the window's state tells the rows of one identifier apart.
    enum class Merkmal { keins, art, bereich, zeile, pruefArt };

    // A window of an element, of the school or of a substitution, remembered under `art`; 0 for a
    // window that is never remembered.
    static Fensterart element(const QString& kennung, int art, Fensterfabrik::Elementmacher macher);
    static Fensterart schule(const QString& kennung, int art, Fensterfabrik::Schulmacher macher);
    static Fensterart vertretung(const QString& kennung, int art, Fensterfabrik::Vertretungsmacher macher);
    // One of several rows of an identifier, told apart by `merkmal` in `angaben`.
    static Fensterart schuleMit(const QString& kennung, int art, Merkmal merkmal, const Fensterangaben& angaben,
                                Fensterfabrik::Schulmacher macher);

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
    Elementplatz elementplatz;
    // The maker of its scale; a kind on no scale is a school window.
    Fensterfabrik::Elementmacher elementmacher;
    Fensterfabrik::Schulmacher schulmacher;
    Fensterfabrik::Vertretungsmacher vertretungsmacher;

    // This row with its menu entry.
    Fensterart imMenue(Menueeintrag::Menue menue, const QString& unter, const QString& titel, int rang,
                       const QKeySequence& kurz = {}, Menueeintrag::Befehl befehl = Menueeintrag::Befehl::Fenster) const;
    // This element window's row with its entries in the Elemente menu.
    Fensterart imElementmenue(int spalte, const QString& titel, std::vector<std::pair<int, QKeySequence>> arten,
                              std::function<bool(const Element&)> fuer = {}) const;
    // This row closed with the rest of substitution planning; with `datum` the record keeps its day.
    Fensterart inVertretungsplanung(bool datum = false) const;

    // Whether a window with this identifier and state is this row.
    bool passt(const QString& k, const Fensterangaben& a) const;
    // The entry that opens this kind.
    Menueeintrag menueeintrag() const;
    // Whether this row stands in column `spalte` of the Elemente menu for element kind `art`
    // (`Element::Art`; `elementArt` is this row's stored number).
    bool inSpalte(int art, int spalte) const;
    // Whether the element gets this row's window from its column.
    bool fuer(const Element& element) const;
};

class Fensterarten {
public:
    // Valid until the next registration.
    static const std::vector<Fensterart>& alle();
    // A subsystem's row, its maker registered with `Fensterfabrik`. The same kind again replaces
    // its row; a kind that takes a number or tag another kind has, or gives its kind another
    // number, throws `std::logic_error` and registers nothing: remembered windows are stored under
    // these numbers, and a collision would reopen the wrong window.
    static void registriere(const Fensterart& art);
    static void registriere(const std::vector<Fensterart>& arten);
    // Takes the rows of an identifier out again (a test's own kinds).
    static void vergiss(const QString& kennung);

    // Null where no row has that number.
    static const Fensterart* mitElementArt(int art);
    static const Fensterart* mitSchulArt(int art);
    static const Fensterart* mitVertretungsArt(int art);
    static const Fensterart* mitDruckTag(int tag);
};
