#pragma once

#include "Druckpraeferenzen.h"
#include "Einstellungen.h"
#include "Zellkopfoptionen.h"

#include <QByteArray>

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

    void liesZellUndKopf(Zellkopfoptionen& o) const
    {
        using namespace praef::druck;
        o.koFett = lies(mitKoBold);
        o.mehrereFett = lies(mitMehreren);
        o.mitFarbe = lies(mitFarbe);
        o.mitSperrung = lies(mitSperrungen);
        o.mitDatum = lies(mitDatum);
        o.mitSeite = lies(mitSeite);
        o.bemerkung = lies(bemerkung);
    }

private:
    // The stored name, kept for the program's run so that keys handed out stay valid.
    const char* name(const char* option) const;

    praef::druck::Name name_;
};
