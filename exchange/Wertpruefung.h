#pragma once

#include "Entity.h"

#include <QString>

#include <cstdint>

// Holds a number an import is about to bring against the rule of the field it goes into, the rule
// by which opening checks a document (store::FieldRule): an import checks its whole file this way
// before it touches the school, so that what it brings always opens again.
class Wertpruefung {
public:
    // Why the field may not hold the number, in German; empty when it may.
    static QString grund(const store::Entity& entity, int key, std::int64_t wert);
    // The refusal of a whole file for the record named `wer` ("Lehrer 3 „ABC“").
    static QString ablehnung(const QString& wer, const QString& grund);
};
