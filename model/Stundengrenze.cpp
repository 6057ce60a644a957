#include "Stundengrenze.h"

#include "Rastergrenzen.h"
#include "Schule.h"
#include "Setzung.h"

namespace stundengrenze {

int gezeigt(const Schule& schule)
{
    return rastergrenzen::stunden(schule.regeln().planStdProTag);
}

int dahinter(const Schule& schule, int stunden)
{
    int anzahl = 0;
    for (const Setzung* s : schule.setzungen())
        anzahl += s->stunde() > stunden ? 1 : 0;
    return anzahl;
}

QString text(int anzahl, int stunden, bool gesetzte)
{
    if (anzahl <= 0)
        return {};
    const QString art = gesetzte ? QStringLiteral("gesetzte ") : QString();
    if (anzahl == 1)
        return QStringLiteral("1 %1Stunde liegt nach der %2. Stunde und wird nicht angezeigt.").arg(art).arg(stunden);
    return QStringLiteral("%1 %2Stunden liegen nach der %3. Stunde und werden nicht angezeigt.")
        .arg(anzahl)
        .arg(art)
        .arg(stunden);
}

} // namespace stundengrenze
