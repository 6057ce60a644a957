#pragma once

#include <unordered_map>
#include <vector>

class QAbstractItemView;
class QWidget;

// The selection of a list read and restored in one step, in time independent of how many rows
// are selected: a row-by-row select() re-merges the whole selection and wakes every listener at
// each row, which froze lists of a large school for seconds.
namespace zeilenwahl {

// The selected rows, ascending, read from the selection's ranges.
std::vector<int> zeilen(const QAbstractItemView& ansicht);

// Selects exactly these whole rows as one selection. The selection model stays silent: the caller
// updates what depends on the selection once, afterwards.
void setze(QAbstractItemView& ansicht, const std::vector<int>& zeilen);

// The shown entries that are selected, in row order.
template <class T>
std::vector<T*> eintraege(const QAbstractItemView& ansicht, const std::vector<T*>& gezeigt)
{
    std::vector<T*> r;
    for (const int z : zeilen(ansicht))
        if (z < static_cast<int>(gezeigt.size()))
            r.push_back(gezeigt[static_cast<std::size_t>(z)]);
    return r;
}

// Selects the rows of these entries, wherever a refill or a sort has put them.
template <class T>
void setzeEintraege(QAbstractItemView& ansicht, const std::vector<T*>& gezeigt, const std::vector<T*>& gewaehlt)
{
    std::unordered_map<const T*, int> zeile;
    for (std::size_t i = 0; i < gezeigt.size(); ++i)
        zeile.emplace(gezeigt[i], static_cast<int>(i));
    std::vector<int> z;
    for (const T* e : gewaehlt)
        if (const auto it = zeile.find(e); it != zeile.end())
            z.push_back(it->second);
    setze(ansicht, z);
}

// Writes what was typed into an open cell editor of a list of this window: a toolbar button takes
// no focus, so without this the editor would be dropped, text and all, by the refresh the button
// causes.
void beendeBearbeitung(QWidget* fenster);

} // namespace zeilenwahl
