#pragma once

#include "Ferientest.h"
#include "Vertretungsplanoptionen.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>


class Austauschfortschritt;
class Schule;

// The substitution plan of one day as static pages for a school web server or an information
// screen: vp.html, the replacement-room page er.html, with a day folder its index.html, and the
// style sheet when asked. Pages are UTF-8.
class HtmlVertretungsplan {
public:
    struct Auftrag {
        QDate tag;
        Vertretungsplankonfiguration konfiguration;
        Vertretungsseitenoptionen seiten;
        QString bemerkung; // the day's general remark
        QString ordner;    // the folder the planner chose
        QDateTime jetzt = QDateTime::currentDateTime();
        // The holiday calendar the index's links to the previous and next school day are read against.
        Ferientest istFerien = [](const QDate&) { return false; };
    };
    struct Ergebnis {
        QString fehler;    // German, empty when every file was written
        QString ordner;    // where the pages went: the chosen folder or the day folder in it
        QStringList dateien;
    };

    static Ergebnis exportiere(const Schule& schule, const Auftrag& auftrag, Austauschfortschritt& fortschritt);
    // "Vertretung-5-3-2026" for 5 March 2026.
    static QString tagesordner(const QDate& tag);
};
