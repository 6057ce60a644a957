#pragma once

#include "Optionstabelle.h"
#include "Regeln.h"

#include <QList>

struct Praeferenz;

// The rules' choices as the user's preferences hold them, for the school a document opens.
class Regelwerte {
public:
    static Regeln ausEinstellungen();
    // The preferences they come from: a change of one of them hands the school new rules.
    static const QList<const Praeferenz*>& quellen();

    // Each option of the rules once, with the label of the control that sets it.
    static const Optionstabelle<Regeln>& tabelle();
    static const Optionstabelle<Kursvorgaben>& kurstabelle();
    // The label of a rule's or a new course's option, for the control that sets it.
    static QString text(const Praeferenz& praeferenz);
};
