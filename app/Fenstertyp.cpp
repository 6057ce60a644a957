/*
 * Translates between a window's identifier and the numbers it is remembered by, in both
 * directions, using the rows of `Fensterarten`. From identifier to number the rows are searched
 * here with `ersteMit`, and 0 is the answer when no row fits. From number to identifier
 * `Fensterarten` finds the row, and a missing row becomes null, or false for `mitDatum`.
 */
#include "Fenstertyp.h"

#include "Fensterarten.h"

#include <algorithm>

namespace {

template <class Bedingung>
const Fensterart* ersteMit(Bedingung bedingung)
{
    const std::vector<Fensterart>& t = Fensterarten::alle();
    const auto it = std::find_if(t.begin(), t.end(), bedingung);
    // The first row that fits wins, so the order of the rows decides when several do.
    return it == t.end() ? nullptr : &*it;
}

} // namespace

int Fenstertyp::elementArt(const QString& kennung)
{
    // A row with this identifier but no element number is passed over; otherwise it could end the
    // search early with 0.
    const Fensterart* f = ersteMit([&](const Fensterart& a) { return a.elementArt > 0 && *a.kennung == kennung; });
    return f ? f->elementArt : 0;
}

namespace {

std::optional<QString> kennungVon(const Fensterart* f)
{
    if (!f)
        return std::nullopt;
    return *f->kennung;
}

} // namespace

std::optional<QString> Fenstertyp::elementKennung(int art)
{
    return kennungVon(Fensterarten::mitElementArt(art));
}

int Fenstertyp::schulArt(const QString& kennung, const Fensterangaben& angaben)
{
    // The identifier alone does not decide here: `passt` also weighs the state.
    const Fensterart* f = ersteMit([&](const Fensterart& a) { return a.schulArt > 0 && a.passt(kennung, angaben); });
    return f ? f->schulArt : 0;
}

std::optional<Fenstertyp::Schulfenster> Fenstertyp::schulFenster(int art)
{
    const Fensterart* f = Fensterarten::mitSchulArt(art);
    if (!f)
        return std::nullopt;
    return Schulfenster{*f->kennung, f->angaben};
}

bool Fenstertyp::mitDatum(int schulArt)
{
    const Fensterart* f = Fensterarten::mitSchulArt(schulArt);
    return f && f->mitDatum;
}

int Fenstertyp::vertretungsArt(const QString& kennung)
{
    const Fensterart* f =
        ersteMit([&](const Fensterart& a) { return a.vertretungsArt > 0 && *a.kennung == kennung; });
    return f ? f->vertretungsArt : 0;
}

std::optional<QString> Fenstertyp::vertretungsKennung(int art)
{
    return kennungVon(Fensterarten::mitVertretungsArt(art));
}
