#pragma once

#include "Dokumentfenster.h"
#include "Fensterzustand.h"
#include "Planpruefung.h"

#include <QTimer>

#include <memory>

class QPlainTextEdit;
class QProgressBar;
class QPushButton;

// The result of one plan check. The check starts a moment after the window is up and runs in
// short slices, so the window stays responsive and can be closed, which stops it. Lines are
// appended as they are found. A deletion elsewhere while it runs starts it afresh.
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

    Fensterangaben fensterangaben() const override;

protected:
    void aktualisiere(const store::ChangeSet& aenderungen) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void arbeite();
    void schreibe(const QStringList& zeilen);
    void beende();
    void drucke();

    int art_;
    std::unique_ptr<Planpruefung> pruefung_;
    QTimer takt_;
    QTimer start_;
    QPlainTextEdit* text_ = nullptr;
    QProgressBar* fortschritt_ = nullptr;
    QPushButton* neu_ = nullptr;
};
