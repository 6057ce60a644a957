#pragma once

#include "Einstellungsseite.h"

struct Weitereeinstellung;

// The choices of the "Weitere" pane (Weitereeinstellungen), in two columns of groups. Every
// control writes its preference at once; the pane itself keeps nothing of the school.
class Weitereseite : public Einstellungsseite {
    Q_OBJECT
public:
    Weitereseite(Schule* schule, QWidget* parent);

    // The control of a preference, by its stored name.
    QWidget* steuerelement(const QString& name) const;

private:
    void lade() override {}
    QWidget* baue(const Weitereeinstellung& zeile, QWidget* eltern);
};
