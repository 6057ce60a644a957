/*
 * Brings the program up in a fixed order and then hands control to the Qt event loop. The heap
 * stock comes before everything else, the locale calls enclose the construction of the application
 * object, and the registrations have all run before the start with the command line's arguments.
 */
#include "Anwendung.h"
#include "Manuellregistrierung.h"
#include "Planfensterregistrierung.h"
#include "Werkzeugregistrierung.h"
#include "Grunddatenregistrierung.h"
#include "Datenaustauschregistrierung.h"
#include "Kursregistrierung.h"
#include "Einstellungsregistrierung.h"
#include "Vertretungsregistrierung.h"
#include "Druckfensterregistrierung.h"
#include "Gebietsschema.h"
#include "Speichervorrat.h"
#include "Startmessung.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    speichervorrat::anlegen();
    gebietsschema::stelleEin();
    QApplication app(argc, argv);
    gebietsschema::stelleUmgebungWiederHer();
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
    // Needs the application object, on which the event filter is installed.
    Startmessung::einrichten();
    Anwendung anwendung;
    // Drops the first argument, the program's name.
    anwendung.starte(QApplication::arguments().mid(1));
    return QApplication::exec();
}
