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
    e.rang = menueplatz.rang;
    e.kennung = *kennung;
    if (druckTag > 0) {
        e.befehl = Menueeintrag::Befehl::Drucken;
        e.nummer = druckTag;
    } else {
        e.befehl = menueplatz.befehl;
        e.angaben = angaben;
    }
    return e;
}

namespace {

using Merkmal = Fensterart::Merkmal;
using Menue = Menueeintrag::Menue;
using Befehl = Menueeintrag::Befehl;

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

Fensterart imMenue(Fensterart f, Menue menue, const char* unter, const char* titel, int rang,
                   const QKeySequence& kurz = {}, Befehl befehl = Befehl::Fenster)
{
    f.menueplatz = {menue, QString::fromUtf8(unter), QString::fromUtf8(titel), kurz, rang, befehl};
    return f;
}

// A kind that is never remembered.
Fensterart ohneNummer(const QString& kennung)
{
    Fensterart f;
    f.kennung = &kennung;
    return f;
}

// Absences show teachers, classes or rooms: three kinds in a row, each keeping its day.
void fehl(std::vector<Fensterart>& t)
{
    int art = 3;
    for (int elementArt : {1, 2, 5}) {
        Fensterangaben a;
        a.art = elementArt;
        Fensterart f = schulMit(fk::fehl, art++, Merkmal::art, a);
        f.mitDatum = true;
        f.vertretungsplanung = true;
        t.push_back(f);
    }
}

Fensterart uebersicht(int schulArt, int elementArt, const char* titel, int rang)
{
    Fensterangaben a;
    a.art = elementArt;
    return imMenue(schulMit(fk::uebersicht, schulArt, Merkmal::art, a), Menue::Planung, "", titel, rang);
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

// Menu ranks: see Menuetabelle.h.
std::vector<Fensterart> planung()
{
    const Menue p = Menue::Planung;
    return {
        uebersicht(17, 1, "Übersicht Lehrer", 110),
        uebersicht(18, 2, "Übersicht Klassen", 111),
        uebersicht(19, 5, "Übersicht Räume", 112),
        imMenue(ohneNummer(fk::verteilung), p, "", "Stundenverteilung", 120),
        imMenue(ohneNummer(fk::manuell), p, "", "Manuelles Rechnen", 130),
        imMenue(ohneNummer(fk::automatik), p, "", "Automatisch setzen …", 210),
        imMenue(ohneNummer(fk::komprimieren), p, "", "Komprimieren …", 220, {}, Befehl::Komprimieren),
        imMenue(ohneNummer(fk::planLoeschen), p, "", "Pläne löschen …", 230),
        // Brought to the front rather than opened twice.
        imMenue(schul(fk::kombi, 39), p, "", "Kombinationen von Kopplungen …", 410, {}, Befehl::Kombination),
    };
}

std::vector<Fensterart> daten()
{
    const Menue d = Menue::Daten;
    const char* stat = "Statistik";
    return {
        imMenue(ohneNummer(fk::kuerzel), d, "", "Kürzel …", 110),
        imMenue(schul(fk::deputat, 2), d, "", "Kurse …", 120, QKeySequence(QStringLiteral("Ctrl+Shift+K"))),
        imMenue(schul(fk::statistikLe, 20), d, stat, "Lehrer", 130),
        imMenue(schul(fk::statistikKl, 21), d, stat, "Klassen", 131),
        imMenue(schul(fk::statistikKo, 22), d, stat, "Kopplungen", 132),
        imMenue(schul(fk::statistikFa, 23), d, stat, "Fächer", 133),
        imMenue(schul(fk::statistikRa, 24), d, stat, "Räume", 134),
        imMenue(schul(fk::statistikUV, 25), d, stat, "UV-Tabellen", 135),
        imMenue(ohneNummer(fk::einstellungen), d, "", "Einstellungen …", 310, QKeySequence(QStringLiteral("Ctrl+,"))),
    };
}

std::vector<Fensterart> vertretung()
{
    const Menue v = Menue::Vertretung;
    // The day window opens from the commands of the menu table.
    Fensterart tag = vertretungsplanung(schul(fk::vertretungen, 1));
    tag.mitDatum = true;
    return {
        tag,
        vertretungsplanung(mitNummer(fk::vertretungswahl, &Fensterart::vertretungsArt, 1)),
        imMenue(vertretungsplanung(schul(fk::vertretungsstunden, 40)), v, "", "Vertretungsstunden", 210),
        imMenue(vertretungsplanung(schul(fk::vUebLe, 41)), v, "", "Übersicht Lehrer", 220),
        imMenue(vertretungsplanung(schul(fk::vUebKl, 42)), v, "", "Übersicht Klassen", 230),
        imMenue(ohneNummer(fk::termine), v, "", "Gemeinsame Termine …", 310),
    };
}

std::vector<Fensterart> baue()
{
    std::vector<Fensterart> t = {
        element(fk::grunddaten, 1), element(fk::deputat, 2),   element(fk::plan, 3),
        element(fk::uvTabelle, 4),  element(fk::lkTabelle, 5),
    };
    for (auto teil : {planung, daten, vertretung})
        for (const Fensterart& f : teil())
            t.push_back(f);
    fehl(t);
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
