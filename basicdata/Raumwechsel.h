#pragma once

#include "ModelFwd.h"

#include <QString>

#include <functional>

// Changing the home room of a teacher or class, with the question whether every course of the
// element should trade the old room for the new one.
namespace raumwechsel {

// "Ja" replaces the room in the courses, "Nein" keeps the courses, "Abbrechen" keeps the old room.
enum class Antwort { Nein = 0, Ja = 1, Abbrechen = -1 };
using Frage = std::function<Antwort(const QString& nachricht, const QString& text)>;

// The question's informative text: "Soll in allen Kursen des Lehrers …" or "… der Klasse …",
// each missing room written "ohne".
QString fragetext(const Sollelement& element, const Raum* alt, const Raum* neu);
QString nachricht(const Sollelement& element);

// Every course of the element allows the new room (when there is one) and loses the old one,
// unless the course holds a lesson of the version being edited in it.
void ersetzeInKursen(Sollelement& element, Raum* alt, Raum* neu);

// Gives the element its new home room as one undo step "Raum tauschen" after asking; the same
// room again, or "Abbrechen", changes nothing and makes no step.
void waehle(Sollelement& element, Raum* neu, const Frage& frage);

} // namespace raumwechsel
