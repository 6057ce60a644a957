#pragma once

#include "Zeichentakt.h"

#include <QDialog>

class QLabel;
class QProgressBar;

// A window with a running progress bar and nothing else, shown while the program works on the
// main thread: loading a document, converting an older file, remembering the windows at quit.
// The user cannot close it; whoever showed it closes it with `schliesse`.
class Fortschrittsfenster : public QDialog {
    Q_OBJECT
public:
    Fortschrittsfenster(const QString& text, QWidget* hauptFenster);

    static Fortschrittsfenster* laden(QWidget* hauptFenster);
    static Fortschrittsfenster* umstellen();
    static Fortschrittsfenster* beenden(QWidget* hauptFenster);

    // Draws the window at once: the work that follows keeps the event loop from doing it.
    void zeigeSofort();
    // A new stage: its text, and a running bar until `setzeStand` counts. The text draws at once,
    // the count a few times a second and at its end.
    void setzeText(const QString& text);
    void setzeStand(int wert, int maximum);
    // Closing is the caller's: the user's close and Escape do nothing.
    void schliesse();

public slots:
    void reject() override {}

private:
    QLabel* text_;
    QProgressBar* balken_;
    Zeichentakt takt_;
};
