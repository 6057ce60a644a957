#pragma once

#include "Ferientest.h"

#include <QDate>
#include <QString>

#include <memory>
#include <vector>

class Austauschfortschritt;
struct Exportdatei;
class Exportschritte;
class Fehl;
class Schule;
class Vertretung;

// The substitutions and absences of a range of days as a file for other programs: an XML
// document with one element per school day, or semicolon-separated lines.
class Vertretungsexport {
public:
    // What the planner sets in the substitution export's window.
    struct Wahl {
        int kodierung = 0; // the text encoding as the window stores it: 0 UTF-8, 1 UTF-16, other Windows-1252
        QDate von, bis;    // the days, both included
        bool mitFehlLe = false, mitFehlKl = false, mitFehlRa = false; // the absences to add, by kind
        // The holiday calendar the days are read against.
        Ferientest istFerien = [](const QDate&) { return false; };
    };

    // The records both files share: the valid substitutions and the absences from `von` to `bis`,
    // both included.
    struct Auswahl {
        QDate von, bis;
        bool mitLe = false, mitKl = false, mitRa = false;
        std::vector<Vertretung*> vertretungen;
        std::vector<Fehl*> fehlLe, fehlKl, fehlRa;
    };
    static Auswahl waehle(const Schule& schule, const QDate& von, const QDate& bis, bool mitLe, bool mitKl,
                          bool mitRa);

    // `kodierung` names the encoding in the declaration: "UTF-8", "UTF-16" or "CP-1252".
    static QString xml(const Schule& schule, const Auswahl& auswahl, const QString& kodierung,
                       const Ferientest& istFerien, Austauschfortschritt& fortschritt);
    static QString csv(const Auswahl& auswahl, Austauschfortschritt& fortschritt);

    // The files of the two formats for the window's range, absences and encoding; XML keeps every
    // character as a reference.
    static Exportdatei xmlDatei(const Schule& schule, const Wahl& wahl, Austauschfortschritt& fortschritt);
    static Exportdatei csvDatei(const Schule& schule, const Wahl& wahl, Austauschfortschritt& fortschritt);
    // The CSV file in two steps, for the window: a school year holds thousands of substitutions.
    static std::unique_ptr<Exportschritte> csvSchritte(const Schule& schule, const Wahl& wahl,
                                                       Austauschfortschritt& fortschritt);
};
