/*
 * Writes a label to this record alone or, by rule, to all the school's records with its `nr`.
 */
#include "Records.h"


STORE_ENTITY(Zeit, store::Record, ZEIT_PROPERTIES)

void Zeit::setText(const QString& text)
{
    const QString wert = text.isEmpty() ? QStringLiteral(" ") : text;
    if (!schule() || !schule()->regeln().zeitenInAlleVersionen) {
        speichereText(wert);
        return;
    }
    for (Zeit* z : schule()->zeiten())
        if (z->nr() == nr())
            z->speichereText(wert);
}
