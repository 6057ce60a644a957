#pragma once

#include "ModelFwd.h"
#include "Planelement.h"

#include <QString>

// A plan element with target loads and a home room: teacher or class.
class Sollelement : public Planelement {
public:
#define SOLLELEMENT_PROPERTIES(ATTR, ONE, MANY) \
    ONE(Raum, raum, setRaum, sollelemente, Nullify) \
    MANY(Stunde, sollStunden, sollelement, Cascade)

    STORE_RECORD(Sollelement, Planelement, SOLLELEMENT_PROPERTIES)

    // Target-load records: of a given plan version, of the version being edited (null when
    // missing).
    Stunde* stundeInWoche(int woche) const { return belegung().stunde(woche); }
    Stunde* aktuelleSollStunde() const;
    // The current target in divisor parts, and divided by the divisor; 0 without a record.
    int aktuellerSollWert() const;
    double aktuellerGeteilterWert() const;
    // Stores the target of the version being edited; nothing without a record for it.
    void setAktuellerSollWert(int wert);

    // The actual load: value and weekly lessons of the version being edited, summed over the
    // courses as teachers and classes each count them.
    virtual double istWert() const = 0;
    virtual int istStunden() const = 0;
    // Target minus actual load, both taken at single precision; a difference just below zero
    // (above -0.0005) is 0, so that rounding noise never shows as a missing bit of load.
    double restWert() const;

    // The three loads in the school's number format; the target is empty without a record.
    QString sollWertString() const;
    QString istWertString() const;
    QString restWertString() const;
};
