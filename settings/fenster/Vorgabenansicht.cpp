/*
 * Shows the texts of a Vorgabenliste as rows that can be edited and dragged. The records are the
 * master: adding, removing and moving change them first, and lade() then brings the rows into
 * line. zeilen_ holds the record behind each row at the same index, so rows and records must not
 * get out of step.
 */
#include "Vorgabenansicht.h"

#include <QDropEvent>

Vorgabenansicht::Vorgabenansicht(store::Context& context, Schule& schule, Vorgabenliste::Art art, QWidget* parent)
    : QListWidget(parent)
    , liste_(context, schule, art)
{
    setDragDropMode(QAbstractItemView::InternalMove);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setCursor(Qt::OpenHandCursor);
    // Setting the flags of an item sends this signal too, so laedt_ keeps lade() from writing
    // texts back while it fills the list.
    connect(this, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        const int zeile = row(item);
        if (!laedt_ && zeile >= 0 && zeile < static_cast<int>(zeilen_.size()))
            liste_.setzeText(zeilen_[static_cast<std::size_t>(zeile)], item->text());
    });
}

void Vorgabenansicht::lade()
{
    // Filling the list anew would close a row being typed into, and every change the window
    // hears of (the new row itself, too) brings a refresh.
    if (zeigtSchon(liste_.zeilen()))
        return;
    laedt_ = true;
    // Read before clear(), which loses the current row.
    const int gewaehlt = currentRow();
    clear();
    zeilen_ = liste_.zeilen();
    for (store::Record* z : zeilen_) {
        auto* item = new QListWidgetItem(liste_.text(z), this);
        item->setFlags(item->flags() | Qt::ItemIsEditable);
    }
    // With the last of three rows removed, index 2 becomes 1 and the new last row is chosen. An
    // empty list gives -1, no row.
    setCurrentRow(std::min(gewaehlt, count() - 1));
    laedt_ = false;
}

bool Vorgabenansicht::zeigtSchon(const std::vector<store::Record*>& zeilen) const
{
    // The records are compared by identity and order first; after that the texts can be compared
    // row by row.
    if (zeilen != zeilen_ || count() != static_cast<int>(zeilen.size()))
        return false;
    for (int i = 0; i < count(); ++i)
        if (item(i)->text() != liste_.text(zeilen[static_cast<std::size_t>(i)]))
            return false;
    return true;
}

void Vorgabenansicht::neueZeile()
{
    liste_.fuegeHinzu();
    lade();
    // The new record is expected at the end of the list, where its row is opened for typing at
    // once.
    setCurrentRow(count() - 1);
    editItem(item(count() - 1));
}

void Vorgabenansicht::entferneZeile()
{
    const int zeile = currentRow();
    if (zeile < 0 || zeile >= static_cast<int>(zeilen_.size()))
        return;
    liste_.entferne(zeilen_[static_cast<std::size_t>(zeile)]);
    lade();
}

int Vorgabenansicht::luecke(const QPoint& punkt) const
{
    const QModelIndex i = indexAt(punkt);
    // Below the last row a drop goes to the end.
    if (!i.isValid())
        return count();
    const QRect r = visualRect(i);
    // The upper and lower quarter of a row belong to the gaps beside it. For row 2 from y 40 to
    // 59, a point above 45 gives gap 2, one below 54 gives gap 3, and the middle gives -1.
    if (punkt.y() < r.top() + r.height() / 4)
        return i.row();
    if (punkt.y() > r.bottom() - r.height() / 4)
        return i.row() + 1;
    return -1;
}

void Vorgabenansicht::dragEnterEvent(QDragEnterEvent* ereignis)
{
    if (ereignis->source() == this)
        QListWidget::dragEnterEvent(ereignis);
    else
        ereignis->ignore();
}

void Vorgabenansicht::dragMoveEvent(QDragMoveEvent* ereignis)
{
    if (ereignis->source() == this && luecke(ereignis->position().toPoint()) >= 0)
        QListWidget::dragMoveEvent(ereignis);
    else
        ereignis->ignore();
}

void Vorgabenansicht::dropEvent(QDropEvent* ereignis)
{
    // The list reorders itself from the records; the view never moves rows on its own.
    ereignis->setDropAction(Qt::IgnoreAction);
    ereignis->accept();
    const int nach = luecke(ereignis->position().toPoint());
    // The dragged row is the current one, as a single row can be selected.
    const int von = currentRow();
    // The last test refuses the drop if the records have changed since the rows were filled,
    // because the row numbers would then point at other records.
    if (ereignis->source() != this || nach < 0 || von < 0 || von >= static_cast<int>(zeilen_.size()) ||
        zeilen_ != liste_.zeilen())
        return;
    liste_.verschiebe(von, nach);
    lade();
    // Taking the row out moves the later ones up. Row 0 dropped into gap 3 ends up as row 2, while
    // row 3 dropped into gap 1 becomes row 1.
    setCurrentRow(nach > von ? nach - 1 : nach);
}
