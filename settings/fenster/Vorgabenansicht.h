#pragma once

#include "Vorgabenliste.h"

#include <QListWidget>

// One list of predefined texts: edited in place, extended and reordered by dragging a row to
// another gap of the same list. Drags from anywhere else are refused.
class Vorgabenansicht : public QListWidget {
    Q_OBJECT
public:
    Vorgabenansicht(store::Context& context, Schule& schule, Vorgabenliste::Art art, QWidget* parent);

    void lade();
    void neueZeile();
    void entferneZeile();
    Vorgabenliste& liste() { return liste_; }

protected:
    void dragEnterEvent(QDragEnterEvent* ereignis) override;
    void dragMoveEvent(QDragMoveEvent* ereignis) override;
    void dropEvent(QDropEvent* ereignis) override;

private:
    // The gap a drop at the point falls into, or -1 on a row itself.
    int luecke(const QPoint& punkt) const;
    // Whether the list already shows these rows with their texts.
    bool zeigtSchon(const std::vector<store::Record*>& zeilen) const;

    Vorgabenliste liste_;
    std::vector<store::Record*> zeilen_;
    bool laedt_ = false;
};
