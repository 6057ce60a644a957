#pragma once

#include <QObject>

// For the start-up benchmark: with TAVO_MELDE_ERSTES_BILD set, the program writes the line
// "Erstes Bild" to its standard output as soon as the window a planner starts in (the main window,
// or the start window when no document is opened) has been drawn for the first time.
class Startmessung : public QObject {
public:
    static void einrichten();

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    bool gemeldet_ = false;
};
