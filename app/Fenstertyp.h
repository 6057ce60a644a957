#pragma once

#include "Fensterzustand.h"

#include <QString>

#include <optional>

// The kind of a remembered window (`TavoFenster::art`), read from the window kinds' rows. Windows
// of an element, of the school and of a substitution are numbered on three scales.
class Fenstertyp {
public:
    // The window of the school that a kind reopens: its identifier and the state it opens in.
    struct Schulfenster {
        QString kennung;
        Fensterangaben angaben;
    };

    // 0 for an identifier that is not an element window.
    static int elementArt(const QString& kennung);
    // Null for kinds that are never reopened.
    static std::optional<QString> elementKennung(int art);

    // 0 when the window is not remembered: an unknown identifier, or an absence, overview,
    // settings, abbreviation or check window in a state without a kind.
    static int schulArt(const QString& kennung, const Fensterangaben& angaben);
    static std::optional<Schulfenster> schulFenster(int art);
    // The kinds whose record keeps the day shown.
    static bool mitDatum(int schulArt);

    static int vertretungsArt(const QString& kennung);
    // Null for kinds that are never reopened.
    static std::optional<QString> vertretungsKennung(int art);
};
