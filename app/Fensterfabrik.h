#pragma once

#include "Fensterzustand.h"
#include "ModelFwd.h"

#include <QHash>
#include <QString>

#include <functional>

class QWidget;

namespace store {
class Record;
}

// Where each subsystem's windows are made, by identifier, so that the shell can find, open and
// reopen them without knowing their classes; the makers come with the window kinds' rows
// (`Fensterarten::registriere`). A maker returns the new window (not yet
// shown), or null when the window declines to open (a table without rows); it also starts
// whatever the window does on reopening (the settings pane, the check that runs again). A window
// whose subsystem registered no maker is simply not opened.
class Fensterfabrik {
public:
    using Elementmacher = std::function<QWidget*(Element*)>;
    using Schulmacher = std::function<QWidget*(Schule*, const Fensterangaben&)>;
    using Vertretungsmacher = std::function<QWidget*(Vertretung*)>;
    // A course window: always a new one, registered and shown; the element (a teacher, class,
    // room, subject, coupling, course or none) decides which courses next and previous step through.
    using Kursmacher = std::function<QWidget*(Kurs*, store::Record*)>;

    static Fensterfabrik& instanz();

    // A later registration of the same identifier replaces the earlier one.
    void registriereElementfenster(const QString& kennung, Elementmacher macher);
    void registriereSchulfenster(const QString& kennung, Schulmacher macher);
    void registriereVertretungsfenster(const QString& kennung, Vertretungsmacher macher);
    void registriereKursfenster(Kursmacher macher);

    // Whether a subsystem has registered the window: menu entries of windows not built are disabled.
    bool hatElementfenster(const QString& kennung) const { return element_.contains(kennung); }
    bool hatSchulfenster(const QString& kennung) const { return schule_.contains(kennung); }

    // Tests start from a program in which no subsystem has built a window.
    void vergissAlle();

    QWidget* elementfenster(const QString& kennung, Element* element) const;
    QWidget* schulfenster(const QString& kennung, Schule* schule, const Fensterangaben& angaben) const;
    QWidget* vertretungsfenster(const QString& kennung, Vertretung* vertretung) const;
    // Null while no course window is built.
    QWidget* kursfenster(Kurs* kurs, store::Record* element = nullptr) const;

private:
    Fensterfabrik() = default;

    QHash<QString, Elementmacher> element_;
    QHash<QString, Schulmacher> schule_;
    QHash<QString, Vertretungsmacher> vertretung_;
    Kursmacher kurs_;
};
