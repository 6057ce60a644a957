#pragma once

#include <QColor>
#include <QDate>
#include <QLatin1String>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <limits>

// The declaration of one preference: its stored name, what kind of value it holds, the value it
// starts with (written at launch while the launch condition holds) and, for numbers, the range a
// read accepts. A stored value outside that range reads as the start value, so that no window or
// rule ever works with a number it cannot use. Declarations are compile-time constants (see
// Praeferenzen.h); the typed `Schluessel<T>` below is what callers hold.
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

    const char* name = "";
    Typ typ = Typ::Zahl;
    Start bedingung = Start::Nie;
    // Flags, numbers and masks start with startZahl, texts with startText, colours with startFarbe.
    int startZahl = 0;
    const char* startText = nullptr;
    QRgb startFarbe = 0;
    int min = std::numeric_limits<int>::min();
    int max = std::numeric_limits<int>::max();
    // The first holiday mask of a fresh installation also marks the main window's one-time notice
    // as seen.
    bool setztMeldung = false;

    QString schluessel() const { return QLatin1String(name); }
    QVariant start() const
    {
        switch (typ) {
        case Typ::Flag:
            return startZahl != 0;
        case Typ::Zahl:
        case Typ::Maske16:
            return startZahl;
        case Typ::Text:
            return startText ? QVariant(QString::fromLatin1(startText)) : QVariant();
        case Typ::Farbe:
            return QColor::fromRgb(startFarbe);
        case Typ::Datum:
        case Typ::Liste:
            break;
        }
        return {};
    }
    constexpr bool hatBereich() const
    {
        return min != std::numeric_limits<int>::min() || max != std::numeric_limits<int>::max();
    }
};

// A preference whose value reads and writes as T: bool, int, QString, QDate, QColor or
// QStringList. Only the constants of Praeferenzen.h exist, so a key nobody declared does not
// compile.
template <typename T>
struct Schluessel : Praeferenz {};

using FlagSchluessel = Schluessel<bool>;
using ZahlSchluessel = Schluessel<int>;
using TextSchluessel = Schluessel<QString>;
using DatumSchluessel = Schluessel<QDate>;
using FarbSchluessel = Schluessel<QColor>;
using ListenSchluessel = Schluessel<QStringList>;
