#include "SchulGroesse.h"

SchulGroesse SchulGroesse::klein()
{
    return {.lehrer = 8, .klassen = 4, .raeume = 6, .faecher = 6, .kurse = 24, .kopplungen = 2, .uvs = 2,
            .wochen = 2, .fehlTage = 5, .fehlProTag = 2};
}

SchulGroesse SchulGroesse::gross()
{
    return {.lehrer = 120, .klassen = 45, .raeume = 70, .faecher = 40, .kurse = 1500, .kopplungen = 60,
            .uvs = 10, .wochen = 4, .fehlTage = 380, .fehlProTag = 4};
}
