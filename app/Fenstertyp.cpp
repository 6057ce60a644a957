#include "Fenstertyp.h"

#include "Fensterkennung.h"

#include <QStringList>

#include <array>

namespace fk = fensterkennung;

namespace {

const QStringList& elementKennungen()
{
    static const QStringList k = {fk::grunddaten, fk::deputat, fk::plan, fk::uvTabelle, fk::lkTabelle};
    return k;
}

// The panes of the settings window, kinds 6 to 15 in this order.
const QStringList& einstellungsBereiche()
{
    static const QStringList b = {"Eckdaten", "Grunddaten", "Deputate", "Pläne",     "Kurse",
                                  "Versionen", "Kalender",  "Zeiten",   "Automatik", "Vertretung"};
    return b;
}

// Absences and overviews show teachers, classes or rooms: three kinds in a row.
constexpr std::array<int, 3> elementArten = {1, 2, 5};

int stelleDerElementArt(int art)
{
    for (std::size_t i = 0; i < elementArten.size(); ++i)
        if (elementArten[i] == art)
            return static_cast<int>(i);
    return -1;
}

// Kinds that stand for exactly one identifier, whatever the window's state.
struct Einzelart {
    int art;
    const QString* kennung;
};

const std::array<Einzelart, 12>& einzelarten()
{
    static const std::array<Einzelart, 12> a = {{
        {1, &fk::vertretungen},
        {2, &fk::deputat},
        {20, &fk::statistikLe},
        {21, &fk::statistikKl},
        {22, &fk::statistikKo},
        {23, &fk::statistikFa},
        {24, &fk::statistikRa},
        {25, &fk::statistikUV},
        {39, &fk::kombi},
        {40, &fk::vertretungsstunden},
        {41, &fk::vUebLe},
        {42, &fk::vUebKl},
    }};
    return a;
}

constexpr int fehlErste = 3;
constexpr int einstellungErste = 6;
constexpr int uebersichtErste = 17;
constexpr int kuerzelErste = 26;
constexpr int kuerzelZeilen = 6;
constexpr int pruefenVor = 31;
constexpr int pruefArten = 7;

} // namespace

int Fenstertyp::elementArt(const QString& kennung)
{
    return static_cast<int>(elementKennungen().indexOf(kennung)) + 1;
}

std::optional<QString> Fenstertyp::elementKennung(int art)
{
    if (art < Grunddaten || art > LKTabelle)
        return std::nullopt;
    return elementKennungen()[art - 1];
}

int Fenstertyp::schulArt(const QString& kennung, const Fensterangaben& angaben)
{
    for (const Einzelart& e : einzelarten())
        if (*e.kennung == kennung)
            return e.art;
    if (kennung == fk::fehl || kennung == fk::uebersicht) {
        const int stelle = stelleDerElementArt(angaben.art);
        if (stelle < 0)
            return 0;
        return (kennung == fk::fehl ? fehlErste : uebersichtErste) + stelle;
    }
    if (kennung == fk::einstellungen) {
        const int stelle = static_cast<int>(einstellungsBereiche().indexOf(angaben.bereich));
        return stelle < 0 ? 0 : einstellungErste + stelle;
    }
    if (kennung == fk::kuerzel)
        return angaben.zeile >= 0 && angaben.zeile < kuerzelZeilen ? kuerzelErste + angaben.zeile : 0;
    if (kennung == fk::pruefen)
        return angaben.pruefArt >= 1 && angaben.pruefArt <= pruefArten ? pruefenVor + angaben.pruefArt : 0;
    return 0;
}

std::optional<Fenstertyp::Schulfenster> Fenstertyp::schulFenster(int art)
{
    for (const Einzelart& e : einzelarten())
        if (e.art == art)
            return Schulfenster{*e.kennung, {}};
    Fensterangaben angaben;
    if (art >= fehlErste && art < fehlErste + 3) {
        angaben.art = elementArten[static_cast<std::size_t>(art - fehlErste)];
        return Schulfenster{fk::fehl, angaben};
    }
    if (art >= einstellungErste && art < einstellungErste + einstellungsBereiche().size()) {
        angaben.bereich = einstellungsBereiche()[art - einstellungErste];
        return Schulfenster{fk::einstellungen, angaben};
    }
    if (art >= uebersichtErste && art < uebersichtErste + 3) {
        angaben.art = elementArten[static_cast<std::size_t>(art - uebersichtErste)];
        return Schulfenster{fk::uebersicht, angaben};
    }
    if (art >= kuerzelErste && art < kuerzelErste + kuerzelZeilen) {
        angaben.zeile = art - kuerzelErste;
        return Schulfenster{fk::kuerzel, angaben};
    }
    if (art > pruefenVor && art <= pruefenVor + pruefArten) {
        angaben.pruefArt = art - pruefenVor;
        return Schulfenster{fk::pruefen, angaben};
    }
    return std::nullopt;
}

bool Fenstertyp::mitDatum(int schulArt)
{
    return schulArt == 1 || (schulArt >= fehlErste && schulArt < fehlErste + 3);
}

int Fenstertyp::vertretungsArt(const QString& kennung)
{
    return kennung == fk::vertretungswahl ? 1 : 0;
}
