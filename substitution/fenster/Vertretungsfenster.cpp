/*
 * Gives the window factory one maker for each kind of substitution window, so that a caller can
 * have a window built by its identifier alone. Most makers take the school and the request's
 * details; the choose-substitute window is the exception and is built from a single substitution.
 */
#include "Vertretungsfenster.h"

#include "FehlFenster.h"
#include "Fensterfabrik.h"
#include "Fensterkennung.h"
#include "TerminFenster.h"
#include "UebersichtFenster.h"
#include "VertretungenFenster.h"
#include "VertretungsWahlFenster.h"
#include "ZaehlerFenster.h"

void registriereVertretungsfenster()
{
    namespace fk = fensterkennung;
    Fensterfabrik& fabrik = Fensterfabrik::instanz();
    fabrik.registriereSchulfenster(fk::vertretungen, [](Schule* s, const Fensterangaben& a) {
        return new VertretungenFenster(s, a.datum);
    });
    fabrik.registriereSchulfenster(fk::fehl, [](Schule* s, const Fensterangaben& a) {
        return new FehlFenster(s, a.datum, a.art);
    });
    fabrik.registriereVertretungsfenster(fk::vertretungswahl, [](Vertretung* v) { return new VertretungsWahlFenster(v); });
    fabrik.registriereSchulfenster(fk::vertretungsstunden,
                                   [](Schule* s, const Fensterangaben&) { return new ZaehlerFenster(s); });
    // Both overviews are one class; the row kind fixed in the maker is all that tells them apart.
    fabrik.registriereSchulfenster(fk::vUebLe, [](Schule* s, const Fensterangaben&) {
        return new UebersichtFenster(s, Vertretungsuebersicht::Art::Lehrer);
    });
    fabrik.registriereSchulfenster(fk::vUebKl, [](Schule* s, const Fensterangaben&) {
        return new UebersichtFenster(s, Vertretungsuebersicht::Art::Klassen);
    });
    fabrik.registriereSchulfenster(fk::termine, [](Schule* s, const Fensterangaben&) { return new TerminFenster(s); });
}
