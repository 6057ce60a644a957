/*
 * Describes five window kinds to Fensterarten in a single call, each with an id, a function that
 * creates the window and a place in a menu. The three overviews share one maker and differ in the
 * numbers, title and rank given to uebersicht().
 */
#include "Planfensterregistrierung.h"

#include "Fensterarten.h"
#include "Fensterkennung.h"
#include "Planfenster.h"
#include "Records.h"
#include "Uebersichtsfenster.h"
#include "Verteilungsfenster.h"

namespace {

namespace fk = fensterkennung;

QWidget* uebersichtsfenster(Schule* s, const Fensterangaben& a)
{
    return new Uebersichtsfenster(s, a.art);
}

// The overview of teachers, classes or rooms.
Fensterart uebersicht(int schulArt, int elementArt, const char* titel, int rang)
{
    // The two numbers are separate: "Übersicht Räume" is 19 as a window kind but 5 as an element
    // kind, and the maker reads the second from a.art.
    Fensterangaben a;
    a.art = elementArt;
    return Fensterart::schuleMit(fk::uebersicht, schulArt, Fensterart::Merkmal::art, a, uebersichtsfenster)
        .imMenue(Menueeintrag::Menue::Planung, {}, QString::fromUtf8(titel), rang);
}

} // namespace

// Menu ranks: see Menuetabelle.h.
void registrierePlanfenster()
{
    Fensterarten::registriere({
        Fensterart::element(fk::plan, 3,
                            [](Element* e) -> QWidget* {
                                // The cast below is valid only for a Planelement, and
                                // Planfenster's constructor dereferences the school; anything else
                                // yields no window.
                                if (!e->is<Planelement>() || !e->schule())
                                    return nullptr;
                                return new Planfenster(static_cast<Planelement*>(e));
                            })
            .imElementmenue(2, QStringLiteral("Plan …"),
                            {{Element::LehrerArt, Qt::Key_F5}, {Element::KlasseArt, Qt::Key_F6}, {Element::RaumArt, Qt::Key_F7}}),
        uebersicht(17, 1, "Übersicht Lehrer", 110),
        uebersicht(18, 2, "Übersicht Klassen", 111),
        uebersicht(19, 5, "Übersicht Räume", 112),
        Fensterart::schule(fk::verteilung, 0,
                           [](Schule* s, const Fensterangaben&) -> QWidget* { return new Verteilungsfenster(s); })
            .imMenue(Menueeintrag::Menue::Planung, {}, QStringLiteral("Stundenverteilung"), 120),
    });
}
