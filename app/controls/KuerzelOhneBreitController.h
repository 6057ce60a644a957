#pragma once

#include "KuerzelDialog.h"

// Chooses one subject for a teacher, or one teacher for a subject, or "ohne"; each cell shows
// the element's distribution line for the other (Fach::uvZeileFuerLehrer, Lehrer::uvZeileFuerFach),
// so the cells are wide.
class KuerzelOhneBreitController : public KuerzelDialog {
    Q_OBJECT
public:
    KuerzelOhneBreitController(const Schule* schule, const std::vector<Fach*>& faecher, Fach* fach, const Lehrer* lehrer,
                               QWidget* parent = nullptr);
    KuerzelOhneBreitController(const Schule* schule, const std::vector<Lehrer*>& lehrer, Lehrer* vorwahl,
                               const Fach* fach, QWidget* parent = nullptr);
};
