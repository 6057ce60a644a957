#pragma once

#include "ModelFwd.h"

#include <QString>

#include <vector>

class Manuellsitzung;

// One entry of a menu of the manual window's element buttons: a course, an element, or "ohne"
// (neither).
struct Manuellpunkt {
    QString titel;
    bool markiert = false;
    Kurs* kurs = nullptr;
    Element* element = nullptr;
};

// The menus of the element buttons, built anew at every click from the current course and the
// courses coupled with it. An empty menu is not shown. Elements that belong only to a coupled
// course are titled in brackets.
namespace manuellmenue {

std::vector<Manuellpunkt> kurse(const Manuellsitzung& sitzung);
std::vector<Manuellpunkt> raeume(const Manuellsitzung& sitzung);
std::vector<Manuellpunkt> kopplung(const Manuellsitzung& sitzung);
std::vector<Manuellpunkt> klassen(const Manuellsitzung& sitzung);
std::vector<Manuellpunkt> lehrer(const Manuellsitzung& sitzung);
// Only informs: its entries do nothing.
std::vector<Manuellpunkt> faecher(const Manuellsitzung& sitzung);

} // namespace manuellmenue
