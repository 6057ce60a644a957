#include "Uebersichtsdialog.h"

#include "Druckoptionen.h"
#include "Records.h"
#include "Uebersichtsdruck.h"

namespace {

QString druckTitel(int art)
{
    return art == 1 ? QStringLiteral("Übersichten für Lehrer") : art == 2 ? QStringLiteral("Übersichten für Klassen")
                                                                          : QStringLiteral("Übersichten für Räume");
}

QString feldTitel(const char* option)
{
    const QString o = QLatin1String(option);
    if (o == QLatin1String("MitLe"))
        return QStringLiteral("Lehrer");
    if (o == QLatin1String("MitKl"))
        return QStringLiteral("Klasse");
    if (o == QLatin1String("MitFa"))
        return QStringLiteral("Fach");
    if (o == QLatin1String("MitRa"))
        return QStringLiteral("Raum");
    return QStringLiteral("Kopplung");
}

} // namespace

Uebersichtsdialog::Uebersichtsdialog(Schule* schule, int art, QWidget* parent)
    : Druckdialog(schule, druckTitel(art), parent), art_(art)
{
    const Druckoptionen d(Uebersichtsoptionen::kurzname(art));
    auto k = [&d](const char* name) { return d.schluessel(QLatin1String(name)); };
    elementListe(art, {});
    zeitbereich();
    for (const char* feld : Uebersichtsoptionen::feldOptionen(art))
        option(feldTitel(feld), k(feld));
    const QString koStatt = k(art == 2 ? "KoStattLe" : "KoStattKl");
    option(art == 2 ? QStringLiteral("Kopplung statt Lehrer") : QStringLiteral("Kopplung statt Klasse"), koStatt);
    exklusiv(k(art == 2 ? "MitLe" : "MitKl"), k("MitKo"), koStatt);
    option(QStringLiteral("Angaben untereinander"), k("Untereinander"));
    zellUndKopfOptionen(d);
    bemerkung(k("Bemerkung"));
}

std::unique_ptr<Druck> Uebersichtsdialog::erstelleDruck()
{
    return Uebersichtsdruck::erstelle(art_, plaene(), bereich(), Uebersichtsoptionen::lies(art_), grundlage());
}
