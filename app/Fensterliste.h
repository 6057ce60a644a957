#pragma once

#include "TavoFenster.h"

#include <QByteArray>

#include <vector>

// The `fenster` list of a school, element or substitution as the document keeps it: the records in
// the order they were made.
class Fensterliste {
public:
    static QByteArray schreibe(const std::vector<TavoFenster>& fenster);
    // A list that cannot be read (damaged, or written by something else) reads as empty, so a bad
    // list never opens a window or stops a document from opening.
    static std::vector<TavoFenster> lies(const QByteArray& daten);
};
