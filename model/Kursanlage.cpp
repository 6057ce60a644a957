/*
 * Creates courses in steps: a bare record first, then a grid and an hour number for the plan
 * versions, then the settings, the order number and the links to other elements. A new course
 * takes these from the school's templates and defaults, a copy takes them from its source. Lessons
 * are not copied, so a copy starts unplaced. Removal goes the other way and deletes the lessons
 * before the course.
 */
#include "Kursanlage.h"

#include "Context.h"
#include "NachWoche.h"
#include "Records.h"

#include <QColor>

Kurs* Kursanlage::leererKurs()
{
    auto* kurs = schule_.context()->insert<Kurs>();
    kurs->setSchule(&schule_);
    kurs->setNr(-1);
    return kurs;
}

Sperrung* Kursanlage::neueSperrung(Kurs* kurs, const QByteArray& wert, int woche)
{
    auto* g = schule_.context()->insert<Sperrung>();
    g->setWert(wert);
    g->setSchule(&schule_);
    g->setWoche(woche);
    g->setKurs(kurs);
    return g;
}

void Kursanlage::neueStunde(Kurs* kurs, int wert, int woche)
{
    auto* s = schule_.context()->insert<Stunde>();
    s->setWert(wert);
    s->setWoche(woche);
    s->setSchule(&schule_);
    s->setKurs(kurs);
}

Kurs* Kursanlage::neuerKurs(store::Record* element)
{
    Kurs* kurs = leererKurs();
    // The template's cell values are handed over as they are, version by version, so the number of
    // grids follows the templates and not maximaleWochen.
    for (const Sperrung* vorlage : nachWoche(schule_.kursSperrungen()))
        neueSperrung(kurs, vorlage->wert(), vorlage->woche());
    const int stunden = schule_.regeln().kurs.stunden;
    // Versions count from 1. With two versions and a default of 3 hours the course gets two
    // records, each holding 3.
    for (int woche = 1; woche <= schule_.maximaleWochen(); ++woche)
        neueStunde(kurs, stunden, woche);
    mitVorgaben(kurs, schule_.regeln().kurs);
    // The new course already belongs to the school and is counted here: after 11 existing courses
    // it gets number 12.
    kurs->setNr(static_cast<int>(schule_.kurse().size()));
    verknuepfe(kurs, element);
    return kurs;
}

void Kursanlage::mitVorgaben(Kurs* kurs, const Kursvorgaben& v)
{
    kurs->setFaktor(v.faktor);
    kurs->setStundenProTag(v.stundenProTag);
    kurs->setEinzelstunden(v.einzelstunden);
    kurs->setTabelle(v.tabelle);
    kurs->setNichtZaehlenLehrer(v.nichtZaehlenLehrer);
    kurs->setNichtZaehlenKlasse(v.nichtZaehlenKlasse);
    kurs->setNichtVerplanen(v.nichtVerplanen);
    // A course never goes without a colour.
    const QColor farbe = v.farbe;
    // An invalid default colour is stored as "#ffffff".
    kurs->setFarbe((farbe.isValid() ? farbe : QColor(Qt::white)).name());
}

void Kursanlage::verknuepfe(Kurs* kurs, store::Record* element)
{
    if (!element)
        return;
    // The type test must come before the casts, since the caller may hand over any record. A
    // teacher or class also brings its own room into the course, if it has one. An element of a
    // type not tested here leaves the course without a link.
    if (element->is<Lehrer>() || element->is<Klasse>()) {
        kurs->link(element->is<Lehrer>() ? Kurs::Key::lehrer : Kurs::Key::klassen, element);
        if (Raum* heimat = static_cast<Sollelement*>(element)->raum())
            kurs->link(Kurs::Key::raeume, heimat);
    } else if (element->is<Kopplung>()) {
        kurs->setKopplung(static_cast<Kopplung*>(element));
    } else if (element->is<Fach>()) {
        kurs->setFach(static_cast<Fach*>(element));
    } else if (element->is<Raum>()) {
        kurs->link(Kurs::Key::raeume, element);
    }
}

Kurs* Kursanlage::kopie(const Kurs& quelle)
{
    Kurs* kurs = leererKurs();
    for (const Sperrung* g : nachWoche(quelle.sperrung()))
        neueSperrung(kurs, g->wert(), g->woche())->nurSperrungen();
    // Hour numbers are copied per version, so a source with 3 hours in version 1 and 2 in version
    // 2 keeps that difference.
    for (const Stunde* s : nachWoche(quelle.stunden()))
        neueStunde(kurs, s->wert(), s->woche());
    kurs->setFaktor(quelle.faktor());
    kurs->setStundenProTag(quelle.stundenProTag());
    kurs->setEinzelstunden(quelle.einzelstunden());
    kurs->setTabelle(quelle.tabelle());
    kurs->setNichtZaehlenLehrer(quelle.nichtZaehlenLehrer());
    kurs->setNichtZaehlenKlasse(quelle.nichtZaehlenKlasse());
    kurs->setNichtVerplanen(quelle.nichtVerplanen());
    kurs->setFarbe(quelle.farbe());
    // A gap of one, as pasted copies have always been numbered; the load pass closes it.
    kurs->setNr(static_cast<int>(schule_.kurse().size()) + 1);
    for (Lehrer* l : quelle.lehrer())
        kurs->link(Kurs::Key::lehrer, l);
    for (Klasse* k : quelle.klassen())
        kurs->link(Kurs::Key::klassen, k);
    for (Raum* r : quelle.raeume())
        kurs->link(Kurs::Key::raeume, r);
    kurs->setKopplung(quelle.kopplung());
    kurs->setFach(quelle.fach());
    kurs->setInfo(quelle.info());
    return kurs;
}

void Kursanlage::entferne(Kurs* kurs)
{
    if (!kurs)
        return;
    // Lessons of every version go first, while the course can still list them. The context comes
    // from the course because this method has no school at hand.
    kurs->loescheAlleSetzungen();
    kurs->context()->remove(kurs);
}
