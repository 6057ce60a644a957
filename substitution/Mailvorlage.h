#pragma once

#include <QString>

// The text of the mail to substitute teachers, kept per user in the application's data folder and
// seeded from the default shipped with the program.
class Mailvorlage {
public:
    // The user's copy, else the default.
    static QString lade();
    // Written atomically; false (and the old text kept) when writing fails.
    static bool speichere(const QString& text);
    // Replaces "<nnnn>" (name), "<dddd>" (date) and "<vvvv>" (lines) in one pass, so a text that
    // brings a placeholder along stays as it is.
    static QString fuelle(const QString& vorlage, const QString& name, const QString& datum, const QString& zeilen);

private:
    static QString pfad();
};
