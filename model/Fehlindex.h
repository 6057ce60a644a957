#pragma once

#include "Gruppenindex.h"
#include "ModelFwd.h"

#include <QDate>

#include <cstdint>
#include <utility>

// The absences of every school of a document by (school, date), oldest first: the day and
// absence windows, the overviews and the checks of substitution planning ask by date, and this
// answers without visiting the absences of other days.
class Fehlindex : public Gruppenindex<Fehl, std::pair<std::int64_t, QDate>> {
public:
    explicit Fehlindex(store::Context& context);

    const std::vector<Fehl*>& anDatum(const Schule& schule, const QDate& datum) const;
    // Dated from `von` to `bis`, both included; an invalid `von` means from the first.
    std::vector<Fehl*> zwischen(const Schule& schule, const QDate& von, const QDate& bis) const;
};
