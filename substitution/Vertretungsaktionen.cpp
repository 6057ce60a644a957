/*
 * Carries out the edits on substitutions and counters, each as a named store action. The functions
 * open the action before their first change, and it stays open until they return, so that all
 * changes fall inside it. Assignments that need checks go through `Zuweisung`; the simpler ones
 * set the record directly.
 */
#include "Vertretungsaktionen.h"

#include "Bereinigung.h"
#include "Records.h"
#include "Zuweisung.h"

namespace vertretungsaktion {

void lehrerEintragen(Vertretung* vertretung, Lehrer* lehrer, const Rueckfrage& frage)
{
    store::Context::Action aktion(*vertretung->context(), name::lehrer);
    Zuweisung(vertretung).trageLehrerEin(lehrer, frage);
}

void raumEintragen(Vertretung* vertretung, Raum* raum, const Rueckfrage& frage)
{
    store::Context::Action aktion(*vertretung->context(), name::raum);
    Zuweisung(vertretung).trageRaumEin(raum, frage);
}

void fachSetzen(Vertretung* vertretung, Fach* fach)
{
    store::Context::Action aktion(*vertretung->context(), name::fach);
    vertretung->setFach(fach);
}

void verlegtEintragen(Vertretung* vertretung, Lehrer* lehrer, Setzung* setzung, const QDate& datum)
{
    // Shares the undo name of the plain teacher change, so both read the same in the undo list.
    store::Context::Action aktion(*vertretung->context(), name::lehrer);
    Zuweisung(vertretung).trageVerlegtEin(lehrer, setzung, datum);
}

void stattEintragen(Vertretung* vertretung, Setzung* setzung, const QDate& datum)
{
    store::Context::Action aktion(*vertretung->context(), name::statt);
    Zuweisung(vertretung).trageStattEin(setzung, datum);
}

void freiSetzen(Vertretung* vertretung, bool frei)
{
    store::Context::Action aktion(*vertretung->context(), name::frei);
    vertretung->setFrei(frei);
    // Only cancelling empties the record; taking the cancellation back does not restore the
    // teacher, subject or room.
    if (frei) {
        vertretung->nimmLehrerAb();
        vertretung->setFach(nullptr);
        vertretung->setRaum(nullptr);
    }
    // Must precede `fuelleBemerkung`: the mark of a remark typed by hand would keep the automatic
    // one out. This happens in both directions, so a typed remark gives way whenever `frei` is
    // set.
    vertretung->setInfoGeaendert(false);
    vertretung->fuelleBemerkung();
}

void anrechnen(Vertretung* vertretung, bool angerechnet)
{
    store::Context::Action aktion(*vertretung->context(), name::anrechnen);
    vertretung->setAngerechnet(angerechnet);
}

void bemerkungSetzen(Vertretung* vertretung, bool fuerLehrer, const QString& text)
{
    // The undo name follows the remark that is edited, but the mark set below is one for the whole
    // record, whichever of the two texts was typed.
    store::Context::Action aktion(*vertretung->context(), fuerLehrer ? name::bemerkungLehrer : name::bemerkungSchueler);
    fuerLehrer ? vertretung->setLehrerInfo(text) : vertretung->setKlassenInfo(text);
    vertretung->setInfoGeaendert(true);
}

void kurzfristigSetzen(Schule* schule, const std::vector<Vertretung*>& vertretungen, const QDate& stempel)
{
    store::Context::Action aktion(*schule->context(), name::kurzfristig);
    for (Vertretung* v : vertretungen)
        v->setAdhocDatum(stempel);
}

void loeschen(Schule* schule, const std::vector<Vertretung*>& vertretungen)
{
    store::Context::Action aktion(*schule->context(), name::loeschen);
    // Checked just before each deletion, not once for the whole list. `isLive` comes first, so a
    // record that is gone is not asked for its lesson.
    for (Vertretung* v : vertretungen)
        if (v->isLive() && v->setzung())
            v->setzung()->loescheVertretung(v);
}

void zaehlerSetzen(Lehrer* lehrer, int zaehler, int teile)
{
    store::Context::Action aktion(*lehrer->context(), name::zaehler);
    // Any `zaehler` other than 1 means the second counter, here and in `zaehlerRuecksetzen`.
    zaehler == 1 ? lehrer->setVStunden1(teile) : lehrer->setVStunden2(teile);
}

void zaehlerRuecksetzen(Schule* schule, int zaehler)
{
    store::Context::Action aktion(*schule->context(), name::zaehler);
    for (Lehrer* l : schule->lehrer())
        zaehler == 1 ? l->setVStunden1(0) : l->setVStunden2(0);
}

void bereinigen(Schule* schule, Bereinigung& bereinigung, const std::function<void(int)>& fortschritt)
{
    // Encloses the whole run, so that everything `loesche` removes is undone in one step.
    store::Context::Action aktion(*schule->context(), name::bereinigen);
    bereinigung.loesche(fortschritt);
}

} // namespace vertretungsaktion
