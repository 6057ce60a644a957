#pragma once

#include <cstdint>

// What stands in the way of placing or moving a course. A partner is another course of the coupling
// being placed, tested together with it. From `fixiert` (4) on a conflict refuses the placement;
// the kinds below can be overridden by displacing the lessons in the way.
enum class KonfliktArt : std::int64_t {
    besetzt = 0,                // a lesson of an uncoupled course
    kopplungBesetzt = 1,        // a lesson of a coupled course
    partnerBesetzt = 2,         // a lesson in the way of a partner
    keinRaumFrei = 3,           // none of the course's allowed rooms is free
    fixiert = 4,                // a fixed lesson of an uncoupled course
    kopplungFixiert = 5,        // a fixed lesson of a coupled course
    gesperrt = 6,               // a teacher, class or the room is blocked by the user
    kursGesperrt = 7,           // the course itself is blocked
    partnerElementGesperrt = 8, // a teacher, class or room of a partner is blocked
    partnerFixiert = 9,         // a fixed lesson in the way of a partner
    partnerKursGesperrt = 10,   // the partner course itself is blocked
};
