#pragma once

#include <QStyledItemDelegate>

// The table cell of TavoTextField: an item's text colour (its foreground) fills the cell's
// background, and the text is drawn in the view's own text colour.
class TavoTextFieldCell : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};
