#pragma once

#include "Regeln.h"

#include <QList>

struct Praeferenz;

// The rules' choices as the user's preferences hold them, for the school a document opens.
class Regelwerte {
public:
    static Regeln ausEinstellungen();
    static Kursvorgaben kursvorgaben();
    // The preferences they come from: a change of one of them hands the school new rules.
    static const QList<const Praeferenz*>& quellen();
};
