#pragma once

#include "ModelFwd.h"
#include "Zelle.h"

#include <array>
#include <cstdint>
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

// The value of each cell of a grid: 0 free, 1 blocked by the user, 2 to 5 the mark of a lesson.
using Zellwerte = std::array<std::int8_t, zelle::anzahl>;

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
    // The cell values of the owner's grid in a version as last computed, or null when they have
    // not been asked for since the last change that touched them (Belegung::zellwerte computes
    // them then).
    const Zellwerte* gemerkteZellwerte(int woche) const
    {
        if (woche < 1 || woche > static_cast<int>(gemerkt_.size()))
            return nullptr;
        const GemerkteWerte& g = gemerkt_[static_cast<std::size_t>(woche - 1)];
        return g.gueltig ? &g.werte : nullptr;
    }

private:
    friend class Belegung;
    friend class Planelement;

    // Remembers the values of the version being edited at the store's revision `revision`. Every
    // change of the document raises the revision, so while it stands, the version being edited,
    // the owner's school and the values cannot have moved.
    void merkeAktuelle(const Zellwerte& werte, std::uint64_t revision) const
    {
        aktuell_ = &werte;
        aktuellBei_ = revision;
    }
    bool aktuellGemerktBei(std::uint64_t revision) const { return aktuellBei_ == revision; }
    // Only after aktuellGemerktBei said yes.
    const Zellwerte& aktuelle() const { return *aktuell_; }

    // Aligned so that an entry spans a power of two and finding one needs no division.
    struct alignas(16) GemerkteWerte {
        Zellwerte werte{};
        bool gueltig = false;
    };

    void verwerfe(int woche)
    {
        if (woche >= 1 && woche <= static_cast<int>(gemerkt_.size()))
            gemerkt_[static_cast<std::size_t>(woche - 1)].gueltig = false;
    }

    template <class T>
    static T* at(const std::vector<T*>& v, int woche)
    {
        return woche >= 1 && woche <= static_cast<int>(v.size()) ? v[static_cast<std::size_t>(woche - 1)] : nullptr;
    }

    std::vector<Sperrung*> sperrungen_;
    std::vector<Stunde*> stunden_;
    std::vector<Wochenbelegung> wochen_;
    // Every occupancy question of every cell reads these, so they are kept rather than derived
    // from grid, lessons and courses on each read; the index drops a version's values on any
    // change it hears that could alter them.
    mutable std::vector<GemerkteWerte> gemerkt_;
    // Computing values may move gemerkt_, so it forgets these.
    mutable const Zellwerte* aktuell_ = nullptr;
    mutable std::uint64_t aktuellBei_ = ~std::uint64_t{0};
};
