#include "Verteilungsdialog.h"

#include "Druckoptionen.h"
#include "Elementwahl.h"
#include "NachNr.h"
#include "Records.h"
#include "Verteilungsdruck.h"

namespace opt = praef::druck;

namespace {

Druckoptionstabelle<Verteilungsoptionen> tabelle()
{
    using O = Verteilungsoptionen;
    return {{opt::mitSperrungen, &O::mitSperrungen, QStringLiteral("mit Sperrungen")},
            {opt::mitHohlstunden, &O::mitHohlstunden, QStringLiteral("mit Hohlstunden")},
            {opt::mitKursfarbe, &O::mitKursfarbe, QStringLiteral("mit Kursfarbe")},
            {opt::mitDatum, &O::mitDatum, QStringLiteral("mit Datum")}};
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
    optionsfelder(tabelle());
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
    return Verteilungsdruck::erstelle(*schule(), art_, elemente(), druckoptionen().lies(tabelle()), grundlage(), textmass());
}
