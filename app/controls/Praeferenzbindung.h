#pragma once

#include "Einstellungen.h"
#include "Optionstabelle.h"

#include <QString>
#include <QStringList>

#include <functional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QSpinBox;
class QWidget;

// The one binding of a control to a declared preference, for every window: a number control takes
// the declaration's range, every change is written and saved at once (a failed save is told, and the
// change holds until the program ends), and a change made elsewhere shows at once.
namespace praeferenzbindung {

QSpinBox* zahl(QWidget* eltern, const ZahlSchluessel& schluessel);
QCheckBox* flag(QWidget* eltern, const FlagSchluessel& schluessel, const QString& text);
// A check box for a flag kept as a number: 1 on, 0 off, any other number on.
QCheckBox* zahlAlsFlag(QWidget* eltern, const ZahlSchluessel& schluessel, const QString& text);
// A choice whose row i stores the number i; a stored number naming no row shows the last.
QComboBox* wahl(QWidget* eltern, const ZahlSchluessel& schluessel, const QStringList& zeilen);
// The row of such a choice of `anzahl` rows that the stored number shows.
int gewaehlteZeile(const ZahlSchluessel& schluessel, int anzahl);
// A text written once its editing ends. `fehler` names what is wrong with a text, or gives an empty
// text for one the preference can take; a refused text is told and the field shows the stored one.
using Textpruefung = std::function<QString(const QString&)>;
QLineEdit* text(QWidget* eltern, const TextSchluessel& schluessel, Textpruefung fehler = {});
// The control of an option as its table's row declares it: a check box for a flag (also one kept as
// a number), labelled with the row's text; a number or text field for a number or a text, whose
// label the pane places. Null for a date, colour or list, which have controls of their own.
QWidget* steuerelement(QWidget* eltern, const Optionsschluessel& schluessel, const QString& text, bool schalter);
template <class Wert>
QWidget* steuerelement(QWidget* eltern, const Option<Wert>& option)
{
    return steuerelement(eltern, option.schluessel(), option.text(), option.schalter());
}
// The control of one of the school's rules or of a new course's defaults (see Regelwerte).
QWidget* regel(QWidget* eltern, const Praeferenz& praeferenz);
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
