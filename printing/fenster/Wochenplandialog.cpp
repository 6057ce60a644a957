#include "Wochenplandialog.h"

#include "Druckoptionen.h"
#include "Records.h"
#include "Wochenplandruck.h"

namespace {

QString druckTitel(int art)
{
    return art == 1 ? QStringLiteral("Lehrerpläne") : art == 2 ? QStringLiteral("Klassenpläne") : QStringLiteral("Raumpläne");
}

} // namespace

Wochenplandialog::Wochenplandialog(Schule* schule, int art, Element* start, QWidget* parent)
    : Druckdialog(schule, druckTitel(art), parent), art_(art)
{
    const Druckoptionen d(Wochenplanoptionen::kurzname(art));
    auto k = [&d](const char* name) { return d.schluessel(QLatin1String(name)); };
    elementListe(art, start ? std::vector<Element*>{start} : std::vector<Element*>{});
    zeitbereich();
    const QString erstes = k(art == 2 ? "MitLe" : "MitKl");
    const QString koStatt = k(art == 2 ? "KoStattLe" : "KoStattKl");
    if (art == 5)
        option(QStringLiteral("Lehrer"), k("MitLe"));
    option(art == 2 ? QStringLiteral("Lehrer") : QStringLiteral("Klasse"), erstes);
    option(QStringLiteral("Fach"), k("MitFa"));
    if (art != 5)
        option(QStringLiteral("Raum"), k("MitRa"));
    option(QStringLiteral("Kopplung"), k("MitKo"));
    option(art == 2 ? QStringLiteral("Kopplung statt Lehrer") : QStringLiteral("Kopplung statt Klasse"), koStatt);
    exklusiv(erstes, k("MitKo"), koStatt);
    option(QStringLiteral("Angaben nebeneinander"), k("Nebeneinander"));
    option(QStringLiteral("jeder Plan auf eigener Seite"), k("EineSeite"));
    zellUndKopfOptionen(d);
    allePlaene(QStringLiteral("alle ") + druckTitel(art), k("AllePlaene"), k("AbDatum"));
    bemerkung(k("Bemerkung"));
}

std::unique_ptr<Druck> Wochenplandialog::erstelleDruck()
{
    return Wochenplandruck::erstelle(art_, plaene(), bereich(), Wochenplanoptionen::lies(art_), grundlage());
}
