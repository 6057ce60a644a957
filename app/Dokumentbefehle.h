#pragma once

#include "Fensterzustand.h"
#include "ModelFwd.h"

#include <QDate>
#include <QString>

#include <functional>
#include <optional>

class Dokument;
class QWidget;

// The questions the commands ask; an empty one is asked with the program's own dialog.
struct Dokumentfragen {
    // Whether the rooms no lesson uses are to be taken out of the courses.
    std::function<bool()> raeumeLoeschen;
    // The day of the substitutions to plan, or nothing when cancelled.
    std::function<std::optional<QDate>()> andererTag;
};

// The commands of a document that open the windows of the other subsystems, and the room
// clean-up. Each opens a new window at every call (the combination window excepted), registers it
// with the school and shows it; the windows live until they are closed. A window whose subsystem
// has registered no maker does not open.
class Dokumentbefehle {
public:
    Dokumentbefehle(Dokument& dokument, QWidget* hauptFenster, Dokumentfragen fragen = {});

    // Null when no window opened. A check window starts its check by itself: its maker is given
    // the check in `pruefArt` and runs it once the window is up, as it does on reopening.
    QWidget* oeffne(const QString& kennung, const Fensterangaben& angaben = {}) const;
    // The substitutions of today plus that many days.
    QWidget* vertretungstag(int tageNachHeute) const;
    QWidget* andererTag() const;
    // The print dialog of a print menu tag; any other tag beeps and opens nothing.
    QWidget* drucke(int tag) const;
    // Brings an open combination window to the front, or opens one.
    QWidget* kombination() const;
    // A dialog runs application-modal until it is done, and is closed then.
    void komprimiere() const;
    // After the question; false when it was declined and nothing changed.
    bool nichtbenutzteRaeumeLoeschen() const;

private:
    Schule* schule() const;
    // Made and registered with the school, not yet shown.
    QWidget* erzeuge(const QString& kennung, const Fensterangaben& angaben = {}) const;

    Dokument& dokument_;
    Dokumentfragen fragen_;
};
