/*
 * Creates a record of the type that belongs to a list row, fills in its defaults and renumbers the
 * kind. What gets copied from the school depends on the record's base classes, not on the row. New
 * records go into the school's context.
 */
#include "Elementanlage.h"

#include "Elementarten.h"
#include "Kuerzelordnung.h"
#include "Records.h"

namespace {
// Below every number in use, so that the new element sorts first before the kind is renumbered.
constexpr int startNr = -2;

// Linking to the school comes right after the insert because renumbering later reads the school's
// own sets.
template <class T>
T* einfuegen(Schule& schule)
{
    T* t = schule.context()->insert<T>();
    t->setSchule(&schule);
    return t;
}
} // namespace

Element* Elementanlage::neuesElement(int zeile)
{
    const int art = elementarten::zurZeile(zeile).art;
    Element* e = leeresElement(art);
    e->setKuerzel(QStringLiteral("???"));
    e->setInfo(QString());
    e->setNr(startNr);
    // The three casts are independent: a teacher passes all of them, a room only this one.
    if (auto* p = dynamic_cast<Planelement*>(e))
        gitterVonVorlagen(p);
    if (auto* s = dynamic_cast<Sollelement*>(e))
        sollVonVorlagen(s, art == Element::LehrerArt);
    if (auto* l = dynamic_cast<Lehrer*>(e))
        for (Fach* f : schule_.faecher())
            if (f->istStandard())
                l->link(Lehrer::Key::faecher, f);
    // The list is fetched only now, so it contains the new element, and its start number puts it
    // in front.
    kuerzelordnung::nummeriere(elementarten::elemente(schule_, zeile));
    return e;
}

Element* Elementanlage::leeresElement(int art)
{
    switch (art) {
    case Element::LehrerArt: return einfuegen<Lehrer>(schule_);
    case Element::KlasseArt: return einfuegen<Klasse>(schule_);
    case Element::KopplungArt: return einfuegen<Kopplung>(schule_);
    case Element::FachArt: return einfuegen<Fach>(schule_);
    case Element::RaumArt: return einfuegen<Raum>(schule_);
    // UV tables, and also any kind code not named above.
    default: return einfuegen<UV>(schule_);
    }
}

void Elementanlage::gitterVonVorlagen(Planelement* element)
{
    // Each template becomes a separate record, so a later edit of the element's grid leaves the
    // template as it was.
    for (const Sperrung* vorlage : schule_.grunddatenSperrungen()) {
        Sperrung* g = schule_.context()->insert<Sperrung>();
        g->setWoche(vorlage->woche());
        g->setWert(vorlage->wert());
        g->setSchule(&schule_);
        g->setPlanelement(element);
    }
}

void Elementanlage::sollVonVorlagen(Sollelement* element, bool lehrer)
{
    // Both sets hold the same record type, so one loop serves teachers and classes.
    const auto vorlagen = lehrer ? schule_.lehrerSollStunden() : schule_.klassenSollStunden();
    for (const Stunde* vorlage : vorlagen) {
        Stunde* s = schule_.context()->insert<Stunde>();
        s->setWoche(vorlage->woche());
        s->setWert(vorlage->wert());
        s->setSchule(&schule_);
        s->setSollelement(element);
    }
}
