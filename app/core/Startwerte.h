#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

class Einstellungen;

// One row of the launch defaults: the value is written only while the
// condition holds for what is stored; otherwise the stored value stays,
// even where it makes no sense elsewhere.
struct Startwert {
    enum class Bedingung {
        Zaehler,      // always: stored + 1, or 0 when the stored count is negative
        Negativ,      // the stored integer is below 0
        UnterEins,    // the stored integer is below 1
        Null,         // the stored integer is exactly 0
        TextLeer,     // the text is missing or empty
        TextFehlt,    // the text is missing (an empty text stays)
        DatumFehlt,   // no date is stored
        FarbeSchwarz, // no colour is stored, or it is black
    };

    QString schluessel;
    Bedingung bedingung;
    QVariant wert;
    // The first holiday mask of a fresh installation also marks the main
    // window's one-time notice as seen.
    bool setztMeldung = false;
};

// The launch defaults of the preferences, in the order they are written.
class Startwerte {
public:
    static QList<Startwert> tabelle(const QDate& heute);
    static bool greift(const Startwert& zeile, const Einstellungen& einstellungen);
    static void schreibe(Einstellungen& einstellungen, const QDate& heute);
};
