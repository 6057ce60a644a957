#pragma once

#include <QMainWindow>

class Dokumentverwaltung;

// Stands in for the main window while no document is open, so that the menus to create, open
// and quit are there. Closing it ends the program: nothing else would be left to do it with.
class Startfenster : public QMainWindow {
    Q_OBJECT
public:
    explicit Startfenster(Dokumentverwaltung& verwaltung);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    Dokumentverwaltung& verwaltung_;
};
