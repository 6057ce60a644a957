/*
 * Moves an item's foreground colour to the cell's background while the style option is built.
 */
#include "TavoTextFieldCell.h"

#include <QWidget>

void TavoTextFieldCell::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    const QVariant farbe = index.data(Qt::ForegroundRole);
    if (!farbe.isValid())
        return;
    option->backgroundBrush = farbe.value<QBrush>();
    // The base class has already made the foreground the text colour; left so, the text would
    // vanish into the background.
    option->palette.setBrush(QPalette::Text, option->widget ? option->widget->palette().text() : QBrush(Qt::black));
}
