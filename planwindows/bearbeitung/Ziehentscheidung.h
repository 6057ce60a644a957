#pragma once

// What the end of a drag in a week grid asks for. Decided by the keys held when the drag began,
// never by those held at the drop.
enum class Ziehentscheidung {
    nichts,          // dropped beside the grid, on the start cell, or dragged from an empty cell
    stundenTauschen, // Shift: swap the two slots for the whole school
    einzeln,         // Option, or an uncoupled course: the lesson alone
    mitKopplung,     // the lesson with the lessons of its coupling
};

struct Ziehbeginn {
    bool mitSetzung = false;     // the start cell shows a lesson
    bool gekoppelt = false;      // ... of a course with a coupling
    bool shift = false;
    bool option = false;
};

// `zielGueltig`: the drop landed on a cell that accepts it; `zielIstStart`: on the start cell.
// A drag from an empty cell does nothing, a Shift-drag included: the swap takes its labels and
// its school from the dragged lesson.
Ziehentscheidung entscheideZiehen(const Ziehbeginn& beginn, bool zielGueltig, bool zielIstStart);
