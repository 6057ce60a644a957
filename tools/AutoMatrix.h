#pragma once

#include "Context.h"
#include "ModelFwd.h"

#include <QWidget>

#include <optional>

// The grid of one slot-order table: 16 periods by 7 days, each cell showing its rank, with a red
// mark where a double-lesson link joins it to the period below. Dragging a rank onto another cell
// exchanges the two; a click in the strip on a cell's right switches the link at its upper or
// lower edge.
class AutoMatrix : public QWidget {
    Q_OBJECT
public:
    static constexpr int breite = 44;
    static constexpr int hoehe = 22;
    static constexpr int zahlBreite = 32;

    explicit AutoMatrix(QWidget* parent = nullptr);

    // Null shows an empty grid.
    void setAutomatik(Automatik* tabelle);
    Automatik* automatik() const { return tabelle_; }
    QSize sizeHint() const override { return {7 * breite, 16 * hoehe}; }

signals:
    void geaendert();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // The cell under the point, or none outside the grid.
    static std::optional<int> zelleBei(const QPoint& punkt);

    Automatik* tabelle_ = nullptr;
    std::optional<int> erste_;
    std::optional<int> ueber_;
    std::vector<int> hervorgehoben_;
};
