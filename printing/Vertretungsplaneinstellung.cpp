/*
 * Allows merging only for two chosen plans sharing a grouping row other than 2: 1/1 passes, 2/2
 * doesn't.
 */
#include "Vertretungsplaneinstellung.h"

bool Vertretungsplaneinstellung::mischenErlaubt(bool vp, bool er, int vpMatrix, int erMatrix)
{
    return vp && er && vpMatrix == erMatrix && vpMatrix != 2;
}
