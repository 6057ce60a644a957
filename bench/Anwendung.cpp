#include "Anwendung.h"

#include "Breitenberechnung.h"
#include "Einstellungen.h"
#include "GrosseSchule.h"
#include "Records.h"

void anwendung()
{
    Einstellungen::verwendeDatei(QString());
    Einstellungen::instanz().setze(praef::planStdProTag, 10);
    GrosseSchule::instanz().regelnAusEinstellungen();
    // The plan cells measured from the font, as the program does when it opens the school.
    static const bool gemessen = [] {
        Schule* schule = GrosseSchule::instanz().schule();
        {
            store::Context::Action messen(*schule->context(), QStringLiteral("Laden"));
            Breitenberechnung::breitenBerechnen(schule);
        }
        schule->context()->clearUndo();
        return true;
    }();
    (void)gemessen;
}
