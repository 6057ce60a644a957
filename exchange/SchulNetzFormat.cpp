/*
 * Reads teaching assignments from a semicolon-separated text and writes the placed lessons out as
 * such a text, both in Windows-1252. On import, the bytes are decoded, cut into rows and checked
 * before a step is handed back that makes the change. On export, text() builds the lines and
 * exportiere() encodes them and reports the progress.
 */
#include "SchulNetzFormat.h"

#include "Feldtext.h"
#include "NachNr.h"
#include "Records.h"
#include "SchulNetzUebernahme.h"
#include "Windows1252.h"

#include <algorithm>

const Austauschtexte& SchulNetzImport::texte() const
{
    static const Austauschtexte t{
        QStringLiteral("schulNetz-Datei (txt) …"), QStringLiteral("schulNetz-Daten Importfehler"),
        QStringLiteral("schulNetz-Daten importieren?"),
        QStringLiteral("Es wird aus einer txt-Datei importiert. Die Datei muss die Endung 'txt' haben."),
        {QStringLiteral("Wählen Sie eine txt-Datei"), QStringLiteral("Wählen Sie eine txt-Datei mit schulNetz-Daten:"),
         QStringLiteral("*.txt *.TXT"), QString()}};
    return t;
}

// Changes nothing in the school itself: it returns either an error or the step that does the work.
// That step refers to the school and the progress receiver, so both must still exist when it runs.
std::variant<Austauschfehler, std::unique_ptr<Importschritte>>
SchulNetzImport::lies(QByteArrayView daten, Schule& schule, Austauschfortschritt& fortschritt) const
{
    std::vector<SchulNetzZeile> zeilen = SchulNetzLeser::lies(Windows1252::dekodiere(daten));
    if (zeilen.empty())
        return Austauschfehler{texte().fehler,
                               QStringLiteral("Die Datei enthält keine Zeile mit %1 durch Semikolon getrennten "
                                              "Feldern. Es wurde nichts importiert.")
                                   .arg(SchulNetzLeser::feldZahl)};
    // An empty text means no objection; anything else is shown to the user as the error.
    if (const QString problem = SchulNetzUebernahme::problem(zeilen); !problem.isEmpty())
        return Austauschfehler{texte().fehler, problem};
    // A large school's 2,000 teaching assignments are added in about 30 ms: one step.
    return std::make_unique<Importschritt>([zeilen = std::move(zeilen), &schule, &fortschritt] {
        SchulNetzUebernahme::uebernimm(zeilen, schule, fortschritt);
    });
}

const Austauschtexte& SchulNetzExport::texte() const
{
    static const Austauschtexte t{
        QStringLiteral("schulNetz-Datei (csv) …"), QStringLiteral("schulNetz-Daten Exportfehler"),
        QStringLiteral("Als schulNetz-Daten exportieren?"),
        QStringLiteral("Die Export-Datei erhält die Endung '.csv' z.B. 'Daten.csv'."),
        {QString(), QStringLiteral("csv-Datei"), QStringLiteral("*.csv"), QStringLiteral("csv")}};
    return t;
}

namespace {

// A missing element gives an empty field, so the columns after it keep their place.
QString kuerzel(const Element* e)
{
    return e ? Feldtext::sauber(e->kuerzel(), u';') : QString();
}

} // namespace

// A course with three lessons and two classes gives six lines, one without classes three, and one
// without lessons none.
QString SchulNetzExport::text(const Schule& schule)
{
    QString text;
    for (const Kurs* kurs : nachNr(schule.kurse())) {
        std::vector<Klasse*> klassen = nachNr(kurs->klassen());
        // The null entry makes the inner loop run once, so lessons of a course without classes are
        // still written, with an empty class field.
        if (klassen.empty())
            klassen.push_back(nullptr);
        // The set of lessons has no order; this one keeps the file the same from export to export.
        std::vector<Setzung*> setzungen = kurs->setzungen().toVector();
        // Sorted by week, day and period; the id decides between lessons in the same slot.
        std::sort(setzungen.begin(), setzungen.end(), [](const Setzung* a, const Setzung* b) {
            return std::tuple(a->woche(), a->tag(), a->stunde(), a->id()) <
                   std::tuple(b->woche(), b->tag(), b->stunde(), b->id());
        });
        for (const Setzung* s : setzungen)
            for (const Klasse* k : klassen) {
                // The line ends in a separator: an empty last field.
                const QStringList felder{QString::number(kurs->nr()), kuerzel(k), kuerzel(kurs->angezeigterLehrer()),
                                         kuerzel(kurs->fach()), kuerzel(s->raum()), QString::number(s->tag()),
                                         QString::number(s->stunde()), QString()};
                text += Feldtext::zeile(felder, u';') + u'\n';
            }
    }
    return text;
}

Exportdatei SchulNetzExport::exportiere(const Schule& schule, Austauschfortschritt& fortschritt) const
{
    // Counts lessons, not lines: a lesson for two classes counts once.
    int stunden = 0;
    for (const Kurs* k : schule.kurse())
        stunden += k->anzahlSetzungen();
    fortschritt.stufe(QStringLiteral("%1 Stunden werden exportiert.").arg(stunden));
    Exportdatei datei;
    datei.daten = Windows1252::kodiere(text(schule), &datei.fehlendeZeichen);
    return datei;
}
