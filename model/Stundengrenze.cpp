/*
 * Counts lessons that lie after the last displayed period and words the notice about them. One
 * count covers a whole school, the other a set of elements over a range of days; either number can
 * go to the text function with the same period limit.
 */
#include "Stundengrenze.h"

#include "Kopplung.h"
#include "Kurs.h"
#include "Planelement.h"
#include "Rastergrenzen.h"
#include "Schule.h"
#include "Setzung.h"
#include "Zelle.h"

#include <unordered_set>

namespace stundengrenze {

int gezeigt(const Schule& schule)
{
    return rastergrenzen::stunden(schule.regeln().planStdProTag);
}

int dahinter(const Schule& schule, int stunden)
{
    int anzahl = 0;
    // Lessons of all plan versions count. With a limit of 6, period 6 is still shown and 7 counts.
    for (const Setzung* s : schule.setzungen())
        anzahl += s->stunde() > stunden ? 1 : 0;
    return anzahl;
}

namespace {

std::vector<Setzung*> setzungenAn(const Element* element, int tag, int stunde)
{
    if (const auto* plan = dynamic_cast<const Planelement*>(element))
        return plan->setzungenAnTag(tag, stunde);
    if (!dynamic_cast<const Kopplung*>(element))
        return {};
    const std::vector<Kurs*> kurse = element->alleKurse();
    // One course is enough to ask, since it answers for its coupling; an empty coupling gives no
    // lessons.
    return kurse.empty() ? std::vector<Setzung*>{} : kurse.front()->gekoppelteSetzungenAnTag(tag, stunde);
}

} // namespace

int dahinter(const std::vector<Element*>& elemente, int vonTag, int bisTag, int stunden)
{
    // A lesson reached through both its teacher and its class is counted once.
    std::unordered_set<const Setzung*> gefunden;
    for (const Element* e : elemente)
        for (int tag = vonTag; tag <= bisTag; ++tag)
            for (int stunde = stunden + 1; stunde <= zelle::stunden; ++stunde)
                for (const Setzung* s : setzungenAn(e, tag, stunde))
                    if (s->kurs())
                        gefunden.insert(s);
    return static_cast<int>(gefunden.size());
}

QString text(int anzahl, int stunden, bool gesetzte)
{
    // An empty text means there is nothing to report.
    if (anzahl <= 0)
        return {};
    const QString art = gesetzte ? QStringLiteral("gesetzte ") : QString();
    // The singular needs its own verb forms: 1, 6 and true give "1 gesetzte Stunde liegt nach der
    // 6. Stunde".
    if (anzahl == 1)
        return QStringLiteral("1 %1Stunde liegt nach der %2. Stunde und wird nicht angezeigt.").arg(art).arg(stunden);
    return QStringLiteral("%1 %2Stunden liegen nach der %3. Stunde und werden nicht angezeigt.")
        .arg(anzahl)
        .arg(art)
        .arg(stunden);
}

} // namespace stundengrenze
