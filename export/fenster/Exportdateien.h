#pragma once

#include <QString>

struct Exportdatei;
class QLabel;
class QWidget;

// The file side of the export windows: the save dialog of one file type or of a folder, and the write through
// the program's one export writer, after which the window says it is done.
namespace exportdateien {

// The chosen path with the type's extension, or empty when cancelled.
QString waehle(QWidget* fenster, const QString& titel, const QString& endung);
// The folder the planner chose to save into (folders only, new ones may be made, the button
// "Speichern"), or empty when cancelled.
QString waehleOrdner(QWidget* fenster, const QString& titel);
bool schreibe(QWidget* fenster, QLabel* meldung, const QString& fehlerTitel, const QString& pfad,
              const Exportdatei& datei);
// The same for a file written on a worker, whose writer answered `schreibfehler`.
bool melde(QWidget* fenster, QLabel* meldung, const QString& fehlerTitel, const QString& pfad,
           const Exportdatei& datei, const QString& schreibfehler);

} // namespace exportdateien
