#pragma once

#include "Dateistapel.h"

#include <QString>

class Schule;
struct Planseitenoptionen;

// The HTML site written from the event loop, so that the progress moves and every window draws
// throughout: the pages in slices of a few milliseconds on a 0 ms timer, then the one sync and
// the renames on a worker thread (they read no record). A progress window over all windows keeps
// the school unchanged meanwhile. Returns when done: empty, or the German reason.
namespace seitenexport {

QString fuehreAus(const Schule& schule, const Planseitenoptionen& optionen, const QString& ordner,
                  Dateistapel::Sync sync = &Dateistapel::syncfs);

} // namespace seitenexport
