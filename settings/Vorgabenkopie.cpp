/*
 * Writes the school's default values over those of chosen elements and courses, each call as one
 * action. inElemente() handles loads and block grids; inKurse() hands each course to inKurs(),
 * which goes through the selected fields one by one. Loads and grids are only overwritten, not
 * created: where the default grid or load, or the record to receive it, is missing, nothing is
 * written.
 */
#include "Vorgabenkopie.h"

#include "Context.h"
#include "Records.h"

void Vorgabenkopie::inElemente(store::Context& context, const Schule& schule,
                               const std::vector<Planelement*>& elemente, bool mitSoll, bool mitSperrung)
{
    if (elemente.empty() || (!mitSoll && !mitSperrung))
        return;
    store::Context::Action a(context, QStringLiteral("Kopieren in Grunddaten"));
    for (Planelement* e : elemente) {
        // Rooms get no load. The test also makes the cast to Sollelement below valid, since
        // teachers and classes are such elements.
        if (mitSoll && (e->is<Lehrer>() || e->is<Klasse>())) {
            const Stunde* vorgabe =
                e->is<Lehrer>() ? schule.aktuelleLehrerSollStunde() : schule.aktuelleKlassenSollStunde();
            Stunde* soll = static_cast<Sollelement*>(e)->aktuelleSollStunde();
            if (vorgabe && soll)
                soll->setWert(vorgabe->wert());
        }
        const Sperrung* vorlage = schule.aktuelleGrunddatenSperrung();
        Sperrung* eigene = e->aktuelleSperrung();
        if (mitSperrung && vorlage && eigene)
            eigene->setWert(vorlage->wert());
    }
}

void Vorgabenkopie::inKurse(store::Context& context, const Schule& schule, const std::vector<Kurs*>& kurse,
                            const Kursfelder& felder, const Kursvorgaben& vorgaben)
{
    store::Context::Action a(context, QStringLiteral("Kopieren in Kurse"));
    for (Kurs* k : kurse)
        inKurs(*k, schule, felder, vorgaben);
}

void Vorgabenkopie::inKurs(Kurs& kurs, const Schule& schule, const Kursfelder& felder, const Kursvorgaben& v)
{
    if (felder.stunden) {
        Stunde* s = kurs.aktuelleStunde();
        // Lessons already placed beyond the default keep their count.
        const bool mehrGesetzt = kurs.anzahlAktuelleSetzungen() > v.stunden && kurs.schonAktuellGesetzt();
        // With a default of 3, a course with 4 lessons placed keeps its load, while one with 3
        // placed is set to 3.
        if (s && s->wert() != v.stunden && !mehrGesetzt)
            s->setWert(v.stunden);
    }
    if (felder.faktor)
        kurs.setFaktor(v.faktor);
    if (felder.stundenProTag)
        kurs.setStundenProTag(v.stundenProTag);
    if (felder.einzelstunden)
        kurs.setEinzelstunden(v.einzelstunden);
    if (felder.tabelle)
        kurs.setTabelle(v.tabelle);
    if (felder.zaehlen) {
        kurs.setNichtZaehlenLehrer(v.nichtZaehlenLehrer);
        kurs.setNichtZaehlenKlasse(v.nichtZaehlenKlasse);
    }
    // A course for which schonGesetzt() holds keeps its flag, even when the field is selected.
    if (felder.verplanen && !kurs.schonGesetzt())
        kurs.setNichtVerplanen(v.nichtVerplanen);
    // An invalid QColor still yields a name, so without the test it would overwrite the colour of
    // the course.
    if (felder.farbe && v.farbe.isValid())
        kurs.setFarbe(v.farbe.name());
    const Sperrung* vorlage = schule.aktuelleKursSperrung();
    Sperrung* eigene = kurs.aktuelleSperrung();
    if (felder.sperrung && vorlage && eigene)
        eigene->setWert(vorlage->wert());
}
