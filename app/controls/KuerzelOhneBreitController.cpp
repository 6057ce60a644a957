/*
 * Configures two single choosers with "ohne" whose titles are lines computed for a counterpart:
 * subjects for a teacher, or teachers for a subject. The casts in the title functions hold because
 * each list is filled from one element type.
 */
#include "KuerzelOhneBreitController.h"

#include "Fach.h"
#include "Lehrer.h"

KuerzelOhneBreitController::KuerzelOhneBreitController(const Schule* schule, const std::vector<Fach*>& faecher,
                                                       Fach* fach, const Lehrer* lehrer, QWidget* parent)
    : KuerzelDialog(
          schule, alsElemente(faecher), {fach},
          [lehrer](const Element* e) { return static_cast<const Fach*>(e)->uvZeileFuerLehrer(lehrer); },
          {.art = {.mitOhne = true}, .start = QStringLiteral("ohne")}, parent)
{
}

// The fixed cell replaces measuring: 20 cells including "ohne" make 2 columns and 11 rows, a grid
// of 360 by 286.
KuerzelOhneBreitController::KuerzelOhneBreitController(const Schule* schule, const std::vector<Lehrer*>& lehrer,
                                                       Lehrer* vorwahl, const Fach* fach, QWidget* parent)
    : KuerzelDialog(
          schule, alsElemente(lehrer), {vorwahl},
          [fach](const Element* e) { return static_cast<const Lehrer*>(e)->uvZeileFuerFach(fach); },
          {.art = {.mitOhne = true}, .zelle = QSizeF(180, 26), .rand = {20, 40}}, parent)
{
}
