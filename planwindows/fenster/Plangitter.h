#pragma once

#include "Planraster.h"
#include "Zellzeichner.h"

#include <QAbstractScrollArea>
#include <QImage>
#include <QStringList>

#include <vector>

class Raum;

// The grid of a plan window or overview: cells of one size a point apart, the column heads along
// the top and the row heads down the left, both staying in view while the cells scroll. In a
// week grid the columns are the days and the rows the periods of one plan; in an overview every
// column is one plan and the rows run through the days, period by period. The grid draws,
// highlights, hit-tests and carries drags; what a click means is the window's.
class Plangitter : public QAbstractScrollArea {
    Q_OBJECT
public:
    enum class Form { woche, uebersicht };

    // Where a cell stands: its column and row, its plan and that plan's slot, day and period.
    struct Ort {
        int spalte = -1;
        int zeile = -1;
        Planraster* raster = nullptr;
        int index = -1;
        int tag = 0;
        int stunde = 0;
        bool gueltig() const { return raster && index >= 0; }
        Setzung* setzung() const { return gueltig() ? raster->zelle(index).angezeigte() : nullptr; }
        bool operator==(const Ort& o) const { return spalte == o.spalte && zeile == o.zeile; }
    };

    // The private type of a drag from a grid; it carries nothing the grid reads back.
    static QString ziehTyp() { return QStringLiteral("application/x-tavo-planzelle"); }

    Plangitter(Form form, QWidget* parent = nullptr);

    Form form() const { return form_; }
    // Week grid: one plan. Overview: one plan per column. The grid does not own them.
    void setzeRaster(const std::vector<Planraster*>& raster);
    void setzeStil(const Zellstil& stil, QSize zelle, QSize kopf);
    void setzeKoepfe(const QStringList& spalten, const QStringList& zeilen);
    // Pictures drawn in place of the column heads' texts (the overview's element heads).
    void setzeKopfbilder(const std::vector<QImage>& bilder);
    void setzeZeigKopplung(bool zeig);
    QSize zellGroesse() const { return zelle_; }
    QSize kopfGroesse() const { return kopf_; }
    // Heads and every cell, the frame included: what the grid needs to show all without scrolling.
    QSize ganzeGroesse() const;
    QSize sizeHint() const override { return ganzeGroesse(); }
    int markierterKopf() const { return markierterKopf_; }

    int spalten() const;
    int zeilen() const;
    Ort ort(int spalte, int zeile) const;
    // The cell under a point of the viewport; an invalid place between cells or beyond them.
    Ort ortAn(QPoint punkt) const;
    // The cell of a plan's day and period; invalid when the plan is not shown or the slot not.
    Ort ortVon(const Planraster* raster, int tag, int stunde) const;

    // The cells to draw again after a plan changed, and every cell.
    void zeichneNeu(const Planraster* raster, const std::vector<int>& indizes);
    void zeichneAlles();

    // Highlighting marks the cells a click, menu or drag concerns; the highlighted cells are the
    // grid's selection.
    void hebeHervor(const Ort& ort, bool an = true);
    bool hervorgehoben(const Ort& ort) const;
    void keineHervorhebung();
    std::vector<Ort> auswahl() const;
    // Every lesson of the course in the plans shown (only `nurRaster` when given; in a room's plan
    // only those held in `nurRaum`).
    void hebeKursHervor(const Kurs* kurs, const Planraster* nurRaster, const Raum* nurRaum);

    // The drag that began at `start`: the cells it lights while the pointer moves over `ziel`.
    void ziehenUeber(const Ort& start, const Ort& ziel);
    bool nimmtAn(const Ort& start, const Ort& ziel) const;

signals:
    void gedrueckt(const Plangitter::Ort& ort, Qt::KeyboardModifiers tasten, QPoint global);
    void losgelassen(const Plangitter::Ort& ort);
    void doppelklick(const Plangitter::Ort& ort, Qt::KeyboardModifiers tasten);
    // A double click on the head of a column.
    void kopfDoppelklick(int spalte);
    void kontextmenue(const Plangitter::Ort& ort, Qt::KeyboardModifiers tasten, QPoint global);
    // A drag of this grid ended on `ziel` (possibly invalid); `tasten` are those held when it began.
    void gezogen(const Plangitter::Ort& start, const Plangitter::Ort& ziel, Qt::KeyboardModifiers tasten);

public:
    // Begins the drag of the cell; returns when it has ended (the window's move has run by then).
    void beginneZiehen(const Ort& start, Qt::KeyboardModifiers tasten);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // The heads stay put while the cells scroll: everything is drawn anew.
    void scrollContentsBy(int, int) override { viewport()->update(); }
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    QRect rechteck(int spalte, int zeile) const;
    void zeichneZelle(QPainter& painter, int spalte, int zeile) const;
    void zeichneKoepfe(QPainter& painter) const;
    int hervorIndex(int spalte, int zeile) const { return zeile * spalten() + spalte; }
    void bereiteRollbalken();
    bool eigenerZug(const QDropEvent* event) const;
    // The column whose head lies under the point, or -1 (beside the heads or between two).
    int kopfSpalteAn(QPoint punkt) const;

    Form form_;
    std::vector<Planraster*> raster_;
    Zellstil stil_;
    QSize zelle_{30, 15};
    QSize kopf_{70, 20};
    QStringList spaltenKoepfe_;
    QStringList zeilenKoepfe_;
    std::vector<QImage> kopfbilder_;
    bool zeigKopplung_ = false;
    // The head clicked last stays marked: the element the planner turned to.
    int markierterKopf_ = -1;
    std::vector<bool> hervor_;
    // The drag under way: its start cell and the keys held when it began.
    Ort zugStart_;
    Qt::KeyboardModifiers zugTasten_;
    Ort zugZiel_;
};
