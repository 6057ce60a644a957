#include "Verteilungsdialog.h"

#include "Druckoptionen.h"
#include "Elementwahl.h"
#include "NachNr.h"
#include "Records.h"
#include "Verteilungsdruck.h"

namespace opt = praef::druck;

namespace {

const std::vector<std::pair<opt::Option<bool>, const char*>>& optionsSchalter()
{
    static const std::vector<std::pair<opt::Option<bool>, const char*>> s = {{opt::mitSperrungen, "mit Sperrungen"},
                                 {opt::mitHohlstunden, "mit Hohlstunden"},
                                 {opt::mitKursfarbe, "mit Kursfarbe"},
                                 {opt::mitDatum, "mit Datum"}};
    return s;
}

Verteilungsoptionen liesOptionen(const Druckoptionen& d)
{
    return {d.lies(opt::mitSperrungen), d.lies(opt::mitHohlstunden), d.lies(opt::mitDatum), d.lies(opt::mitKursfarbe)};
}

} // namespace

Verteilungsdialog::Verteilungsdialog(Schule* schule, int art, Druckoptionen optionen, QWidget* parent)
    : Druckdialog(schule, QStringLiteral("Stundenverteilung"), optionen, parent), art_(art >= 1 && art <= 4 ? art : 5)
{
    artenWahl(QStringLiteral("Stundenverteilung von"),
              {{1, QStringLiteral("Lehrern")},
               {2, QStringLiteral("Klassen")},
               {3, QStringLiteral("Kopplungen")},
               {4, QStringLiteral("Fächern")},
               {5, QStringLiteral("Räumen")}});
    elementListe(art_, {});
    zeigeArt(art_);
    const Druckoptionen& d = druckoptionen();
    for (const auto& [o, titel] : optionsSchalter())
        option(QString::fromUtf8(titel), d.schluessel(o));
}

void Verteilungsdialog::waehleArt(int art)
{
    if (art != art_) {
        art_ = art;
        wechsleArt(art, nachNr(Elementwahl::angebot(schule(), art)));
    }
    zeigeArt(art_);
}

std::unique_ptr<Druck> Verteilungsdialog::erstelleDruck()
{
    return Verteilungsdruck::erstelle(*schule(), art_, elemente(), liesOptionen(druckoptionen()), grundlage(), textmass());
}
