/*
 * Builds an overview with one column per timetable element and one cell per day and period, and
 * hands it to Rasterdruck for printing. erstelle first derives the slot widths and the common cell
 * size, then lets druckzellen::zelle make each cell, with zellFelder choosing what to show by the
 * kind of element.
 */
#include "Kombiuebersichtsdruck.h"

#include "Druckzellen.h"
#include "Records.h"

#include <algorithm>


namespace {

using G = Druckgrundlage;

// The slot widths; the teacher's and the class's slot hold a coupling too.
struct Breiten {
    double le, kl, fa, ra;
};

Breiten breiten(const G& g)
{
    const double ko = g.kuerzelBreite[G::kopplungen] + 5;
    return {std::max(g.kuerzelBreite[G::lehrer] + 5, ko), std::max(g.kuerzelBreite[G::klassen] + 5, ko),
            g.kuerzelBreite[G::faecher] + 5, g.kuerzelBreite[G::raeume] + 5};
}

std::vector<Druckfeld> zellFelder(const Planelement& e, const Breiten& b, const Setzung& s)
{
    using druckzellen::kuerzel;
    // Safe to dereference because druckzellen::zelle calls this only for a lesson that has a
    // course.
    const Kurs& k = *s.kurs();
    const QString koOderKlasse = k.kopplung() ? k.kopplung()->kuerzel() : kuerzel(k.angezeigteKlasse());
    switch (e.art()) {
    case Element::LehrerArt: return {{koOderKlasse, b.kl}, {kuerzel(k.fach()), b.fa}, {kuerzel(s.raum()), b.ra}};
    case Element::KlasseArt:
        if (k.kopplung())
            return {{k.kopplung()->kuerzel(), b.le}};
        return {{kuerzel(k.angezeigterLehrer()), b.le}, {kuerzel(k.fach()), b.fa}, {kuerzel(s.raum()), b.ra}};
    default:
        return {{kuerzel(k.angezeigterLehrer()), b.le}, {koOderKlasse, b.kl}, {kuerzel(k.fach()), b.fa}};
    }
}

} // namespace

std::unique_ptr<Rasterdruck> Kombiuebersichtsdruck::erstelle(const std::vector<Planelement*>& elemente,
                                                             const Planbereich& bereich,
                                                             const Kombiuebersichtsoptionen& o, Druckgrundlage g)
{
    const Breiten b = breiten(g);
    Rasterdruck::Aufbau a;
    a.bereich = bereich.geordnet();
    const double L = g.zeilenHoehe;
    if (o.untereinander) {
        a.stundenBreite = std::max({b.le, b.kl, b.fa, b.ra}) + 4;
        // Stacked cells need a line for each of the up to three fields zellFelder returns.
        a.stundenHoehe = 3 * L;
    } else {
        // One width for every column, whatever its kind: that of its widest kind's three slots.
        a.stundenBreite = std::max({b.kl + b.fa + b.ra, b.le + b.fa + b.ra, b.le + b.kl + b.fa}) + 19;
        a.stundenHoehe = L;
    }
    a.bemerkung = o.bemerkung;
    const druckzellen::Regeln regeln{o.mitFarbe, o.koFett, o.mehrereFett, o.mitSperrung};
    const Planbereich& r = a.bereich;
    for (const Planelement* e : elemente) {
        Rasterdruck::Spalte spalte{e->kuerzel(), {}};
        // Cells are stored day by day, with the periods of a day in sequence.
        for (int tag = r.vonTag; tag <= r.bisTag; ++tag)
            for (int stunde = r.vonStunde; stunde <= r.bisStunde; ++stunde)
                spalte.zellen.push_back(druckzellen::zelle(*e, tag, stunde, regeln, o.untereinander,
                                                           [&](const Setzung& s) { return zellFelder(*e, b, s); }));
        a.spalten.push_back(std::move(spalte));
    }
    const Druckkopf kopf{Druckkopf::Variante::nachOptionen, o.mitDatum, o.mitSeite};
    // The base data is moved only now, after its widths and line height have been read.
    return std::make_unique<Rasterdruck>(std::move(g), kopf, std::move(a));
}
