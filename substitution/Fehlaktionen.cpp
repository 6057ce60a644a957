/*
 * Wraps each absence edit in a named store action on the record's context and leaves the work to
 * Fehlbearbeitung; only the reason is set directly. The action is a local object declared before
 * the edit, so it stays open until the function returns and covers every change the edit makes,
 * generated substitutions included.
 */
#include "Vertretungsaktionen.h"

#include "Fehlbearbeitung.h"
#include "Records.h"

namespace vertretungsaktion {

QString name::fehlende(int art)
{
    // Values other than 1 and 2 get the rooms text, so kind 5 needs no case of its own.
    return art == 1   ? QStringLiteral("Änderung der fehlenden Lehrer")
           : art == 2 ? QStringLiteral("Änderung der fehlenden Klassen")
                      : QStringLiteral("Änderung der fehlenden Räume");
}

void fehlgrundSetzen(Fehl* fehl, const QString& grund)
{
    store::Context::Action aktion(*fehl->context(), name::fehlgrund);
    fehl->setGrund(grund);
}

void fehlzeitBereich(Fehl* fehl, int start, int von, int bis)
{
    store::Context::Action aktion(*fehl->context(), name::fehlzeit);
    Fehlbearbeitung::aendereBereich(fehl, start, von, bis);
}

void fehlzeitSetzen(Fehl* fehl, int maske)
{
    store::Context::Action aktion(*fehl->context(), name::fehlzeit);
    Fehlbearbeitung::setzeMaske(fehl, maske);
}

// Same edit as fehlzeitSetzen(); only the name of the action differs.
void fehlstundenSetzen(Fehl* fehl, int maske)
{
    store::Context::Action aktion(*fehl->context(), name::fehlstunden);
    Fehlbearbeitung::setzeMaske(fehl, maske);
}

void fehltBis(Fehl* fehl, const QDate& bis)
{
    store::Context::Action aktion(*fehl->context(), name::fehldauer);
    Fehlbearbeitung::fehltBis(fehl, bis);
}

void fehlendeWaehlen(Schule* schule, const QDate& datum, int art, const std::vector<Planelement*>& gewaehlt, int maske)
{
    store::Context::Action aktion(*schule->context(), name::fehlende(art));
    Fehlbearbeitung::waehle(schule, datum, art, gewaehlt, maske);
}

} // namespace vertretungsaktion
