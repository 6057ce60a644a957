#pragma once

// A small record model that exercises every kind of field and relation the store offers.

#include "RecordMacros.h"
#include "Model.h"

class Halter;
class Teil;
class Marke;

// Owns parts (cascade) and marks (nullify).
class Halter : public store::Record {
public:
#define HALTER_PROPERTIES(ATTR, ONE, MANY) \
    ATTR(QString, name, setName, {}) \
    ATTR(int, zahl, setZahl, 7) \
    MANY(Teil, teile, halter, Cascade) \
    MANY(Marke, marken, halter, Nullify)

    STORE_RECORD(Halter, store::Record, HALTER_PROPERTIES)
};

class Basis : public store::Record {
public:
#define BASIS_PROPERTIES(ATTR, ONE, MANY) \
    ATTR(int, nr, setNr, 0)

    STORE_RECORD(Basis, store::Record, BASIS_PROPERTIES)
};

// Every attribute type, a to-one owner, a many-to-many relation and a one-to-one pair.
class Teil : public Basis {
public:
#define TEIL_PROPERTIES(ATTR, ONE, MANY) \
    ATTR(bool, flag, setFlag, false) \
    ATTR(double, wert, setWert, 1.5) \
    ATTR(QString, text, setText, {}) \
    ATTR(QDate, datum, setDatum, {}) \
    ATTR(QDateTime, zeit, setZeit, {}) \
    ATTR(QByteArray, daten, setDaten, {}) \
    ONE(Halter, halter, setHalter, teile, Nullify) \
    MANY(Marke, marken, teile, Nullify) \
    ONE(Teil, vor, setVor, nach, Nullify) \
    ONE(Teil, nach, setNach, vor, Nullify)

    STORE_RECORD(Teil, Basis, TEIL_PROPERTIES)
};

class Marke : public store::Record {
public:
#define MARKE_PROPERTIES(ATTR, ONE, MANY) \
    ATTR(QString, titel, setTitel, {}) \
    ONE(Halter, halter, setHalter, marken, Nullify) \
    MANY(Teil, teile, marken, Nullify)

    STORE_RECORD(Marke, store::Record, MARKE_PROPERTIES)
};

const store::Model& testModel();
