#pragma once

#include "SchulNetzLeser.h"

class Austauschfortschritt;
class Schule;

// Adds one course per assignment to the school, inside the caller's action. Teachers, classes and
// subjects are found by their exact abbreviation; one the school lacks is created with the
// school's templates, the next number of its kind and, for a teacher, the standard subjects.
class SchulNetzUebernahme {
public:
    // The first line whose weekly lessons no course may hold, in German; empty when none.
    static QString problem(const std::vector<SchulNetzZeile>& zeilen);
    static void uebernimm(const std::vector<SchulNetzZeile>& zeilen, Schule& schule,
                          Austauschfortschritt& fortschritt);
};
