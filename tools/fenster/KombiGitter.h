#pragma once

#include <QCursor>
#include <QImage>
#include <QWidget>

#include <functional>

// The drawing surface of the coupling combinations: the title row on top, the conflict column on
// the left and the grid. It draws the pictures it is given and reports what the mouse did where;
// moves of a coupling are dragged within this surface only.
class KombiGitter : public QWidget {
    Q_OBJECT
public:
    enum class Bereich { Keiner, Titel, Konflikt, Raster };
    struct Stelle {
        Bereich bereich = Bereich::Keiner;
        int zeile = -1;
        int spalte = -1;
    };
    // The picture of a cell of an area, by row and column.
    using Bild = std::function<QImage(Bereich, int zeile, int spalte, QSize groesse)>;
    // Whether a drag may start at a grid cell (move mode, an unfixed coupling).
    using Ziehbar = std::function<bool(int zeile, int spalte)>;
    // The cursor over an area, by the window's edit mode.
    using Zeigerwahl = std::function<QCursor(Bereich)>;

    explicit KombiGitter(QWidget* parent = nullptr);

    void setGroesse(int zeilen, int spalten, QSize zelle, int konfliktBreite);
    void setBild(Bild bild) { bild_ = std::move(bild); }
    void setZiehbar(Ziehbar ziehbar) { ziehbar_ = std::move(ziehbar); }
    void setZeiger(Zeigerwahl zeiger);
    // After a change of mode: the cursor of the area under the pointer.
    void zeigerErneuern();
    void markiere(Stelle stelle);

    Stelle stelleBei(const QPoint& punkt) const;
    QSize sizeHint() const override;

signals:
    void geklickt(KombiGitter::Stelle stelle, QPoint global, Qt::KeyboardModifiers tasten);
    void doppelGeklickt(KombiGitter::Stelle stelle);
    void kontextmenue(KombiGitter::Stelle stelle, QPoint global, Qt::KeyboardModifiers tasten);
    void gezogen(int vonZeile, int vonSpalte, int nachZeile, int nachSpalte);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    QRect rechteck(Stelle stelle) const;
    void zieheVon(Stelle stelle);

    int zeilen_ = 1;
    int spalten_ = 1;
    QSize zelle_{73, 21};
    int konflikt_ = 30;
    Bild bild_;
    Ziehbar ziehbar_;
    Zeigerwahl zeiger_;
    Stelle markiert_;
    Stelle quelle_;
};
