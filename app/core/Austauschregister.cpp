#include "Austauschregister.h"

#include "Einstellungen.h"

#include <algorithm>

Austauschregister& Austauschregister::instanz()
{
    static Austauschregister register_;
    return register_;
}

void Austauschregister::vergissAlle()
{
    importe_.clear();
    exporte_.clear();
    fensterexporte_.clear();
}

std::vector<const Fensterexport*> Austauschregister::formateVon(const QString& fenster) const
{
    std::vector<const Fensterexport*> formate;
    for (const Fensterexport& f : fensterexporte_)
        if (f.fenster == fenster)
            formate.push_back(&f);
    std::stable_sort(formate.begin(), formate.end(),
                     [](const Fensterexport* a, const Fensterexport* b) { return a->beiJa < b->beiJa; });
    return formate;
}

const Fensterexport* Austauschregister::gewaehlt(const QString& fenster) const
{
    const std::vector<const Fensterexport*> formate = formateVon(fenster);
    if (formate.empty())
        return nullptr;
    const FlagSchluessel* schluessel = formate.front()->dateiartSchluessel;
    const bool ja = schluessel && Einstellungen::instanz().lies(*schluessel);
    for (const Fensterexport* f : formate)
        if (f->beiJa == ja)
            return f;
    return formate.front();
}
