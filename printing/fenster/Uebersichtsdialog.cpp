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

std::array<opt::Option<bool>, 4> feldOptionen(int art)
{
    if (art == 2)
        return {opt::mitLe, opt::mitFa, opt::mitRa, opt::mitKo};
    if (art == 1)
        return {opt::mitKl, opt::mitFa, opt::mitRa, opt::mitKo};
    return {opt::mitLe, opt::mitKl, opt::mitFa, opt::mitKo};
}

Uebersichtsoptionen liesOptionen(int art, const Druckoptionen& d)
{
    Uebersichtsoptionen o;
    const auto namen = feldOptionen(art);
    for (std::size_t i = 0; i < namen.size(); ++i)
        o.felder[i] = d.lies(namen[i]);
    o.koStatt = d.lies(art == 2 ? opt::koStattLe : opt::koStattKl);
    o.untereinander = d.lies(opt::untereinander);
    d.liesZellUndKopf(o);
    return o;
}

} // namespace

Uebersichtsdialog::Uebersichtsdialog(Schule* schule, int art, Druckoptionen optionen, QWidget* parent)
    : Druckdialog(schule, druckTitel(art), optionen, parent), art_(art)
{
    const Druckoptionen& d = druckoptionen();
    elementListe(art, {});
    zeitbereich();
    for (const auto feld : feldOptionen(art))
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
    return Uebersichtsdruck::erstelle(art_, plaene(), bereich(), liesOptionen(art_, druckoptionen()), grundlage());
}
