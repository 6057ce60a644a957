#pragma once

#include "ModelFwd.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

class Dokument;
class Hauptfenster;
class Startfenster;
class QWidget;

// Keeps at most one document open: opening or creating another replaces it, after asking whether
// an untitled school with changes should be saved first. Without a document the start window
// stands in for the main window and its menus.
class Dokumentverwaltung : public QObject {
    Q_OBJECT
public:
    Dokumentverwaltung();
    ~Dokumentverwaltung() override;

    Dokument* dokument() const { return dokument_.get(); }
    Schule* schule() const;
    Hauptfenster* hauptfenster() const;
    // The main window, or the start window while no document is open.
    QWidget* aktivesFenster() const;

    static QString dateiFilter();

public slots:
    void neu();
    // Shows why a file cannot be opened; false then, and the open document stays.
    bool oeffne(const QString& pfad);
    void oeffneMitDialog();
    // False when the user cancelled.
    bool schliesse();
    void sichern();
    void sichernUnter();
    // The quit command: asks first while mails are still being handed over, then remembers the
    // open windows in the school, saves, closes, and ends the program a moment later.
    void beende();
    void zeigeStartfenster();

signals:
    void dokumentGewechselt();
    // The document is closed and the program is to end now.
    void programmEndet();

private:
    bool uebergabenErledigt();
    bool darfSchliessen(bool fensterMerken);
    // The document of the file, or null after telling the user why it cannot be opened.
    std::unique_ptr<Dokument> lies(const QString& pfad);
    bool nurZumLesen(const QString& grund);
    bool frageNachFehlschlag(const QString& meldung);
    bool sichernUnterMitDialog();
    void uebernimm(std::unique_ptr<Dokument> dokument);
    void entferneDokument();

    std::unique_ptr<Dokument> dokument_;
    QPointer<Hauptfenster> hauptfenster_;
    QPointer<Startfenster> startfenster_;
    bool endet_ = false;
    bool wartetAufUebergaben_ = false;
};
