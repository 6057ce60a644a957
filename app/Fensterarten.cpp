/*
 * Keeps one table of window kinds, from which menus, print tags and stored numbers are resolved. A
 * row is built by a static function that sets its identifier, number and maker, then refined by
 * methods that each return an altered copy, and finally handed to `registriere`. Registration
 * checks the row against the whole table, passes its makers to the window factory and then adds it
 * or replaces the row of the same kind. Lookups return pointers into the table, so they hold only
 * until it next changes.
 */
#include "Fensterarten.h"

#include "Records.h"

#include <algorithm>
#include <stdexcept>
#include <tuple>

namespace {

// The member pointer says which of the number scales receives `nummer`. The row keeps the address
// of `kennung`, not a copy, so the string must outlive the row; a temporary must not be passed.
Fensterart mitNummer(const QString& kennung, int Fensterart::*skala, int nummer)
{
    Fensterart f;
    f.kennung = &kennung;
    f.*skala = nummer;
    return f;
}

} // namespace

Fensterart Fensterart::element(const QString& kennung, int art, Fensterfabrik::Elementmacher macher)
{
    Fensterart f = mitNummer(kennung, &Fensterart::elementArt, art);
    f.elementmacher = std::move(macher);
    return f;
}

Fensterart Fensterart::schule(const QString& kennung, int art, Fensterfabrik::Schulmacher macher)
{
    Fensterart f = mitNummer(kennung, &Fensterart::schulArt, art);
    f.schulmacher = std::move(macher);
    return f;
}

Fensterart Fensterart::vertretung(const QString& kennung, int art, Fensterfabrik::Vertretungsmacher macher)
{
    Fensterart f = mitNummer(kennung, &Fensterart::vertretungsArt, art);
    f.vertretungsmacher = std::move(macher);
    return f;
}

Fensterart Fensterart::schuleMit(const QString& kennung, int art, Merkmal merkmal, const Fensterangaben& angaben,
                                 Fensterfabrik::Schulmacher macher)
{
    // The same arguments serve twice: `passt` compares the one field that `merkmal` names, and a
    // menu entry without a print tag opens the window with them.
    Fensterart f = schule(kennung, art, std::move(macher));
    f.merkmal = merkmal;
    f.angaben = angaben;
    return f;
}

// Works on a copy, so calls can be chained on a freshly built row and the original stays as it
// was.
Fensterart Fensterart::imMenue(Menueeintrag::Menue menue, const QString& unter, const QString& titel, int rang,
                               const QKeySequence& kurz, Menueeintrag::Befehl befehl) const
{
    Fensterart f = *this;
    f.menueplatz = {menue, unter, titel, kurz, rang, befehl};
    return f;
}

Fensterart Fensterart::imElementmenue(int spalte, const QString& titel,
                                      std::vector<std::pair<int, QKeySequence>> arten,
                                      std::function<bool(const Element&)> fuer) const
{
    Fensterart f = *this;
    f.elementplatz = {spalte, titel, std::move(arten), std::move(fuer)};
    return f;
}

Fensterart Fensterart::inVertretungsplanung(bool datum) const
{
    Fensterart f = *this;
    f.vertretungsplanung = true;
    f.mitDatum = datum;
    return f;
}

bool Fensterart::passt(const QString& k, const Fensterangaben& a) const
{
    if (*kennung != k)
        return false;
    // Only the distinguishing field counts. For a row with `Merkmal::art` and an `art` of 2,
    // arguments with `art` 2 fit whatever their other fields hold.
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
    // A print row passes on its tag instead of its arguments; `Druckdialoge::angaben` finds them
    // by that tag and can then fill in the current date.
    if (druckTag > 0) {
        e.befehl = Menueeintrag::Befehl::Drucken;
        e.nummer = druckTag;
    } else {
        e.befehl = menueplatz.befehl;
        e.angaben = angaben;
    }
    return e;
}

bool Fensterart::inSpalte(int art, int spalte) const
{
    const std::vector<std::pair<int, QKeySequence>>& arten = elementplatz.arten;
    // A row without a title belongs to no column, even if its column number matches.
    return elementplatz.spalte == spalte && !elementplatz.titel.isEmpty() &&
           std::any_of(arten.begin(), arten.end(), [art](const auto& a) { return a.first == art; });
}

