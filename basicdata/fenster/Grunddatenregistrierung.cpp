/*
 * Describes the basic-data and abbreviation windows as window kinds and registers them with
 * Fensterarten. One kind serves the basic data of the different elements, its maker choosing the
 * class by `art()`. The abbreviation window gets one kind for the menu and one for each of its six
 * rows, all sharing the same maker.
 */
#include "Grunddatenregistrierung.h"

#include "FachGrunddatenfenster.h"
#include "Fensterarten.h"
#include "Fensterkennung.h"
#include "KlassenGrunddatenfenster.h"
#include "KopplungsGrunddatenfenster.h"
#include "KuerzelFenster.h"
#include "LehrerGrunddatenfenster.h"
#include "Records.h"
#include "UVGrunddatenfenster.h"

namespace {

namespace fk = fensterkennung;

// Rooms get the shared base window itself. The default branch casts to UV unchecked, so a new
// element kind needs its own case here first.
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

QWidget* kuerzelfenster(Schule* schule, const Fensterangaben& angaben)
{
    return new KuerzelFenster(schule, angaben.zeile);
}

// The abbreviation window opens from the menu on its first row and is remembered by the row it shows.
std::vector<Fensterart> kuerzelarten()
{
    std::vector<Fensterart> t{Fensterart::schule(fk::kuerzel, 0, kuerzelfenster)
                                  .imMenue(Menueeintrag::Menue::Daten, {}, QStringLiteral("Kürzel …"), 110)};
    // Row 0 gets number 26 and row 5 gets 31, clear of the menu entry's 0 and the basic data's 1.
    // `a` carries the row that the maker passes on to the window.
    for (int zeile = 0; zeile < 6; ++zeile) {
        Fensterangaben a;
        a.zeile = zeile;
        t.push_back(Fensterart::schuleMit(fk::kuerzel, 26 + zeile, Fensterart::Merkmal::zeile, a, kuerzelfenster));
    }
    return t;
}

} // namespace

// Menu ranks and the Elemente menu's columns: see Menuetabelle.h and Fensterarten.h.
void registriereGrunddatenfenster()
{
    // Both ends of the range are included, and the empty key sequences leave the entries without a
    // shortcut.
    std::vector<std::pair<int, QKeySequence>> jedeArt;
    for (int art = Element::LehrerArt; art <= Element::AndereArt; ++art)
        jedeArt.emplace_back(art, QKeySequence());
    Fensterarten::registriere(Fensterart::element(fk::grunddaten, 1, grunddatenfenster)
                                  .imElementmenue(0, QStringLiteral("Grunddaten …"), jedeArt));
    Fensterarten::registriere(kuerzelarten());
}
