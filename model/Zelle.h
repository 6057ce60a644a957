#pragma once

// The cells of the week grid: day 1 (Monday) to 7, period 1 to 16, numbered period by period.
namespace zelle {

constexpr int anzahl = 112;
constexpr int tage = 7;
constexpr int stunden = 16;

constexpr bool gueltig(int tag, int stunde)
{
    return tag >= 1 && tag <= tage && stunde >= 1 && stunde <= stunden;
}

// The cell of a day and period, or -1 for a day or period outside the grid. In this form the
// compiler folds a day and period taken from an index straight back into that index.
constexpr int index(int tag, int stunde)
{
    return gueltig(tag, stunde) ? (stunde - 1) * tage + (tag - 1) : -1;
}

constexpr int tag(int index) { return index % tage + 1; }
constexpr int stunde(int index) { return index / tage + 1; }

} // namespace zelle
