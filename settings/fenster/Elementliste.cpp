/*
 * Shows one text row per record and restores the selection after a refill. The records are kept in
 * row order beside the rows, which lets a selected row lead back to its record.
 */
#include "Elementliste.h"

#include "Records.h"
#include "Zeilenwahl.h"

#include <QSignalBlocker>

Elementliste::Elementliste(QWidget* parent, bool mehrfach)
    : QListWidget(parent)
{
    setSelectionMode(mehrfach ? QAbstractItemView::ExtendedSelection : QAbstractItemView::NoSelection);
}

QString Elementliste::zeile(const store::Record* r)
{
    // The cast further down is unchecked, so a record that is not a Kurs must be an Element.
    if (r->is<Kurs>())
        return static_cast<const Kurs*>(r)->kurzZeile();
    const auto* e = static_cast<const Element*>(r);
    return e->info().isEmpty() ? e->kuerzel() : e->kuerzel() + QStringLiteral("  ") + e->info();
}

void Elementliste::zeige(const std::vector<store::Record*>& eintraege)
{
    // Read before clear() drops the selection and before eintraege_ is replaced, as both are
    // needed to find the chosen records.
    const auto vorher = gewaehlt();
    {
        const QSignalBlocker sperre(this);
        clear();
        eintraege_ = eintraege;
        // All rows in one insertion: item by item, the view lays itself out again at every row.
        QStringList zeilen;
        zeilen.reserve(static_cast<qsizetype>(eintraege_.size()));
        for (const store::Record* r : eintraege_)
            zeilen << zeile(r);
        addItems(zeilen);
        zeilenwahl::setzeEintraege(*this, eintraege_, vorher);
    }
    // The refill ran with signals blocked, so listeners hear of a lost selection here. If three
    // records were chosen and one is missing from the new list, the counts 3 and 2 differ and one
    // signal goes out.
    if (vorher.size() != gewaehlt().size())
        emit itemSelectionChanged();
}

std::vector<store::Record*> Elementliste::gewaehlt() const
{
    return zeilenwahl::eintraege(*this, eintraege_);
}
