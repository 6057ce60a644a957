#include "Uebersichtsdialog.h"

#include "Druckoptionen.h"
#include "Records.h"
#include "Uebersichtsdruck.h"

namespace opt = praef::druck;

namespace {

QString druckTitel(int art)
{
    return art == 1 ? QStringLiteral("Übersichten für Lehrer") : art == 2 ? QStringLiteral("Übersichten für Klassen")
                                                                          : QStringLiteral("Übersichten für Räume");
}

QString feldTitel(opt::Option<bool> option)
{
    if (option.name == opt::mitLe.name)
        return QStringLiteral("Lehrer");
    if (option.name == opt::mitKl.name)
        return QStringLiteral("Klasse");
    if (option.name == opt::mitFa.name)
        return QStringLiteral("Fach");
    if (option.name == opt::mitRa.name)
        return QStringLiteral("Raum");
    return QStringLiteral("Kopplung");
}

} // namespace

Uebersichtsdialog::Uebersichtsdialog(Schule* schule, int art, QWidget* parent)
    : Druckdialog(schule, druckTitel(art), parent), art_(art)
{
    const Druckoptionen d(Uebersichtsoptionen::kurzname(art));
    elementListe(art, {});
    zeitbereich();
    for (const auto feld : Uebersichtsoptionen::feldOptionen(art))
        option(feldTitel(feld), d.schluessel(feld));
    const auto koStatt = d.schluessel(art == 2 ? opt::koStattLe : opt::koStattKl);
    option(art == 2 ? QStringLiteral("Kopplung statt Lehrer") : QStringLiteral("Kopplung statt Klasse"), koStatt);
    exklusiv(d.schluessel(art == 2 ? opt::mitLe : opt::mitKl), d.schluessel(opt::mitKo), koStatt);
    option(QStringLiteral("Angaben untereinander"), d.schluessel(opt::untereinander));
    zellUndKopfOptionen(d);
    bemerkung(d.schluessel(opt::bemerkung));
}

std::unique_ptr<Druck> Uebersichtsdialog::erstelleDruck()
{
    return Uebersichtsdruck::erstelle(art_, plaene(), bereich(), Uebersichtsoptionen::lies(art_), grundlage());
}
