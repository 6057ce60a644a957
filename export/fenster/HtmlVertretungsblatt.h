#pragma once

#include "Vertretungsplanoptionen.h"

#include <QDate>
#include <QDialog>

class Schule;

// The options of the published substitution plan (day folder, replacement rooms on their own
// page, style sheet, self-scrolling page, blank lines, only lessons with a substitute), each
// stored at once. Ends with 1 to export, 2 for the style sheet, 3 for the colours, 0 to cancel.
class HtmlVertretungsblatt : public QDialog {
    Q_OBJECT
public:
    enum Code { abbrechen = 0, exportieren = 1, stilvorlage = 2, farben = 3 };

    explicit HtmlVertretungsblatt(QWidget* parent = nullptr);

    // The whole HTML entry of the daily plan's print dialog: options, style sheet and colours
    // (back to the options after each), the folder, the export under a progress window, and the
    // result told. True when the pages were written.
    static bool veroeffentliche(QWidget* eltern, const Schule& schule, const QDate& tag,
                                const Vertretungsplankonfiguration& konfiguration, const QString& bemerkung);
    // The export into the folder the planner chose; the German reason, empty when all was written.
    static QString exportiereNach(QWidget* eltern, const Schule& schule, const QDate& tag,
                                  const Vertretungsplankonfiguration& konfiguration, const QString& bemerkung,
                                  const QString& ordner);
};
