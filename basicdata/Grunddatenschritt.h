#pragma once

#include "ModelFwd.h"

#include <QString>

// What the basic-data windows of every kind share without a window: the title and the element
// that next and previous step to.
namespace grunddatenschritt {

// "Grunddaten 5a    [Schule.tavo]".
QString titel(const Element& element, const QString& dokumentname);
// The following (richtung 1) or preceding (-1) element of the same kind by `nr`, wrapping round;
// the element itself when it is the only one.
Element* nachbar(Element& element, int richtung);

} // namespace grunddatenschritt
