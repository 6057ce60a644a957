#pragma once

#include "Dokumentbefehle.h"
#include "Menueeintrag.h"

#include <QObject>

#include <vector>

class Datenaustausch;
class Dokument;
class QAction;
class QMainWindow;
class QMenu;
class QMenuBar;

// The menus of a document's main window beyond File's own entries and Edit, built from the menu
// table. An entry whose window is not built yet stays disabled.
class Dokumentmenues : public QObject {
    Q_OBJECT
public:
    Dokumentmenues(QMainWindow* fenster, Dokument& dokument);

    // Appends the entries of one menu to a menu its owner built (File).
    void fuelle(Menueeintrag::Menue menue, QMenu* ziel);
    // Appends every menu after Edit to the menu bar.
    void fuegeMenuesHinzu(QMenuBar* leiste);

    const Dokumentbefehle& befehle() const { return befehle_; }

public slots:
    void aktualisiere();

private:
    void ausfuehren(const Menueeintrag& eintrag);
    bool verfuegbar(const Menueeintrag& eintrag) const;
    void fuegeFormateHinzu(Menueeintrag::Befehl befehl, QMenu* in);
    void fuegeFensterexporteHinzu(QMenu* in);

    QMainWindow* fenster_;
    Dokument& dokument_;
    Dokumentbefehle befehle_;
    // A child of the main window: an import waiting to start ends with the window.
    Datenaustausch* austausch_;
    std::vector<std::pair<QAction*, Menueeintrag>> aktionen_;
    std::vector<QMenu*> untermenues_;
};
