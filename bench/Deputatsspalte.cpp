/*
 * Scans left to right for the field's id; 0 means a miss or a match in the first column.
 */
#include "Deputatsspalte.h"

#include "Deputatsmodell.h"

int spalteMitKennung(const Deputatsmodell& modell, int kennung)
{
    for (int c = 0; c < modell.columnCount(); ++c)
        if (modell.spalte(c) == kennung)
            return c;
    return 0;
}
