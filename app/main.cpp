/*
 * Starts the program: sets up Qt and its German texts, registers the kinds of windows, then hands
 * the command line to Anwendung and runs the event loop until the program quits.
 */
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

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Tavo"));
    QApplication::setApplicationName(QStringLiteral("Tavo"));
    // The whole program speaks German, the file dialogs and standard buttons of Qt included.
    QTranslator qtTexte;
    // Installing does not hand over ownership, so the translator is a local of main that outlives
    // the event loop. If loading fails, the program still starts with Qt's built-in texts.
    if (qtTexte.load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexte);
    registrierePlanfenster();
    registriereWerkzeugfenster();
    registriereGrunddatenfenster();
    registriereDatenaustausch();
    registriereKursfenster();
    registriereEinstellungen();
    registriereManuellfenster();
    registriereVertretungsfenster();
    registriereDruckfenster();
    Anwendung anwendung;
    // The first argument is the program's own path and is left out.
    anwendung.starte(QApplication::arguments().mid(1));
    return QApplication::exec();
}
