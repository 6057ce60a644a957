/*
 * Registers one entry with number 0, which carries the menu item and its shortcut, and ten
 * numbered entries that each carry an area name. They share one identifier and one maker, which
 * reads the area from the Fensterangaben it is given.
 */
#include "Einstellungsregistrierung.h"

#include "Einstellungsfenster.h"
#include "Fensterarten.h"
#include "Fensterkennung.h"

namespace {

QWidget* einstellungsfenster(Schule* schule, const Fensterangaben& angaben)
{
    return new Einstellungsfenster(schule, angaben.bereich);
}

} // namespace

// The panes are remembered under numbers of their own; "Weitere" never was. Menu ranks: see
// Menuetabelle.h.
void registriereEinstellungen()
{
    const QString& kennung = fensterkennung::einstellungen;
    std::vector<Fensterart> t{Fensterart::schule(kennung, 0, einstellungsfenster)
                                  .imMenue(Menueeintrag::Menue::Daten, {}, QStringLiteral("Einstellungen …"), 310,
                                           QKeySequence(QStringLiteral("Ctrl+,")))};
    // Counts up along the list: "Eckdaten" gets 6, "Grunddaten" 7 and "Vertretung" 15. Inserting
    // or moving a name would shift the numbers behind it, so windows remembered earlier would open
    // on another page.
    int art = 6;
    for (const char* bereich : {"Eckdaten", "Grunddaten", "Deputate", "Pläne", "Kurse", "Versionen", "Kalender",
                                "Zeiten", "Automatik", "Vertretung"}) {
        Fensterangaben a;
        a.bereich = QString::fromUtf8(bereich);
        t.push_back(Fensterart::schuleMit(kennung, art++, Fensterart::Merkmal::bereich, a, einstellungsfenster));
    }
    Fensterarten::registriere(t);
}
