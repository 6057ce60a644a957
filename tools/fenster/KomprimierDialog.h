#pragma once

#include "Komprimierung.h"
#include "Schrittfolge.h"

#include <QDialog>

#include <memory>

class QLabel;
class QProgressBar;
class QPushButton;
class Sperrungsmatrix;

// Compressing the class plans: the class shown with its grid and gap count, the search's three
// indicators, and start, stop, next class and OK. The job runs in slices from the event loop; the
// dialog cannot be closed while it runs.
class KomprimierDialog : public QDialog {
    Q_OBJECT
public:
    explicit KomprimierDialog(Schule* schule, QWidget* parent = nullptr);

    Klasse* klasse() const { return klasse_; }
    bool laeuft() const { return job_ != nullptr; }
    void starte();
    void anhalten();
    void naechsteKlasse();
    // Runs a started job to its end at once, for tests.
    void laufeZuEnde();
    // Closing waits for the job.
    void reject() override;

private:
    void zeigeKlasse(Klasse* klasse);
    void zeigeStand();
    void beende();

    Schule* schule_;
    std::vector<Klasse*> klassen_;
    Klasse* klasse_ = nullptr;
    std::unique_ptr<Komprimierung> job_;
    Schrittfolge folge_;
    QLabel* klassenText_ = nullptr;
    QLabel* versionText_ = nullptr;
    QLabel* hohlText_ = nullptr;
    Sperrungsmatrix* matrix_ = nullptr;
    QProgressBar* tiefe_ = nullptr;
    QProgressBar* wieWeit_ = nullptr;
    QProgressBar* zaehler_ = nullptr;
    QPushButton* start_ = nullptr;
    QPushButton* anhalten_ = nullptr;
    QPushButton* ok_ = nullptr;
};
