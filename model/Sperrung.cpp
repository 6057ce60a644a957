/*
 * Reads and writes a blocking grid whose cells combine stored user blocks with marks of placed
 * lessons. Reads prefer the values the occupancy index keeps for the owner and otherwise compute
 * each cell from the index's lessons and the stored bytes. Writes touch only the stored bytes, so
 * a lesson mark can hide a block but never overwrite it.
 */
#include "Records.h"

#include "Belegung.h"
#include "Belegungseintrag.h"

#include <algorithm>

STORE_ENTITY(Sperrung, store::Record, SPERRUNG_PROPERTIES)

store::Record* Sperrung::besitzer() const
{
    // The plan element wins if a course is set too; the result is null when both are missing.
    return planelement() ? static_cast<store::Record*>(planelement()) : kurs();
}

int Sperrung::wertAnTag(int tag, int stunde) const
{
    return wertAnZelle(zelle::index(tag, stunde));
}

int Sperrung::wertAnZelle(int index) const
{
    if (index < 0 || index >= zelle::anzahl)
        return 0;
    const Zellwerte* werte = werteImIndex();
    return werte ? (*werte)[static_cast<std::size_t>(index)] : neuBerechnet(index);
}

std::array<int, 112> Sperrung::zellwerte() const
{
    std::array<int, 112> result{};
    const Zellwerte* werte = werteImIndex();
    for (int i = 0; i < zelle::anzahl; ++i)
        result[static_cast<std::size_t>(i)] = werte ? (*werte)[static_cast<std::size_t>(i)] : neuBerechnet(i);
    return result;
}

// A second grid of the same owner and version (damaged data) is not the one the index keeps
// values for, and is computed on each read.
const Zellwerte* Sperrung::werteImIndex() const
{
    store::Record* b = besitzer();
    if (!b)
        return nullptr;
    // The index must be brought up for this grid before its entry is read, as the entry is
    // dereferenced without a null test.
    Belegung::sicherstellen(this);
    return Belegung::eintrag(b)->sperrung(woche()) == this ? &Belegung::zellwerte(b, woche()) : nullptr;
}

int Sperrung::neuBerechnet(int index) const
{
    if (store::Record* b = besitzer()) {
        Belegung::sicherstellen(this);
        if (const Wochenbelegung* w = Belegung::eintrag(b)->woche(woche())) {
            // A room shows only the lessons of courses that allow it.
            const Raum* raum = b->is<Raum>() ? static_cast<const Raum*>(b) : nullptr;
            // Several lessons in one cell show the highest mark: a plain 2 and a fixed 4 give 4.
            int mark = 0;
            w->fuerJedeAn(index, [&](const Setzung* s) {
                if (!raum || s->kurs()->raeume().contains(raum))
                    mark = std::max(mark, s->markierung());
            });
            // Marks start at 2, so 0 means that no lesson counted here and the user's block
            // decides.
            if (mark)
                return mark;
        }
    }
    // A missing or too short array reads as unblocked, as does any byte other than 1.
    const auto* bytes = std::get_if<QByteArray>(&value(Key::wert));
    return bytes && index < bytes->size() && bytes->at(index) == 1 ? 1 : 0;
}

void Sperrung::setzeWert(int wert, int tag, int stunde)
{
    const int index = zelle::index(tag, stunde);
    if (index < 0)
        return;
    QByteArray cells = this->wert();
    cells.resize(zelle::anzahl, '\0');
    // A derived mark passed in, say 3, is stored as 0 and so clears a block in that cell.
    cells[index] = static_cast<char>(wert == 1 ? 1 : 0);
    setWert(cells);
}

void Sperrung::nurSperrungen()
{
    QByteArray cells = wert();
    cells.resize(zelle::anzahl, '\0');
    for (char& c : cells)
        c = c == 1 ? 1 : 0;
    setWert(cells);
}
