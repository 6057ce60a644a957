/*
 * Restores stored fonts and measures text in them to size columns and rows. The column functions
 * differ only in the sample or minimum text they pass to textBreite or groessteBreite, and
 * planMasse combines them for the plan cells. Nothing is cached, so each call measures anew.
 */
#include "Schriften.h"

#include "VStdTransformer.h"
#include "Zahlformat.h"

#include <QFontDatabase>
#include <QFontMetricsF>

#include <algorithm>

QFont Schriften::schrift(const QString& gespeichert)
{
    QFont f;
    const bool gelesen = !gespeichert.trimmed().isEmpty() && f.fromString(gespeichert);
    // A size in either points or pixels is enough; a font with neither could not be measured
    // sensibly.
    if (!gelesen || f.family().isEmpty() || (f.pointSizeF() <= 0 && f.pixelSize() <= 0))
        return QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    return f;
}

double Schriften::textBreite(const QFont& schrift, const QString& text)
{
    return QFontMetricsF(schrift).horizontalAdvance(text);
}

double Schriften::groessteBreite(const QFont& schrift, const QString& anfang, const QStringList& texte)
{
    const QFontMetricsF masse(schrift);
    // The starting text sets the minimum width, which also holds for an empty list.
    double breite = masse.horizontalAdvance(anfang);
    for (const QString& t : texte)
        breite = std::max(breite, masse.horizontalAdvance(t));
    return breite;
}

double Schriften::kuerzelBreiteFuerFont(const QFont& schrift, const QStringList& kuerzel)
{
    return groessteBreite(schrift, QStringLiteral("A"), kuerzel);
}

double Schriften::infoBreiteFuerFont(const QFont& schrift, const QStringList& infos)
{
    return groessteBreite(schrift, QStringLiteral("A"), infos);
}

double Schriften::zeitBreiteFuerFont(const QFont& schrift, const QStringList& zeitTexte)
{
    // Four letters keep the time column usable when no times are given.
    return groessteBreite(schrift, QStringLiteral("AAAA"), zeitTexte);
}

double Schriften::stundenBreiteFuerFont(const QFont& schrift)
{
    return textBreite(schrift, QStringLiteral("555"));
}

double Schriften::wertBreiteFuerFont(const QFont& schrift, int vorkommaStellen, const QString& wertFormat)
{
    return textBreite(schrift, wertBeispiel(vorkommaStellen, wertFormat));
}

QString Schriften::wertBeispiel(int vorkommaStellen, const QString& wertFormat)
{
    // The sample has one integer digit more than the number passed: 0 gives -5.555 and 2 gives
    // -555.555. Numbers outside 1 to 3 keep the shortest sample. The minus sign is included so
    // that negative values fit as well.
    double beispiel = -5.555;
    switch (vorkommaStellen) {
    case 1:
        beispiel = -55.555;
        break;
    case 2:
        beispiel = -555.555;
        break;
    case 3:
        beispiel = -5555.555;
        break;
    }
    return Zahlformat(wertFormat).text(beispiel);
}

double Schriften::hoeheFuerFont(const QFont& druckSchrift)
{
    return QFontMetricsF(druckSchrift).lineSpacing();
}

Schriften::PlanMasse Schriften::planMasse(const QFont& planSchrift, const QStringList& kuerzel,
                                          const QString& wertFormat, int teiler)
{
    // Bold is set on a copy, so the caller's font stays as it is. Bold text usually runs wider, so
    // cells measured this way also hold normal text.
    QFont fett = planSchrift;
    fett.setBold(true);
    const VStdTransformer vStd(wertFormat, teiler);
    PlanMasse m;
    m.planHoehe = QFontMetricsF(fett).height();
    m.planBreite = kuerzelBreiteFuerFont(fett, kuerzel);
    // The sample goes through the same format and divisor as the plan's values, and the factor
    // leaves room beside it.
    m.planWertBreite = 1.8 * textBreite(fett, vStd.text(-10.234));
    return m;
}
