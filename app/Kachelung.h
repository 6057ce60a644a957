#pragma once

#include <QRect>

#include <optional>
#include <vector>

// Where several windows of one kind go on the screen. Frames are whole windows (title bar
// included) in screen coordinates, one per element in order; an empty one stands for a window that
// could not be opened: it gets no frame but keeps its place in the order. The first window goes
// to the top left corner of the area, the others fill rows to the right and downwards; once the
// area is full the next pass starts again at the top left, shifted right and down by a title bar
// and 2 points more than the pass before. There is always at least one row and one column, even
// for a window larger than the area.
class Kachelung {
public:
    using Rahmen = std::vector<std::optional<QRect>>;

    // Columns and rows of the first window's size; every window takes that size.
    static Rahmen raster(const QRect& bereich, const Rahmen& rahmen, double titelleiste);
    // Columns of the first window's width, rows 340 points apart; every window keeps its size.
    static Rahmen deputatRaster(const QRect& bereich, const Rahmen& rahmen, double titelleiste);
    // One window after the other, each shifted by a title bar and 2 points; no wrap.
    static Rahmen kaskade(const QRect& bereich, const Rahmen& rahmen, double titelleiste);

    static constexpr int deputatZeilenabstand = 340;

private:
    struct Gitter {
        int spalten = 1;
        int zeilen = 1;
        int zeilenabstand = 0;
        int versatz = 0;
        std::optional<QSize> einheitsgroesse{}; // else each window keeps its own size
    };
    static Rahmen lege(const QRect& bereich, const Rahmen& rahmen, const Gitter& gitter);
    static std::optional<QRect> erster(const Rahmen& rahmen);
    static int anzahl(int laenge, int schritt);
    static int versatz(double titelleiste);
};
