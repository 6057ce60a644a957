/*
 * Grows or shrinks the number of plan versions and keeps the records of the versions in step with
 * it. setze() clamps the wish, then either removes the records of the versions that go or has
 * erzeuge() build the versions that come, and last stores the new count. A new version takes its
 * blocks from the version being edited, so that one must not change before the new ones are built.
 */
#include "Versionsanzahl.h"

#include "Context.h"
#include "Records.h"

#include <algorithm>

namespace {

constexpr int zeitenProWoche = 16;

template <class T>
void entferneWennAb(store::Context& context, int erste)
{
    // A copy: removal changes the set being read.
    const auto alle = context.all<T>().toVector();
    for (T* r : alle)
        if (r->woche() >= erste)
            context.remove(r);
}

// A missing pattern gives 112 zero bytes instead of an empty array, so callers may pass null.
QByteArray sperrenVon(const Sperrung* s)
{
    return s ? s->wert() : QByteArray(112, '\0');
}

// The grid comes back without an owner; the caller must link it to the school, an element or a
// course.
Sperrung* neueSperrung(Schule& schule, int woche, const Sperrung* muster)
{
    auto* s = schule.context()->insert<Sperrung>();
    s->setWert(sperrenVon(muster));
    s->setWoche(woche);
    return s;
}

Stunde* neueStunde(Schule& schule, int woche)
{
    auto* s = schule.context()->insert<Stunde>();
    s->setWoche(woche);
    return s;
}

} // namespace

void Versionsanzahl::setze(store::Context& context, Schule& schule, int anzahl)
{
    anzahl = std::clamp(anzahl, 1, hoechste);
    store::Context::Action a(context, QStringLiteral("Maximale Versionszahl ändern"));
    const int bisher = schule.maximaleWochen();
    // Going from 5 to 3 removes versions 4 and 5; going from 3 to 5 builds 4 and 5. With an equal
    // count neither happens.
    if (anzahl < bisher)
        entferneAb(context, anzahl + 1);
    for (int w = bisher + 1; w <= anzahl; ++w)
        erzeuge(schule, w);
    schule.setMaximaleWochen(anzahl);
    // The version being edited may just have been removed; the last remaining one then takes its
    // place.
    if (schule.aktuelleWoche() > anzahl)
        schule.setAktuelleWoche(anzahl);
}

void Versionsanzahl::entferneAb(store::Context& context, int erste)
{
    entferneWennAb<Zeit>(context, erste);
    entferneWennAb<Stunde>(context, erste);
    // Placed lessons have no counterpart in erzeuge(): a new version starts without them.
    entferneWennAb<Setzung>(context, erste);
    entferneWennAb<Sperrung>(context, erste);
}

void Versionsanzahl::erzeuge(Schule& schule, int woche)
{
    neueStunde(schule, woche)->setLehrerSollSchule(&schule);
    neueStunde(schule, woche)->setKlassenSollSchule(&schule);
    neueSperrung(schule, woche, schule.aktuelleGrunddatenSperrung())->setGrunddatenSchule(&schule);
    neueSperrung(schule, woche, schule.aktuelleKursSperrung())->setKursSchule(&schule);
    for (int nr = 1; nr <= zeitenProWoche; ++nr) {
        auto* z = schule.context()->insert<Zeit>();
        z->setSchule(&schule);
        z->setNr(nr);
        z->speichereText(QStringLiteral("%1. Stunde").arg(nr));
        z->setWoche(woche);
    }
    // This helper and the next link the school and leave the owner to the callback, because
    // elements and courses hang on different setters.
    const auto stunde = [&](auto verknuepfe) {
        Stunde* s = neueStunde(schule, woche);
        s->setSchule(&schule);
        verknuepfe(s);
    };
    const auto gitter = [&](const Sperrung* muster, auto verknuepfe) {
        Sperrung* s = neueSperrung(schule, woche, muster);
        s->setSchule(&schule);
        verknuepfe(s);
    };
    for (Lehrer* l : schule.lehrer())
        stunde([l](Stunde* s) { s->setSollelement(l); });
    for (Klasse* k : schule.klassen())
        stunde([k](Stunde* s) { s->setSollelement(k); });
    for (Kurs* k : schule.kurse())
        stunde([k](Stunde* s) { s->setKurs(k); });
    for (Lehrer* l : schule.lehrer())
        gitter(l->aktuelleSperrung(), [l](Sperrung* s) { s->setPlanelement(l); });
    for (Klasse* k : schule.klassen())
        gitter(k->aktuelleSperrung(), [k](Sperrung* s) { s->setPlanelement(k); });
    for (Raum* r : schule.raeume())
        gitter(r->aktuelleSperrung(), [r](Sperrung* s) { s->setPlanelement(r); });
    for (Kurs* k : schule.kurse())
        gitter(k->aktuelleSperrung(), [k](Sperrung* s) { s->setKurs(k); });
}
