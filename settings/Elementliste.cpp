/*
 * A list widget over records, in which row i stands for entry i of the vector kept beside it.
 * Refilling carries the selection over to the records that are still listed.
 */
#include "Elementliste.h"

#include "Records.h"

#include <QSignalBlocker>

#include <set>

Elementliste::Elementliste(QWidget* parent, bool mehrfach)
    : QListWidget(parent)
{
    setSelectionMode(mehrfach ? QAbstractItemView::ExtendedSelection : QAbstractItemView::NoSelection);
}

QString Elementliste::zeile(const store::Record* r)
{
    if (r->is<Kurs>())
        return static_cast<const Kurs*>(r)->kurzZeile();
    // Whatever is not a course is taken for an Element unchecked, so callers may list no other
    // kind.
    const auto* e = static_cast<const Element*>(r);
    return e->info().isEmpty() ? e->kuerzel() : e->kuerzel() + QStringLiteral("  ") + e->info();
}

void Elementliste::zeige(const std::vector<store::Record*>& eintraege)
{
    // Read before the list is cleared, since rows are looked up in the old entries.
    const auto vorher = gewaehlt();
    const std::set<store::Record*> waren(vorher.begin(), vorher.end());
    QSignalBlocker sperre(this);
    clear();
    eintraege_ = eintraege;
    for (store::Record* r : eintraege_) {
        auto* item = new QListWidgetItem(zeile(r), this);
        item->setSelected(waren.count(r) > 0);
    }
    sperre.unblock();
    // With no record listed twice, the new selection is part of the old one, so equal sizes mean
    // nothing changed.
    if (waren.size() != gewaehlt().size())
        emit itemSelectionChanged();
}

std::vector<store::Record*> Elementliste::gewaehlt() const
{
    std::vector<store::Record*> g;
    for (int i = 0; i < count(); ++i)
        if (item(i)->isSelected())
            g.push_back(eintraege_[static_cast<std::size_t>(i)]);
    return g;
}
