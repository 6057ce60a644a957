#pragma once

#include "Einstellungen.h"
#include "Records.h"
#include "Regelwerte.h"

#include <type_traits>

// Sets a preference and hands the school the rules that follow, as an open document does, for tests
// of windows over a school without a document.
template <typename T>
void setzeFuerSchule(Schule* schule, const Schluessel<T>& schluessel, const std::type_identity_t<T>& wert)
{
    Einstellungen::instanz().setze(schluessel, wert);
    schule->setzeRegeln(Regelwerte::ausEinstellungen());
}
