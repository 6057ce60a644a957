/*
 * Copies the plan state's values once, so later changes to it don't reach the query.
 */
#include "Planmodus.h"

Planmodus::Planmodus(const Planstand& stand)
    : alleWochen_(stand.gleichzeitig), aktuelleWoche_(stand.woche), maximaleWochen_(stand.maximaleWochen)
{
}
