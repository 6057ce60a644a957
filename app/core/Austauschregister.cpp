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
                     [](const Fensterexport* a, const Fensterexport* b) { return a->wahl < b->wahl; });
    return formate;
}

const Fensterexport* Austauschregister::gewaehlt(const QString& fenster) const
{
    const std::vector<const Fensterexport*> formate = formateVon(fenster);
    if (formate.empty())
        return nullptr;
    const QString& schluessel = formate.front()->wahlSchluessel;
    const int wahl = schluessel.isEmpty() ? 0 : Einstellungen::instanz().zahl(schluessel);
    for (const Fensterexport* f : formate)
        if (f->wahl == wahl)
            return f;
    return formate.front();
}
