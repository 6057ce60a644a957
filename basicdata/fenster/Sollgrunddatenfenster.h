#pragma once

#include "Grunddatenfenster.h"
#include "Raumwechsel.h"

class QFormLayout;
class QLabel;
class QSpinBox;

// What the teacher and class windows add to every basic-data window: the target load of the
// version being edited with the actual and remaining load, and the home room, whose change may
// trade the room in all the element's courses.
class Sollgrunddatenfenster : public Grunddatenfenster {
    Q_OBJECT
public:
    explicit Sollgrunddatenfenster(Sollelement* element, QWidget* parent = nullptr);

    Sollelement* sollelement() const;
    QSpinBox* sollFeld() const { return soll_; }
    // Chooses the home room and asks about the courses.
    void raumAendern();

protected:
    QFormLayout* felder() const { return felder_; }
    void aktualisiereInhalt(const store::ChangeSet& aenderungen) override;
    virtual void aktualisiereSoll(const store::ChangeSet&) {}
    // The home-room question as a window-modal box.
    raumwechsel::Antwort frageRaum(const QString& nachricht, const QString& text);
    static QString kuerzelOderOhne(const Element* element);

private:
    QFormLayout* felder_ = nullptr;
    QSpinBox* soll_ = nullptr;
    QLabel* werte_ = nullptr;
    QPushButton* raum_ = nullptr;
};
