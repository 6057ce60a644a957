#pragma once

#include "Fensterzustand.h"

#include <QKeySequence>
#include <QString>

// One entry of the document's menus: where it stands, what it says and what it does.
struct Menueeintrag {
    enum class Menue { Datei, Elemente, Planung, Daten, Vertretung, Drucken };
    enum class Befehl {
        Trenner,
        Fenster,        // a new window `kennung` with `angaben`
        Vertretungstag, // the substitutions of today plus `nummer` days
        AndererTag,
        Drucken,        // the print dialog of tag `nummer`
        Elementfenster, // the windows of element kind `angaben.art` in column `nummer`
        Kombination,
        Komprimieren,
        RaeumeLoeschen,
        Importe, // one entry per registered import format
        Exporte, // one entry per registered export format
        Fensterexporte, // one entry per window of the registered exports set up in a window
    };

    Menue menue = Menue::Datei;
    // Empty: directly in the menu.
    QString untermenue;
    QString titel;
    Befehl befehl = Befehl::Trenner;
    // The window that must be built for the entry to be enabled; empty where the command decides.
    QString kennung;
    Fensterangaben angaben;
    int nummer = 0;
    QKeySequence kurz;
    // Its place among the entries of its menu.
    int rang = 0;
};
