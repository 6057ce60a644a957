#include "Praeferenz.h"

#include "Ferienmaske.h"
#include "Vertretungsplanschluessel.h"

#include <QColor>
#include <QHash>

namespace {

using T = Praeferenz::Typ;
using S = Praeferenz::Start;

constexpr int ohneGrenze = std::numeric_limits<int>::max();

Praeferenz zahl(const char* name, S bedingung, int start, int min, int max = ohneGrenze)
{
    return {QLatin1String(name), T::Zahl, start, bedingung, min, max};
}

Praeferenz art(const char* name, T typ, QVariant start = {}, S bedingung = S::Nie)
{
    return {QLatin1String(name), typ, std::move(start), bedingung};
}

QList<Praeferenz> tabelle()
{
    QList<Praeferenz> t = {
        art("laeufe", T::Zahl, 0, S::Zaehler),
        zahl("fensterArt", S::Negativ, 0, 0),
        zahl("vDauer", S::UnterEins, 100, 1),
        zahl("planStdProTag", S::UnterEins, 10, 0, 16),
        zahl("autoStunden", S::UnterEins, 300, 1),
        zahl("autoProzente", S::UnterEins, 100, 1),
        zahl("kursEinzel", S::UnterEins, 3, 1, 99),
        zahl("kursFaktor", S::UnterEins, 1, 1, 99),
        zahl("kursSpT", S::UnterEins, 1, 1, 16),
        zahl("kursStunden", S::UnterEins, 3, 1, 99),
        art("schulName", T::Text, QStringLiteral(""), S::TextLeer),
        zahl("kursTabelle", S::UnterEins, 1, 1, 4),
        art("kursFarbe", T::Farbe, QColor(Qt::white), S::FarbeSchwarz),
    };
    Praeferenz ersteMaske{QStringLiteral("code6"), T::Text, Ferienmaske::leer(), S::TextLeer};
    ersteMaske.setztMeldung = true;
    t.append(ersteMaske);
    for (int nr = 7; nr <= 10; ++nr)
        t.append({QStringLiteral("code%1").arg(nr), T::Text, Ferienmaske::leer(), S::TextLeer});
    // The start password's stored form; it is kept by the start password itself.
    for (int nr = 11; nr <= 15; ++nr)
        t.append({QStringLiteral("code%1").arg(nr), T::Text, QStringLiteral(""), S::TextLeer});
    for (const char* zeitraum : {"vertrExport", "vertrUebLe", "vertrUebKl", "druckVertrUebLe", "druckVertrUebKl",
                                 "depStatistik"}) {
        t.append({QLatin1String(zeitraum) + QLatin1String("Von"), T::Datum, {}, S::DatumFehlt});
        t.append({QLatin1String(zeitraum) + QLatin1String("Bis"), T::Datum, {}, S::DatumFehlt});
    }
    t.append(zahl("depSpaltenAnzeige", S::Negativ, 0, 0));
    t.append(art("htmlCSS", T::Flag, true, S::Negativ));
    t.append(art("kombiZeilen", T::Zahl, 2, S::Null));
    t.append(art("kombiSpalten", T::Zahl, 2, S::Null));
    t.append(art("fehlZeiten", T::Maske16, 0xFFFF, S::Null));
    const char* htmlFarben[] = {"E6E6E6", "FF0000", "0000FF", "800080", "FFFFFF", "0000FF", "FFFFFF", "BABABA"};
    for (int i = 0; i < 8; ++i)
        t.append({QStringLiteral("htmlFarbe%1").arg(i + 1), T::Text, QString::fromLatin1(htmlFarben[i]),
                  S::TextFehlt});
    t.append(art("feedbackName", T::Text, QStringLiteral(""), S::TextFehlt));
    t.append(art("feedbackAdresse", T::Text, QStringLiteral(""), S::TextFehlt));

    // Without a launch default: a missing value reads as NO, 0 or nothing.
    t.append(art("druckKueMitLe", T::Flag, true, S::Registriert));
    for (const char* flag : {"aktionenGleichzeitig", "mitKennwort", "speichernZeigen",
                             "versCopyMitZeiten", "kursNZLe", "kursNZKl", "kursNVp", "kursMenueKurz",
                             "kueMenuevpStd", "vKeinTeam", "sperrKursfarbe", "fehlKursfarbe",
                             "kurseMitMehrerenFett", "gekoppelteKurseFett", "kombiFaecher", "autoRaumUnwichtig",
                             "autoFreiUnwichtig", "eMailAdHoc", "vBemAuto", "vFreiEintrag", "planUntereinander",
                             "raumAnzeigen", "druckVertMitKursfarbe", "vtKursfarbe", "vwKursfarbe",
                             "autoEinzelUnwichtig", "autoNurGekoppelteKurse", "kompriMitBruecken",
                             "kompriZerreissen", "loeschMitKopp", "loeschMitFix", "bereitschaftAnrechnen",
                             "vInaktivAusblenden", "vertrKursfarbe", "vwFreie", "vwRand", "vwVStdNr1",
                             "vwLePlanAnzeige"})
        t.append(art(flag, T::Flag));
    for (const char* z : {"meldung", "kueFensterArt", "zeitenInAlleVersionen", "versCopyArt", "depNullAnzeige",
                          "werkzeugDarstellung", "vSortArt", "vwElemAnzeigeArt", "planManuellArt"})
        t.append(art(z, T::Zahl));
    // The web and list exports: options of the HTML site, the day's HTML substitution plan, and the
    // course and substitution files. Encodings: 0 UTF-8, 1 UTF-16, any other Windows-1252.
    for (const char* flag : {"htmlMitSperrungen", "htmlMitInfos", "htmlMitTeam", "HTMLvMitTagesordner", "HTMLvMitCSS",
                             "HTMLvAutomatisch", "HTMLvNurVertreteneStunden", "vertrExportDateiArt",
                             "vertrExpoMitFehlLe", "vertrExpoMitFehlKl", "vertrExpoMitFehlRa", "kursExportDateiArt"})
        t.append(art(flag, T::Flag));
    for (const char* z : {"htmlExportCodierung", "HTMLvGemeinsam", "vertrExportCodierung", "vertrExportEinTag",
                          "kursExportCodierung"})
        t.append(art(z, T::Zahl));
    // The self-scrolling page's pause, step and reload; out of range they read as 0, which the
    // page treats as its own safe value.
    t.append(zahl("HTMLvMillisekunden", S::Nie, 0, 0, 60000));
    t.append(zahl("HTMLvPixel", S::Nie, 0, 0, 1000));
    t.append(zahl("HTMLvMinuten", S::Nie, 0, 0, 1440));
    t.append(zahl("HTMLvLeerzeilen", S::Nie, 0, 0, 100));
    // The options of the timetable prints: "druck" + the print's short name + the option.
    const auto druck = [&t](const char* kurzname, std::initializer_list<const char*> flags, bool mitAbDatum) {
        const QString praefix = QLatin1String("druck") + QLatin1String(kurzname);
        for (const char* flag : flags)
            t.append(art(qPrintable(praefix + QLatin1String(flag)), T::Flag));
        for (const char* flag : {"MitKoBold", "MitMehreren", "MitFarbe", "MitSperrungen", "MitDatum", "MitSeite"})
            t.append(art(qPrintable(praefix + QLatin1String(flag)), T::Flag));
        t.append(art(qPrintable(praefix + QLatin1String("Bemerkung")), T::Text));
        if (mitAbDatum) {
            t.append(art(qPrintable(praefix + QLatin1String("AllePlaene")), T::Flag));
            t.append(art(qPrintable(praefix + QLatin1String("AbDatum")), T::Datum));
        }
    };
    druck("KlPln", {"MitLe", "MitFa", "MitRa", "MitKo", "KoStattLe", "Nebeneinander", "EineSeite"}, true);
    druck("LePln", {"MitKl", "MitFa", "MitRa", "MitKo", "KoStattKl", "Nebeneinander", "EineSeite"}, true);
    druck("RaPln", {"MitKl", "MitLe", "MitFa", "MitKo", "KoStattKl", "Nebeneinander", "EineSeite"}, true);
    druck("KlUeb", {"MitLe", "MitFa", "MitRa", "MitKo", "KoStattLe", "Untereinander"}, false);
    druck("RaUeb", {"MitLe", "MitKl", "MitFa", "MitKo", "KoStattKl", "Untereinander"}, false);
    druck("LeUeb", {"MitKl", "MitFa", "MitRa", "MitKo", "KoStattKl", "Untereinander"}, false);
    druck("KoLePln", {"MitKoBez", "MitKursInfo"}, true);
    druck("KoKlPln", {"MitKoBez", "MitKursInfo", "MitTeam"}, true);
    druck("KoUeb", {"Untereinander"}, false);
    // The substitution prints: the four configurations of the daily plan (each key ends in its
    // number 1 to 4; check boxes 1 or 0, choices the selected row), which of them print, and the
    // options of the overviews and the substituted-hours list.
    for (int nr = 1; nr <= 4; ++nr) {
        for (const char* basis : Vertretungsplanschluessel::alle)
            t.append(art(qPrintable(QLatin1String(basis) + QString::number(nr)), T::Zahl));
        t.append(art(qPrintable(QLatin1String(Vertretungsplanschluessel::gewaehlt) + QString::number(nr)), T::Flag));
    }
    for (const char* flag : {"druckLeVUeb1Seite", "druckKlVUeb1Seite", "druckVStdMitDatum"})
        t.append(art(flag, T::Flag));
    t.append(art("generalKennwort", T::Text));
    t.append(art("GPCFerienVon", T::Datum));
    t.append(art("GPCFerienBis", T::Datum));
    // The software-update settings, kept although nothing updates the program.
    t.append(art("SUEnableAutomaticChecks", T::Flag));
    t.append(art("SUAutomaticallyUpdate", T::Flag));
    t.append(zahl("SUScheduledCheckInterval", S::Nie, 86400, 1));
    t.append(art("zuletztGeoeffnet", T::Liste));
    return t;
}

} // namespace

const QList<Praeferenz>& Praeferenzen::alle()
{
    static const QList<Praeferenz> t = tabelle();
    return t;
}

const Praeferenz* Praeferenzen::finde(const QString& name)
{
    static const QHash<QString, const Praeferenz*> nachName = [] {
        QHash<QString, const Praeferenz*> h;
        for (const Praeferenz& p : alle())
            h.insert(p.name, &p);
        return h;
    }();
    return nachName.value(name);
}
