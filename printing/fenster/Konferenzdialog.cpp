#include "Konferenzdialog.h"

#include "Druckoptionen.h"
#include "Konferenzdruck.h"
#include "Records.h"

Konferenzdialog::Konferenzdialog(Schule* schule, int art, QWidget* parent)
    : Druckdialog(schule, art == Element::KlasseArt ? QStringLiteral("Klassenkonferenzen") : QStringLiteral("Fachkonferenzen"),
                  parent),
      art_(art == Element::KlasseArt ? art : Element::FachArt)
{
    elementListe(art_, {});
    const Druckoptionen d(Konferenzoptionen::name(art_));
    for (const auto& [o, titel] : Konferenzoptionen::schalter(art_))
        option(QString::fromUtf8(titel), d.schluessel(o));
    bemerkung(d.schluessel(praef::druck::bemerkung));
}

std::unique_ptr<Druck> Konferenzdialog::erstelleDruck()
{
    return Konferenzdruck::erstelle(*schule(), art_, elemente(), Konferenzoptionen::lies(art_), grundlage(), textmass());
}
