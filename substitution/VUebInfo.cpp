/*
 * Supplies the time text and the sort order of an overview row, both of which also work for a row
 * without an element.
 */
#include "VUebInfo.h"

#include "Records.h"

#include <tuple>

QString VUebInfo::stundenString() const
{
    const Schule* schule = element ? element->schule() : nullptr;
    return schule ? schule->zeitFuerStunde(stunde, datum) : QString();
}

bool VUebInfo::vorher(const VUebInfo& a, const VUebInfo& b)
{
    // Rows without an element get number 0; ties fall through to date, period and text.
    const int na = a.element ? a.element->nr() : 0;
    const int nb = b.element ? b.element->nr() : 0;
    return std::tie(na, a.datum, a.stunde, a.text) < std::tie(nb, b.datum, b.stunde, b.text);
}
