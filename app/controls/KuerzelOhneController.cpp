/*
 * Sets up the shared dialog for picking at most one element. The preference is read through
 * mitBild() while the dialog is built, so the zugabe value (20 with pictures, 10 without) and the
 * picture function agree.
 */
#include "KuerzelOhneController.h"

#include "Einstellungen.h"
#include "Element.h"
#include "Elementbild.h"

namespace {

bool mitBild()
{
    return !Einstellungen::instanz().lies(praef::kueMenuevpStd);
}

} // namespace

KuerzelOhneController::KuerzelOhneController(const Schule* schule, std::vector<Element*> menge, Element* element,
                                             QWidget* parent)
    : KuerzelDialog(schule, std::move(menge), {element}, kuerzelTitel,
                    {.art = {.mitOhne = true}, .start = QStringLiteral("ohne"), .zugabe = mitBild() ? 20.0 : 10.0},
                    parent)
{
    if (mitBild())
        setBilder([](const Element* e) { return prozentImage(*e); });
}
