#pragma once

// How much a generated school holds. The same size always gives the same school.
struct SchulGroesse {
    int lehrer = 0;
    int klassen = 0;
    int raeume = 0;
    int faecher = 0;
    int kurse = 0;
    int kopplungen = 0; // each couples three or four of the courses
    int uvs = 0;
    int wochen = 1;     // plan versions
    int fehlTage = 0;   // school days with absences and substitutions, from the first school day on
    int fehlProTag = 0; // absences on each of those days

    // A handful of each, for tests.
    static SchulGroesse klein();
    // A large secondary school with two school years of substitutions, for benchmarks.
    static SchulGroesse gross();
};
