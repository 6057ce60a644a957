#pragma once

#include "Dokumentfenster.h"

struct Exportwahl;
struct Fensterexport;
class QComboBox;
class QLabel;

// The base of the start windows of the web and list exports. The window's formats are the rows
// of the format registry that name it; its choice of file kind picks one, whose file or folder the
// planner then chooses. The run shows the progress window over the main window, and the window
// says when it is done. It stays open for further exports.
class Exportstartfenster : public Dokumentfenster {
    Q_OBJECT
public:
    // `wahltitel`: the title of the file or folder dialog.
    Exportstartfenster(Schule* schule, const QString& kennung, const QString& titel, const QString& wahltitel,
                       QWidget* parent = nullptr);

    // The format the window's choice of file kind picks now.
    const Fensterexport& format() const;
    // Writes the chosen format into `ziel`, a folder or a file; false (and told) when it failed.
    virtual bool exportiereNach(const QString& ziel) = 0;
    // The export button: asks for the folder or file of the chosen format, then writes it.
    void exportierenAction();

protected:
    void aktualisiere(const store::ChangeSet&) override {}
    // The choice between the window's two formats, tied to their preference.
    QComboBox* dateiart(QWidget* parent) const;
    // Writes the file of the chosen format with the window's settings, under a progress window.
    bool schreibeDatei(const QString& pfad, const Exportwahl& wahl, const QString& fehlerTitel);
    QLabel* meldung() const { return meldung_; }

private:
    QString kennung_;
    QString wahltitel_;
    QLabel* meldung_;
};
