/*
 * Builds the print basis with text measured in the school's own print font.
 */
#include "Druckbasis.h"

#include "Textmass.h"

Druckgrundlage grundlage(const Schule& schule)
{
    return Druckgrundlage::von(schule, QStringLiteral("gross"), QString(), Schriftmass(Druckgrundlage::druckSchrift(schule)));
}
