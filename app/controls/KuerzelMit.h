#pragma once

#include "KuerzelDialog.h"

// Chooses one element of the set; there is no "ohne", a click on an abbreviation is the choice.
class KuerzelMit : public KuerzelDialog {
    Q_OBJECT
public:
    KuerzelMit(const Schule* schule, std::vector<Element*> menge, Element* element, QWidget* parent = nullptr);
};
