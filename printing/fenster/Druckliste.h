#pragma once

#include <QListWidget>

#include <functional>
#include <vector>

// The list of a print dialog. Where the dialog allows it, its rows are reordered by dragging:
// the drag carries only the row numbers, under a private type, and a drop is taken only from
// this same list, its rows checked before anything moves.
class Druckliste : public QListWidget {
    Q_OBJECT
public:
    // Called with the dragged rows (ascending) and the row they are dropped above (the row count
    // for after the last).
    using Verschieben = std::function<void(const std::vector<int>& zeilen, int ziel)>;

    explicit Druckliste(QWidget* parent = nullptr);
    void setzeVerschieben(Verschieben verschieben);

    // Whether a drop of this data at `ziel` would be taken, and then does it.
    bool nimmZeilen(const QMimeData* daten, const QObject* quelle, int ziel);

protected:
    void startDrag(Qt::DropActions aktionen) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    bool annehmbar(const QMimeData* daten, const QObject* quelle) const;
    int zielZeile(const QPoint& stelle) const;

    Verschieben verschieben_;
};
