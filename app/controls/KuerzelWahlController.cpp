/*
 * Configures the shared dialog for a multiple choice with kuerzelTitel as cell text. The selection
 * logic is the base class's; this constructor only hands over the sets and options.
 */
#include "KuerzelWahlController.h"

KuerzelWahlController::KuerzelWahlController(const Schule* schule, std::vector<Element*> wahlMenge,
                                             const std::vector<Element*>& vorhandeneMenge, QWidget* parent)
    : KuerzelDialog(schule, std::move(wahlMenge), vorhandeneMenge, kuerzelTitel,
                    {.art = {.minSpalten = 3}, .mehrfach = true, .start = QStringLiteral("A"), .rand = {40, 71},
                     .minBreite = 241},
                    parent)
{
}
