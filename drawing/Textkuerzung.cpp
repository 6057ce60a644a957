#include "Textkuerzung.h"

#include "Papiermass.h"

#include <algorithm>

namespace {

const QChar auslassung(0x2026);

// The most characters a box of `breite` points could show in `zeilen` lines.
qsizetype hoechstens(const Papiermass& mass, double breite, int zeilen)
{
    const double schmalstes = std::max(0.5, mass.zeilenabstand() / 10);
    return static_cast<qsizetype>(std::max(0.0, breite) / schmalstes + 2) * std::max(1, zeilen);
}

} // namespace

QString textkuerzung::zeile(const QString& text, const Papiermass& mass, double breite)
{
    const qsizetype n = hoechstens(mass, breite, 1);
    const QString kurz = text.size() > n ? text.left(n) + auslassung : text;
    if (kurz.size() == text.size() && mass.breite(kurz) <= breite + 0.01)
        return kurz;
    const QString gekuerzt = mass.gekuerzt(kurz, std::max(0.0, breite - mass.breite(QStringLiteral(" "))));
    return gekuerzt.isEmpty() ? QString(auslassung) : gekuerzt;
}

QStringList textkuerzung::umbrochen(const QString& text, const Papiermass& mass, double breite, int zeilen)
{
    zeilen = std::max(1, zeilen);
    const qsizetype n = hoechstens(mass, breite, zeilen);
    const QString kurz = text.size() > n ? text.left(n) + auslassung : text;
    if (mass.breite(kurz) <= breite + 0.01)
        return {kurz};
    const QStringList woerter = kurz.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QStringList ergebnis;
    QString laufend;
    for (qsizetype i = 0; i < woerter.size(); ++i) {
        const QString probe = laufend.isEmpty() ? woerter[i] : laufend + QLatin1Char(' ') + woerter[i];
        if (laufend.isEmpty() || mass.breite(probe) <= breite) {
            laufend = probe;
            continue;
        }
        if (ergebnis.size() + 1 == zeilen) {
            // The last line takes the rest of the text and shows where it is cut.
            QString rest = laufend;
            for (qsizetype j = i; j < woerter.size(); ++j)
                rest += QLatin1Char(' ') + woerter[j];
            ergebnis.append(zeile(rest, mass, breite));
            return ergebnis;
        }
        ergebnis.append(zeile(laufend, mass, breite));
        laufend = woerter[i];
    }
    if (!laufend.isEmpty())
        ergebnis.append(zeile(laufend, mass, breite));
    return ergebnis;
}
