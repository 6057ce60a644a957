/*
 * Pins down the window numbers stored in document files by comparing the registered rows with a
 * written list. gespeicherteNummern goes through the three scales and turns each numbered row into
 * one line of text; zustand adds the state that tells rows of one identifier apart, and menueplatz
 * adds the menu path. The comparison covers the complete list, so a changed number, state or menu
 * title fails just as a new or lost row does.
 */
#include "AppUmgebung.h"

#include "Elementwahl.h"
#include "Fensterarten.h"
#include "Menuetabelle.h"

#include <QStringList>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// What a row's state field holds where it tells rows of one identifier apart.
QString zustand(const Fensterart& f)
{
    // The leading space lets the text follow the identifier directly, as in "Fehl art=1"; rows
    // without a distinguishing field add nothing. There is no default case, and the return after
    // the switch serves values outside the enumeration.
    switch (f.merkmal) {
    case Fensterart::Merkmal::keins: return {};
    case Fensterart::Merkmal::art: return QStringLiteral(" art=%1").arg(f.angaben.art);
    case Fensterart::Merkmal::bereich: return QStringLiteral(" bereich=%1").arg(f.angaben.bereich);
    case Fensterart::Merkmal::zeile: return QStringLiteral(" zeile=%1").arg(f.angaben.zeile);
    case Fensterart::Merkmal::pruefArt: return QStringLiteral(" pruefArt=%1").arg(f.angaben.pruefArt);
    }
    return {};
}

// The menu entry that opens the row's window: an element window's column and the element kinds it
// serves; any other, the first entry for its identifier and state.
QString menueplatz(const Fensterart& f)
{
    // Element windows are not looked up in the menu table: their place is declared in the row
    // itself. The plan, for example, gives "Elemente/Lehrer,Klassen,Räume/Plan … (Spalte 2)".
    if (f.elementArt > 0) {
        QStringList arten;
        for (const auto& [art, kurz] : f.elementplatz.arten)
            arten << Elementwahl::name(art);
        return QStringLiteral(" | Elemente/%1/%2 (Spalte %3)")
            .arg(arten.join(u','), f.elementplatz.titel)
            .arg(f.elementplatz.spalte);
    }
    const std::vector<Menueeintrag> eintraege = Menuetabelle::eintraege();
    // The first pass wants identifier and state to match, the second takes the identifier alone.
    // Without the first, the three Übersicht rows would all get the same entry; without the
    // second, a row whose exact state has no entry would get no path. A row that finds nothing in
    // either pass, such as Fehl, yields an empty string.
    for (bool genau : {true, false})
        for (const Menueeintrag& e : eintraege)
            if (!e.kennung.isEmpty() && (genau ? f.passt(e.kennung, e.angaben) : *f.kennung == e.kennung)) {
                // The ampersand marks the menu's shortcut key and is no part of the name. Empty
                // parts are dropped, so an entry without a submenu reads "Vertretung/Heute" and
                // has no double slash.
                QStringList pfad{Menuetabelle::titel(e.menue).remove(u'&'), e.untermenue, e.titel};
                pfad.removeAll(QString());
                return QStringLiteral(" | ") + pfad.join(u'/');
            }
    return {};
}

// Scale by scale, in the order of the numbers.
std::vector<std::string> gespeicherteNummern()
{
    std::vector<std::string> zeilen;
    // The member pointer selects the number to filter, sort and print by. A row with numbers on
    // two scales would be listed under both.
    for (const auto& [skala, name] : {std::pair{&Fensterart::elementArt, "Element"},
                                      std::pair{&Fensterart::schulArt, "Schule"},
                                      std::pair{&Fensterart::vertretungsArt, "Vertretung"}}) {
        // Holds addresses of rows in the table, which therefore must not change until the lines
        // are built.
        std::vector<const Fensterart*> reihe;
        for (const Fensterart& f : Fensterarten::alle())
            if (f.*skala > 0)
                reihe.push_back(&f);
        // Rows are registered in no guaranteed number order, so they are sorted here; equal
        // numbers would keep their order of registration and both appear.
        std::stable_sort(reihe.begin(), reihe.end(),
                         [skala](const Fensterart* a, const Fensterart* b) { return a->*skala < b->*skala; });
        // The last three texts are filled in by a single arg call, so a percent sign inside a
        // title is not taken for a placeholder.
        for (const Fensterart* f : reihe)
            zeilen.push_back(QStringLiteral("%1 %2: %3%4%5")
                                 .arg(QString::fromLatin1(name))
                                 .arg(f->*skala)
                                 .arg(*f->kennung, zustand(*f), menueplatz(*f))
                                 .toStdString());
    }
    return zeilen;
}

