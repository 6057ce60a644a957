#pragma once

#include "ModelFwd.h"

#include <QDate>
#include <QString>

#include <functional>
#include <vector>

class Bereinigung;

// The catalogue of substitution and absence edits. Each edit opens its own store action under its
// German undo name (joining the caller's action when one is open), so that it is one undo step.
// The day, choice, absence and counter windows and their sheets call these; none opens an action
// of its own for the same edit. The rules behind them (`Zuweisung`, `Fehlbearbeitung`) work inside
// whatever action they are given.
namespace vertretungsaktion {

// The planner's answer to a refusal, as `Zuweisung` asks it: the message and the question; true
// for "Ja". Declared here as well so that a window can call these beside the plan edits.
using Rueckfrage = std::function<bool(const QString& meldung, const QString& frage)>;

// The undo names, one per edit.
namespace name {
inline const QString lehrer = QStringLiteral("Vertretungslehrer ändern");
inline const QString raum = QStringLiteral("Vertretungsraum ändern");
inline const QString fach = QStringLiteral("Vertretungsfach ändern");
inline const QString statt = QStringLiteral("Stattvertretung eintragen");
inline const QString frei = QStringLiteral("Vertretung frei ändern");
inline const QString anrechnen = QStringLiteral("Vertretung anrechnen ändern");
inline const QString bemerkungLehrer = QStringLiteral("Bemerkung für Lehrer ändern");
inline const QString bemerkungSchueler = QStringLiteral("Bemerkung für Schüler ändern");
inline const QString kurzfristig = QStringLiteral("Adhoc ändern");
inline const QString loeschen = QStringLiteral("Vertretung löschen");
inline const QString fehlgrund = QStringLiteral("Fehlgrund ändern");
inline const QString fehlzeit = QStringLiteral("Fehlzeit ändern");
inline const QString fehlstunden = QStringLiteral("Fehlstundenänderung");
inline const QString fehldauer = QStringLiteral("Änderung der Fehldauer");
inline const QString zaehler = QStringLiteral("Vertretungsstundenzahl ändern");
inline const QString bereinigen = QStringLiteral("Vertretungsbemerkungen, Vertretungen und Fehlzeiten löschen");
// Choosing the absent elements of a kind (1 teachers, 2 classes, else rooms).
QString fehlende(int art);
} // namespace name

// --- One substitution

// The substitute teacher or room, after the checks of `Zuweisung` (none takes him off).
void lehrerEintragen(Vertretung* vertretung, Lehrer* lehrer, const Rueckfrage& frage);
void raumEintragen(Vertretung* vertretung, Raum* raum, const Rueckfrage& frage);
void fachSetzen(Vertretung* vertretung, Fach* fach);
// The teacher brings his lesson of another date forward into this slot.
void verlegtEintragen(Vertretung* vertretung, Lehrer* lehrer, Setzung* setzung, const QDate& datum);
// The substitute gives this lesson instead of his lesson `setzung` on `datum`.
void stattEintragen(Vertretung* vertretung, Setzung* setzung, const QDate& datum);
// A cancelled lesson needs nobody: the substitute (with the lesson he left), subject and room go;
// the counters follow the record. The automatic remark is written again.
void freiSetzen(Vertretung* vertretung, bool frei);
void anrechnen(Vertretung* vertretung, bool angerechnet);
// Typed by hand: the automatic remark leaves it alone from now on.
void bemerkungSetzen(Vertretung* vertretung, bool fuerLehrer, const QString& text);

// --- The substitutions of a day

// Marked as arranged at short notice on `stempel` (a date out of every 24-hour window clears it).
void kurzfristigSetzen(Schule* schule, const std::vector<Vertretung*>& vertretungen, const QDate& stempel);
// Records that are gone already or belong to no lesson stay as they are.
void loeschen(Schule* schule, const std::vector<Vertretung*>& vertretungen);

// --- Absences

void fehlgrundSetzen(Fehl* fehl, const QString& grund);
// The periods from `von` to `bis`, set or cleared by the period pressed first (`start`).
void fehlzeitBereich(Fehl* fehl, int start, int von, int bis);
// All periods (0xFFFF) or none (0) at one stroke.
void fehlzeitSetzen(Fehl* fehl, int maske);
// The periods the period sheet chose.
void fehlstundenSetzen(Fehl* fehl, int maske);
void fehltBis(Fehl* fehl, const QDate& bis);
// The chosen elements of the kind are absent that day with the periods of `maske`.
void fehlendeWaehlen(Schule* schule, const QDate& datum, int art, const std::vector<Planelement*>& gewaehlt, int maske);

// --- Counters

// Counter 1 or 2 of the teacher, in parts of an hour (the school's divisor).
void zaehlerSetzen(Lehrer* lehrer, int zaehler, int teile);
// Counter 1 or 2 of every teacher back to 0.
void zaehlerRuecksetzen(Schule* schule, int zaehler);

// --- Old data

// Deletes what the clean-up selected; `fortschritt` hears the count deleted so far.
void bereinigen(Schule* schule, Bereinigung& bereinigung, const std::function<void(int)>& fortschritt);

} // namespace vertretungsaktion
