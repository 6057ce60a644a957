/*
 * Converts between cell numbers and pixels and keeps the state of one drag. A drag runs through
 * druck, ziehe and beende; an index of -1 means no first cell, and then ziehe does nothing and the
 * selection is empty.
 */
#include "SperrMatrixLogik.h"

#include <QSize>

#include <algorithm>

QRect SperrMatrixLogik::Geometrie::rechteck(int i) const
{
    // With the default sizes cell 9 is row 1, column 2, and starts at x = 2 * 33 = 66, y = 17.
    return {spalte(i) * (breite + abstand), zeile(i) * (hoehe + abstand), breite, hoehe};
}

QSize SperrMatrixLogik::Geometrie::groesse() const
{
    return {tage * breite + (tage - 1) * abstand, zeilen * hoehe + (zeilen - 1) * abstand};
}

int SperrMatrixLogik::Geometrie::zelleBei(const QPoint& p) const
{
    // Integer division rounds towards zero, so without this test x = -5 would count as column 0.
    if (p.x() < 0 || p.y() < 0)
        return -1;
    const int s = p.x() / (breite + abstand);
    const int z = p.y() / (hoehe + abstand);
    // With a width of 31 and a gap of 2, x = 32 leaves a remainder of 32 and lies in the gap.
    if (s >= tage || z >= zeilen || p.x() % (breite + abstand) >= breite || p.y() % (hoehe + abstand) >= hoehe)
        return -1;
    return index(z, s);
}

int SperrMatrixLogik::Geometrie::naechsteZelle(const QPoint& p) const
{
    // A point in a gap counts to the cell left of or above it.
    const int s = std::clamp(p.x() / (breite + abstand), 0, tage - 1);
    const int z = std::clamp(p.y() / (hoehe + abstand), 0, zeilen - 1);
    return index(z, s);
}

void SperrMatrixLogik::druck(int i, int wert)
{
    const bool beginnt = i >= 0 && wert < 2;
    ersteZelle_ = beginnt ? i : -1;
    letzteZelle_ = ersteZelle_;
    // A free cell (0) makes the drag write 1, a blocked one (1) makes it write 0.
    sperrWert_ = beginnt ? 1 - wert : 0;
}

void SperrMatrixLogik::ziehe(int i)
{
    if (hatErsteZelle() && i >= 0)
        letzteZelle_ = i;
}

std::vector<int> SperrMatrixLogik::beende()
{
    // The selection must be collected before the cells are reset. sperrWert_ is left alone, so the
    // caller can still read it afterwards.
    std::vector<int> zellenListe = auswahl();
    ersteZelle_ = letzteZelle_ = -1;
    return zellenListe;
}

bool SperrMatrixLogik::ausgewaehlt(int i) const
{
    if (!hatErsteZelle())
        return false;
    // Sorting the corners lets a drag run in any direction: from cell 23 (row 3, column 2) to cell
    // 8 (row 1, column 1) selects rows 1 to 3 in columns 1 and 2, six cells.
    const auto [z0, z1] = std::minmax({zeile(ersteZelle_), zeile(letzteZelle_)});
    const auto [s0, s1] = std::minmax({spalte(ersteZelle_), spalte(letzteZelle_)});
    return zeile(i) >= z0 && zeile(i) <= z1 && spalte(i) >= s0 && spalte(i) <= s1;
}

std::vector<int> SperrMatrixLogik::auswahl() const
{
    std::vector<int> zellenListe;
    for (int i = 0; i < zellen; ++i)
        if (ausgewaehlt(i))
            zellenListe.push_back(i);
    return zellenListe;
}
