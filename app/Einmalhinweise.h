#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QWidget;

// The notices about new features that each document opening shows until the user ticks "do not
// show again" (the preference `meldung` keeps the highest notice silenced so).
struct Einmalhinweis {
    int nr = 0;
    QString titel;
    QStringList zeilen;
};

class Einmalhinweise {
public:
    // Notices 2 to 10. The first told users of an older edition to rename their preferences
    // file, which has no counterpart here; it only counts as seen.
    static std::vector<Einmalhinweis> alle();

    // For n = 1 to 10, reading `meldung` afresh each time: notice n is due while `meldung` is
    // below n. `zeige` shows a notice and answers whether "do not show again" was ticked; a tick
    // on notice n sets `meldung` to n.
    static void zeigeFaellige(const std::function<bool(const Einmalhinweis&)>& zeige);
    // The same with application-modal message boxes.
    static void zeigeFaellige(QWidget* hauptFenster);
    // The lines of a notice as the message box's informative text, HTML tags in them shown as written.
    static QString informativerText(const Einmalhinweis& hinweis);

    // Where the working copy of the HTML style sheet lies on this system.
    static QString stilvorlagenOrdner();
};
