/*
 * Keeps open jobs in the order they were reported, each under its owner's address, until erledigt
 * removes them. The owner pointer is compared but not dereferenced.
 */
#include "Uebergaben.h"

#include <algorithm>

Uebergaben& Uebergaben::instanz()
{
    static Uebergaben einzige;
    return einzige;
}

void Uebergaben::melde(const QObject* besitzer, Auftrag auftrag)
{
    auftraege_.emplace_back(besitzer, std::move(auftrag));
}

void Uebergaben::erledigt(const QObject* besitzer)
{
    const auto weg = std::ranges::remove(auftraege_, besitzer, &std::pair<const QObject*, Auftrag>::first);
    // An unknown owner ends here, so a repeated report on an empty list does not emit alleErledigt
    // again.
    if (weg.empty())
        return;
    auftraege_.erase(weg.begin(), weg.end());
    if (auftraege_.empty())
        emit alleErledigt();
}

QStringList Uebergaben::offen() const
{
    QStringList zeilen;
    for (const auto& [besitzer, auftrag] : auftraege_)
        zeilen += auftrag.offen();
    return zeilen;
}

// Each piece reports itself done while it gives up, so the list is taken first.
void Uebergaben::gibAllesAuf()
{
    // Copies, because erledigt erases from auftraege_ during the calls and would invalidate a loop
    // over it.
    std::vector<std::function<void()>> aufgeben;
    for (const auto& [besitzer, auftrag] : auftraege_)
        aufgeben.push_back(auftrag.aufgeben);
    for (const auto& a : aufgeben)
        a();
}
