/*
 * Turns the coupling grid into plain numbers for the search, and a found arrangement back into
 * couplings. Couplings and teachers are numbered from 0 in the order a row-by-row walk first meets
 * them.
 */
#include "Kombiauftrag.h"

#include "Kombiraster.h"
#include "Records.h"

#include <algorithm>
#include <map>

Kombiauftrag::Kombiauftrag(const Kombiraster& raster)
{
    eingabe_.zeilen = raster.zeilen();
    eingabe_.spalten = raster.spalten();
    std::map<const Kopplung*, int> index;
    std::map<const Lehrer*, int> lehrerNr;
    for (int zeile = 0; zeile < eingabe_.zeilen; ++zeile)
        for (int spalte = 0; spalte < eingabe_.spalten; ++spalte) {
            const Kombiraster::Zelle& z = raster.zelle(zeile, spalte);
            eingabe_.fixiert.push_back(z.fixiert);
            if (!z.kopplung) {
                eingabe_.zellen.push_back(Kombisuche::leer);
                continue;
            }
            // A coupling standing in several cells keeps its first index, because emplace leaves
            // an existing entry alone. kopplungen_ and eingabe_.lehrer grow together, so one index
            // serves both.
            auto [it, neu] = index.emplace(z.kopplung, static_cast<int>(kopplungen_.size()));
            if (neu) {
                kopplungen_.push_back(z.kopplung);
                std::vector<int> lehrer;
                for (const Kurs* kurs : z.kopplung->kurse())
                    for (const Lehrer* l : kurs->lehrer()) {
                        const int nr = lehrerNr.emplace(l, static_cast<int>(lehrerNr.size())).first->second;
                        // A teacher with two courses in the coupling is listed once.
                        if (std::find(lehrer.begin(), lehrer.end(), nr) == lehrer.end())
                            lehrer.push_back(nr);
                    }
                eingabe_.lehrer.push_back(std::move(lehrer));
            }
            eingabe_.zellen.push_back(it->second);
        }
}

// Each number must be the empty mark or an index handed out by this object's constructor.
std::vector<Kopplung*> Kombiauftrag::anordnung(const std::vector<int>& zellen) const
{
    std::vector<Kopplung*> kopplungen;
    for (const int i : zellen)
        kopplungen.push_back(i == Kombisuche::leer ? nullptr : kopplungen_[static_cast<std::size_t>(i)]);
    return kopplungen;
}
