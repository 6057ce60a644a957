#pragma once

#include <QList>
#include <QString>
#include <QVariant>

#include <limits>

// The declaration of one preference: its stored name, what kind of value it holds, the value it
// starts with (written at launch while the launch condition holds) and, for numbers, the range a
// read accepts. A stored value outside that range reads as the start value, so that no window or
// rule ever works with a number it cannot use.
struct Praeferenz {
    enum class Typ {
        Flag,
        Zahl,
        Maske16, // 16 bits; a negative stored value counts plus 65 536
        Text,
        Datum,
        Farbe, // "#rrggbb" text
        Liste, // a list of texts
    };
    // When launch writes the start value.
    enum class Start {
        Nie,
        Registriert,  // never written; read while nothing is stored
        Zaehler,      // always: stored + 1, or 0 when the stored count is negative
        Negativ,      // the stored integer is below 0
        UnterEins,    // the stored integer is below 1
        Null,         // the stored integer is exactly 0
        TextLeer,     // the text is missing or empty
        TextFehlt,    // the text is missing (an empty text stays)
        DatumFehlt,   // no date is stored; the start value is the day of launch
        FarbeSchwarz, // no colour is stored, or it is black
    };

    QString name;
    Typ typ = Typ::Zahl;
    QVariant start;
    Start bedingung = Start::Nie;
    int min = std::numeric_limits<int>::min();
    int max = std::numeric_limits<int>::max();
    // The first holiday mask of a fresh installation also marks the main window's one-time notice
    // as seen.
    bool setztMeldung = false;

    bool hatBereich() const
    {
        return min != std::numeric_limits<int>::min() || max != std::numeric_limits<int>::max();
    }
};

// Every preference of the program, declared once. Reads and writes by a name not declared here
// are reported on the console, once per name.
class Praeferenzen {
public:
    // In the order launch writes their start values.
    static const QList<Praeferenz>& alle();
    // Null for a name that is not declared.
    static const Praeferenz* finde(const QString& name);
};
