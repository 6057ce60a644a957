/*
 * Builds the date and page line from the variant and the two options. A variant can only force a
 * part on: `immerSeite` still leaves the date to `mitDatum`.
 */
#include "Druckkopf.h"

#include <QLocale>

QString Druckkopf::datumsZeile(int seite, const QDateTime& jetzt) const
{
    const bool datum = variante == Variante::immerDatumUndSeite || mitDatum;
    const bool seitenNr = variante != Variante::nachOptionen || mitSeite;
    const QString zeit = QLocale(QLocale::German).toString(jetzt, QLocale::ShortFormat);
    const QString nummer = QStringLiteral("Seite %1").arg(seite);
    if (datum && seitenNr)
        return zeit + QStringLiteral("   ") + nummer;
    if (datum)
        return zeit;
    // Without a date the line is the page number or, with neither part, one blank.
    return seitenNr ? nummer : QStringLiteral(" ");
}
