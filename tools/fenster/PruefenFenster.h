#pragma once

#include "Dokumentfenster.h"
#include "Fensterzustand.h"
#include "Planpruefung.h"
#include "Schrittfolge.h"

#include <QTimer>

#include <memory>

class QPlainTextEdit;
class QProgressBar;
class QPushButton;

// The result of one plan check. The check starts a moment after the window is up and runs in
// short slices, so the window stays responsive and can be closed, which stops it. Lines found wait
// and are written a batch a turn: check 1 finds thousands on a large school, and laying them out
// at once froze the window for longer than the check took. A deletion elsewhere while it runs
// starts it afresh.
class PruefenFenster : public Dokumentfenster, public Fensterzustand {
    Q_OBJECT
public:
    PruefenFenster(Schule* schule, int pruefArt, QWidget* parent = nullptr);

    // From an empty result; what `neuPruefen` does.
    void starte();
    bool laeuft() const { return pruefung_ != nullptr; }
    QString ergebnis() const;
    // The whole run at once, for tests.
    void laufeZuEnde();
    // One turn of the run as the event loop gives it: a batch of the waiting lines written, then
    // the check for what is left of the slice.
    void arbeite();
    // The most lines one turn writes.
    static constexpr int zeilenJeSchritt = 200;

    Fensterangaben fensterangaben() const override;

protected:
    void aktualisiere(const store::ChangeSet& aenderungen) override;
    void closeEvent(QCloseEvent* event) override;

private:
    bool pruefe();
    void zeigeStand();
    void schreibe(qsizetype anzahl);
    void beende();
    void drucke();

    int art_;
    std::unique_ptr<Planpruefung> pruefung_;
    QStringList wartend_;
    Schrittfolge folge_;
    QTimer start_;
    QPlainTextEdit* text_ = nullptr;
    QProgressBar* fortschritt_ = nullptr;
    QPushButton* neu_ = nullptr;
};
