/*
 * Turns a drag into one outcome by early returns, so Shift wins over Option and coupling counts
 * only without either key.
 */
#include "Ziehentscheidung.h"

Ziehentscheidung entscheideZiehen(const Ziehbeginn& beginn, bool zielGueltig, bool zielIstStart)
{
    if (!zielGueltig || zielIstStart || !beginn.mitSetzung)
        return Ziehentscheidung::nichts;
    if (beginn.shift)
        return Ziehentscheidung::stundenTauschen;
    if (beginn.option || !beginn.gekoppelt)
        return Ziehentscheidung::einzeln;
    return Ziehentscheidung::mitKopplung;
}
