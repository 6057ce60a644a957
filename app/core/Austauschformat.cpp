/*
 * Runs an import in two phases: the file is read and checked first, then its change is applied
 * step by step inside one action.
 */
#include "Austauschformat.h"

#include "Context.h"
#include "Schule.h"

#include <utility>

bool Importschritt::schritt()
{
    // The member is emptied before the change runs, so a further call does nothing.
    if (aenderung_)
        std::exchange(aenderung_, nullptr)();
    return false;
}

std::optional<Austauschfehler> Importformat::importiere(QByteArrayView daten, Schule& schule,
                                                        Austauschfortschritt& fortschritt) const
{
    auto gelesen = lies(daten, schule, fortschritt);
    if (const auto* fehler = std::get_if<Austauschfehler>(&gelesen))
        return *fehler;
    store::Context& context = *schule.context();
    {
        // The enclosing block ends the action before the undo history is cleared.
        store::Context::Action action(context, texte().menuetitel);
        Importschritte& schritte = *std::get<std::unique_ptr<Importschritte>>(gelesen);
        while (schritte.schritt()) {
        }
    }
    // The old school is gone for good, as the question before the import said.
    context.clearUndo();
    return std::nullopt;
}
