#pragma once

#include "Sollgrunddatenfenster.h"

class QCheckBox;
class QLineEdit;
class QListWidget;

// The basic-data window of a teacher: besides target load and home room, the subjects he teaches,
// his free-day wish, the supervision flag and his e-mail address (kept as typed).
class LehrerGrunddatenfenster : public Sollgrunddatenfenster {
    Q_OBJECT
public:
    explicit LehrerGrunddatenfenster(Lehrer* lehrer, QWidget* parent = nullptr);

    Lehrer* lehrer() const;
    QListWidget* fachListe() const { return faecher_; }
    // The subject chooser; subjects with placed lessons go only after "Ja".
    void faecherAendern();

private:
    void aktualisiereSoll(const store::ChangeSet& aenderungen) override;
    bool frageFaecher();
    void zeigeFachKurse(const QPoint& punkt);

    QListWidget* faecher_ = nullptr;
    QLineEdit* email_ = nullptr;
    QCheckBox* frei_ = nullptr;
    QCheckBox* aufsicht_ = nullptr;
};
