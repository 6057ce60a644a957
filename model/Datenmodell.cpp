#include "Datenmodell.h"

#include "Reaktionen.h"
#include "Records.h"

const store::Model& datenmodell()
{
    // Bump the version with every change of the records; add a migration step where new
    // tables and columns with their defaults are not enough.
    static const store::Model model(1, {
        &Schule::entity(),
        &Element::entity(),
        &Planelement::entity(),
        &Sollelement::entity(),
        &Lehrer::entity(),
        &Klasse::entity(),
        &Raum::entity(),
        &Fach::entity(),
        &Kopplung::entity(),
        &UV::entity(),
        &Stunde::entity(),
        &Version::entity(),
        &Zeit::entity(),
        &Automatik::entity(),
        &Sperrung::entity(),
        &Kombi::entity(),
        &Kurs::entity(),
        &Setzung::entity(),
        &Vertretung::entity(),
        &Fehl::entity(),
        &VBemerkung::entity(),
        &VGrund::entity(),
        &VBemAllg::entity(),
    },
        {}, [](store::Context& context) { context.service<Reaktionen>(); });
    return model;
}
