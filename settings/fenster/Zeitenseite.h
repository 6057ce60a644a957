/*
 * lade() fills tabelle_ for the version in woche_; zeige() first puts woche_ back to 1 and then
 * refreshes.
 */
#pragma once

#include "Einstellungsseite.h"

class QSpinBox;
class QTableWidget;

// The period titles of one plan version.
class Zeitenseite : public Einstellungsseite {
    Q_OBJECT
public:
    Zeitenseite(Schule* schule, QWidget* parent);

    void zeige() override;
    QTableWidget* tabelle() const { return tabelle_; }

private:
    void lade() override;

    QSpinBox* woche_;
    QTableWidget* tabelle_;
};
