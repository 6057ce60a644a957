#pragma once

#include <QObject>

class Dokument;
class Dokumentverwaltung;
class QAction;
class QMainWindow;
class QMenu;

// The File and Edit menus of a window: of the main window with its document, or of the start
// window with none. Undo and redo follow the document's journal.
class Menues : public QObject {
    Q_OBJECT
public:
    Menues(QMainWindow* fenster, Dokumentverwaltung& verwaltung, Dokument* dokument);

    QAction* widerrufen() const { return widerrufen_; }
    QAction* wiederholen() const { return wiederholen_; }

public slots:
    void aktualisiere();

private:
    void dateiMenue(QMainWindow* fenster);
    void bearbeitenMenue(QMainWindow* fenster);
    void fuelleZuletzt();

    Dokumentverwaltung& verwaltung_;
    Dokument* dokument_;
    QMenu* zuletzt_ = nullptr;
    QAction* widerrufen_ = nullptr;
    QAction* wiederholen_ = nullptr;
};
