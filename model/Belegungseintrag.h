#pragma once

#include "ModelFwd.h"
#include "Zelle.h"

#include <array>
#include <utility>
#include <vector>

// The lessons of one owner in one plan version, cell by cell.
struct Wochenbelegung {
    std::array<Setzung*, zelle::anzahl> erste{}; // one lesson of each cell
    std::vector<std::pair<int, Setzung*>> weitere; // further lessons sharing a cell (a clash)
    int anzahl = 0;

    template <class F>
    void fuerJedeAn(int index, F&& f) const
    {
        if (!erste[static_cast<std::size_t>(index)])
            return;
        f(erste[static_cast<std::size_t>(index)]);
        for (const auto& [i, s] : weitere)
            if (i == index)
                f(s);
    }
    template <class F>
    void fuerJede(F&& f) const
    {
        for (Setzung* s : erste)
            if (s)
                f(s);
        for (const auto& entry : weitere)
            f(entry.second);
    }
};

// What the occupancy index holds for one plan owner (teacher, class, room or course): its grid and
// its number record of each plan version, and its lessons cell by cell. Each owner record carries
// its own entry, so that a question about one cell costs a few reads.
class Belegungseintrag {
public:
    Sperrung* sperrung(int woche) const { return at(sperrungen_, woche); }
    Stunde* stunde(int woche) const { return at(stunden_, woche); }
    // Null when the owner has no lesson in that version.
    const Wochenbelegung* woche(int woche) const
    {
        return woche >= 1 && woche <= static_cast<int>(wochen_.size()) ? &wochen_[static_cast<std::size_t>(woche - 1)]
                                                                         : nullptr;
    }
    int wochenAnzahl() const { return static_cast<int>(wochen_.size()); }

private:
    friend class Belegung;

    template <class T>
    static T* at(const std::vector<T*>& v, int woche)
    {
        return woche >= 1 && woche <= static_cast<int>(v.size()) ? v[static_cast<std::size_t>(woche - 1)] : nullptr;
    }

    std::vector<Sperrung*> sperrungen_;
    std::vector<Stunde*> stunden_;
    std::vector<Wochenbelegung> wochen_;
};
