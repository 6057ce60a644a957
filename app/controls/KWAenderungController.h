#pragma once

#include "Startkennwort.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;

// The sheet that sets, changes and switches off the start password. It ends with 1 when the
// new state has been stored and with 0 on "Abbrechen"; a wrong old password or a repetition that
// differs keeps it open with its message.
class KWAenderungController : public QDialog {
    Q_OBJECT
public:
    explicit KWAenderungController(QWidget* parent = nullptr, Startkennwort kennwort = Startkennwort());

    // 0 change, 1 set a new password, 2 switch it off (Startkennwort::Art).
    void setKind(int art);
    int wert() const { return wert_; }

    enum Zeile { Alt, Neu, Wdh };
    QLineEdit* feld(Zeile zeile) const { return felder_[zeile]; }
    QLabel* label(Zeile zeile) const { return labels_[zeile]; }
    QCheckBox* klarCheck() const { return klarCheck_; }
    QLabel* meldung() const { return meldung_; }

public slots:
    void klarAction();
    void okAction();
    void abbrechenAction();

private:
    void sperreZeile(Zeile zeile);
    QString text(Zeile zeile) const;

    Startkennwort kennwort_;
    int wert_ = Startkennwort::Aendern;
    std::array<QLineEdit*, 3> felder_;
    std::array<QLabel*, 3> labels_;
    QCheckBox* klarCheck_;
    QLabel* meldung_;
};
