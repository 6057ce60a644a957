#pragma once

#include <QString>
#include <QStringList>

// The documents opened last, newest first, kept in the preferences.
class Zuletztgeoeffnet {
public:
    static constexpr int hoechstens = 10;

    static QStringList liste();
    static void hinzufuegen(const QString& pfad);
    static void leeren();
    // The menu's text for each path: the file's name, and its folder too where another path of
    // the list has the same name.
    static QStringList anzeigeNamen(const QStringList& pfade);
};
