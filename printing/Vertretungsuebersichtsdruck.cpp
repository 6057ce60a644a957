/*
 * Turns substitution records into a nine-column table for teachers or classes. One pass over the
 * records builds the rows and collects, column by column, the texts whose widths depend on
 * content. The column list is then measured from those texts, and rows, columns and the day of
 * printing go into a Tabellendruck. Cells and columns are matched by position alone, so a column
 * added to one must be added to the other at the same place.
 */
#include "Vertretungsuebersichtsdruck.h"

#include "Records.h"
#include "Textmass.h"
#include "WertTransformer.h"

#include <QLocale>

std::unique_ptr<Tabellendruck> vertretungsuebersichtsdruck::erstelle(int art, const std::vector<VUebInfo>& infos,
                                                                     const Schule& schule, Druckgrundlage grundlage,
                                                                     const Textmass& mass, bool eineSeiteJeElement,
                                                                     const QDateTime& jetzt)
{
    const QLocale deutsch(QLocale::German, QLocale::Germany);
    // A school without a value format gets its values written with the format "0".
    const WertTransformer wert(schule.wertFormat().isEmpty() ? QStringLiteral("0") : schule.wertFormat());
    const bool lehrer = art == 1;
    std::vector<Tabellendruck::Zeile> zeilen;
    QStringList texte, werte, kurse, statt, verlegt, bemerkungen;
    int gruppe = 0;
    const Planelement* letztes = nullptr;
    for (const VUebInfo& i : infos) {
        // The number rises when the element differs from the row before, so an element's records
        // must stand together: A, A, B gives 1, 1, 2, but A, B, A gives 1, 2, 3.
        if (i.element != letztes)
            ++gruppe;
        letztes = i.element;
        // The fifth cell depends on the kind; a class record without a substitute leaves it empty.
        const QString fuenfte = lehrer ? wert.text(i.wert) : (i.vLehrer ? i.vLehrer->kuerzel() : QString());
        const QString kurs = i.kurs ? i.kurs->kurzZeile() : QString();
        zeilen.push_back({{i.element ? i.element->kuerzel() : QString(), deutsch.toString(i.datum, QLocale::ShortFormat),
                           i.stundenString(), i.text, fuenfte, kurs, i.stattString, i.verlegtString, i.bemString},
                          gruppe});
        texte.append(i.text);
        werte.append(fuenfte);
        kurse.append(kurs);
        statt.append(i.stattString);
        verlegt.append(i.verlegtString);
        bemerkungen.append(i.bemString);
    }
    using G = Druckgrundlage;
    // A column takes the wider of its kind's abbreviations and its title, plus 5: abbreviations of
    // 30 under a title of 42 give 47.
    const auto kuerzel = [&](G::Art a, const QString& titel) {
        return std::max(grundlage.kuerzelBreite[a], mass.breite(titel)) + 5;
    };
    const QString erste = lehrer ? QStringLiteral("Lehrer") : QStringLiteral("Klasse");
    std::vector<Tabellendruck::Spalte> spalten = {
        {erste, kuerzel(lehrer ? G::lehrer : G::klassen, erste)},
        {QStringLiteral("Datum"), mass.breite(QStringLiteral("22.02.2222")) + 5},
        {QStringLiteral("Stunde"), std::max(grundlage.zeitBreite, mass.breite(QStringLiteral("Stunde"))) + 5},
        // As wide as its widest text: an absence's reason is cut at the column's edge otherwise.
        {QStringLiteral("Text"), Tabellendruck::breite(mass, QStringLiteral("ausgefallen"), texte)},
        lehrer ? Tabellendruck::Spalte{QStringLiteral("Wert"), Tabellendruck::breite(mass, QStringLiteral("Wert"), werte),
                                       true, true}
               : Tabellendruck::Spalte{QStringLiteral("Lehrer"), kuerzel(G::lehrer, QStringLiteral("Lehrer"))},
        {QStringLiteral("Kurs"), Tabellendruck::breite(mass, QStringLiteral("Kurs"), kurse)},
        {QStringLiteral("statt"), Tabellendruck::breite(mass, QStringLiteral("statt"), statt)},
        {QStringLiteral("verlegt auf"), Tabellendruck::breite(mass, QStringLiteral("verlegt auf"), verlegt)},
        {QStringLiteral("Bemerkung"), Tabellendruck::breite(mass, QStringLiteral("Bemerkung"), bemerkungen)}};
    // Moved only now: the width lambda above reads grundlage by reference.
    return std::make_unique<Tabellendruck>(std::move(grundlage), deutsch.toString(jetzt.date(), QLocale::ShortFormat),
                                           std::move(spalten), std::move(zeilen), eineSeiteJeElement, mass);
}
