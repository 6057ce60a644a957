#pragma once

#include "Dokumentfenster.h"

#include <functional>
#include <memory>

class Austauschfortschritt;
struct Exportdatei;
class Exportschritte;
class QLabel;

// The base of the start windows of the web and list exports: the planner chooses the folder or
// file to write, the run shows the progress window over the main window, and the window says when
// it is done. It stays open for further exports.
class Exportstartfenster : public Dokumentfenster {
    Q_OBJECT
public:
    // `wahltitel`: the title of the file or folder dialog.
    Exportstartfenster(Schule* schule, const QString& titel, const QString& wahltitel, QWidget* parent = nullptr);

    // Writes into `ziel`, a folder or a file; false (and told) when it failed.
    virtual bool exportiereNach(const QString& ziel) = 0;
    // The export button: asks for the folder or file, then writes it.
    void exportierenAction();

protected:
    void aktualisiere(const store::ChangeSet&) override {}
    // Asks for the folder the export fills; an export into one file asks for the file instead.
    // Empty when cancelled.
    virtual QString waehleZiel();
    QString waehleDatei(const QString& endung);
    // Writes the file `erzeuge` makes, under a progress window while it is made.
    bool schreibeDatei(const QString& pfad, const std::function<Exportdatei(Austauschfortschritt&)>& erzeuge,
                       const QString& fehlerTitel);
    // The same for a file made in two steps: the records read in slices from the event loop under
    // a progress window over all windows, then the file made and written on a worker.
    bool schreibeInSchritten(const QString& pfad,
                             const std::function<std::unique_ptr<Exportschritte>(Austauschfortschritt&)>& beginne,
                             const QString& fehlerTitel);
    QLabel* meldung() const { return meldung_; }

private:
    QString wahltitel_;
    QLabel* meldung_;
};
