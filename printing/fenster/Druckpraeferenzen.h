#pragma once

#include "Praeferenzen.h"
#include "Vertretungsplaneinstellung.h"

#include <QDate>
#include <QString>

#include <array>

// The preferences only the print dialogs read and write, declared beside the prints: the prints
// themselves take their options as values.
namespace praef {

// The four configurations of the daily substitution plan, the same for every document: a key of
// configuration n (1 to 4) is its base name followed by n. Check boxes hold 1 or 0, choices
// ("…Matrix") the selected row; a key never written reads as 0. `vPlan[k][n - 1]`, the keys in
// the order the settings sheet stores them.
#define TAVO_VPLAN(basis)                                                                                        \
    std::array<ZahlSchluessel, 4>                                                                                \
    {                                                                                                            \
        bau::zahl(basis "1"), bau::zahl(basis "2"), bau::zahl(basis "3"), bau::zahl(basis "4")                   \
    }
inline constexpr std::array<std::array<ZahlSchluessel, 4>, vplan::anzahl> vPlan = {
    TAVO_VPLAN("vpMatrix"),         TAVO_VPLAN("erMatrix"),         TAVO_VPLAN("vpCheck"),
    TAVO_VPLAN("erCheck"),          TAVO_VPLAN("orMitLehrerCheck"), TAVO_VPLAN("orMitKlasseCheck"),
    TAVO_VPLAN("orMitFachCheck"),   TAVO_VPLAN("orMitRaumCheck"),   TAVO_VPLAN("veMitLehrerCheck"),
    TAVO_VPLAN("veMitKlasseCheck"), TAVO_VPLAN("veMitFachCheck"),   TAVO_VPLAN("veMitRaumCheck"),
    TAVO_VPLAN("bemFuerMatrix"),    TAVO_VPLAN("bemWoMatrix"),      TAVO_VPLAN("lehrerMitMatrix"),
    TAVO_VPLAN("mitDatumCheck"),    TAVO_VPLAN("mitSeiteCheck"),    TAVO_VPLAN("mitAllgBemCheck"),
    TAVO_VPLAN("mitKoCheck"),       TAVO_VPLAN("mitFehlLeCheck"),   TAVO_VPLAN("mitGrundCheck"),
    TAVO_VPLAN("mitFehlKlCheck"),   TAVO_VPLAN("mitFehlRaCheck"),   TAVO_VPLAN("mitAdhocCheck"),
    TAVO_VPLAN("nurAdhocCheck"),    TAVO_VPLAN("mitFarbeCheck"),    TAVO_VPLAN("mitVOhneKlCheck"),
    TAVO_VPLAN("mischenCheck"),     TAVO_VPLAN("mischenAktiv"),     TAVO_VPLAN("vieleCheck")};
#undef TAVO_VPLAN
// Whether configuration n is printed: `druckVPln[n - 1]`.
inline constexpr std::array<FlagSchluessel, 4> druckVPln = {bau::flag("druckVPln1"), bau::flag("druckVPln2"),
                                                            bau::flag("druckVPln3"), bau::flag("druckVPln4")};

// The first box of the abbreviations print, the one option of the prints that starts on.
inline constexpr auto druckKueMitLe = bau::flag("druckKueMitLe", S::Registriert, true);
// The order of the subject overview's lessons: 0 by teacher, 1 by class, any other by time.
inline constexpr auto faUebDruckSort = bau::zahl("faUebDruckSort");
// The days of the substitution overviews' prints, written at launch when missing.
inline constexpr auto druckVertrUebLeVon = bau::datum("druckVertrUebLeVon", S::DatumFehlt);
inline constexpr auto druckVertrUebLeBis = bau::datum("druckVertrUebLeBis", S::DatumFehlt);
inline constexpr auto druckVertrUebKlVon = bau::datum("druckVertrUebKlVon", S::DatumFehlt);
inline constexpr auto druckVertrUebKlBis = bau::datum("druckVertrUebKlBis", S::DatumFehlt);

// The options of the prints, stored as "druck" + the print's short name + the option
// ("druckKlPlnMitFa"); Druckoptionen puts the two together. An option never set is off, a remark
// never typed empty.
namespace druck {

template <typename W>
struct Option {
    const char* name;
};

struct Name {
    const char* kurz;
};

inline constexpr Name klPln{"KlPln"}, lePln{"LePln"}, raPln{"RaPln"};
inline constexpr Name klUeb{"KlUeb"}, leUeb{"LeUeb"}, raUeb{"RaUeb"};
inline constexpr Name koLePln{"KoLePln"}, koKlPln{"KoKlPln"}, koUeb{"KoUeb"};
inline constexpr Name dep{"Dep"}, uv{"UV"}, faUeb{"FaUeb"}, rest{"Rest"}, faKonf{"FaKonf"}, klKonf{"KlKonf"};
inline constexpr Name kue{"Kue"}, vert{"Vert"}, kombi{"Kombi"};
inline constexpr Name leVUeb{"LeVUeb"}, klVUeb{"KlVUeb"}, vStd{"VStd"};

inline constexpr Option<bool> mitLe{"MitLe"}, mitKl{"MitKl"}, mitFa{"MitFa"}, mitRa{"MitRa"}, mitKo{"MitKo"};
inline constexpr Option<bool> koStattLe{"KoStattLe"}, koStattKl{"KoStattKl"};
inline constexpr Option<bool> nebeneinander{"Nebeneinander"}, eineSeite{"EineSeite"}, untereinander{"Untereinander"};
inline constexpr Option<bool> mitKoBold{"MitKoBold"}, mitMehreren{"MitMehreren"}, mitFarbe{"MitFarbe"};
inline constexpr Option<bool> mitSperrungen{"MitSperrungen"}, mitDatum{"MitDatum"}, mitSeite{"MitSeite"};
inline constexpr Option<bool> mitKoBez{"MitKoBez"}, mitKursInfo{"MitKursInfo"}, mitTeam{"MitTeam"};
inline constexpr Option<bool> allePlaene{"AllePlaene"};
inline constexpr Option<bool> mitLeListe{"MitLeListe"}, mitKlListe{"MitKlListe"}, mitRaListe{"MitRaListe"};
inline constexpr Option<bool> mitZusatz{"MitZusatz"}, mitInfo{"MitInfo"}, mitStatistik{"MitStatistik"};
inline constexpr Option<bool> koStattLeFa{"KoStattLeFa"}, mitLeKue{"MitLeKue"}, mitLeName{"MitLeName"};
inline constexpr Option<bool> einzeln{"Einzeln"}, eingesetzte{"Eingesetzte"}, mitUV{"MitUV"};
inline constexpr Option<bool> mitHohlstunden{"MitHohlstunden"}, mitKursfarbe{"MitKursfarbe"}, mitKonfl{"MitKonfl"};
// The substitution overviews: each teacher (class) on a page of its own.
inline constexpr Option<bool> jedesElementEineSeite{"1Seite"};
inline constexpr Option<QDate> abDatum{"AbDatum"};
inline constexpr Option<QString> bemerkung{"Bemerkung"};

} // namespace druck

} // namespace praef
