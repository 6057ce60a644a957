#pragma once

#include "ModelFwd.h"

#include <QDate>

#include <vector>

// The rules of absence edits, inside the caller's action (the named edits of
// `Vertretungsaktionen` open it): which elements are absent on a day, which periods, and for how
// many days. Every change of a period generates or takes back the substitutions of exactly that
// period.
class Fehlbearbeitung {
public:
    // Period h of a mask is bit 16 - h.
    static int bit(int stunde) { return 1 << (16 - stunde); }
    // The mask of periods von + 1 to bis + 1, as the two steppers give them; empty when von > bis.
    static int maskeVonBis(int von, int bis);

    // The elements of a kind (1 teacher, 2 class, 5 room) with an absence on the day, by `nr`.
    static std::vector<Planelement*> fehlende(const Schule* schule, const QDate& datum, int art);
    // The chosen elements are absent that day: the others lose their absences (taken back first),
    // the new ones get one with the mask and the reason "-", generated at once.
    static void waehle(Schule* schule, const QDate& datum, int art, const std::vector<Planelement*>& gewaehlt,
                       int maske);

    // Sets or clears the periods from `von` to `bis` in either order: cleared when the period
    // pressed first (`start`) is absent, set otherwise. Periods already so stay alone.
    static void aendereBereich(Fehl* fehl, int start, int von, int bis);
    // The periods of the mask are absent, the others not. A newly absent teacher or room first
    // stops giving the substitutions he is entered on then.
    static void setzeMaske(Fehl* fehl, int maske);

    // The absence runs until that day: missing days get a copy (merged into an absence already
    // there), days after it lose theirs. Every calendar day counts.
    static void fehltBis(Fehl* fehl, const QDate& bis);
    // The element's absences of a day.
    static std::vector<Fehl*> fehleAm(const Planelement* element, const QDate& datum);

private:
    static void setze(Fehl* fehl, int stunde);
    static void loesche(Fehl* fehl, int stunde);
    static void entferne(Fehl* fehl);
};
