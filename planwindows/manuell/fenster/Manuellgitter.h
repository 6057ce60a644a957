#pragma once

#include "Zellzeichner.h"

#include <QStringList>
#include <QWidget>

#include <utility>
#include <vector>

class Konfliktkarte;
class Planraster;

// The week grid of one pane of the manual window, with its day and period heads: every slot as
// in a plan window, and over it the conflict map: a green bar on the lessons of the course being
// placed, elsewhere one glyph per conflict that placing it there would cause. An empty pane shows
// empty orte only. A click anywhere makes the pane current; what a double click or a context
// menu means is the window's.
class Manuellgitter : public QWidget {
    Q_OBJECT
public:
    struct Ansicht {
        const Planraster* raster = nullptr; // none for an empty pane
        const Konfliktkarte* karte = nullptr;
        const Kurs* aktuellerKurs = nullptr;
        bool zeigKopplung = false;
    };
    struct Masse {
        Zellstil stil;
        QSize zelle;
        int kopfBreite = 70;
        int kopfHoehe = 18;
        // The side of one conflict glyph.
        int zeichen = 4;
        QStringList tage;
        QStringList stunden;
    };

    Manuellgitter(int nr, const Masse& masse, QWidget* parent = nullptr);

    int nr() const { return nr_; }
    void zeige(const Ansicht& ansicht);
    void setzeAktiv(bool aktiv);
    // Highlighted orte as (day, period); they stay until the next call.
    void markiere(std::vector<std::pair<int, int>> orte);
    const std::vector<std::pair<int, int>>& markiert() const { return markiert_; }
    // The slot under a point as (day, period); (0, 0) off the cells.
    std::pair<int, int> slotAn(QPoint punkt) const;
    QRect zellRechteck(int tag, int stunde) const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

signals:
    // The button went down on the pane; (0, 0) off the cells.
    void gedrueckt(int nr, int tag, int stunde, Qt::KeyboardModifiers tasten);
    void losgelassen(int nr);
    void doppelklick(int nr, int tag, int stunde, Qt::KeyboardModifiers tasten);
    void kontextmenue(int nr, int tag, int stunde, QPoint global);
    // While the button is held after going down on a slot: the slot under the pointer ((0, 0) off
    // the cells).
    void zieht(int nr, int vonTag, int vonStunde, int ueberTag, int ueberStunde, Qt::KeyboardModifiers tasten);
    // The button went down on one slot and up on another; `tasten` are those held when it went down.
    void gezogen(int nr, int vonTag, int vonStunde, int nachTag, int nachStunde, Qt::KeyboardModifiers tasten);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void zeichneKoepfe(QPainter& painter) const;
    void zeichneSlot(QPainter& painter, int tag, int stunde) const;

    int nr_;
    Masse masse_;
    Ansicht ansicht_;
    bool aktiv_ = false;
    std::vector<std::pair<int, int>> markiert_;
    std::pair<int, int> start_{0, 0};
    Qt::KeyboardModifiers startTasten_;
};
