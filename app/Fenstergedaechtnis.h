#pragma once

#include "ModelFwd.h"

class QWidget;
struct TavoFenster;

// Remembers at quit which windows of the school, of its elements and of its substitutions were
// open, in their owners' `fenster` lists, and reopens them with their frames when the document is
// opened again.
class Fenstergedaechtnis {
public:
    // Each replaces the owner's list; inside the caller's action.
    static void merke(Element* element);
    static void merke(Schule* schule);
    static void merke(Vertretung* vertretung);
    // Every element, the school and every substitution, as one undo step.
    static void merkeAlle(Schule* schule);

    static void stelleWiederHer(Element* element);
    static void stelleWiederHer(Schule* schule);
    static void stelleWiederHer(Vertretung* vertretung);
    // The elements' windows by kind, then the substitutions', last the school's own.
    static void stelleAlleWiederHer(Schule* schule);

    // Closes the windows of substitution planning: the day windows, absences, counters and
    // overviews of the school and the substitute choices of every substitution.
    static void schliesseVertretungsfenster(Schule* schule);

private:
    static void setzeRahmen(QWidget* fenster, const TavoFenster& eintrag);
};
