#pragma once

#include "KuerzelDialog.h"

// Chooses several elements of the offered set; those already chosen start selected.
class KuerzelWahlController : public KuerzelDialog {
    Q_OBJECT
public:
    KuerzelWahlController(const Schule* schule, std::vector<Element*> wahlMenge,
                          const std::vector<Element*>& vorhandeneMenge, QWidget* parent = nullptr);
};
