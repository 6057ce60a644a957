#pragma once

#include "ModelFwd.h"

#include <QString>

#include <vector>

namespace store {
class Context;
class Record;
}

// The predefined substitution remarks and absence reasons: two lists of texts in the order of
// their numbers, counted from 0.
class Vorgabenliste {
public:
    enum class Art { Bemerkungen, Gruende };

    Vorgabenliste(store::Context& context, Schule& schule, Art art);

    // The rows by number (then by age, for a damaged file with equal numbers).
    std::vector<store::Record*> zeilen() const;
    QString text(const store::Record* zeile) const;

    // Each one undo step.
    store::Record* fuegeHinzu();
    void setzeText(store::Record* zeile, const QString& text);
    void entferne(store::Record* zeile);
    // Moves the row at von to the gap before row nach (nach = row count: to the end), then numbers
    // the list from 0: "Vertretungsbemerkungen umordnen" or "Vertretungsgründe umordnen". False,
    // and nothing changed, for a row or gap that the list does not have.
    bool verschiebe(int von, int nach);

private:
    QString name(const char* bemerkung, const char* grund) const;
    static void setzeNr(store::Record* zeile, int nr);

    store::Context& context_;
    Schule& schule_;
    Art art_;
};
