/*
 * Prints how lessons are distributed for teachers, classes, couplings, subjects or rooms, with the
 * kind switchable while the dialog is open. The codes 1 to 5 serve directly as element kinds, so
 * art_ goes untranslated to the list, the kind selector and the print. The options are the same
 * for every kind.
 */
#include "Verteilungsdialog.h"

#include "Druckoptionen.h"
#include "Elementwahl.h"
#include "NachNr.h"
#include "Records.h"
#include "Verteilungsdruck.h"

namespace opt = praef::druck;

namespace {

Optionstabelle<Verteilungsoptionen> verteilungstabelle(const Druckoptionen& d)
{
    using O = Verteilungsoptionen;
    return {{d.schluessel(opt::mitSperrungen), &O::mitSperrungen, QStringLiteral("mit Sperrungen")},
            {d.schluessel(opt::mitHohlstunden), &O::mitHohlstunden, QStringLiteral("mit Hohlstunden")},
            {d.schluessel(opt::mitKursfarbe), &O::mitKursfarbe, QStringLiteral("mit Kursfarbe")},
            {d.schluessel(opt::mitDatum), &O::mitDatum, QStringLiteral("mit Datum")}};
}

} // namespace

// Codes outside 1 to 4 become 5, so 0 or 7 opens the dialog with rooms and art_ always starts with
// a kind the selector offers.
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
    optionsfelder(verteilungstabelle(druckoptionen()));
}

void Verteilungsdialog::waehleArt(int art)
{
    // Fetching and replacing the elements happens only for a different kind; choosing the current
    // one again keeps the list and merely refreshes the display.
    if (art != art_) {
        art_ = art;
        wechsleArt(art, nachNr(Elementwahl::angebot(schule(), art)));
    }
    zeigeArt(art_);
}

std::unique_ptr<Druck> Verteilungsdialog::erstelleDruck()
{
    return Verteilungsdruck::erstelle(*schule(), art_, elemente(), druckoptionen().lies(verteilungstabelle(druckoptionen())), grundlage(), textmass());
}
