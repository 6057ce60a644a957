#pragma once

#include "Druckpraeferenzen.h"
#include "Einstellungen.h"

#include <QByteArray>
#include <QDate>
#include <QString>

#include <vector>

// One box of a print dialog: the option it stores, the member of the print's options value it
// sets and its label. The all-plans box, turned off, asks for the date since which only changed
// plans print.
template <typename Wert>
struct Druckoption {
    praef::druck::Option<bool> option;
    bool Wert::*feld;
    QString titel;
    bool allePlaene = false;
};

// The boxes a print dialog offers, in their order: the dialog builds its controls from it and
// reads the options value the print takes from it. A value with a `bemerkung` has the remark
// line, one with an `abDatum` the date of the all-plans box.
template <typename Wert>
using Druckoptionstabelle = std::vector<Druckoption<Wert>>;

// The options of one print, kept as preferences named "druck" + the print's short name + the
// option ("druckKlPlnMitDatum"): read here once when the user prints, written by the dialog's
// controls through the keys this hands out.
class Druckoptionen {
public:
    explicit Druckoptionen(praef::druck::Name name) : name_(name) {}

    FlagSchluessel schluessel(praef::druck::Option<bool> o) const { return praef::bau::flag(name(o.name)); }
    TextSchluessel schluessel(praef::druck::Option<QString> o) const { return praef::bau::text(name(o.name)); }
    DatumSchluessel schluessel(praef::druck::Option<QDate> o) const { return praef::bau::datum(name(o.name)); }

    template <typename W>
    W lies(praef::druck::Option<W> o) const
    {
        return Einstellungen::instanz().lies(schluessel(o));
    }

    // The options value as the stored options hold it now: each row's member, and the date of the
    // changed plans and the remark where the value has them; other members keep their defaults.
    template <typename Wert>
    Wert lies(const Druckoptionstabelle<Wert>& tabelle) const
    {
        Wert wert{};
        for (const Druckoption<Wert>& o : tabelle)
            wert.*o.feld = lies(o.option);
        if constexpr (requires { wert.abDatum; })
            wert.abDatum = lies(praef::druck::abDatum);
        if constexpr (requires { wert.bemerkung; })
            wert.bemerkung = lies(praef::druck::bemerkung);
        return wert;
    }

private:
    // The stored name, kept for the program's run so that keys handed out stay valid.
    const char* name(const char* option) const;

    praef::druck::Name name_;
};

// The boxes every timetable print ends with (bold, colour, blocking, head), in their order.
template <typename Wert>
std::vector<Druckoption<Wert>> zellUndKopfOptionen()
{
    namespace opt = praef::druck;
    return {{opt::mitKoBold, &Wert::koFett, QStringLiteral("gekoppelte Kurse fett")},
            {opt::mitMehreren, &Wert::mehrereFett, QStringLiteral("Kurse mit mehreren Klassen oder Lehrern fett")},
            {opt::mitFarbe, &Wert::mitFarbe, QStringLiteral("mit Kursfarbe")},
            {opt::mitSperrungen, &Wert::mitSperrung, QStringLiteral("mit Sperrungen")},
            {opt::mitDatum, &Wert::mitDatum, QStringLiteral("mit Datum")},
            {opt::mitSeite, &Wert::mitSeite, QStringLiteral("mit Seitenzahl")}};
}
