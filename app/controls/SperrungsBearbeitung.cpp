/*
 * Applies a finished drag to one grid or to all grids of its owner, and finds that owner for the
 * action's name and the school. The helpers test the possible owners in turn: plan element,
 * course, then the school's two kinds of grid. schreibe() opens one action around all its writes,
 * so they belong to a single step.
 */
#include "SperrungsBearbeitung.h"

#include "Context.h"
#include "Records.h"
#include "SperrMatrixLogik.h"
#include "Zelle.h"

namespace sperrungsbearbeitung {

QString aktionsName(const Sperrung& s)
{
    // A plan element that is neither teacher nor class is named as a room.
    if (const Planelement* p = s.planelement()) {
        if (p->is<Lehrer>())
            return QStringLiteral("Lehrersperrung ändern");
        if (p->is<Klasse>())
            return QStringLiteral("Klassensperrung ändern");
        return QStringLiteral("Raumsperrung ändern");
    }
    if (s.kurs())
        return QStringLiteral("Kurssperrung ändern");
    if (s.grunddatenSchule())
        return QStringLiteral("Sperrung für Grunddaten ändern");
    return QStringLiteral("Sperrung für Kurse ändern");
}

std::vector<Sperrung*> alleGitter(Sperrung& s)
{
    if (const Planelement* p = s.planelement())
        return p->sperrung().toVector();
    if (const Kurs* k = s.kurs())
        return k->sperrung().toVector();
    if (const Schule* schule = s.grunddatenSchule())
        return schule->grunddatenSperrungen().toVector();
    if (const Schule* schule = s.kursSchule())
        return schule->kursSperrungen().toVector();
    // A grid without an owner stands alone, so writing to all grids still reaches the one given.
    return {&s};
}

const Schule* schule(const Sperrung& s)
{
    // The grid's own school comes first; the owners are asked only when it is null.
    if (s.schule())
        return s.schule();
    if (const Planelement* p = s.planelement())
        return p->schule();
    if (const Kurs* k = s.kurs())
        return k->schule();
    return s.grunddatenSchule() ? s.grunddatenSchule() : s.kursSchule();
}

bool schreibe(Sperrung& sperrung, const std::vector<int>& zellen, int wert, bool gleichzeitig,
              const QString& aktionsName)
{
    // The grid must belong to a context, which is dereferenced for the action below.
    const std::vector<Sperrung*> gitter = gleichzeitig ? alleGitter(sperrung) : std::vector<Sperrung*>{&sperrung};
    store::Context::Action aktion(*sperrung.context(), aktionsName);
    bool geschrieben = false;
    for (Sperrung* g : gitter) {
        // Tested per grid, since a cell that is free in one plan version may hold a lesson in
        // another. A grid with no writable cell is skipped and stays unchanged.
        const auto frei = SperrMatrixLogik::ohneUnterricht(zellen, [g](int i) { return g->wertAnZelle(i); });
        if (frei.empty())
            continue;
        // One write per grid: a drag over the whole week is one change of each grid, not 112.
        QByteArray zellwerte = g->wert();
        // A shorter array is filled up with 0, so the cell numbers below zelle::anzahl can be
        // written by index. The edit happens on a local array, which setWert then hands back
        // whole.
        zellwerte.resize(zelle::anzahl, '\0');
        for (int i : frei)
            zellwerte[i] = static_cast<char>(wert == 1 ? 1 : 0);
        g->setWert(zellwerte);
        geschrieben = true;
    }
    // False means that every selected cell held a lesson in each grid, or that no cell was
    // selected.
    return geschrieben;
}

} // namespace sperrungsbearbeitung
