#pragma once

#include "Austauschformat.h"

class Fortschrittsfenster;
class QWidget;

// The progress window over the main window while a reader or writer works; it shows each stage
// at once, since the event loop does not run meanwhile. A run started from another window still
// shows it over the main window, as every long run does.
class Fortschrittsanzeige : public Austauschfortschritt {
public:
    // Over the program's main window. A run that reads the school across turns of the event loop
    // blocks every window with `alleFenster`, so that nothing changes the school under it.
    explicit Fortschrittsanzeige(bool alleFenster = false);
    explicit Fortschrittsanzeige(QWidget* hauptFenster, bool alleFenster = false);
    ~Fortschrittsanzeige() override;
    void stufe(const QString& text) override;
    void stand(int wert, int maximum) override;

private:
    Fortschrittsfenster* fenster_;
};
