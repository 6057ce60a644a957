/*
 * Builds three semicolon-separated texts from the school's data and wraps each as a Windows-1252
 * file. The text functions work on a closed range of days and can be used without the file
 * functions, which only unpack the window's choice and encode the result. Holiday periods and
 * lesson stretches are both found by walking the range day by day and writing a line or block when
 * the state changes, with the last open one written after the loop.
 */
#include "GpcExporte.h"

#include "Austauschformat.h"
#include "Feldtext.h"
#include "NachNr.h"
#include "Records.h"
#include "Windows1252.h"

#include <algorithm>

namespace {

const QString zeilenende = QStringLiteral("\r\n");

QString datum(const QDate& d)
{
    return d.toString(QStringLiteral("dd.MM.yyyy"));
}

Exportdatei alsDatei(const QString& text)
{
    Exportdatei datei;
    // The encoder also fills fehlendeZeichen, so the text and the report on its characters leave
    // in the same result.
    datei.daten = Windows1252::kodiere(text, &datei.fehlendeZeichen);
    return datei;
}

QString feld(const QString& text)
{
    return Feldtext::sauber(text, u';');
}

// The line of each teacher for one stretch: an X for each weekday Monday to Saturday on which the
// plan version has a lesson of the teacher.
void stretch(QString& text, const std::vector<Lehrer*>& lehrer, int maximaleTage, const QDate& von,
             const QDate& bis, int version)
{
    for (const Lehrer* l : lehrer) {
        QStringList felder{feld(l->kuerzel()), datum(von), datum(bis)};
        for (int tag = 1; tag <= 6; ++tag) {
            bool unterricht = false;
            // The inner loop stops at the first lesson found. Days past the school week are not
            // looked up but still get an empty field, so a five-day school keeps its Saturday
            // column.
            for (int stunde = 1; stunde <= 16 && tag <= maximaleTage && !unterricht; ++stunde)
                unterricht = l->besetztInWoche(version, tag, stunde);
            felder << (unterricht ? QStringLiteral("X") : QString());
        }
        text += Feldtext::zeile(felder, u';') + zeilenende;
    }
}

} // namespace

// Days beyond the school week are passed over: a weekend neither ends nor extends a period.
QString GpcExporte::ferien(const Schule& schule, const QDate& von, const QDate& bis, const Ferientest& istFerien)
{
    QString text = QStringLiteral("Beginndatum;Endedatum;Ferienkürzel;Beschreibung") + zeilenende;
    QDate anfang;
    QDate ende;
    const auto schreibe = [&] {
        text += QStringLiteral("%1;%2;1;Beschreibung").arg(datum(anfang), datum(ende)) + zeilenende;
        // An invalid anfang means that no period is open; without this reset the next school day
        // would write the same period again.
        anfang = QDate();
    };
    for (QDate tag = von; tag <= bis; tag = tag.addDays(1)) {
        if (tag.dayOfWeek() > schule.maximaleTage())
            continue;
        if (istFerien(tag)) {
            if (!anfang.isValid())
                anfang = tag;
            // The end follows each holiday seen. In a five-day week, a holiday on Friday and the
            // next Monday gives one line from Friday to Monday; if Monday is a school day, the
            // line ends on Friday.
            ende = tag;
        } else if (anfang.isValid()) {
            schreibe();
        }
    }
    if (anfang.isValid())
        schreibe();
    return text;
}

QString GpcExporte::krankentage(const Schule& schule, const QDate& von, const QDate& bis)
{
    std::vector<std::pair<const Lehrer*, const Fehl*>> fehle;
    // The cast yields null for an absence of a class or a room, which drops it from the list.
    for (const Fehl* f : schule.fehle())
        if (const auto* l = dynamic_cast<const Lehrer*>(f->planelement()); l && f->datum() >= von && f->datum() <= bis)
            fehle.emplace_back(l, f);
    std::sort(fehle.begin(), fehle.end(), [](const auto& a, const auto& b) {
        // The id settles ties between absences of one teacher on the same day, so the order is the
        // same on each run.
        return std::tuple(a.first->nr(), a.second->datum(), a.second->id()) <
               std::tuple(b.first->nr(), b.second->datum(), b.second->id());
    });
    QString text = QStringLiteral("Lehrkraftkürzel;Beginndatum;Endedatum;Krankheitskürzel") + zeilenende;
    // Each absence gives its own line with equal start and end; consecutive days are not merged.
    for (const auto& [l, f] : fehle)
        text += Feldtext::zeile({feld(l->kuerzel()), datum(f->datum()), datum(f->datum()), feld(f->grund())}, u';') +
                zeilenende;
    return text;
}

QString GpcExporte::unterricht(const Schule& schule, const QDate& von, const QDate& bis)
{
    const std::vector<Lehrer*> lehrer = nachNr(schule.lehrer());
    QString text = QStringLiteral("Lehrkraftkürzel;Beginndatum;Endedatum;Mo;Di;Mi;Do;Fr;Sa") + zeilenende;
    int version = schule.versionAnDatum(von);
    // An empty range still gives one line per teacher, dated von at both ends, because the loop
    // below would never run.
    if (von > bis) {
        stretch(text, lehrer, schule.maximaleTage(), von, von, version);
        return text;
    }
    QDate anfang = von;
    for (QDate tag = von; tag <= bis; tag = tag.addDays(1)) {
        const int v = schule.versionAnDatum(tag);
        if (v != version) {
            // The old stretch ends the day before the change: if version 2 starts on the 4th,
            // version 1 is written up to the 3rd.
            stretch(text, lehrer, schule.maximaleTage(), anfang, tag.addDays(-1), version);
            version = v;
            anfang = tag;
        }
    }
    stretch(text, lehrer, schule.maximaleTage(), anfang, bis, version);
    return text;
}

Exportdatei GpcExporte::ferienDatei(const Schule& schule, const Wahl& wahl, Austauschfortschritt&)
{
    return alsDatei(ferien(schule, wahl.von, wahl.bis, wahl.istFerien));
}

Exportdatei GpcExporte::krankentageDatei(const Schule& schule, const Wahl& wahl, Austauschfortschritt&)
{
    return alsDatei(krankentage(schule, wahl.von, wahl.bis));
}

Exportdatei GpcExporte::unterrichtDatei(const Schule& schule, const Wahl& wahl, Austauschfortschritt&)
{
    return alsDatei(unterricht(schule, wahl.von, wahl.bis));
}
