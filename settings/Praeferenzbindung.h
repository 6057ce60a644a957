#pragma once

#include "Einstellungen.h"

#include <QString>

class QCheckBox;
class QSpinBox;
class QWidget;

// Controls bound to declared preferences: a number control takes the declaration's range, every
// change is written and saved at once (a failed write is told), and a change made elsewhere shows
// at once.
namespace praeferenzbindung {

QSpinBox* zahl(QWidget* eltern, const ZahlSchluessel& schluessel);
QCheckBox* flag(QWidget* eltern, const FlagSchluessel& schluessel, const QString& text);
// Saves what a shared control wrote; false, after telling the planner, when that failed.
bool sichere(QWidget* fenster);
// Writes and saves; false, after telling the planner, when the file could not be written.
template <typename T>
bool schreibe(QWidget* fenster, const Schluessel<T>& schluessel, const std::type_identity_t<T>& wert)
{
    Einstellungen::instanz().setze(schluessel, wert);
    return sichere(fenster);
}
} // namespace praeferenzbindung
