/*
 * Registers the file formats and then, from a table, the start windows of the three GPC exports,
 * each entry joining identifier, title and writer.
 */
#include "Datenaustauschfenster.h"

#include "Austauschformate.h"
#include "Fensterfabrik.h"
#include "Fensterkennung.h"
#include "GpcExporte.h"
#include "GpcStartfenster.h"
#include "Kalender.h"

namespace {

// The holiday entry needs a lambda to add the holiday test from Kalender as a further argument.
const GpcExportArt gpcExporte[] = {
    {fensterkennung::gpcFerien, QStringLiteral("GPC Feriendaten exportieren"),
     [](const Schule& s, const QDate& von, const QDate& bis) {
         return GpcExporte::ferien(s, von, bis, &Kalender::ferienAnDatum);
     }},
    {fensterkennung::gpcKrankentage, QStringLiteral("GPC Krankentage exportieren"), &GpcExporte::krankentage},
    {fensterkennung::gpcUnterricht, QStringLiteral("GPC Unterrichtsdaten exportieren"), &GpcExporte::unterricht},
};

} // namespace

void registriereDatenaustausch()
{
    registriereAustauschformate();
    // Each maker copies its entry, so every window opened gets its own.
    for (const GpcExportArt& art : gpcExporte)
        Fensterfabrik::instanz().registriereSchulfenster(
            art.kennung, [art](Schule* schule, const Fensterangaben&) { return new GpcStartfenster(schule, art); });
}
