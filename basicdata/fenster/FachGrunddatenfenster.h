#pragma once

#include "Grunddatenfenster.h"

class QCheckBox;

// The basic-data window of a subject: who teaches it (weekly lessons of the version being
// edited) and which classes have it (lessons placed in all versions), and its standard and
// stand-by flags.
class FachGrunddatenfenster : public Grunddatenfenster {
    Q_OBJECT
public:
    explicit FachGrunddatenfenster(Fach* fach, QWidget* parent = nullptr);

    Fach* fach() const;
    QListWidget* lehrerListe() const { return lehrer_; }
    QListWidget* klassenListe() const { return klassen_; }

private:
    void aktualisiereInhalt(const store::ChangeSet& aenderungen) override;
    void zeigeKurseVon(QListWidget* liste, const QPoint& punkt);

    QListWidget* lehrer_ = nullptr;
    QListWidget* klassen_ = nullptr;
    QCheckBox* standard_ = nullptr;
    QCheckBox* bereitschaft_ = nullptr;
};
