#include "Anwendung.h"

#include "Einstellungen.h"

void anwendung()
{
    Einstellungen::verwendeDatei(QString());
    Einstellungen::instanz().setzeWert(QStringLiteral("planStdProTag"), 10);
}
