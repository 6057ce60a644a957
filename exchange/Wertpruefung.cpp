/*
 * Asks the data model's rule for a field whether a number fits, and words the refusal of a file.
 */
#include "Wertpruefung.h"

#include "Datenmodell.h"

QString Wertpruefung::grund(const store::Entity& entity, int key, std::int64_t wert)
{
    return datenmodell().rule(entity, key).problem(store::Value{wert});
}

QString Wertpruefung::ablehnung(const QString& wer, const QString& grund)
{
    return QStringLiteral("%1: %2. Es wurde nichts importiert.").arg(wer, grund);
}
