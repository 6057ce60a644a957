/*
 * Cuts a line in two steps, first by character count, then by measured width.
 */
#include "Textkuerzung.h"

#include "Papiermass.h"

#include <algorithm>

namespace {

const QChar auslassung(0x2026);

// The most characters a box of `breite` points could show.
qsizetype hoechstens(const Papiermass& mass, double breite)
{
    // The floor keeps the divisor above zero. Line spacing 10 and a box of 50 allow 50 / 1 + 2 =
    // 52 characters.
    const double schmalstes = std::max(0.5, mass.zeilenabstand() / 10);
    return static_cast<qsizetype>(std::max(0.0, breite) / schmalstes + 2);
}

} // namespace

QString textkuerzung::zeile(const QString& text, const Papiermass& mass, double breite)
{
    const qsizetype n = hoechstens(mass, breite);
    const QString kurz = text.size() > n ? text.left(n) + auslassung : text;
    if (kurz.size() == text.size() && mass.breite(kurz) <= breite + 0.01)
        return kurz;
    const QString gekuerzt = mass.gekuerzt(kurz, std::max(0.0, breite - mass.breite(QStringLiteral(" "))));
    // A cut text never comes back empty.
    return gekuerzt.isEmpty() ? QString(auslassung) : gekuerzt;
}

