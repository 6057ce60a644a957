/*
 * Narrows columns by capping them at one common width, found by bisection, so that the narrow ones
 * stay as they are.
 */
#include "Spaltenausgleich.h"

#include <algorithm>
#include <numeric>

namespace {

double summe(const std::vector<double>& breiten, double hoechstens)
{
    double s = 0;
    for (double b : breiten)
        s += std::min(b, hoechstens);
    return s;
}

} // namespace

double spaltenausgleich::gibNach(std::vector<double>& breiten, double verfuegbar, double schmalste)
{
    const double ganz = std::accumulate(breiten.begin(), breiten.end(), 0.0);
    if (ganz <= verfuegbar || breiten.empty())
        return ganz;
    // The common width of the columns that give way, found by halving: the whole grows with it.
    double unten = schmalste;
    double oben = *std::max_element(breiten.begin(), breiten.end());
    // `unten` always fits and `oben` never does. Widths 100, 60 and 40 for 150 close in on 55, as
    // 55 + 55 + 40 = 150. If even `schmalste` is too wide the search is skipped and the result
    // exceeds `verfuegbar`.
    if (summe(breiten, unten) < verfuegbar)
        for (int i = 0; i < 60 && oben - unten > 0.01; ++i) {
            const double mitte = (unten + oben) / 2;
            (summe(breiten, mitte) <= verfuegbar ? unten : oben) = mitte;
        }
    // Takes the side that fits, at most about 0.01 below the ideal width.
    for (double& b : breiten)
        b = std::min(b, unten);
    return summe(breiten, unten);
}

void spaltenausgleich::passeEin(std::vector<double>& breiten, double verfuegbar)
{
    // A floor of 0 lets columns shrink without limit.
    gibNach(breiten, std::max(0.0, verfuegbar), 0);
}
