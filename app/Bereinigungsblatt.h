#pragma once

#include "Bereinigung.h"

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

// The sheet that removes old substitution data: it tells what will go and, on start, closes the
// windows that show substitutions and absences, deletes with a progress bar as one undo step and
// ends accepted. Cancel deletes nothing.
class Bereinigungsblatt : public QDialog {
    Q_OBJECT
public:
    Bereinigungsblatt(Schule* schule, Bereinigung bereinigung, QWidget* parent);

    // Selects what is older than `vDauer` days and runs the sheet on `eltern`; with nothing to
    // remove it says so instead.
    static void entferneAltes(Schule* schule, QWidget* eltern);

    void starte();
    QProgressBar* fortschritt() const { return fortschritt_; }

private:
    void schliesseVertretungsfenster();

    Schule* schule_;
    Bereinigung bereinigung_;
    QProgressBar* fortschritt_;
    QPushButton* start_;
    QPushButton* abbrechen_;
};
