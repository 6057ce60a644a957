#pragma once

#include "Ferientest.h"

#include <QDate>
#include <QString>

class Austauschfortschritt;
class Schule;
struct Exportdatei;

// The three CSV texts for the other administration program, each for the days from `von` to
// `bis`, both included: holiday periods, teachers' sick days, teachers' lesson days per stretch
// of one plan version. Lines end in CR LF; the caller writes the text in Windows-1252.
class GpcExporte {
public:
    // What the planner sets in the window of each of the three: the days, both included, and the
    // holiday calendar they are read against.
    struct Wahl {
        QDate von, bis;
        Ferientest istFerien = [](const QDate&) { return false; };
    };

    static QString ferien(const Schule& schule, const QDate& von, const QDate& bis, const Ferientest& istFerien);
    static QString krankentage(const Schule& schule, const QDate& von, const QDate& bis);
    static QString unterricht(const Schule& schule, const QDate& von, const QDate& bis);

    // The three files for the window's range, in Windows-1252.
    static Exportdatei ferienDatei(const Schule& schule, const Wahl& wahl, Austauschfortschritt& fortschritt);
    static Exportdatei krankentageDatei(const Schule& schule, const Wahl& wahl, Austauschfortschritt& fortschritt);
    static Exportdatei unterrichtDatei(const Schule& schule, const Wahl& wahl, Austauschfortschritt& fortschritt);
};
