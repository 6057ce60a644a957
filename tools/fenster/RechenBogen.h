#pragma once

#include "Automatiklauf.h"
#include "Schrittfolge.h"

#include <QDialog>

#include <memory>

class QLabel;
class QProgressBar;
class QPushButton;

// The sheet of one automatic-placement run: what the run does, its progress, and at the end the
// number of courses left incomplete. The run goes in slices from the event loop; the sheet is
// modal to the whole program meanwhile, so nothing else changes the plan. "Abbrechen" stops it
// between two courses (code 0), "OK" ends it (code 1), "Zeigen" ends it and asks the window to
// list the incomplete courses (code 2).
class RechenBogen : public QDialog {
    Q_OBJECT
public:
    static constexpr int zeigen = 2;

    RechenBogen(Schule* schule, std::vector<Kurs*> kurse, Automatiklauf::Optionen optionen, QWidget* parent);

    const Automatiklauf& lauf() const { return *lauf_; }
    // Runs to the end at once, for tests.
    void laufeZuEnde();

protected:
    void reject() override;

private:
    void zeigeStand();
    void beende();

    std::unique_ptr<Automatiklauf> lauf_;
    Schrittfolge folge_;
    bool abgebrochen_ = false;
    QLabel* info_ = nullptr;
    QProgressBar* balken_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* zeigen_ = nullptr;
};