bool Fensterart::fuer(const Element& element) const
{
    // Passing the row's own column makes that comparison true, which leaves the title and the
    // element kind to be tested. Without an extra condition, each element of a listed kind is
    // accepted.
    return inSpalte(element.art(), elementplatz.spalte) && (!elementplatz.fuer || elementplatz.fuer(element));
}

namespace {

// Rows of the same kind share their identifier, their distinguishing state and their scales.
bool gleicheArt(const Fensterart& a, const Fensterart& b)
{
    // Compares whether a number is set, not which one. The same kind arriving with another number
    // is therefore still recognized, and `trageEin` can refuse it instead of adding it as a second
    // row.
    const auto skalen = [](const Fensterart& f) {
        return std::tuple(f.elementArt > 0, f.schulArt > 0, f.vertretungsArt > 0, f.druckTag > 0);
    };
    return *a.kennung == *b.kennung && a.merkmal == b.merkmal && a.passt(*b.kennung, b.angaben) &&
           skalen(a) == skalen(b);
}

// The first number of `neu` that `alt` holds too, or 0.
int gemeinsameNummer(const Fensterart& alt, const Fensterart& neu)
{
    // Two rows that both lack a number on a scale do not collide, because only numbers above 0
    // count.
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
    // The whole table is checked before the factory or the table is touched, so a refused row
    // changes neither. If a kind holds school number 3, the same kind with 4 is refused, and so is
    // a different kind with 3.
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
    // Makers are registered under the identifier alone, without the distinguishing field, so rows
    // that share an identifier also share that key.
    Fensterfabrik& fabrik = Fensterfabrik::instanz();
    if (neu.elementmacher)
        fabrik.registriereElementfenster(*neu.kennung, neu.elementmacher);
    if (neu.schulmacher)
        fabrik.registriereSchulfenster(*neu.kennung, neu.schulmacher);
    if (neu.vertretungsmacher)
        fabrik.registriereVertretungsfenster(*neu.kennung, neu.vertretungsmacher);
    // Replacing in place keeps the row's position, which matters to searches that take the first
    // match, such as `Elementfenster::inSpalte`. The pointer is still valid because nothing was
    // added since the loop.
    if (gleiche)
        *gleiche = neu;
    else
        t.push_back(neu);
}

std::vector<Fensterart>& tabelle()
{
    // Created at the first call, so that rows can be registered during static initialization in
    // whatever order the units run.
    static std::vector<Fensterart> t;
    return t;
}

template <class Feld>
const Fensterart* finde(Feld feld, int wert)
{
    // Without this check, 0 could match a row that has no number on that scale.
    if (wert <= 0)
        return nullptr;
    const std::vector<Fensterart>& t = Fensterarten::alle();
    const auto it = std::find_if(t.begin(), t.end(), [&](const Fensterart& f) { return f.*feld == wert; });
    return it == t.end() ? nullptr : &*it;
}

} // namespace

// Hands out the live table, not a copy: registering or removing rows while looping over it would
// invalidate the iterators.
const std::vector<Fensterart>& Fensterarten::alle()
{
    return tabelle();
}

void Fensterarten::registriere(const Fensterart& art)
{
    trageEin(tabelle(), art);
}

void Fensterarten::registriere(const std::vector<Fensterart>& arten)
{
    // Rows go in one by one, so if one is refused, those before it stay registered.
    for (const Fensterart& art : arten)
        trageEin(tabelle(), art);
}

void Fensterarten::vergiss(const QString& kennung)
{
    // Removes each row with this identifier, whatever its distinguishing field; makers already
    // given to the factory are not touched.
    std::erase_if(tabelle(), [&kennung](const Fensterart& f) { return *f.kennung == kennung; });
}

const Fensterart* Fensterarten::mitElementArt(int art)
{
    return finde(&Fensterart::elementArt, art);
}

const Fensterart* Fensterarten::mitSchulArt(int art)
{
    return finde(&Fensterart::schulArt, art);
}

const Fensterart* Fensterarten::mitVertretungsArt(int art)
{
    return finde(&Fensterart::vertretungsArt, art);
}

const Fensterart* Fensterarten::mitDruckTag(int tag)
{
    return finde(&Fensterart::druckTag, tag);
}
