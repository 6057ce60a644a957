#pragma once

// What sizes and arranges the manual window's panes, read by the window once when it opens and
// brought into the ranges the layout can use: a hand-edited preference or a damaged document must
// not make the window unusable or index past its grids.
struct Manuellvorgaben {
    // 0 three panes in a row, 1 three above each other, 2 four two by two (any other value).
    int art = 2;
    // The symbol-toolbar layout (preference `werkzeugDarstellung` not 0).
    bool symbol = false;
    bool raumAnzeigen = false;
    bool untereinander = false;
    // Bold cells for coupled courses, and for courses with several teachers or classes.
    bool gekoppelteFett = false;
    bool mehrereFett = false;
    // The school's text column and line, in points, 0 to `groessteZelle`.
    double planBreite = 0;
    double planHoehe = 0;
    // 5 to 7 days, 1 to 16 periods.
    int tage = 5;
    int stunden = 10;

    static constexpr double groessteZelle = 200;

    static Manuellvorgaben begrenzt(Manuellvorgaben roh);
};