// The numbers under which the windows open at quit are stored in every document file: an element's
// windows, the school's and a substitution's, each on its own scale. Every row the program
// registers, with its identifier, the state it is told apart by and the menu entry that opens it;
// a number that moves, goes or comes fails here first.
TEST(Fensternummern, JedeGespeicherteNummerBleibtBeiIhrerFensterart)
{
    // A new kind of window adds a line with an unused number. Giving an existing line another
    // number would make saved documents open a different window or none. Gaps such as 16 are part
    // of the list, and the ten Einstellungen rows share one menu entry because only their section
    // differs.
    const std::vector<std::string> erwartet = {
        "Element 1: Grunddaten | Elemente/Lehrer,Klassen,Kopplungen,Fächer,Räume,UV-Tabellen/Grunddaten … (Spalte 0)",
        "Element 2: Deputat | Elemente/Lehrer,Klassen,Kopplungen,Fächer,Räume/Deputat … (Spalte 1)",
        "Element 3: Plan | Elemente/Lehrer,Klassen,Räume/Plan … (Spalte 2)",
        "Element 4: UVTabelle | Elemente/UV-Tabellen/Tabelle … (Spalte 1)",
        "Element 5: LKTabelle | Elemente/UV-Tabellen/Tabelle … (Spalte 1)",
        "Schule 1: Vertretungen | Vertretung/Heute",
        "Schule 2: Deputat | Daten/Kurse …",
        "Schule 3: Fehl art=1",
        "Schule 4: Fehl art=2",
        "Schule 5: Fehl art=5",
        "Schule 6: Einstellungen bereich=Eckdaten | Daten/Einstellungen …",
        "Schule 7: Einstellungen bereich=Grunddaten | Daten/Einstellungen …",
        "Schule 8: Einstellungen bereich=Deputate | Daten/Einstellungen …",
        "Schule 9: Einstellungen bereich=Pläne | Daten/Einstellungen …",
        "Schule 10: Einstellungen bereich=Kurse | Daten/Einstellungen …",
        "Schule 11: Einstellungen bereich=Versionen | Daten/Einstellungen …",
        "Schule 12: Einstellungen bereich=Kalender | Daten/Einstellungen …",
        "Schule 13: Einstellungen bereich=Zeiten | Daten/Einstellungen …",
        "Schule 14: Einstellungen bereich=Automatik | Daten/Einstellungen …",
        "Schule 15: Einstellungen bereich=Vertretung | Daten/Einstellungen …",
        "Schule 17: Übersicht art=1 | Planung/Übersicht Lehrer",
        "Schule 18: Übersicht art=2 | Planung/Übersicht Klassen",
        "Schule 19: Übersicht art=5 | Planung/Übersicht Räume",
        "Schule 20: StatistikLe | Daten/Statistik/Lehrer",
        "Schule 21: StatistikKl | Daten/Statistik/Klassen",
        "Schule 22: StatistikKo | Daten/Statistik/Kopplungen",
        "Schule 23: StatistikFa | Daten/Statistik/Fächer",
        "Schule 24: StatistikRa | Daten/Statistik/Räume",
        "Schule 25: StatistikUV | Daten/Statistik/UV-Tabellen",
        "Schule 26: Kürzel zeile=0 | Daten/Kürzel …",
        "Schule 27: Kürzel zeile=1 | Daten/Kürzel …",
        "Schule 28: Kürzel zeile=2 | Daten/Kürzel …",
        "Schule 29: Kürzel zeile=3 | Daten/Kürzel …",
        "Schule 30: Kürzel zeile=4 | Daten/Kürzel …",
        "Schule 31: Kürzel zeile=5 | Daten/Kürzel …",
        "Schule 32: Prüfen pruefArt=1 | Planung/Prüfen/Konsistenz",
        "Schule 33: Prüfen pruefArt=2 | Planung/Prüfen/Lehrer doppelt in Kopplungen",
        "Schule 34: Prüfen pruefArt=3 | Planung/Prüfen/Brücken",
        "Schule 35: Prüfen pruefArt=4 | Planung/Prüfen/Fehlende Räume",
        "Schule 36: Prüfen pruefArt=5 | Planung/Prüfen/Verschiedene Räume",
        "Schule 37: Prüfen pruefArt=6 | Planung/Prüfen/Fehlende Stunden",
        "Schule 38: Prüfen pruefArt=7 | Planung/Prüfen/Einzelstunden",
        "Schule 39: Kombi | Planung/Kombinationen von Kopplungen …",
        "Schule 40: VertrStd | Vertretung/Vertretungsstunden",
        "Schule 41: VUebLe | Vertretung/Übersicht Lehrer",
        "Schule 42: VUebKl | Vertretung/Übersicht Klassen",
        "Vertretung 1: Vertretungswahl",
    };
    EXPECT_EQ(gespeicherteNummern(), erwartet);
}

} // namespace
