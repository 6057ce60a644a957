#pragma once

#include "Dateistapel.h"
#include "Planseitenoptionen.h"

#include <QString>

#include <memory>

class Austauschfortschritt;
class Schule;

// The HTML timetable site: a week plan page for every teacher, class and room, a course table
// for every coupling and subject, the list page of each kind, the table of all courses, the
// index and, when asked, the style sheet, all written anew into the folder the planner chose.
// A run lays the pages one step at a time (so that a window can keep its event loop turning
// between them), then makes them durable with one sync and only then puts them in place; a run
// that fails puts none of them in place.
class Stundenplanseiten {
public:
    // The stage shown while the pages are made durable and put in place.
    static const QString sichernText;

    // The school is read by the steps; it must not change until the last of them.
    Stundenplanseiten(const Schule& schule, const Planseitenoptionen& optionen, const QString& ordner,
                      Dateistapel::Sync sync = &Dateistapel::syncfs);
    ~Stundenplanseiten();

    // Lays the next page; false once every page is laid or the run stopped on a failure.
    bool schritt(Austauschfortschritt& fortschritt);
    // After the last step: the one sync of every page laid, then every page in place, the index
    // last. It reads no record, so it may run on another thread while nothing else uses the run
    // (a replaced page's old data is freed here, which takes the disk as long as the sync).
    bool schliesse();
    // Empty while nothing failed.
    QString fehler() const;

    // All of it at once. Empty when every page was written; otherwise the German reason.
    static QString exportiere(const Schule& schule, const Planseitenoptionen& optionen, const QString& ordner,
                              Austauschfortschritt& fortschritt);

private:
    class Lauf;
    std::unique_ptr<Lauf> lauf_;
    std::size_t naechster_ = 0;
    QString ordnerFehlt_;
};
