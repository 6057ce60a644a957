/*
 * Sorts courses by a column and filters them by their value. klick flips the remembered direction
 * of a column and returns it, and the caller passes that direction to sortiere, which computes one
 * key per course and orders by the keys. The Nullfilter functions are independent of this: two
 * translate a setting, and zeigt applies the result to one course.
 */
#include "Kurssortierung.h"

#include "Records.h"
#include "Statistikzeitraum.h"

#include <QVariant>

#include <algorithm>

namespace {

int nrOderNichts(const Element* e) { return e ? e->nr() : 0; }

// An invalid key means that the course has nothing in this column. Teachers, subjects, classes,
// couplings and rooms sort by their nr, not by name.
QVariant schluessel(const Kurs& k, int spalte, const Statistikzeitraum* zeitraum)
{
    switch (spalte) {
    case 0: return k.prozenteGesetzt();
    case 3: return k.aktuelleStunde() ? QVariant(k.aktuelleStunde()->wert()) : QVariant();
    case 4: return k.angezeigterLehrer() ? QVariant(nrOderNichts(k.angezeigterLehrer())) : QVariant();
    case 5: return k.fach() ? QVariant(nrOderNichts(k.fach())) : QVariant();
    case 6: return k.angezeigteKlasse() ? QVariant(nrOderNichts(k.angezeigteKlasse())) : QVariant();
    case 7: return k.kopplung() ? QVariant(nrOderNichts(k.kopplung())) : QVariant();
    case 8: return k.angezeigterRaum() ? QVariant(nrOderNichts(k.angezeigterRaum())) : QVariant();
    case 9: return k.info();
    // Without a period every course gets 0.0, and the stable sort then leaves the order as it was.
    case 15: return zeitraum ? zeitraum->unterrichteteStunden(k) : 0.0;
    default: return {};
    }
}

// Missing keys come before all others when ascending, and two missing ones count as equal, as a
// strict ordering requires. Looking at the type of a alone is enough, since valid keys of one
// column share a type.
bool kleiner(const QVariant& a, const QVariant& b)
{
    if (!a.isValid() || !b.isValid())
        return !a.isValid() && b.isValid();
    if (a.typeId() == QMetaType::QString)
        return a.toString().localeAwareCompare(b.toString()) < 0;
    return a.toDouble() < b.toDouble();
}

} // namespace

int Kurssortierung::flagIndex(int spalte)
{
    // Columns 0 and 3 share a flag: if a click on 0 gives ascending, the next click on 3 gives
    // descending.
    switch (spalte) {
    case 0:
    case 3: return 0;
    case 4: return 1;
    case 5: return 2;
    case 6: return 3;
    case 7: return 4;
    case 8: return 5;
    case 9: return 6;
    case 15: return 7;
    default: return -1;
    }
}

std::optional<bool> Kurssortierung::klick(int spalte)
{
    const int i = flagIndex(spalte);
    if (i < 0)
        return std::nullopt;
    bool& flag = flags_[static_cast<std::size_t>(i)];
    flag = !flag;
    return flag;
}

std::vector<Kurs*> Kurssortierung::sortiere(std::vector<Kurs*> kurse, int spalte, bool aufsteigend,
                                            const Statistikzeitraum* zeitraum)
{
    // Each key once: the taught hours of a course walk its lessons.
    std::vector<std::pair<QVariant, Kurs*>> paare;
    paare.reserve(kurse.size());
    for (Kurs* k : kurse)
        paare.emplace_back(schluessel(*k, spalte, zeitraum), k);
    std::stable_sort(paare.begin(), paare.end(), [aufsteigend](const auto& a, const auto& b) {
        // Descending swaps the arguments instead of negating the result. Courses with equal keys
        // thus keep their incoming order in both directions, and the comparison stays strict.
        return aufsteigend ? kleiner(a.first, b.first) : kleiner(b.first, a.first);
    });
    for (std::size_t i = 0; i < paare.size(); ++i)
        kurse[i] = paare[i].second;
    return kurse;
}

Nullfilter nullfilterAlleKurse(int depNullAnzeige)
{
    return depNullAnzeige == 1 ? Nullfilter::OhneNull : depNullAnzeige == 2 ? Nullfilter::UeberNull : Nullfilter::Alle;
}

Nullfilter nullfilterElement(int depNullAnzeige)
{
    // Differs from the function above for other values: a setting of 3 gives Alle there but
    // UeberNull here.
    return depNullAnzeige == 0 ? Nullfilter::Alle : depNullAnzeige == 1 ? Nullfilter::OhneNull : Nullfilter::UeberNull;
}

bool zeigt(Nullfilter filter, const Kurs& kurs)
{
    switch (filter) {
    // Negative values make the difference: a course with −1 is shown by OhneNull and hidden by
    // UeberNull.
    case Nullfilter::OhneNull: return kurs.wert() != 0.0;
    case Nullfilter::UeberNull: return kurs.wert() > 0.0;
    case Nullfilter::Alle: break;
    }
    return true;
}
