/*
 * Single choice with abbreviations as titles, measured from "A", and element preselected.
 */
#include "KuerzelMit.h"

KuerzelMit::KuerzelMit(const Schule* schule, std::vector<Element*> menge, Element* element, QWidget* parent)
    : KuerzelDialog(schule, std::move(menge), {element}, kuerzelTitel, {.start = QStringLiteral("A")}, parent)
{
}
