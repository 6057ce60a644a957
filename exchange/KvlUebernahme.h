#pragma once

#include "Austauschformat.h"
#include "KvlDaten.h"

#include <QDateTime>

#include <memory>

class Schule;

// Replaces the school's data by the checked content of an exchange file, in steps of one record
// each, inside the caller's action: the old elements, courses, lessons, substitutions, absences,
// period titles and grids go, the file's take their place, and what the file does not carry
// (target-load templates, period titles) is supplied. References that name no element stay empty;
// basic-data records beyond the abbreviation lists create nothing.
class KvlUebernahme {
public:
    static std::unique_ptr<Importschritte> schritte(kvl::Schule daten, Schule& schule, const QDateTime& jetzt,
                                                    Austauschfortschritt& fortschritt);
};
