#pragma once

#include <QObject>

class Dokument;
class Dokumentmenues;
class Dokumentverwaltung;
class QAction;
class QMainWindow;
class QMenu;

// The menu bar of a window: of the main window with its document, or of the start window with
// none, which has only File, Edit and Help. Undo and redo follow the document's journal; the
// document's own menus come from `Dokumentmenues`.
class Menues : public QObject {
    Q_OBJECT
public:
    Menues(QMainWindow* fenster, Dokumentverwaltung& verwaltung, Dokument* dokument);

    QAction* widerrufen() const { return widerrufen_; }
    QAction* wiederholen() const { return wiederholen_; }
    // Null without a document.
    Dokumentmenues* dokumentmenues() const { return dokumentmenues_; }

public slots:
    void aktualisiere();

private:
    void dateiMenue(QMainWindow* fenster);
    void bearbeitenMenue(QMainWindow* fenster);
    void hilfeMenue(QMainWindow* fenster);
    void fuelleZuletzt();

    Dokumentverwaltung& verwaltung_;
    Dokument* dokument_;
    Dokumentmenues* dokumentmenues_ = nullptr;
    QMenu* zuletzt_ = nullptr;
    QAction* widerrufen_ = nullptr;
    QAction* wiederholen_ = nullptr;
};
