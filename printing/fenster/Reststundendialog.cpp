/*
 * Prints the remaining hours of teachers, classes or subjects and lets the user switch the kind
 * while the dialog is open. art_ holds the dialog's own code 1, 2 or 3; elementArt() translates it
 * wherever elements are listed, while the print receives the code itself.
 */
#include "Reststundendialog.h"

#include "Druckoptionen.h"
#include "Elementwahl.h"
#include "NachNr.h"
#include "Records.h"
#include "Reststundendruck.h"

namespace opt = praef::druck;

namespace {

// The code 3 must not be passed on as an element kind, because subjects have kind 4 there.
int elementArt(int art)
{
    return art == 1 ? Element::LehrerArt : art == 2 ? Element::KlasseArt : Element::FachArt;
}

Optionstabelle<Reststundenoptionen> reststundentabelle(const Druckoptionen& d)
{
    return {{d.schluessel(opt::mitDatum), &Reststundenoptionen::mitDatum, QStringLiteral("mit Datum")}};
}

} // namespace

Reststundendialog::Reststundendialog(Schule* schule, int art, Druckoptionen optionen, QWidget* parent)
    : Druckdialog(schule, QStringLiteral("Reststunden"), optionen, parent), art_(art == 1 || art == 2 ? art : 3)
{
    artenWahl(QStringLiteral("Reststunden von"),
              {{1, QStringLiteral("Lehrern")}, {2, QStringLiteral("Klassen")}, {3, QStringLiteral("Fächern")}});
    elementListe(elementArt(art_), {});
    zeigeArt(art_);
    optionsfelder(reststundentabelle(druckoptionen()));
}

void Reststundendialog::waehleArt(int art)
{
    // The list is replaced only on a real change, so choosing the current kind again keeps the
    // chosen elements. The display of the kind is refreshed either way.
    if (art != art_) {
        art_ = art;
        wechsleArt(elementArt(art), nachNr(Elementwahl::angebot(schule(), elementArt(art))));
    }
    zeigeArt(art_);
}

std::unique_ptr<Druck> Reststundendialog::erstelleDruck()
{
    return Reststundendruck::erstelle(art_, elemente(), druckoptionen().lies(reststundentabelle(druckoptionen())), grundlage(), textmass());
}
