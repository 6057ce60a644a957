#pragma once

#include <QString>

class Austauschfortschritt;
class Schule;
struct Exportdatei;

// All courses of the school for other programs: an XML document, or tab-separated lines, one
// per course and class. Lines end in CR LF.
class Kursexport {
public:
    // What the planner sets in the course export's window.
    struct Wahl {
        int kodierung = 0; // the text encoding as the window stores it: 0 UTF-8, 1 UTF-16, other Windows-1252
    };

    // `kodierung` names the encoding in the declaration: "UTF-8", "UTF-16" or "CP-1252".
    static QString xml(const Schule& schule, const QString& kodierung, Austauschfortschritt& fortschritt);
    static QString text(const Schule& schule, Austauschfortschritt& fortschritt);

    // The files of the two formats in the window's encoding; XML keeps every character as a reference.
    static Exportdatei xmlDatei(const Schule& schule, const Wahl& wahl, Austauschfortschritt& fortschritt);
    static Exportdatei textDatei(const Schule& schule, const Wahl& wahl, Austauschfortschritt& fortschritt);
};
