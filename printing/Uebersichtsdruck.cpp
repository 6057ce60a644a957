/*
 * Builds the grid overview of teachers, classes or rooms and hands it to `Rasterdruck` for
 * printing. The element kind picks four candidate fields and the options choose among them.
 * `zellgroesse` and `zellFelder` draw on the same field list and widths, so the cell size matches
 * what the cells are filled with. `erstelle` fixes that size first, then collects each element's
 * cells by day and period.
 */
#include "Uebersichtsdruck.h"

#include "Druckzellen.h"
#include "NachNr.h"
#include "Records.h"

#include <algorithm>


namespace {

using G = Druckgrundlage;

enum class Feld { lehrer, klasse, fach, raum, kopplung };

// The order here is the order within a cell; kinds other than 1 and 2 get the room's fields.
std::array<Feld, 4> felder(int art)
{
    if (art == 2)
        return {Feld::lehrer, Feld::fach, Feld::raum, Feld::kopplung};
    if (art == 1)
        return {Feld::klasse, Feld::fach, Feld::raum, Feld::kopplung};
    return {Feld::lehrer, Feld::klasse, Feld::fach, Feld::kopplung};
}

bool gezeigt(Feld f, const Uebersichtsoptionen& o)
{
    switch (f) {
    case Feld::lehrer: return o.mitLe;
    case Feld::klasse: return o.mitKl;
    case Feld::fach: return o.mitFa;
    case Feld::raum: return o.mitRa;
    case Feld::kopplung: return o.mitKo;
    }
    return false;
}

// The field the coupling option puts the coupling into.
Feld ersetzt(int art)
{
    return art == 2 ? Feld::lehrer : Feld::klasse;
}

// The field that may hold the coupling is made wide enough for either text: with a class of 20
// points and a coupling of 35 it gets max(25, 40) = 40, in uncoupled lessons too, so the fields
// stay aligned.
double breite(Feld f, int art, const Uebersichtsoptionen& o, const G& g)
{
    auto b = [&g](G::Art a) { return g.kuerzelBreite[a] + 5; };
    double w = 0;
    switch (f) {
    case Feld::lehrer: w = b(G::lehrer); break;
    case Feld::klasse: w = b(G::klassen); break;
    case Feld::fach: w = b(G::faecher); break;
    case Feld::raum: w = b(G::raeume); break;
    case Feld::kopplung: w = b(G::kopplungen); break;
    }
    return o.koStatt && f == ersetzt(art) ? std::max(w, b(G::kopplungen)) : w;
}

// The width of the column head: the abbreviation of the overview's own kind, which is not among
// its cell fields.
double eigeneBreite(int art, const G& g)
{
    return g.kuerzelBreite[art == 2 ? G::klassen : art == 1 ? G::lehrer : G::raeume] + 5;
}

// The placement must have a course, as it is dereferenced unchecked.
QString text(Feld f, const Setzung& s)
{
    using druckzellen::kuerzel;
    const Kurs& k = *s.kurs();
    switch (f) {
    case Feld::lehrer: return kuerzel(k.angezeigterLehrer());
    case Feld::klasse: return kuerzel(k.angezeigteKlasse());
    case Feld::fach: return kuerzel(k.fach());
    case Feld::raum: return kuerzel(s.raum());
    case Feld::kopplung: return kuerzel(k.kopplung());
    }
    return {};
}

std::vector<Druckfeld> zellFelder(int art, const Uebersichtsoptionen& o, const G& g, const Setzung& s)
{
    const std::array<Feld, 4> f = felder(art);
    const Kopplung* ko = s.kurs()->kopplung();
    std::vector<Druckfeld> ergebnis;
    for (std::size_t i = 0; i < f.size(); ++i) {
        if (!gezeigt(f[i], o))
            continue;
        const double w = breite(f[i], art, o, g);
        // The replacement happens only where the replaced field is itself shown. A coupled lesson
        // of a teacher then reads coupling, subject, room; with `mitKo` set as well, the coupling
        // appears a second time in its own field.
        if (o.koStatt && ko && f[i] == ersetzt(art)) {
            ergebnis.push_back({ko->kuerzel(), w});
            // In a class's overview the coupling stands for the whole lesson.
            if (art == 2)
                return ergebnis;
            continue;
        }
        ergebnis.push_back({text(f[i], s), w});
    }
    return ergebnis;
}

} // namespace

// For fields of 25, 30 and 20 points and a head of 28, three lines of 30 + 4 = 34 points result
// when stacked; side by side it is one line of 75 + 2 * 5 + 4 = 89. With no field chosen, one line
// as wide as the head remains.
std::pair<double, double> Uebersichtsdruck::zellgroesse(int art, const Uebersichtsoptionen& o, const G& g)
{
    const std::array<Feld, 4> f = felder(art);
    int k = 0;
    double summe = 0, groesste = eigeneBreite(art, g);
    for (std::size_t i = 0; i < f.size(); ++i)
        if (gezeigt(f[i], o)) {
            ++k;
            summe += breite(f[i], art, o, g);
            groesste = std::max(groesste, breite(f[i], art, o, g));
        }
    const double L = g.zeilenHoehe;
    if (o.untereinander)
        return {groesste + 4, std::max(k, 1) * L};
    // A column is never narrower than its head, the element's abbreviation.
    return {std::max(summe + 5 * std::max(k - 1, 0), eigeneBreite(art, g)) + 4, L};
}

std::unique_ptr<Rasterdruck> Uebersichtsdruck::erstelle(int art, std::vector<Planelement*> elemente,
                                                        const Planbereich& bereich, const Uebersichtsoptionen& o,
                                                        Druckgrundlage g)
{
    Rasterdruck::Aufbau a;
    // The loops below count upwards and yield no cell where a start lies after its end, so they
    // run on the ordered range.
    a.bereich = bereich.geordnet();
    std::tie(a.stundenBreite, a.stundenHoehe) = zellgroesse(art, o, g);
    a.bemerkung = o.bemerkung;
    const druckzellen::Regeln regeln{o.mitFarbe, o.koFett, o.mehrereFett, o.mitSperrung};
    const Planbereich& b = a.bereich;
    for (const Planelement* e : nachNr(elemente)) {
        Rasterdruck::Spalte spalte{e->kuerzel(), {}};
        spalte.zellen.reserve(static_cast<std::size_t>(b.tage() * b.stunden()));
        // Cells lie day by day, the periods within: for days 2 to 3 and periods 1 to 4, day 3
        // period 2 is cell 5, counted from 0.
        for (int tag = b.vonTag; tag <= b.bisTag; ++tag)
            for (int stunde = b.vonStunde; stunde <= b.bisStunde; ++stunde)
                spalte.zellen.push_back(druckzellen::zelle(*e, tag, stunde, regeln, o.untereinander,
                                                           [&](const Setzung& s) { return zellFelder(art, o, g, s); }));
        a.spalten.push_back(std::move(spalte));
    }
    const Druckkopf kopf{Druckkopf::Variante::nachOptionen, o.mitDatum, o.mitSeite};
    // `g` is moved only now, since the cell size and each cell's field widths were read from it.
    return std::make_unique<Rasterdruck>(std::move(g), kopf, std::move(a));
}
