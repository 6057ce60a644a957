#pragma once

#include "ModelFwd.h"

#include <QWidget>

// The editor of one slot-order table: 16 periods by 7 days, one rank per cell. Dragging a number
// onto another cell exchanges the two entries; a click in the strip at a cell's right sets or
// lifts the link to the next period (lower half) or from the one before (upper half). Drags are
// taken only from this grid.
class AutoMatrix : public QWidget {
    Q_OBJECT
public:
    static constexpr int breite = 44;
    static constexpr int hoehe = 22;

    explicit AutoMatrix(QWidget* parent = nullptr);

    void setTabelle(Automatik* tabelle);
    Automatik* tabelle() const { return tabelle_; }
    // The cell index at a point, or -1.
    static int zelleBei(const QPoint& punkt);
    // What a press at the point does: a link toggle, or the start of a drag; true when it acted.
    bool klick(const QPoint& punkt);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    QImage kantenBild(const QString& name) const;

    Automatik* tabelle_ = nullptr;
    int quelle_ = -1;
    int markiert_ = -1;
};
