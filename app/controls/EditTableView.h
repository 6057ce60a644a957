#pragma once

#include <QTableView>

// A table view that answers the add command of its window's "+" button without adding anything:
// its windows add rows through their own lists.
class EditTableView : public QTableView {
    Q_OBJECT
public:
    using QTableView::QTableView;

public slots:
    void add() {}
};
