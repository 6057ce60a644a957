/*
 * Ties three window keys to functions that make the windows, so that Fensterfabrik can open them
 * by key alone. No window is built while registering.
 */
#include "Webexportfenster.h"

#include "Fensterfabrik.h"
#include "Fensterkennung.h"
#include "HtmlExportfenster.h"
#include "KursExportfenster.h"
#include "VertretungsExportfenster.h"

// Must run before one of these keys is asked for.
void registriereWebexportfenster()
{
    Fensterfabrik& f = Fensterfabrik::instanz();
    f.registriereSchulfenster(fensterkennung::htmlExport,
                              [](Schule* s, const Fensterangaben&) { return new HtmlExportfenster(s); });
    f.registriereSchulfenster(fensterkennung::kursExport,
                              [](Schule* s, const Fensterangaben&) { return new KursExportfenster(s); });
    f.registriereSchulfenster(fensterkennung::vertretungsExport,
                              [](Schule* s, const Fensterangaben&) { return new VertretungsExportfenster(s); });
}
