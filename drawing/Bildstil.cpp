/*
 * Bundles a font with the measures that Bildzeichner finds for it.
 */
#include "Bildstil.h"

#include "Bildzeichner.h"

Bildstil Bildstil::fuer(const Schule* schule, const QFont& schrift)
{
    return {schrift, Bildzeichner::planHoehe(schule, schrift), Bildzeichner::planWertBreite(schule)};
}
