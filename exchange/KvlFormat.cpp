/*
 * Joins the stages of the import and the export and turns their failures into messages for the
 * user. An import runs from bytes to plain values, through the check of those values, to the steps
 * that take them over. An export first tests whether the school fits, then maps it to plain values
 * and writes them as bytes. Each stage relies on the one before it having succeeded.
 */
#include "KvlFormat.h"

#include "KvlAbbild.h"
#include "KvlLeser.h"
#include "KvlPruefung.h"
#include "KvlSchreiber.h"
#include "KvlUebernahme.h"
#include "Records.h"

const Austauschtexte& KvlImport::texte() const
{
    static const Austauschtexte t{
        QStringLiteral("MacKavelo3/WinKavelo3-Datei (kvl) …"),
        QStringLiteral("MacKavelo3/WinKavelo3-Daten Importfehler"),
        QStringLiteral("MacKavelo3/WinKavelo3-Daten importieren?"),
        QStringLiteral("Die alten Daten werden gelöscht. Dies kann nicht rückgängig gemacht werden. Die "
                       "Import-Datei muss die Endung '.kvl' z.B. 'Daten.kvl' haben."),
        {QStringLiteral("Wählen Sie eine kvl-Datei"), QStringLiteral("Wählen Sie eine kvl-Datei mit Kavelo3-Daten:"),
         QStringLiteral("*.kvl"), QString()}};
    return t;
}

std::variant<Austauschfehler, std::unique_ptr<Importschritte>>
KvlImport::lies(QByteArrayView daten, Schule& schule, Austauschfortschritt& fortschritt) const
{
    auto gelesen = KvlLeser::lies(daten);
    if (const auto* fehler = std::get_if<Austauschfehler>(&gelesen))
        return *fehler;
    // A reference into `gelesen`, so the check reads the values in place and they can be moved out
    // below without a copy.
    kvl::Schule& inhalt = std::get<kvl::Schule>(gelesen);
    if (const QString problem = KvlPruefung::problem(inhalt); !problem.isEmpty())
        return Austauschfehler{texte().fehler, problem};
    return KvlUebernahme::schritte(std::move(inhalt), schule, QDateTime::currentDateTimeUtc(), fortschritt);
}

const Austauschtexte& KvlExport::texte() const
{
    static const Austauschtexte t{
        QStringLiteral("MacKavelo3/WinKavelo3-Datei (kvl) …"),
        QStringLiteral("MacKavelo3/WinKavelo3-Daten Exportfehler"),
        QStringLiteral("Als MacKavelo3/WinKavelo3-Daten exportieren? Der Kalender wird (noch) nicht übernommen."),
        QStringLiteral("Die Export-Datei erhält die Endung '.kvl' z.B. 'Daten.kvl'."),
        {QString(), QStringLiteral("kvl-Datei"), QStringLiteral("*.kvl"), QStringLiteral("kvl")}};
    return t;
}

Exportdatei KvlExport::exportiere(const Schule& schule, Austauschfortschritt& fortschritt) const
{
    Exportdatei datei;
    // Must come before the mapping: the writer puts counts into 16 bits and would silently drop
    // the higher ones. On refusal only the error is filled in.
    if (const auto grund = KvlAbbild::passtNicht(schule)) {
        datei.fehler = Austauschfehler{texte().fehler, *grund};
        return datei;
    }
    fortschritt.stufe(QStringLiteral("Kürzel werden exportiert."));
    const kvl::Schule daten = KvlAbbild::von(schule);
    fortschritt.stufe(QStringLiteral("Kurse werden exportiert."));
    // The writer names characters it cannot encode through the pointer, so the export still
    // succeeds and the result carries them along.
    datei.daten = KvlSchreiber::schreibe(daten, &datei.fehlendeZeichen);
    datei.kodierung = QStringLiteral("Mac OS Roman");
    return datei;
}
