/*
 * Prints conference lists for either classes or subjects. The kind is fixed at construction and
 * decides the title, the elements on offer and the option boxes; erstelleDruck() builds the option
 * table with the same kind again, so that it reads the boxes that were shown.
 */
#include "Konferenzdialog.h"

#include "Druckoptionen.h"
#include "Konferenzdruck.h"
#include "Records.h"

namespace opt = praef::druck;

namespace {

Optionstabelle<Konferenzoptionen> konferenztabelle(const Druckoptionen& d, int art)
{
    using O = Konferenzoptionen;
    Optionstabelle<O> t{{d.schluessel(opt::einzeln), &O::einzeln, QStringLiteral("jede Konferenz auf eigener Seite")},
                             {d.schluessel(opt::mitDatum), &O::mitDatum, QStringLiteral("mit Datum")}};
    // Only subject conferences get this box. It goes between the other two, giving the order own
    // page, teachers in use, date.
    if (art != Element::KlasseArt)
        t.insert(t.begin() + 1, {d.schluessel(opt::eingesetzte), &O::nurEingesetzte, QStringLiteral("nur eingesetzte Lehrer")});
    return t;
}

} // namespace

// Any kind other than classes is treated as subjects, in the title as well as in art_, so art_
// holds one of just two values.
Konferenzdialog::Konferenzdialog(Schule* schule, int art, Druckoptionen optionen, QWidget* parent)
    : Druckdialog(schule, art == Element::KlasseArt ? QStringLiteral("Klassenkonferenzen") : QStringLiteral("Fachkonferenzen"),
                  optionen, parent),
      art_(art == Element::KlasseArt ? art : Element::FachArt)
{
    elementListe(art_, {});
    optionsfelder(konferenztabelle(druckoptionen(), art_));
}

std::unique_ptr<Druck> Konferenzdialog::erstelleDruck()
{
    return Konferenzdruck::erstelle(*schule(), art_, elemente(), druckoptionen().lies(konferenztabelle(druckoptionen(), art_)), grundlage(), textmass());
}
