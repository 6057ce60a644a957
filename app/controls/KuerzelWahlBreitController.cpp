/*
 * Passes two teacher lists to the shared dialog as elements, with a text function that asks each
 * teacher for its line. The cast back to Lehrer holds because both lists contain teachers only.
 */
#include "KuerzelWahlBreitController.h"

#include "Lehrer.h"

KuerzelWahlBreitController::KuerzelWahlBreitController(const Schule* schule, const std::vector<Lehrer*>& wahlMenge,
                                                       const std::vector<Lehrer*>& vorhandeneMenge, const Fach* fach,
                                                       QWidget* parent)
    : KuerzelDialog(
          schule, alsElemente(wahlMenge), alsElemente(vorhandeneMenge),
          [fach](const Element* e) { return static_cast<const Lehrer*>(e)->uvZeileFuerFach(fach); },
          {.mehrfach = true, .start = QStringLiteral("A"), .rand = {40, 61}, .minBreite = 254}, parent)
{
}
