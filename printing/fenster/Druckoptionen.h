#pragma once

#include "Druckpraeferenzen.h"
#include "Einstellungen.h"
#include "Optionstabelle.h"

#include <QDate>
#include <QString>

#include <string>

// The options of one print, kept as preferences named "druck" + the print's short name + the
// option ("druckKlPlnMitDatum"): read here once when the user prints, written by the dialog's
// controls through the keys this hands out.
//
// A print dialog declares its boxes as one table of option rows (`Optionstabelle`, a row each:
// this print's key of the option, the member of the print's options value it sets, its label), in
// their order: the dialog builds its controls from it and reads the options value the print takes
// from it. The row of `allePlaene`, turned off, asks for the date since which only changed plans
// print; a value with a `bemerkung` has the remark line, one with an `abDatum` that date.
class Druckoptionen {
public:
    explicit Druckoptionen(praef::druck::Name name) : name_(name) {}

    // One key for each name over the program's run, so that the rows and controls may hold it.
    const FlagSchluessel& schluessel(praef::druck::Option<bool> o) const;
    const TextSchluessel& schluessel(praef::druck::Option<QString> o) const;
    const DatumSchluessel& schluessel(praef::druck::Option<QDate> o) const;

    template <typename W>
    W lies(praef::druck::Option<W> o) const
    {
        return Einstellungen::instanz().lies(schluessel(o));
    }

    // The options value as the stored options hold it now: each row's member, and the date of the
    // changed plans and the remark where the value has them; other members keep their defaults.
    template <typename Wert>
    Wert lies(const Optionstabelle<Wert>& tabelle) const
    {
        Wert wert = optionen::lies(tabelle, Einstellungen::instanz());
        if constexpr (requires { wert.abDatum; })
            wert.abDatum = lies(praef::druck::abDatum);
        if constexpr (requires { wert.bemerkung; })
            wert.bemerkung = lies(praef::druck::bemerkung);
        return wert;
    }

    // Whether the row is the all-plans box of this print.
    bool istAllePlaene(const Praeferenz& praeferenz) const
    {
        return &praeferenz == &schluessel(praef::druck::allePlaene);
    }

private:
    std::string name(const char* option) const;

    praef::druck::Name name_;
};

// The boxes every timetable print ends with (bold, colour, blocking, head), in their order.
template <typename Wert>
Optionstabelle<Wert> zellUndKopfOptionen(const Druckoptionen& d)
{
    namespace opt = praef::druck;
    // The members are those of the prints' shared base, taken as the value's own.
    const auto feld = [](bool Wert::*f) { return f; };
    return {{d.schluessel(opt::mitKoBold), feld(&Wert::koFett), QStringLiteral("gekoppelte Kurse fett")},
            {d.schluessel(opt::mitMehreren), feld(&Wert::mehrereFett),
             QStringLiteral("Kurse mit mehreren Klassen oder Lehrern fett")},
            {d.schluessel(opt::mitFarbe), feld(&Wert::mitFarbe), QStringLiteral("mit Kursfarbe")},
            {d.schluessel(opt::mitSperrungen), feld(&Wert::mitSperrung), QStringLiteral("mit Sperrungen")},
            {d.schluessel(opt::mitDatum), feld(&Wert::mitDatum), QStringLiteral("mit Datum")},
            {d.schluessel(opt::mitSeite), feld(&Wert::mitSeite), QStringLiteral("mit Seitenzahl")}};
}
