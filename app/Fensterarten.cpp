#include "Fensterarten.h"

#include "Fensterkennung.h"

#include <algorithm>

namespace fk = fensterkennung;

bool Fensterart::passt(const QString& k, const Fensterangaben& a) const
{
    if (*kennung != k)
        return false;
    switch (merkmal) {
    case Merkmal::keins: return true;
    case Merkmal::art: return a.art == angaben.art;
    case Merkmal::bereich: return a.bereich == angaben.bereich;
    case Merkmal::zeile: return a.zeile == angaben.zeile;
    case Merkmal::pruefArt: return a.pruefArt == angaben.pruefArt;
    }
    return false;
}

namespace {

using Merkmal = Fensterart::Merkmal;

// A kind with its number on one scale: element, school, substitution or print tag.
Fensterart mitNummer(const QString& kennung, int Fensterart::*skala, int nummer)
{
    Fensterart f;
    f.kennung = &kennung;
    f.*skala = nummer;
    return f;
}

Fensterart element(const QString& kennung, int art)
{
    return mitNummer(kennung, &Fensterart::elementArt, art);
}

Fensterart schul(const QString& kennung, int art)
{
    return mitNummer(kennung, &Fensterart::schulArt, art);
}

Fensterart schulMit(const QString& kennung, int art, Merkmal merkmal, const Fensterangaben& angaben)
{
    Fensterart f = schul(kennung, art);
    f.merkmal = merkmal;
    f.angaben = angaben;
    return f;
}

Fensterart vertretungsplanung(Fensterart f)
{
    f.vertretungsplanung = true;
    return f;
}

// Absences and overviews show teachers, classes or rooms: three kinds in a row.
void jeElementArt(std::vector<Fensterart>& t, const QString& kennung, int erste, bool mitDatum)
{
    int art = erste;
    for (int elementArt : {1, 2, 5}) {
        Fensterangaben a;
        a.art = elementArt;
        Fensterart f = schulMit(kennung, art++, Merkmal::art, a);
        f.mitDatum = mitDatum;
        f.vertretungsplanung = mitDatum;
        t.push_back(f);
    }
}

void einstellungen(std::vector<Fensterart>& t)
{
    int art = 6;
    for (const char* bereich : {"Eckdaten", "Grunddaten", "Deputate", "Pläne", "Kurse", "Versionen", "Kalender",
                                "Zeiten", "Automatik", "Vertretung"}) {
        Fensterangaben a;
        a.bereich = QString::fromUtf8(bereich);
        t.push_back(schulMit(fk::einstellungen, art++, Merkmal::bereich, a));
    }
}

void kuerzelUndPruefen(std::vector<Fensterart>& t)
{
    for (int zeile = 0; zeile < 6; ++zeile) {
        Fensterangaben a;
        a.zeile = zeile;
        t.push_back(schulMit(fk::kuerzel, 26 + zeile, Merkmal::zeile, a));
    }
    for (int pruefArt = 1; pruefArt <= 7; ++pruefArt) {
        Fensterangaben a;
        a.pruefArt = pruefArt;
        t.push_back(schulMit(fk::pruefen, 31 + pruefArt, Merkmal::pruefArt, a));
    }
}

void druckdialoge(std::vector<Fensterart>& t)
{
    int tag = 1;
    for (const QString* k : {&fk::kuerzelDruck, &fk::depDruck,    &fk::uvDruck,     &fk::lePlnDruck,  &fk::klPlnDruck,
                             &fk::raPlnDruck,   &fk::koLePlnDruck, &fk::koKlPlnDruck, &fk::leUebDruck, &fk::klUebDruck,
                             &fk::raUebDruck,   &fk::faUebDruck,  &fk::koUebDruck,  &fk::restDruck,   &fk::vertDruck,
                             &fk::faKonfDruck,  &fk::klKonfDruck, &fk::vPlnDruck,   &fk::vStdDruck,   &fk::leVUebDruck,
                             &fk::klVUebDruck,  &fk::kombiDruck})
        t.push_back(mitNummer(*k, &Fensterart::druckTag, tag++));
    // The load and remaining-hours lists start on the teachers; the daily substitution plan on today.
    for (Fensterart& f : t) {
        if (f.kennung == &fk::depDruck || f.kennung == &fk::restDruck)
            f.angaben.art = 1;
        f.druckHeute = f.kennung == &fk::vPlnDruck;
    }
}

std::vector<Fensterart> baue()
{
    std::vector<Fensterart> t = {
        element(fk::grunddaten, 1),
        element(fk::deputat, 2),
        element(fk::plan, 3),
        element(fk::uvTabelle, 4),
        element(fk::lkTabelle, 5),
        schul(fk::deputat, 2),
        schul(fk::statistikLe, 20),
        schul(fk::statistikKl, 21),
        schul(fk::statistikKo, 22),
        schul(fk::statistikFa, 23),
        schul(fk::statistikRa, 24),
        schul(fk::statistikUV, 25),
        schul(fk::kombi, 39),
        vertretungsplanung(schul(fk::vertretungsstunden, 40)),
        vertretungsplanung(schul(fk::vUebLe, 41)),
        vertretungsplanung(schul(fk::vUebKl, 42)),
    };
    Fensterart tag = vertretungsplanung(schul(fk::vertretungen, 1));
    tag.mitDatum = true;
    t.push_back(tag);
    t.push_back(vertretungsplanung(mitNummer(fk::vertretungswahl, &Fensterart::vertretungsArt, 1)));
    jeElementArt(t, fk::fehl, 3, true);
    jeElementArt(t, fk::uebersicht, 17, false);
    einstellungen(t);
    kuerzelUndPruefen(t);
    druckdialoge(t);
    return t;
}

template <class Feld>
const Fensterart* finde(Feld feld, int wert)
{
    if (wert <= 0)
        return nullptr;
    const std::vector<Fensterart>& t = Fensterarten::alle();
    const auto it = std::find_if(t.begin(), t.end(), [&](const Fensterart& f) { return f.*feld == wert; });
    return it == t.end() ? nullptr : &*it;
}

} // namespace

const std::vector<Fensterart>& Fensterarten::alle()
{
    static const std::vector<Fensterart> tabelle = baue();
    return tabelle;
}

const Fensterart* Fensterarten::mitElementArt(int art)
{
    return finde(&Fensterart::elementArt, art);
}

const Fensterart* Fensterarten::mitSchulArt(int art)
{
    return finde(&Fensterart::schulArt, art);
}

const Fensterart* Fensterarten::mitDruckTag(int tag)
{
    return finde(&Fensterart::druckTag, tag);
}
