#pragma once

#include "Praeferenz.h"
#include "Regeln.h"

#include <QList>

#include <array>

// Every preference of the program, declared once (the print dialogs' own in Druckpraeferenzen.h
// beside them, the export windows' own in Exportpraeferenzen.h): its name as stored, its type, start value, range and launch condition. Callers read,
// write and observe a preference only through these constants (Einstellungen::lies, setze, beobachte).
namespace praef {

namespace bau {

using T = Praeferenz::Typ;
using S = Praeferenz::Start;

template <typename W>
constexpr Schluessel<W> art(const char* name, T typ, S bedingung)
{
    Schluessel<W> s{};
    s.name = name;
    s.typ = typ;
    s.bedingung = bedingung;
    return s;
}

constexpr FlagSchluessel flag(const char* name, S bedingung = S::Nie, bool start = false)
{
    auto s = art<bool>(name, T::Flag, bedingung);
    s.startZahl = start ? 1 : 0;
    return s;
}

constexpr ZahlSchluessel zahl(const char* name, S bedingung = S::Nie, int start = 0,
                              int min = std::numeric_limits<int>::min(), int max = std::numeric_limits<int>::max())
{
    auto s = art<int>(name, T::Zahl, bedingung);
    s.startZahl = start;
    s.min = min;
    s.max = max;
    return s;
}

constexpr ZahlSchluessel maske16(const char* name, S bedingung, int start)
{
    auto s = art<int>(name, T::Maske16, bedingung);
    s.startZahl = start;
    return s;
}

constexpr TextSchluessel text(const char* name, S bedingung = S::Nie, const char* start = nullptr)
{
    auto s = art<QString>(name, T::Text, bedingung);
    s.startText = start;
    return s;
}

constexpr DatumSchluessel datum(const char* name, S bedingung = S::Nie)
{
    return art<QDate>(name, T::Datum, bedingung);
}

constexpr FarbSchluessel farbe(const char* name, S bedingung, QRgb start)
{
    auto s = art<QColor>(name, T::Farbe, bedingung);
    s.startFarbe = start;
    return s;
}

constexpr TextSchluessel ersteFerienmaske(const char* name, const char* start)
{
    auto s = text(name, S::TextLeer, start);
    s.setztMeldung = true;
    return s;
}

// A year without holidays: twelve months of eight digits with only bit 31 set (see Ferienmaske).
inline constexpr char ohneFerien[] = "80000000800000008000000080000000800000008000000080000000800000008000000080000000"
                                     "8000000080000000";

constexpr int ohneGrenze = std::numeric_limits<int>::max();

} // namespace bau

using bau::S;

// Run counter and windows
inline constexpr auto laeufe = bau::zahl("laeufe", S::Zaehler);
inline constexpr auto meldung = bau::zahl("meldung");
inline constexpr auto fensterArt = bau::zahl("fensterArt", S::Negativ, 0, 0);
inline constexpr auto kueFensterArt = bau::zahl("kueFensterArt");
inline constexpr auto werkzeugDarstellung = bau::zahl("werkzeugDarstellung");
inline constexpr auto speichernZeigen = bau::flag("speichernZeigen");
inline constexpr auto zuletztGeoeffnet = bau::art<QStringList>("zuletztGeoeffnet", bau::T::Liste, S::Nie);

// School and start password
inline constexpr auto schulName = bau::text("schulName", S::TextLeer, "");
inline constexpr auto mitKennwort = bau::flag("mitKennwort");
inline constexpr auto generalKennwort = bau::text("generalKennwort");
// The start password's stored form, kept by the start password itself.
inline constexpr std::array<TextSchluessel, 5> kennwortTeile = {
    bau::text("code11", S::TextLeer, ""), bau::text("code12", S::TextLeer, ""),
    bau::text("code13", S::TextLeer, ""), bau::text("code14", S::TextLeer, ""),
    bau::text("code15", S::TextLeer, "")};

// The school holidays: years five apart share one mask (see Ferienmaske).
inline constexpr std::array<TextSchluessel, 5> ferienmasken = {
    bau::ersteFerienmaske("code6", bau::ohneFerien), bau::text("code7", S::TextLeer, bau::ohneFerien),
    bau::text("code8", S::TextLeer, bau::ohneFerien), bau::text("code9", S::TextLeer, bau::ohneFerien),
    bau::text("code10", S::TextLeer, bau::ohneFerien)};

// Plans and plan versions
inline constexpr auto planStdProTag = bau::zahl("planStdProTag", S::UnterEins, regelstart::planStdProTag, 1, 16);
inline constexpr auto aktionenGleichzeitig = bau::flag("aktionenGleichzeitig");
inline constexpr auto zeitenInAlleVersionen = bau::zahl("zeitenInAlleVersionen");
inline constexpr auto versCopyArt = bau::zahl("versCopyArt");
inline constexpr auto versCopyMitZeiten = bau::flag("versCopyMitZeiten");
inline constexpr auto planUntereinander = bau::flag("planUntereinander");
inline constexpr auto raumAnzeigen = bau::flag("raumAnzeigen");
inline constexpr auto planManuellArt = bau::zahl("planManuellArt");
inline constexpr auto gekoppelteKurseFett = bau::flag("gekoppelteKurseFett");
inline constexpr auto kurseMitMehrerenFett = bau::flag("kurseMitMehrerenFett");
inline constexpr auto sperrKursfarbe = bau::flag("sperrKursfarbe");
inline constexpr auto kueMenuevpStd = bau::flag("kueMenuevpStd");

// Automatic placement, compression, clearing
inline constexpr auto autoStunden = bau::zahl("autoStunden", S::UnterEins, 300, 1);
inline constexpr auto autoProzente = bau::zahl("autoProzente", S::UnterEins, 100, 1);
inline constexpr auto autoRaumUnwichtig = bau::flag("autoRaumUnwichtig");
inline constexpr auto autoFreiUnwichtig = bau::flag("autoFreiUnwichtig");
inline constexpr auto autoEinzelUnwichtig = bau::flag("autoEinzelUnwichtig");
inline constexpr auto autoNurGekoppelteKurse = bau::flag("autoNurGekoppelteKurse");
inline constexpr auto kompriMitBruecken = bau::flag("kompriMitBruecken");
inline constexpr auto kompriZerreissen = bau::flag("kompriZerreissen");
inline constexpr auto loeschMitKopp = bau::flag("loeschMitKopp");
inline constexpr auto loeschMitFix = bau::flag("loeschMitFix");
inline constexpr auto kombiZeilen = bau::zahl("kombiZeilen", S::Null, 2);
inline constexpr auto kombiSpalten = bau::zahl("kombiSpalten", S::Null, 2);
inline constexpr auto kombiFaecher = bau::flag("kombiFaecher");

// Courses and their defaults for a new course
inline constexpr auto kursEinzel = bau::zahl("kursEinzel", S::UnterEins, regelstart::kursEinzelstunden, 1, 99);
inline constexpr auto kursFaktor = bau::zahl("kursFaktor", S::UnterEins, regelstart::kursFaktor, 1, 99);
inline constexpr auto kursSpT = bau::zahl("kursSpT", S::UnterEins, regelstart::kursStundenProTag, 1, 16);
inline constexpr auto kursStunden = bau::zahl("kursStunden", S::UnterEins, regelstart::kursStunden, 1, 99);
inline constexpr auto kursTabelle = bau::zahl("kursTabelle", S::UnterEins, regelstart::kursTabelle, 1, 4);
inline constexpr auto kursFarbe = bau::farbe("kursFarbe", S::FarbeSchwarz, regelstart::kursFarbe);
inline constexpr auto kursNZLe = bau::flag("kursNZLe");
inline constexpr auto kursNZKl = bau::flag("kursNZKl");
inline constexpr auto kursNVp = bau::flag("kursNVp");
inline constexpr auto kursMenueKurz = bau::flag("kursMenueKurz");
inline constexpr auto uebernahmeArt = bau::zahl("uebernahmeArt");
inline constexpr auto uebernahmeRaumErsetzen = bau::flag("uebernahmeRaumErsetzen");

// Teaching loads
inline constexpr auto depStatistikVon = bau::datum("depStatistikVon", S::DatumFehlt);
inline constexpr auto depStatistikBis = bau::datum("depStatistikBis", S::DatumFehlt);
inline constexpr auto depSpaltenAnzeige = bau::zahl("depSpaltenAnzeige", S::Negativ, 0, 0);
inline constexpr auto depNullAnzeige = bau::zahl("depNullAnzeige");

// Substitutions
inline constexpr auto vDauer = bau::zahl("vDauer", S::UnterEins, 100, 1);
inline constexpr auto fehlZeiten = bau::maske16("fehlZeiten", S::Null, 0xFFFF);
// The days of the substitution overviews, written at launch when missing.
inline constexpr auto vertrUebLeVon = bau::datum("vertrUebLeVon", S::DatumFehlt);
inline constexpr auto vertrUebLeBis = bau::datum("vertrUebLeBis", S::DatumFehlt);
inline constexpr auto vertrUebKlVon = bau::datum("vertrUebKlVon", S::DatumFehlt);
inline constexpr auto vertrUebKlBis = bau::datum("vertrUebKlBis", S::DatumFehlt);
inline constexpr auto vKeinTeam = bau::flag("vKeinTeam");
inline constexpr auto vBemAuto = bau::flag("vBemAuto");
inline constexpr auto vFreiEintrag = bau::flag("vFreiEintrag");
inline constexpr auto vInaktivAusblenden = bau::flag("vInaktivAusblenden");
inline constexpr auto vEinFehlFenster = bau::flag("vEinFehlFenster");
inline constexpr auto vEinWahlFenster = bau::flag("vEinWahlFenster");
inline constexpr auto vSortArt = bau::zahl("vSortArt");
inline constexpr auto vertrKursfarbe = bau::flag("vertrKursfarbe");
inline constexpr auto fehlKursfarbe = bau::flag("fehlKursfarbe");
inline constexpr auto vtKursfarbe = bau::flag("vtKursfarbe");
inline constexpr auto vwKursfarbe = bau::flag("vwKursfarbe");
inline constexpr auto vwFreie = bau::flag("vwFreie");
inline constexpr auto vwRand = bau::flag("vwRand");
inline constexpr auto vwVStdNr1 = bau::flag("vwVStdNr1");
inline constexpr auto vwLePlanAnzeige = bau::flag("vwLePlanAnzeige");
inline constexpr auto vwElemAnzeigeArt = bau::zahl("vwElemAnzeigeArt");
inline constexpr auto bereitschaftAnrechnen = bau::flag("bereitschaftAnrechnen");
inline constexpr auto eMailAdHoc = bau::flag("eMailAdHoc");

// The exchange windows (the prints' and the exports' preferences are declared beside them)
inline constexpr auto GPCFerienVon = bau::datum("GPCFerienVon");
inline constexpr auto GPCFerienBis = bau::datum("GPCFerienBis");

// Feedback and the software-update settings, kept although nothing updates the program
inline constexpr auto feedbackName = bau::text("feedbackName", S::TextFehlt, "");
inline constexpr auto feedbackAdresse = bau::text("feedbackAdresse", S::TextFehlt, "");
inline constexpr auto SUEnableAutomaticChecks = bau::flag("SUEnableAutomaticChecks");
inline constexpr auto SUAutomaticallyUpdate = bau::flag("SUAutomaticallyUpdate");
inline constexpr auto SUScheduledCheckInterval = bau::zahl("SUScheduledCheckInterval", S::Nie, 86400, 1);

} // namespace praef

class Praeferenzen {
public:
    // The preferences with a launch default, in the order launch writes them: the core's own, then
    // those each feature reported when it registered its windows.
    static const QList<const Praeferenz*>& mitStartwert();
    // A feature's own preferences with a launch default; one reported again is listed once.
    static void meldeStartwerte(const QList<const Praeferenz*>& praeferenzen);
};
