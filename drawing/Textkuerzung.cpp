#include "Textkuerzung.h"

#include <QFontMetricsF>

#include <algorithm>

namespace {

const QChar auslassung(0x2026);

// The most characters a box of `breite` points could show in `zeilen` lines.
qsizetype hoechstens(const QFontMetricsF& masse, double breite, int zeilen)
{
    const double schmalstes = std::max(0.5, masse.height() / 10);
    return static_cast<qsizetype>(std::max(0.0, breite) / schmalstes + 2) * std::max(1, zeilen);
}

} // namespace

QString textkuerzung::zeile(const QString& text, const QFontMetricsF& masse, double breite)
{
    const qsizetype n = hoechstens(masse, breite, 1);
    const QString kurz = text.size() > n ? text.left(n) + auslassung : text;
    if (kurz.size() == text.size() && masse.horizontalAdvance(kurz) <= breite + 0.01)
        return kurz;
    const QString gekuerzt =
        masse.elidedText(kurz, Qt::ElideRight, std::max(0.0, breite - masse.horizontalAdvance(QLatin1Char(' '))));
    return gekuerzt.isEmpty() ? QString(auslassung) : gekuerzt;
}

QStringList textkuerzung::umbrochen(const QString& text, const QFontMetricsF& masse, double breite, int zeilen)
{
    zeilen = std::max(1, zeilen);
    const qsizetype n = hoechstens(masse, breite, zeilen);
    const QString kurz = text.size() > n ? text.left(n) + auslassung : text;
    if (masse.horizontalAdvance(kurz) <= breite + 0.01)
        return {kurz};
    const QStringList woerter = kurz.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QStringList ergebnis;
    QString laufend;
    for (qsizetype i = 0; i < woerter.size(); ++i) {
        const QString probe = laufend.isEmpty() ? woerter[i] : laufend + QLatin1Char(' ') + woerter[i];
        if (laufend.isEmpty() || masse.horizontalAdvance(probe) <= breite) {
            laufend = probe;
            continue;
        }
        if (ergebnis.size() + 1 == zeilen) {
            // The last line takes the rest of the text and shows where it is cut.
            QString rest = laufend;
            for (qsizetype j = i; j < woerter.size(); ++j)
                rest += QLatin1Char(' ') + woerter[j];
            ergebnis.append(zeile(rest, masse, breite));
            return ergebnis;
        }
        ergebnis.append(zeile(laufend, masse, breite));
        laufend = woerter[i];
    }
    if (!laufend.isEmpty())
        ergebnis.append(zeile(laufend, masse, breite));
    return ergebnis;
}
