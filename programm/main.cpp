#include "Anwendung.h"
#include "Manuellregistrierung.h"
#include "Planfensterregistrierung.h"
#include "Werkzeugfenster.h"
#include "Grunddatenregister.h"
#include "Datenaustauschfenster.h"
#include "Kursregister.h"
#include "Einstellungsfenster.h"
#include "Vertretungsfenster.h"
#include "Druckfensterregistrierung.h"
#include "Startmessung.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Tavo"));
    QApplication::setApplicationName(QStringLiteral("Tavo"));
    registrierePlanfenster();
    registriereWerkzeugfenster();
    registriereGrunddatenfenster();
    registriereDatenaustausch();
    registriereKursfenster();
    registriereEinstellungen();
    registriereManuellfenster();
    registriereVertretungsfenster();
    registriereDruckfenster();
    Startmessung::einrichten();
    Anwendung anwendung;
    anwendung.starte(QApplication::arguments().mid(1));
    return QApplication::exec();
}
