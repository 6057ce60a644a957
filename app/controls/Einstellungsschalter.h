#pragma once

#include "Praeferenz.h"

#include <QString>

class QCheckBox;
class QWidget;

// A check box of a tool window tied to a yes-no preference: it shows the stored value when made
// and keeps every change with the other preferences.
QCheckBox* einstellungsschalter(const QString& titel, const FlagSchluessel& schluessel, QWidget* eltern);
