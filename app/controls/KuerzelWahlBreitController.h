#pragma once

#include "KuerzelDialog.h"

// Chooses several teachers for a subject; each cell shows the teacher's distribution line for the
// subject (Lehrer::uvZeileFuerFach).
class KuerzelWahlBreitController : public KuerzelDialog {
    Q_OBJECT
public:
    KuerzelWahlBreitController(const Schule* schule, const std::vector<Lehrer*>& wahlMenge,
                               const std::vector<Lehrer*>& vorhandeneMenge, const Fach* fach,
                               QWidget* parent = nullptr);
};
