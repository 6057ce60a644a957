#include "Konferenzdialog.h"

#include "Druckoptionen.h"
#include "Konferenzdruck.h"
#include "Records.h"

namespace opt = praef::druck;

namespace {

Druckoptionstabelle<Konferenzoptionen> tabelle(int art)
{
    using O = Konferenzoptionen;
    Druckoptionstabelle<O> t{{opt::einzeln, &O::einzeln, QStringLiteral("jede Konferenz auf eigener Seite")},
                             {opt::mitDatum, &O::mitDatum, QStringLiteral("mit Datum")}};
    if (art != Element::KlasseArt)
        t.insert(t.begin() + 1, {opt::eingesetzte, &O::nurEingesetzte, QStringLiteral("nur eingesetzte Lehrer")});
    return t;
}

} // namespace

Konferenzdialog::Konferenzdialog(Schule* schule, int art, Druckoptionen optionen, QWidget* parent)
    : Druckdialog(schule, art == Element::KlasseArt ? QStringLiteral("Klassenkonferenzen") : QStringLiteral("Fachkonferenzen"),
                  optionen, parent),
      art_(art == Element::KlasseArt ? art : Element::FachArt)
{
    elementListe(art_, {});
    optionsfelder(tabelle(art_));
}

std::unique_ptr<Druck> Konferenzdialog::erstelleDruck()
{
    return Konferenzdruck::erstelle(*schule(), art_, elemente(), druckoptionen().lies(tabelle(art_)), grundlage(), textmass());
}
