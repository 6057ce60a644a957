#pragma once

#include "Austauschformat.h"

class Austauschdialoge;

// Writes the file of an export as a whole, so that a failed write leaves any file of that name
// as it was, and tells the user what went wrong: a file that could not be made, a failed write,
// characters the encoding lacks. True when the file was written.
class Exportschreiber {
public:
    static bool schreibe(Austauschdialoge& dialoge, const QString& fehlerTitel, const QString& pfad,
                         const Exportdatei& datei);
    // What the write of `datei` to `pfad` came to, told as `schreibe` tells it, for a file that was
    // written elsewhere (on a worker): `schreibfehler` is the writer's answer, empty when written.
    static bool melde(Austauschdialoge& dialoge, const QString& fehlerTitel, const QString& pfad,
                      const Exportdatei& datei, const QString& schreibfehler);
};
