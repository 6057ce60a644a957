#pragma once

#include "ModelFwd.h"
#include "RecordMacros.h"



// An absence of a teacher, class or room on one date, in the periods of a 16-bit mask: period h
// is bit 16 - h, so period 1 is 0x8000 and 0xFFFF the whole day. Writing the periods of an
// absence generates the substitutions of the lessons it touches; taking them back removes them.
class Fehl : public store::Record {
public:
#define FEHL_PROPERTIES(ATTR, ONE, MANY) \
    ATTR(QDate, datum, setDatum, {}) \
    ONE(Planelement, planelement, setPlanelement, fehl, Nullify) \
    ATTR(int, zeit, setZeit, 0xFFFF) \
    ATTR(QString, grund, setGrund, {}) \
    ONE(Schule, schule, setSchule, fehle, Nullify) \
    MANY(Vertretung, vertretungen, fehle, Nullify)

    STORE_RECORD(Fehl, store::Record, FEHL_PROPERTIES)

    // The kind of the absent element: 1 teacher, 2 class, 5 room; 0 without element.
    int art() const;
    // The mask as stored files hold it: a negative value counts plus 65536; anything that is no
    // 16-bit mask then covers no period.
    int maske() const;
    // Whether the absence covers the period; periods outside 1 to 16 are never covered.
    bool fehltAnStunde(int stunde) const;
    // The first period 1 to 15 covered, else 16; the last period 16 down to 2 covered, else 1.
    int ersteStunde() const;
    int letzteStunde() const;
    // Monday 1 to Sunday 7; 0 without date.
    int wochenTag() const;

    // The last day of the run of daily absences of the same element that starts here (every
    // calendar day counts). Worked out from the records on every read, so that undo, redo and other
    // absences added or deleted are always seen.
    QDate fehltBis() const;
    // The latest day that may end a run: 100 days on.
    QDate fehltBisMax() const;

    // Inside the caller's action. For every period covered, in order: the absent teacher or room
    // is taken off the substitutions it gives then, and the period's substitutions are generated.
    void erzeugeVertretungen();
    // Takes back every period covered.
    void entferneVertretungen();
    // One period, whether or not the mask holds it.
    void erzeugeVertretungFuerStunde(int stunde);
    // The absent teacher or room stops giving the substitutions it is entered on in the period.
    void gibVertretungenAb(int stunde);
    void entferneVertretungFuerStunde(int stunde);
};
