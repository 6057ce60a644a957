#pragma once

#include "ModelFwd.h"

#include <QString>

// Gives a class (the target) the courses of another class (the source) in one undo step.
// The target's own courses are replaced; a course it shares with other classes is never deleted
// for them: the target only leaves it.
class Kursuebernahme {
public:
    // How coupled courses of the source are treated; uncoupled ones are always copied.
    enum class Art { Auslassen = 0, Teilen = 1, Kopieren = 2 };
    // Any other stored value (also none, -1) leaves coupled courses out.
    static Art artAusZahl(int wert);

    // The copy is refused while lessons of the target's courses are placed in some plan version.
    static bool zielGesetzt(const Klasse& ziel);
    // The answer "Ja" to the refusal: the target's courses lose their lessons in every version,
    // as one undo step "Kurse aus dem Klassenplan … löschen".
    static void entferneGesetzteStunden(Klasse& ziel);

    // One undo step "In Klasse … die Kurse von Klasse … übernehmen". `raumErsetzen`: the source's
    // home room becomes the target's in the copies (where the target has one).
    static void uebernimm(Klasse& ziel, Klasse& quelle, Art art, bool raumErsetzen);

private:
    static void leereZiel(Klasse& ziel);
    static void kopiere(Klasse& ziel, const Kurs& vorlage, Raum* alterRaum, Raum* neuerRaum, bool raumErsetzen);
};
