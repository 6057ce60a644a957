#pragma once

#include <QString>

// What the day's substitution plan lists, as one of the four stored substitution-plan
// configurations says: which parts of the planned lesson and of the substitute show, the
// grouping of the rows, the absence lists and marks. The daily substitution plan dialog reads
// the configuration and hands it over; the printed and the published plan follow the same one.
struct Vertretungsplankonfiguration {
    bool orLe = true, orKl = true, orFa = true, orRa = true;
    bool veLe = true, veKl = false, veFa = true, veRa = true;
    bool mitKo = false;
    bool mitVOhneKl = false;
    bool mitLeName = false;      // teachers by their long name where they have one
    bool mitBemSchueler = true;  // the remark for classes, else the one for teachers
    bool mitAllgBem = true;
    bool mitAdhoc = false;
    bool gemischt = false;       // substitution and replacement-room rows in one list
    bool fehlLe = false, fehlKl = false, fehlRa = false;
    bool mitGrund = false;
    int vpMatrix = 0; // 0 by class, 1 by substitute, 2 by absent teacher, other by period
    int erMatrix = 0; // 0 by class, 1 by teacher, 2 by absent room, other by period
};

// The options of the published pages only, the preferences "HTMLv…", which the plan's HTML
// dialog reads and hands over.
struct Vertretungsseitenoptionen {
    QString schulName;
    bool mitTagesordner = false;
    int gemeinsam = 0; // 0 replacement rooms on vp.html, 1 on er.html, other neither
    bool mitCSS = false;
    bool automatisch = false;
    int millisekunden = 0;
    int pixel = 0;
    int minuten = 0;
    int leerzeilen = 0;
    bool nurVertreteneStunden = false;
};
