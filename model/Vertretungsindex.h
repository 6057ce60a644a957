#pragma once

#include "Gruppenindex.h"
#include "ModelFwd.h"

#include <QDate>

#include <cstdint>
#include <utility>

// The substitutions of every school of a document by (school, date), oldest first. Substitution
// planning asks for the substitutions of a date for every cell it tests; this answers from the
// index, which follows every insertion, deletion and change of date at once.
class Vertretungsindex : public Gruppenindex<Vertretung, std::pair<std::int64_t, QDate>> {
public:
    explicit Vertretungsindex(store::Context& context);

    const std::vector<Vertretung*>& anDatum(const Schule& schule, const QDate& datum) const;
    // Dated from `von` to `bis`, both included; an invalid `von` means from the first.
    std::vector<Vertretung*> zwischen(const Schule& schule, const QDate& von, const QDate& bis) const;
};
