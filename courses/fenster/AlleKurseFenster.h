#pragma once

#include "Kurslistenfenster.h"

// Every course of the school in one list ("alle Kurse").
class AlleKurseFenster : public Kurslistenfenster {
    Q_OBJECT
public:
    explicit AlleKurseFenster(Schule* schule, QWidget* parent = nullptr);

protected:
    std::vector<Kurs*> kurse() const override;
    store::Record* element() const override { return nullptr; }
    int druckArt() const override { return 6; }
};
