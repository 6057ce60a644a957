#pragma once

#include "Sollgrunddatenfenster.h"

class QCheckBox;
class QListWidget;

// The basic-data window of a class: besides target load and home room, its two class teachers,
// whether the courses of one coupling each count, and its courses, which are made, deleted and
// taken over from another class here.
class KlassenGrunddatenfenster : public Sollgrunddatenfenster {
    Q_OBJECT
public:
    explicit KlassenGrunddatenfenster(Klasse* klasse, QWidget* parent = nullptr);

    Klasse* klasse() const;
    QListWidget* kursListe() const { return kurse_; }
    void klassenlehrerAendern(int welcher);
    void neuerKurs();
    void loescheKurse();
    // Copying the courses of `quelle` (the class itself when started from the button).
    void uebernehmen(Klasse* quelle);

private:
    void aktualisiereSoll(const store::ChangeSet& aenderungen) override;
    void zeigeGekoppelte(const QPoint& punkt);
    bool frageGesetzteStunden();
    Kurs* kursIn(int zeile) const;

    QPushButton* lehrer_[2] = {nullptr, nullptr};
    QCheckBox* doppelt_ = nullptr;
    QListWidget* kurse_ = nullptr;
    QPushButton* loeschen_ = nullptr;
    std::vector<Kurs*> kursZeilen_;
};
