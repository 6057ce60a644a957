#pragma once

#include "KuerzelDialog.h"

// Chooses one element or, with the first cell "ohne", none. The given element is preselected,
// "ohne" when none is given. Each element shows its placement progress left of its abbreviation
// unless the preference `kueMenuevpStd` is on.
class KuerzelOhneController : public KuerzelDialog {
    Q_OBJECT
public:
    KuerzelOhneController(const Schule* schule, std::vector<Element*> menge, Element* element,
                          QWidget* parent = nullptr);
};
