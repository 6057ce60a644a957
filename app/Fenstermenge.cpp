/*
 * Keeps the open windows with their owning records and identifiers, and closes a window when its
 * record is deleted. Entries hold a `QPointer`, which turns null when the window is destroyed;
 * `aufraeumen` then removes the entry, called by the window's `destroyed` signal and again before
 * lookups.
 */
#include "Fenstermenge.h"

#include <algorithm>

Fenstermenge::Fenstermenge(store::Context& context)
    : loeschungen_(context.subscribe([this](const store::ChangeSet& c) { schliesseFensterVon(c.deleted()); }))
{
}

void Fenstermenge::anmelden(const store::Record* besitzer, QWidget* fenster, const QString& kennung)
{
    if (!fenster)
        return;
    aufraeumen();
    const bool schonDa = std::any_of(eintraege_.begin(), eintraege_.end(),
                                     [fenster](const Eintrag& e) { return e.fenster == fenster; });
    if (schonDa)
        return;
    // Without this, closing would only hide the window, its pointer would stay set and the entry
    // would remain.
    fenster->setAttribute(Qt::WA_DeleteOnClose);
    eintraege_.push_back({besitzer, fenster, kennung});
    QObject::connect(fenster, &QObject::destroyed, &waechter_, [this] { aufraeumen(); });
}

void Fenstermenge::abmelden(QWidget* fenster)
{
    std::erase_if(eintraege_, [fenster](const Eintrag& e) { return e.fenster == fenster; });
}

std::vector<Fenstermenge::Eintrag> Fenstermenge::fensterVon(const store::Record* besitzer) const
{
    aufraeumen();
    std::vector<Eintrag> result;
    std::copy_if(eintraege_.begin(), eintraege_.end(), std::back_inserter(result),
                 [besitzer](const Eintrag& e) { return e.besitzer == besitzer; });
    return result;
}

QWidget* Fenstermenge::letztesFenster(const store::Record* besitzer, const QString& kennung) const
{
    QWidget* gefunden = nullptr;
    // No early exit, so the last match wins: with A registered before B it is B, and once B is
    // gone, A.
    for (const Eintrag& e : fensterVon(besitzer))
        if (e.kennung == kennung)
            gefunden = e.fenster;
    return gefunden;
}

std::vector<QWidget*> Fenstermenge::alle(const QString& kennung) const
{
    aufraeumen();
    std::vector<QWidget*> result;
    for (const Eintrag& e : eintraege_)
        if (kennung.isEmpty() || e.kennung == kennung)
            result.push_back(e.fenster);
    return result;
}

void Fenstermenge::aufraeumen() const
{
    std::erase_if(eintraege_, [](const Eintrag& e) { return e.fenster.isNull(); });
}

// Owners are compared by address and never dereferenced, as they are already deleted. The windows
// are collected before closing because a close can shrink `eintraege_` in the middle of a loop
// over it.
void Fenstermenge::schliesseFensterVon(const std::vector<store::Record*>& geloescht)
{
    if (geloescht.empty())
        return;
    aufraeumen();
    std::vector<QPointer<QWidget>> zuSchliessen;
    for (const Eintrag& e : eintraege_)
        if (std::find(geloescht.begin(), geloescht.end(), e.besitzer) != geloescht.end())
            zuSchliessen.push_back(e.fenster);
    for (const QPointer<QWidget>& f : zuSchliessen)
        if (f)
            f->close();
}
