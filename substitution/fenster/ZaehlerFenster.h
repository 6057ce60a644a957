#pragma once

#include "Dokumentfenster.h"

class QTableWidget;

// Both substitution-hour counters of every teacher, edited in place and reset one at a time.
class ZaehlerFenster : public Dokumentfenster {
    Q_OBJECT
public:
    explicit ZaehlerFenster(Schule* schule, QWidget* parent = nullptr);

    QTableWidget* tabelle() const { return tabelle_; }
    // Sets counter 1 or 2 of every teacher to 0, in one undo step.
    void ruecksetzen(int zaehler);

protected:
    void aktualisiere(const store::ChangeSet& aenderungen) override;

private:
    void liste();
    void geaendert(int zeile, int spalte);

    QTableWidget* tabelle_ = nullptr;
    bool fuelltGerade_ = false;
};
