/*
 * Hands the window factory two makers: one picks the basic-data window class from an element's
 * kind, the other builds the abbreviation window on the row it is given. Registering passes
 * functions only, so no window is built here.
 */
#include "Grunddatenregister.h"

#include "FachGrunddatenfenster.h"
#include "Fensterfabrik.h"
#include "Fensterkennung.h"
#include "KlassenGrunddatenfenster.h"
#include "KopplungsGrunddatenfenster.h"
#include "KuerzelFenster.h"
#include "LehrerGrunddatenfenster.h"
#include "Records.h"
#include "UVGrunddatenfenster.h"

namespace {

// The casts are unchecked and rely on `art()` naming the object's real class; a kind without a
// case of its own is treated as a UV.
QWidget* grunddatenfenster(Element* element)
{
    switch (element->art()) {
    case Element::LehrerArt: return new LehrerGrunddatenfenster(static_cast<Lehrer*>(element));
    case Element::KlasseArt: return new KlassenGrunddatenfenster(static_cast<Klasse*>(element));
    case Element::KopplungArt: return new KopplungsGrunddatenfenster(static_cast<Kopplung*>(element));
    case Element::FachArt: return new FachGrunddatenfenster(static_cast<Fach*>(element));
    case Element::RaumArt: return new Grunddatenfenster(element);
    default: return new UVGrunddatenfenster(static_cast<UV*>(element));
    }
}

} // namespace

void registriereGrunddatenfenster()
{
    Fensterfabrik& fabrik = Fensterfabrik::instanz();
    fabrik.registriereElementfenster(fensterkennung::grunddaten, grunddatenfenster);
    fabrik.registriereSchulfenster(fensterkennung::kuerzel, [](Schule* schule, const Fensterangaben& angaben) {
        return new KuerzelFenster(schule, angaben.zeile);
    });
}
