#pragma once

#include "Druckfensterregistrierung.h"
#include "Druckoptionen.h"

#include <stdexcept>

// The options group the print's row declares, for a dialog a test makes itself.
inline Druckoptionen zeilenoptionen(const QString& kennung)
{
    for (const Druckart& d : druckarten())
        if (*d.kennung == kennung && d.optionen)
            return Druckoptionen(*d.optionen);
    throw std::logic_error("kein Druck mit Optionen: " + kennung.toStdString());
}
