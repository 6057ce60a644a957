#pragma once

#include "Fensterfabrik.h"
#include "Druckpraeferenzen.h"

#include <QKeySequence>
#include <QString>

#include <vector>

// One print: the identifier of its dialog; its tag, which the print menu and its callers use; its
// submenu, title and shortcut in the print menu; the group its options are kept under (none for the
// daily substitution plan, whose settings are the substitution plan's own); the element
// kind it starts on when its caller names none, or that it starts on today; and its dialog.
// The options group is named here only: the dialog is made with it and names none of its own.
struct Druckart {
    const QString* kennung = nullptr;
    int tag = 0;
    QString untermenue;
    QString titel;
    QKeySequence kurz;
    const praef::druck::Name* optionen = nullptr;
    int startArt = 0;
    bool heute = false;
    Fensterfabrik::Schulmacher dialog;
};

// Every print, in the order of the print menu. A new print is one row here and its dialog; its row
// is the one place its options group is declared.
const std::vector<Druckart>& druckarten();

// Registers every print under its window identifier, as a window kind with its entry in the print
// menu and as a window the shell can make: the print menu and the print buttons of the plan,
// overview and distribution windows open them; and reports the start values of the prints'
// dates to launch. A print whose tag another has is refused (`std::logic_error`).
void registriereDruckfenster();
