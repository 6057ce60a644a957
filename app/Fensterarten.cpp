#include "Fensterarten.h"

#include "Fensterkennung.h"

#include <algorithm>
#include <stdexcept>
#include <tuple>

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

Menueeintrag Fensterart::menueeintrag() const
{
    Menueeintrag e;
    e.menue = menueplatz.menue;
    e.untermenue = menueplatz.untermenue;
    e.titel = menueplatz.titel;
    e.kurz = menueplatz.kurz;
    e.kennung = *kennung;
    if (druckTag > 0) {
        e.befehl = Menueeintrag::Befehl::Drucken;
        e.nummer = druckTag;
    } else {
        e.befehl = Menueeintrag::Befehl::Fenster;
        e.angaben = angaben;
    }
    return e;
}

namespace {

using Merkmal = Fensterart::Merkmal;

// A kind with its number on one scale: element, school or substitution.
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

void kuerzel(std::vector<Fensterart>& t)
{
    for (int zeile = 0; zeile < 6; ++zeile) {
        Fensterangaben a;
        a.zeile = zeile;
        t.push_back(schulMit(fk::kuerzel, 26 + zeile, Merkmal::zeile, a));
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
    kuerzel(t);
    return t;
}

// Rows of the same kind share their identifier, their distinguishing state and their scales.
bool gleicheArt(const Fensterart& a, const Fensterart& b)
{
    const auto skalen = [](const Fensterart& f) {
        return std::tuple(f.elementArt > 0, f.schulArt > 0, f.vertretungsArt > 0, f.druckTag > 0);
    };
    return *a.kennung == *b.kennung && a.merkmal == b.merkmal && a.passt(*b.kennung, b.angaben) &&
           skalen(a) == skalen(b);
}

// The first number of `neu` that `alt` holds too, or 0.
int gemeinsameNummer(const Fensterart& alt, const Fensterart& neu)
{
    for (int Fensterart::*skala :
         {&Fensterart::elementArt, &Fensterart::schulArt, &Fensterart::vertretungsArt, &Fensterart::druckTag})
        if (neu.*skala > 0 && alt.*skala == neu.*skala)
            return neu.*skala;
    return 0;
}

[[noreturn]] void verweigere(const Fensterart& neu, const Fensterart& alt, const QString& grund)
{
    throw std::logic_error(QStringLiteral("Fensterart %1 nicht angemeldet: %2 (schon bei %3)")
                               .arg(*neu.kennung, grund, *alt.kennung)
                               .toStdString());
}

void trageEin(std::vector<Fensterart>& t, const Fensterart& neu)
{
    Fensterart* gleiche = nullptr;
    for (Fensterart& alt : t) {
        const bool gleich = gleicheArt(alt, neu);
        const int nummer = gemeinsameNummer(alt, neu);
        if (gleich && (alt.elementArt != neu.elementArt || alt.schulArt != neu.schulArt ||
                       alt.vertretungsArt != neu.vertretungsArt || alt.druckTag != neu.druckTag))
            verweigere(neu, alt, QStringLiteral("dieselbe Art mit anderer Nummer"));
        if (!gleich && nummer > 0)
            verweigere(neu, alt, QStringLiteral("Nummer %1 ist vergeben").arg(nummer));
        if (gleich)
            gleiche = &alt;
    }
    if (gleiche)
        *gleiche = neu;
    else
        t.push_back(neu);
}

std::vector<Fensterart>& tabelle()
{
    static std::vector<Fensterart> t = [] {
        std::vector<Fensterart> geprueft;
        for (const Fensterart& f : baue())
            trageEin(geprueft, f);
        return geprueft;
    }();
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
    return tabelle();
}

void Fensterarten::registriere(const Fensterart& art)
{
    trageEin(tabelle(), art);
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
