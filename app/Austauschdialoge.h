#pragma once

#include "Austauschformat.h"

#include <QString>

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
