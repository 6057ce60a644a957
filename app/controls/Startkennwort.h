#pragma once

#include "Kennwortcode.h"

#include <QString>

// The start password in the preferences. It locks the program at start, not the data: the
// document files stay readable without it.
//
// Keys: `mitKennwort` (a password is asked at start) and `code11` to `code15`, which hold the
// password's stored form (Kennwortcode): all of it in `code11`, the other four empty. All five
// empty means no password. `generalKennwort` holds the administrator's master password in the
// same stored form; it switches the start password off wherever a password is asked. Neither
// password is ever stored in the clear.
class Startkennwort {
public:
    enum class Start { Richtig, Generalkennwort, Falsch };
    enum class Aenderung { AltFalsch, WiederholungFalsch, Ausgeschaltet, Gesetzt };
    // The kinds of the change sheet.
    enum Art { Aendern = 0, Setzen = 1, Ausschalten = 2 };

    explicit Startkennwort(int iterationen = Kennwortcode::standardIterationen) : iterationen_(iterationen) {}

    // Whether the start has to ask. A switched-on password with nothing stored is switched off.
    bool mussFragen() const;
    // The password sheet's OK. The master password switches the start password off.
    Start pruefeStart(const QString& text) const;
    // The change sheet's OK; stores the new state when the old password is right and the new one
    // was repeated alike.
    Aenderung aendere(const QString& alt, const QString& neu, const QString& wiederholung) const;
    // Opening the change sheet of a kind puts `mitKennwort` back to the state before the settings
    // window's check box was clicked; only a successful OK changes it.
    void oeffneArt(int art) const;

    bool istGesetzt() const { return !gespeicherterCode().isEmpty(); }
    bool istGeneralkennwort(const QString& text) const;
    // Stores the master password's stored form (the administrator's setting); empty removes it.
    void setzeGeneralkennwort(const QString& text) const;

    static QString hilfetext();

private:
    static QString gespeicherterCode();
    bool altesKennwortRichtig(const QString& alt) const;
    void speichere(const QString& neu) const;
    static void ausschalten();
    static void schreibeCode(const QString& form);

    int iterationen_;
};
