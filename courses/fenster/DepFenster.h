#pragma once

#include "Kurslistenfenster.h"
#include "Records.h"

// The courses of one teacher, class, coupling, subject or room ("Deputat …"): the course list of
// its element, as high as its rows, with steps to the next and previous element of the kind and
// to the element's basic-data and plan windows.
class DepFenster : public Kurslistenfenster {
    Q_OBJECT
public:
    DepFenster(Element* element, QWidget* parent = nullptr);

    void naechster() { schritt(1); }
    void voriger() { schritt(-1); }
    void zuDenGrunddaten();
    void zumPlan();

protected:
    std::vector<Kurs*> kurse() const override;
    store::Record* element() const override { return element_; }
    int druckArt() const override;
    void nachAenderung() override;

private:
    void schritt(int richtung);
    int passendeHoehe() const;
    void weiterZu(QWidget* fenster);

    Element* element_;
};
