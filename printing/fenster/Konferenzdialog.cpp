#include "Konferenzdialog.h"

#include "Druckoptionen.h"
#include "Konferenzdruck.h"
#include "Records.h"

namespace opt = praef::druck;

namespace {

std::vector<std::pair<opt::Option<bool>, const char*>> optionsSchalter(int art)
{
    std::vector<std::pair<opt::Option<bool>, const char*>> s = {{opt::einzeln, "jede Konferenz auf eigener Seite"}, {opt::mitDatum, "mit Datum"}};
    if (art != Element::KlasseArt)
        s.insert(s.begin() + 1, {opt::eingesetzte, "nur eingesetzte Lehrer"});
    return s;
}

Konferenzoptionen liesOptionen(int art, const Druckoptionen& d)
{
    Konferenzoptionen o;
    o.einzeln = d.lies(opt::einzeln);
    o.nurEingesetzte = art != Element::KlasseArt && d.lies(opt::eingesetzte);
    o.mitDatum = d.lies(opt::mitDatum);
    o.bemerkung = d.lies(opt::bemerkung);
    return o;
}

} // namespace

Konferenzdialog::Konferenzdialog(Schule* schule, int art, Druckoptionen optionen, QWidget* parent)
    : Druckdialog(schule, art == Element::KlasseArt ? QStringLiteral("Klassenkonferenzen") : QStringLiteral("Fachkonferenzen"),
                  optionen, parent),
      art_(art == Element::KlasseArt ? art : Element::FachArt)
{
    elementListe(art_, {});
    const Druckoptionen& d = druckoptionen();
    for (const auto& [o, titel] : optionsSchalter(art_))
        option(QString::fromUtf8(titel), d.schluessel(o));
    bemerkung(d.schluessel(praef::druck::bemerkung));
}

std::unique_ptr<Druck> Konferenzdialog::erstelleDruck()
{
    return Konferenzdruck::erstelle(*schule(), art_, elemente(), liesOptionen(art_, druckoptionen()), grundlage(), textmass());
}
