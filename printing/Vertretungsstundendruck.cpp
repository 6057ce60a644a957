/*
 * Turns the school's teachers into a table with one row each: abbreviation, info text and two
 * counters. Widths and cell texts are worked out first from the same teacher list, then handed
 * over with the print settings to the finished table.
 */
#include "Vertretungsstundendruck.h"

#include "NachNr.h"
#include "Records.h"
#include "Textmass.h"
#include "VStdTransformer.h"

#include <QLocale>

std::unique_ptr<Tabellendruck> vertretungsstundendruck::erstelle(const Schule& schule, Druckgrundlage grundlage,
                                                                 const Textmass& mass, bool mitDatum,
                                                                 const QDateTime& jetzt)
{
    const std::vector<Lehrer*> lehrer = nachNr(schule.lehrer());
    QStringList namen;
    for (const Lehrer* l : lehrer)
        namen.append(l->info());
    const double zahl = mass.breite(QStringLiteral("555"));
    // The column fits the wider of abbreviations and heading, plus 5: widths 30 and 38 give 43.
    const double kue = std::max(grundlage.kuerzelBreite[Druckgrundlage::lehrer], mass.breite(QStringLiteral("Lehrer"))) + 5;
    // Measured over all teachers, so the counters stand at the same place on every page.
    const double info = Tabellendruck::breite(mass, QStringLiteral("A"), namen);
    // Each row below must supply its five cells in this order; the fourth stays empty and
    // separates the counters.
    std::vector<Tabellendruck::Spalte> spalten = {{QStringLiteral("Lehrer"), kue},
                                                  {QString(), info},
                                                  {QStringLiteral("vertretene Stunden"), 2 * zahl, true},
                                                  {QString(), zahl},
                                                  {QString(), 2 * zahl, true}};
    // Both counters go through this one transformer, so they share format and divisor; an empty
    // format falls back to "0".
    const VStdTransformer stunden(schule.wertFormat().isEmpty() ? QStringLiteral("0") : schule.wertFormat(),
                                  schule.teiler());
    std::vector<Tabellendruck::Zeile> zeilen;
    for (const Lehrer* l : lehrer)
        zeilen.push_back({{l->kuerzel(), l->info(), stunden.text(l->vStunden1()), QString(), stunden.text(l->vStunden2())}, 0});
    // The fixed German locale keeps the date's form independent of the system's settings.
    const QString datum = mitDatum ? QLocale(QLocale::German, QLocale::Germany).toString(jetzt, QLocale::ShortFormat)
                                   : QString();
    return std::make_unique<Tabellendruck>(std::move(grundlage), datum, std::move(spalten), std::move(zeilen), false, mass);
}
