// Writes the HTML site and the substitution plan of the busiest day of a school document, for
// looking at them in a browser: tavo_webbeispiel SCHULE.tavo ORDNER
#include "Austauschformat.h"
#include "Context.h"
#include "Datenmodell.h"
#include "DocumentFile.h"
#include "Einstellungen.h"
#include "HtmlVertretungsplan.h"
#include "Records.h"
#include "Stundenplanseiten.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>

#include <cstdio>

// Returns 2 for a wrong number of arguments, 1 when either export reports an error and 0
// otherwise. The second export runs even if the first has failed.
int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "tavo_webbeispiel SCHULE.tavo ORDNER\n");
        return 2;
    }
    Einstellungen::verwendeDatei(QString());
    store::LoadedDocument dokument = store::DocumentFile::open(QString::fromLocal8Bit(argv[1]), datenmodell());
    const Schule& schule = *dokument.context->all<Schule>().toVector().front();
    const QDir ordner(QString::fromLocal8Bit(argv[2]));
    // Both folders must exist beforehand, because the site export refuses a missing target.
    ordner.mkpath(QStringLiteral("site"));
    ordner.mkpath(QStringLiteral("vertretung"));
    OhneFortschritt still;
    Planseitenoptionen o;
    o.schulName = QStringLiteral("Beispielgymnasium");
    o.mitInfos = true;
    o.mitSperrungen = true;
    const QString fehler = Stundenplanseiten::exportiere(schule, o, ordner.filePath(QStringLiteral("site")), still);
    QHash<QDate, int> jeTag;
    for (const Vertretung* v : schule.vertretung())
        ++jeTag[v->datum()];
    QDate tag;
    // Takes the day with the most substitutions: with 3 on one date and 5 on another, the second
    // wins. The order of a QHash is not fixed, so between equally busy days the choice may differ
    // from run to run. An invalid date means that no day has been taken yet.
    for (auto it = jeTag.begin(); it != jeTag.end(); ++it)
        if (!tag.isValid() || it.value() > jeTag.value(tag))
            tag = it.key();
    HtmlVertretungsplan::Auftrag a;
    a.tag = tag;
    a.ordner = ordner.filePath(QStringLiteral("vertretung"));
    a.seiten.schulName = o.schulName;
    a.seiten.mitTagesordner = true;
    a.seiten.gemeinsam = 1;
    a.seiten.mitCSS = true;
    a.konfiguration.fehlLe = a.konfiguration.fehlKl = a.konfiguration.mitGrund = true;
    const HtmlVertretungsplan::Ergebnis e = HtmlVertretungsplan::exportiere(schule, a, still);
    std::printf("%s\n%s %s\n", qPrintable(fehler), qPrintable(tag.toString(Qt::ISODate)), qPrintable(e.ordner));
    return fehler.isEmpty() && e.fehler.isEmpty() ? 0 : 1;
}
