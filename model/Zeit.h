#pragma once

#include "ModelFwd.h"
#include "RecordMacros.h"

// The label of one period in one plan version.
class Zeit : public store::Record {
public:
#define ZEIT_PROPERTIES(ATTR, ONE, MANY) \
    ATTR(int, nr, setNr, 1) \
    ATTR(QString, text, speichereText, {}) \
    ATTR(int, woche, setWoche, 1) \
    ONE(Schule, schule, setSchule, zeiten, Nullify)

    STORE_RECORD(Zeit, store::Record, ZEIT_PROPERTIES)

    // An empty label is kept as one blank, so that a period never loses its row in plans and prints.
    // With `Regeln::zeitenInAlleVersionen` the label goes to this period of every plan version.
    void setText(const QString& text);

    // Marks the periods an absence covers while the absent-periods dialog edits it; never stored.
    bool fehlt() const { return fehlt_; }
    void setFehlt(bool fehlt) { fehlt_ = fehlt; }

private:
    bool fehlt_ = false;
};
