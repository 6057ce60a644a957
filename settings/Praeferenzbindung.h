#pragma once

#include <QString>
#include <QVariant>

class QCheckBox;
class QSpinBox;
class QWidget;

// Controls bound to declared preferences: a number control takes the declaration's range, every
// change is written and saved at once (a failed write is told), and a change made elsewhere shows
// at once. A name without declaration is a fault of the program and stops it on the spot.
namespace praeferenzbindung {

QSpinBox* zahl(QWidget* eltern, const QString& name);
QCheckBox* flag(QWidget* eltern, const QString& name, const QString& text);
// Writes and saves; false, after telling the planner, when the file could not be written.
bool schreibe(QWidget* fenster, const QString& name, const QVariant& wert);
// Saves what a shared control wrote; false, after telling the planner, when that failed.
bool sichere(QWidget* fenster);

} // namespace praeferenzbindung
