#pragma once

#include "Einstellungen.h"
#include "Optionstabelle.h"

#include <QString>
#include <QStringList>

#include <vector>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QSpinBox;
class QWidget;
class TavoPicker;

// The one binding of a control to a declared preference, for every window: a number control takes
// the declaration's range, every change is written and saved at once (a failed save is told, and the
// change holds until the program ends), and a change made elsewhere shows at once.
namespace praeferenzbindung {

QSpinBox* zahl(QWidget* eltern, const ZahlSchluessel& schluessel);
// A number field narrower than the declared range; a stored number outside it shows at the nearer end.
QSpinBox* zahl(QWidget* eltern, const ZahlSchluessel& schluessel, int min, int max);
QCheckBox* flag(QWidget* eltern, const FlagSchluessel& schluessel, const QString& text);
// A check box for a flag kept as a number: 1 on, 0 off, any other number on.
QCheckBox* zahlAlsFlag(QWidget* eltern, const ZahlSchluessel& schluessel, const QString& text);
// A check box on only while the number is `an`: turned on it stores `an`, turned off 0.
QCheckBox* zahlAlsFlag(QWidget* eltern, const ZahlSchluessel& schluessel, const QString& text, int an);
// A choice whose row i stores the number i; a stored number naming no row shows the last.
QComboBox* wahl(QWidget* eltern, const ZahlSchluessel& schluessel, const QStringList& zeilen);
// The row of such a choice of `anzahl` rows that the stored number shows.
int gewaehlteZeile(const ZahlSchluessel& schluessel, int anzahl);
// The same choice as radio buttons, made in `eltern` for the caller to place: button i stores i.
QButtonGroup* knoepfe(QWidget* eltern, const ZahlSchluessel& schluessel, const QStringList& titel);
// Radio buttons that each store a number of their own: button i stores `werte[i]` (rising); a stored
// number shows the first button whose number is at least as large, a larger one the last.
QButtonGroup* knoepfe(QWidget* eltern, const ZahlSchluessel& schluessel, const QStringList& titel,
                      const std::vector<int>& werte);
// A flag chosen as one of two rows: the first on, the second off.
QComboBox* wahl(QWidget* eltern, const FlagSchluessel& schluessel, const QString& an, const QString& aus);
// A day; while none is stored the picker shows today.
TavoPicker* datum(QWidget* eltern, const DatumSchluessel& schluessel);
// Two days as a range that stays in order: a first day moved past the last takes the last along,
// and the other way round; both are stored with one save.
struct Zeitraum {
    TavoPicker* von;
    TavoPicker* bis;
};
Zeitraum zeitraum(QWidget* eltern, const DatumSchluessel& von, const DatumSchluessel& bis);
// Two days that are one day or a range as the stored number `einTag` says. While it is 0 the
// pickers show one day and move together, and turning to one day gives the last day the first
// one's date; otherwise a step of either picker stops at the other's day. Both are stored with one save.
Zeitraum tagOderZeitraum(QWidget* eltern, const DatumSchluessel& von, const DatumSchluessel& bis,
                         const ZahlSchluessel& einTag);
// A text written once its editing ends. A text `fehler` refuses is told and the field shows the
// stored one.
QLineEdit* text(QWidget* eltern, const TextSchluessel& schluessel, Textpruefung fehler = {});
// The control of an option as its row declares it: a check box for a flag (also for a number whose
// member is on or off), labelled with the row's text; a choice of the row's rows, a number field or
// a text field checked by the row, whose label the caller places. Null for a date, colour or list,
// which have controls of their own.
QWidget* steuerelement(QWidget* eltern, const Option<>& option);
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
