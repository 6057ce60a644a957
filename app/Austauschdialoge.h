#pragma once

#include <QString>

// A file to choose: the dialog's title and message, the pattern of the files offered
// ("*.txt *.TXT") and, when saving, the extension the file gets.
struct Dateiwahl {
    QString titel;
    QString nachricht;
    QString muster;
    QString endung;
};

// The questions and file dialogs of the exchange commands, so that their order can be followed
// without a display. File choices answer an empty path when cancelled.
class Austauschdialoge {
public:
    virtual ~Austauschdialoge() = default;

    virtual void piep() = 0;
    // Critical, with the one button "OK".
    virtual void fehler(const QString& text, const QString& info) = 0;
    // A warning with the one button "OK".
    virtual void hinweis(const QString& text, const QString& info) = 0;
    // A warning with "OK" and "Abbrechen"; true for "OK".
    virtual bool frage(const QString& text, const QString& info) = 0;
    virtual QString oeffnen(const Dateiwahl& wahl) = 0;
    virtual QString sichern(const Dateiwahl& wahl) = 0;
};
