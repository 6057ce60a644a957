#include "Datenmodell.h"

#include "Reaktionen.h"
#include "Records.h"

namespace {

constexpr std::int64_t anzahlen = 1'000'000;
constexpr std::int64_t zaehler = 1'000'000'000;

// A plan version's number on a lesson, grid, number or period time is not limited here: the
// repair pass removes what lies outside the school's versions.
std::vector<store::FieldRange> wertebereiche()
{
    return {
        {"Schule", "maximaleWochen", 1, hoechstePlanversionen},
        {"Schule", "maximaleTage", 1, 7},
        {"Schule", "teiler", 1, 10'000},
        {"Schule", "vorkommaStellen", 0, 20},
        {"Schule", "nachkommaStellen", 0, 20},
        {"Setzung", "tag", 1, 7},
        {"Setzung", "stunde", 1, 16},
        {"Stunde", "wert", -anzahlen, anzahlen},
        {"Kurs", "faktor", -anzahlen, anzahlen},
        {"Kurs", "einzelstunden", -anzahlen, anzahlen},
        {"Kurs", "stundenProTag", -anzahlen, anzahlen},
        {"Lehrer", "vStunden1", -zaehler, zaehler},
        {"Lehrer", "vStunden2", -zaehler, zaehler},
        {"Kombi", "zeile", -anzahlen, anzahlen},
        {"Kombi", "spalte", -anzahlen, anzahlen},
    };
}

} // namespace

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
        {}, [](store::Context& context) { context.service<Reaktionen>(); }, wertebereiche());
    return model;
}
