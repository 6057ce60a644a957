#pragma once

#include "ModelFwd.h"
#include "RecordMacros.h"

// Base of every named element: abbreviation, info text, order number, remembered windows.
class Element : public store::Record {
public:
#define ELEMENT_PROPERTIES(ATTR, ONE, MANY) \
    ATTR(QString, kuerzel, setKuerzel, {}) \
    ATTR(QString, info, setInfo, {}) \
    ATTR(int, nr, setNr, 0) \
    ATTR(QByteArray, fenster, setFenster, {}) \
    ONE(Schule, schule, setSchule, , Nullify)

    STORE_RECORD(Element, store::Record, ELEMENT_PROPERTIES)
};
