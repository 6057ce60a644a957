/*
 * Treats each entry as a rank whose negative sign means a link to the same day's next period.
 * Edits copy the whole array, change the copy and hand it to `speichere`, the one place that
 * writes to the record.
 */
#include "Automatiktabelle.h"

#include "Context.h"
#include "Records.h"

#include <utility>

QString Automatiktabelle::bildName(const std::array<int, zelle::anzahl>& eintraege, int index)
{
    const int zeile = index / zelle::tage;
    const auto eintrag = [&](int i) { return eintraege[static_cast<std::size_t>(i)]; };
    // A link is stored in its upper cell: for the top edge of index 9 the sign of entry 2 counts,
    // for the bottom edge that of entry 9 itself.
    const QChar oben = zeile == 0 ? QLatin1Char('W') : eintrag(index - zelle::tage) < 0 ? QLatin1Char('R') : QLatin1Char('G');
    const QChar unten = zeile == zelle::stunden - 1 ? QLatin1Char('W') : eintrag(index) < 0 ? QLatin1Char('R') : QLatin1Char('G');
    return QStringLiteral("Auto") + oben + unten;
}

void Automatiktabelle::tausche(Automatik* tabelle, int a, int b)
{
    // Returns before `speichere`, so that a swap without effect opens no action.
    if (a == b || a < 0 || b < 0 || a >= zelle::anzahl || b >= zelle::anzahl)
        return;
    auto eintraege = tabelle->eintraege();
    std::swap(eintraege[static_cast<std::size_t>(a)], eintraege[static_cast<std::size_t>(b)]);
    speichere(tabelle, eintraege);
}

void Automatiktabelle::schalteVerbindung(Automatik* tabelle, int index, bool obereKante)
{
    const int zeile = index / zelle::tage;
    if (index < 0 || index >= zelle::anzahl || (obereKante && zeile == 0) || (!obereKante && zeile == zelle::stunden - 1))
        return;
    // The top edge of cell 9 is the bottom edge of cell 2, so both clicks switch the same entry.
    const int ziel = obereKante ? index - zelle::tage : index;
    auto eintraege = tabelle->eintraege();
    // Flips 5 to -5 and back; the rank is kept, but a 0 could not carry a link.
    eintraege[static_cast<std::size_t>(ziel)] = -eintraege[static_cast<std::size_t>(ziel)];
    speichere(tabelle, eintraege);
}

void Automatiktabelle::speichere(Automatik* tabelle, const std::array<int, zelle::anzahl>& eintraege)
{
    // Has to stay alive until the entries are set, so that the change falls within the action.
    store::Context::Action action(*tabelle->context(), QStringLiteral("Automatiktabelle ändern"));
    tabelle->setzeEintraege(eintraege);
}
