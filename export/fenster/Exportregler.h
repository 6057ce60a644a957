#pragma once

#include "Praeferenz.h"

#include <QString>

class QCheckBox;
class QComboBox;
class QWidget;

// The controls of the export windows that are tied straight to a preference: each shows the
// stored value when made and stores every change at once.
namespace exportregler {

QCheckBox* schalter(const QString& text, const FlagSchluessel& schluessel, QWidget* parent);
// A choice whose row is the stored number.
QComboBox* auswahl(const QStringList& zeilen, const ZahlSchluessel& schluessel, QWidget* parent);
// The row of such a choice of `anzahl` rows that the stored number picks: a number naming no row
// picks the last.
int zeile(const ZahlSchluessel& schluessel, int anzahl);
// UTF-8, UTF-16, Windows-1252, stored as 0, 1, 2.
QComboBox* kodierung(const ZahlSchluessel& schluessel, QWidget* parent);

} // namespace exportregler
