#include "Zeilenwahl.h"

#include <QAbstractItemView>
#include <QItemSelection>
#include <QSignalBlocker>

#include <algorithm>
#include <iterator>

namespace zeilenwahl {

std::vector<int> zeilen(const QAbstractItemView& ansicht)
{
    const QItemSelectionModel* modell = ansicht.selectionModel();
    if (!modell || !ansicht.model())
        return {};
    std::vector<char> gewaehlt(static_cast<std::size_t>(std::max(ansicht.model()->rowCount(ansicht.rootIndex()), 0)));
    for (const QItemSelectionRange& bereich : modell->selection())
        for (int z = std::max(bereich.top(), 0); z <= bereich.bottom() && z < static_cast<int>(gewaehlt.size()); ++z)
            gewaehlt[static_cast<std::size_t>(z)] = 1;
    std::vector<int> r;
    for (std::size_t z = 0; z < gewaehlt.size(); ++z)
        if (gewaehlt[z])
            r.push_back(static_cast<int>(z));
    return r;
}

void setze(QAbstractItemView& ansicht, const std::vector<int>& zeilen)
{
    QAbstractItemModel* daten = ansicht.model();
    QItemSelectionModel* modell = ansicht.selectionModel();
    if (!daten || !modell)
        return;
    const int anzahl = daten->rowCount(ansicht.rootIndex());
    std::vector<int> z;
    std::copy_if(zeilen.begin(), zeilen.end(), std::back_inserter(z), [anzahl](int i) { return i >= 0 && i < anzahl; });
    std::sort(z.begin(), z.end());
    z.erase(std::unique(z.begin(), z.end()), z.end());
    const int letzteSpalte = std::max(daten->columnCount(ansicht.rootIndex()) - 1, 0);
    // Neighbouring rows as one range each, so that the selection holds a few ranges, not one per row.
    QItemSelection auswahl;
    for (std::size_t i = 0; i < z.size();) {
        std::size_t j = i;
        while (j + 1 < z.size() && z[j + 1] == z[j] + 1)
            ++j;
        auswahl.append(QItemSelectionRange(daten->index(z[i], 0, ansicht.rootIndex()),
                                               daten->index(z[j], letzteSpalte, ansicht.rootIndex())));
        i = j + 1;
    }
    {
        const QSignalBlocker still(modell);
        modell->select(auswahl, QItemSelectionModel::ClearAndSelect);
    }
    ansicht.viewport()->update();
}

void beendeBearbeitung(QWidget* fenster)
{
    if (!fenster)
        return;
    for (QAbstractItemView* ansicht : fenster->findChildren<QAbstractItemView*>()) {
        // An item view answers with the open editor of an index. The editor stays open: the
        // refresh that follows closes it where the rows change, and elsewhere it shows what was
        // written.
        if (QWidget* editor = ansicht->indexWidget(ansicht->currentIndex()))
            QMetaObject::invokeMethod(ansicht, "commitData", Q_ARG(QWidget*, editor));
    }
}

} // namespace zeilenwahl
