/*
 * Replaces a class's courses by those of another class. The target is emptied first, then each
 * course of the source is shared, copied or passed over, depending on whether it is coupled and on
 * the chosen Art. Sharing links the target to the very same course object, while copying builds a
 * new course for the target and fills it from the source's. All of it runs inside one store
 * action, so it is undone as a whole.
 */
#include "Kursuebernahme.h"

#include "Context.h"
#include "Records.h"
#include "Zelle.h"

Kursuebernahme::Art Kursuebernahme::artAusZahl(int wert)
{
    return wert == 1 ? Art::Teilen : wert == 2 ? Art::Kopieren : Art::Auslassen;
}

bool Kursuebernahme::zielGesetzt(const Klasse& ziel)
{
    return ziel.gesetzt();
}

void Kursuebernahme::entferneGesetzteStunden(Klasse& ziel)
{
    store::Context::Action aktion(*ziel.context(),
                                  QStringLiteral("Kurse aus dem Klassenplan %1 löschen").arg(ziel.kuerzel()));
    ziel.loescheAlleSetzungen();
}

void Kursuebernahme::uebernimm(Klasse& ziel, Klasse& quelle, Art art, bool raumErsetzen)
{
    // With one class as both, leereZiel would remove the very courses that are to be copied.
    if (&ziel == &quelle)
        return;
    store::Context::Action aktion(
        *ziel.context(),
        QStringLiteral("In Klasse %1 die Kurse von Klasse %2 übernehmen").arg(ziel.kuerzel(), quelle.kuerzel()));
    // Has to come before the loop: run afterwards, it would also strip the courses just given to
    // the target.
    leereZiel(ziel);
    Raum* alterRaum = quelle.raum();
    Raum* neuerRaum = ziel.raum();
    for (Kurs* k : quelle.alleKurse()) {
        if (k->kopplung() && art == Art::Teilen) {
            // The course object is the source's own, so its placed lessons disappear for the
            // source and every other class in it too.
            k->loescheAlleSetzungen();
            k->link(Kurs::Key::klassen, &ziel);
        } else if (!k->kopplung() || art == Art::Kopieren) {
            // A coupled course under Art::Auslassen meets neither condition and is passed over.
            kopiere(ziel, *k, alterRaum, neuerRaum, raumErsetzen);
        }
    }
}

// The target's courses of its own go with their lessons; from a course it shares with other
// classes it only steps out, so that they keep it.
void Kursuebernahme::leereZiel(Klasse& ziel)
{
    std::vector<Kurs*> eigene;
    for (Kurs* k : ziel.alleKurse()) {
        if (k->klassen().size() > 1)
            k->unlink(Kurs::Key::klassen, &ziel);
        else
            eigene.push_back(k);
    }
    ziel.schule()->entferneKurse(eigene);
}

void Kursuebernahme::kopiere(Klasse& ziel, const Kurs& vorlage, Raum* alterRaum, Raum* neuerRaum, bool raumErsetzen)
{
    Kurs* n = ziel.schule()->neuerKurs(&ziel);
    n->setFach(vorlage.fach());
    for (Raum* r : vorlage.raeume()) {
        // If the source's home room is R1, the target's R2 and the course allows both, R1 turns
        // into R2 and the check below keeps R2 from being linked twice.
        Raum* raum = raumErsetzen && neuerRaum && r == alterRaum ? neuerRaum : r;
        if (!n->raeume().contains(raum))
            n->link(Kurs::Key::raeume, raum);
    }
    for (int w = 1; w <= ziel.schule()->maximaleWochen(); ++w) {
        if (Stunde* s = n->stundeInWoche(w); s && vorlage.stundeInWoche(w))
            s->setWert(vorlage.stundeInWoche(w)->wert());
        // Only the user's blocks of the source, in place of the template's; lesson marks are not the copy's.
        if (Sperrung* g = n->sperrungInWoche(w)) {
            const Sperrung* v = vorlage.sperrungInWoche(w);
            // Without a record in the source, zeros overwrite whatever the new course started
            // with. nurSperrungen has to follow, since it works on the value just written.
            g->setWert(v ? v->wert() : QByteArray(zelle::anzahl, '\0'));
            g->nurSperrungen();
        }
    }
    n->setNichtVerplanen(vorlage.nichtVerplanen());
    n->setNichtZaehlenLehrer(vorlage.nichtZaehlenLehrer());
    n->setNichtZaehlenKlasse(vorlage.nichtZaehlenKlasse());
    n->setStundenProTag(vorlage.stundenProTag());
    n->setEinzelstunden(vorlage.einzelstunden());
    n->setTabelle(vorlage.tabelle());
}
