#pragma once

#include "Bereinigung.h"

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

// The sheet that removes old substitution data, opened by its identifier from the settings: it
// tells what will go and, on start, closes the windows that show substitutions and absences,
// deletes with a progress bar as one undo step and ends accepted. Cancel deletes nothing.
class Bereinigungsblatt : public QDialog {
    Q_OBJECT
public:
    Bereinigungsblatt(Schule* schule, Bereinigung bereinigung, QWidget* parent);

    // The sheet for what is older than `vDauer` days; with nothing to remove, a note that says so.
    static QDialog* fuerAltes(Schule* schule);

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
