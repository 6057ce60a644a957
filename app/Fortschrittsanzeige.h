#pragma once

#include "Austauschformat.h"

class Fortschrittsfenster;
class QWidget;

// The progress window over the main window while a reader or writer works; it shows each stage
// at once, since the event loop does not run meanwhile.
class Fortschrittsanzeige : public Austauschfortschritt {
public:
    explicit Fortschrittsanzeige(QWidget* hauptFenster);
    ~Fortschrittsanzeige() override;
    void stufe(const QString& text) override;
    void stand(int wert, int maximum) override;

private:
    Fortschrittsfenster* fenster_;
};
