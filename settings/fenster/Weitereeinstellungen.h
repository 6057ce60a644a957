#pragma once

#include "ModelFwd.h"
#include "Praeferenzbindung.h"

#include <QStringList>

#include <functional>
#include <variant>
#include <vector>

// The planner's choices that the rest of the program reads and no other pane or window sets:
// one row per preference, its group on the "Weitere" pane and its label. A number with choices
// stores the row chosen; one without steps through its declared range.
struct Weitereeinstellung {
    using Schluessel = std::variant<const FlagSchluessel*, const ZahlSchluessel*, const TextSchluessel*>;

    QString gruppe;
    QString text;
    Schluessel schluessel;
    QStringList wahl = {};
    praeferenzbindung::Textpruefung fehler = {};
    // A note beside a number's control on what the number means for the open school; empty for none.
    std::function<QString(const Schule&, int)> hinweis = {};

    QString name() const;
};

namespace weitereeinstellungen {
// In the order the pane shows them; the groups in the order of their first row.
const std::vector<Weitereeinstellung>& alle();
} // namespace weitereeinstellungen
