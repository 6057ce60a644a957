#pragma once

#include "Dokumentverwaltung.h"
#include "ModelFwd.h"

#include <QObject>
#include <QStringList>
#include <QTranslator>

class Dokument;
class QWidget;

// The program as a whole: start-up, the one open document with its school and main window for
// everyone who needs them, the farewell and the end.
class Anwendung : public QObject {
    Q_OBJECT
public:
    // Qt's own dialogs and standard buttons speak German from here on, as the whole program does.
    Anwendung();
    ~Anwendung() override;

    // The one instance, or null before it is made.
    static Anwendung* instanz();

    // When the event loop is about to run: the launch defaults, the start password a moment
    // later, and the document named on the command line or the start window.
    void starte(const QStringList& argumente);

    Dokumentverwaltung& verwaltung() { return verwaltung_; }
    Dokument* tavoDocument() const { return verwaltung_.dokument(); }
    Schule* schule() const { return verwaltung_.schule(); }
    QWidget* hauptFenster() const;

    // Thanks the user by voice on every 71st run, where a voice is installed.
    static void abschied();
    static bool abschiedFaellig(int laeufe);
    static void alleFensterNeuZeichnen();
    static void alleFensterSchliessenAusser(QWidget* fenster);

public slots:
    void beendeProgramm();

private:
    void endet();
    void sichereVorDemEnde();

    QTranslator qtTexte_;
    Dokumentverwaltung verwaltung_;
};
