/*
 * Changes the home room of a teacher or class and, if the user wants it, carries the change into
 * the courses. waehle is the entry: it compares the rooms, asks through the callback, and only
 * then opens the undo step and writes. The callback keeps the dialog itself out of this code.
 */
#include "Raumwechsel.h"

#include "Context.h"
#include "Records.h"

#include <algorithm>

namespace raumwechsel {

namespace {
QString text(const Raum* raum)
{
    return raum ? raum->kuerzel() : QStringLiteral("ohne");
}
} // namespace

QString nachricht(const Sollelement& element)
{
    return element.is<Lehrer>() ? QStringLiteral("Wechsel des Lehrerraums") : QStringLiteral("Wechsel des Klassenraums");
}

QString fragetext(const Sollelement& element, const Raum* alt, const Raum* neu)
{
    const QString vorlage = element.is<Lehrer>()
                                ? QStringLiteral("Soll in allen Kursen des Lehrers %1\nder Raum %2 durch den Raum %3 ersetzt werden?")
                                : QStringLiteral("Soll in allen Kursen der Klasse %1\nder Raum %2 durch den Raum %3 ersetzt werden?");
    // The three-argument form of arg fills all places in one pass, so a "%2" inside an
    // abbreviation is not taken for a place of its own.
    return vorlage.arg(element.kuerzel(), text(alt), text(neu));
}

void ersetzeInKursen(Sollelement& element, Raum* alt, Raum* neu)
{
    for (Kurs* k : element.alleKurse()) {
        if (neu && !k->raeume().contains(neu))
            k->link(Kurs::Key::raeume, neu);
        // Going from A to B, a course allowing {A} passes through {A, B} to {B}; with a lesson
        // placed in A it stays at {A, B}. Without a new room, the old one is only taken away.
        if (alt && alt != neu && k->raeume().contains(alt)) {
            const auto belegt = k->gesetzteRaeume();
            if (std::find(belegt.begin(), belegt.end(), alt) == belegt.end())
                k->unlink(Kurs::Key::raeume, alt);
        }
    }
}

void waehle(Sollelement& element, Raum* neu, const Frage& frage)
{
    // Read before setRaum overwrites it, because the question and the courses both need the old
    // room.
    Raum* alt = element.raum();
    if (alt == neu)
        return;
    const Antwort a = frage(nachricht(element), fragetext(element, alt, neu));
    if (a == Antwort::Abbrechen)
        return;
    store::Context::Action aktion(*element.context(), QStringLiteral("Raum tauschen"));
    element.setRaum(neu);
    if (a == Antwort::Ja)
        ersetzeInKursen(element, alt, neu);
}

} // namespace raumwechsel
