#pragma once

#include "KennwortHooks.h"
#include "Startkennwort.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QLineEdit;

// The sheet that asks for the start password. It ends with 1 in every case that ends it; after a
// wrong password the program ends 3 s later, and without a voice to say so the sheet stays open.
class KennwortController : public QDialog {
    Q_OBJECT
public:
    explicit KennwortController(QWidget* hauptFenster, KennwortHooks hooks = KennwortHooks::standard(),
                                Startkennwort kennwort = Startkennwort());

    // The check at start: waits in steps of 0.1 s until the first main window exists, then asks
    // for the password when one is set.
    static void kennwortPruefung(std::function<QWidget*()> hauptFenster,
                                 KennwortHooks hooks = KennwortHooks::standard());

    static constexpr int beendenNachMs = 3000;

    QLineEdit* feld() const { return feld_; }
    QCheckBox* klarCheck() const { return klarCheck_; }

public slots:
    void klarAction();
    void okAction();
    // Neither Escape nor the close button may let the program start without the password.
    void reject() override {}

private:
    KennwortHooks hooks_;
    Startkennwort kennwort_;
    QLineEdit* feld_;
    QCheckBox* klarCheck_;
};
