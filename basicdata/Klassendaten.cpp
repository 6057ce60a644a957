/*
 * Wraps each edit of a class in a named action and leaves the work on courses to the school.
 */
#include "Klassendaten.h"

#include "Context.h"
#include "Records.h"

namespace klassendaten {

void setzeKlassenlehrer(Klasse& klasse, int welcher, Lehrer* lehrer)
{
    store::Context::Action aktion(*klasse.context(), QStringLiteral("Klassenlehrer %1 ändern").arg(welcher));
    // Any number other than 1 sets the second class teacher.
    if (welcher == 1)
        klasse.setKlassenlehrer1(lehrer);
    else
        klasse.setKlassenlehrer2(lehrer);
}

Kurs* neuerKurs(Klasse& klasse)
{
    store::Context::Action aktion(*klasse.context(), QStringLiteral("neuer Kurs"));
    return klasse.schule()->neuerKurs(&klasse);
}

void loescheKurse(Klasse& klasse, const std::vector<Kurs*>& kurse)
{
    // Returning before the action opens keeps an empty selection from starting an undo step.
    if (kurse.empty())
        return;
    store::Context::Action aktion(*klasse.context(), QStringLiteral("Kurse löschen"));
    klasse.schule()->entferneKurse(kurse);
}

} // namespace klassendaten
