/*
 * Declares the windows of substitution planning as entries of the window register, each with an
 * identifier, a number, a maker and, for some, a place in the substitution menu. The helpers above
 * the registering function build the entries that differ only in a parameter: three absence kinds
 * and two overviews. A maker runs with the school or substitution it is handed, so the entries
 * themselves hold no school.
 */
#include "Vertretungsregistrierung.h"

#include "Bereinigungsblatt.h"
#include "FehlFenster.h"
#include "Fensterarten.h"
#include "Fensterkennung.h"
#include "Mailblatt.h"
#include "TerminFenster.h"
#include "UebersichtFenster.h"
#include "VertretungenFenster.h"
#include "VertretungsWahlFenster.h"
#include "ZaehlerFenster.h"

namespace {

namespace fk = fensterkennung;
using Menue = Menueeintrag::Menue;

// A plain function rather than a lambda, because the three absence entries share it; the element
// kind reaches it through the details and not through a capture.
QWidget* fehlfenster(Schule* s, const Fensterangaben& a)
{
    return new FehlFenster(s, a.datum, a.art);
}

// Absences show teachers, classes or rooms: three kinds in a row, each keeping its day.
std::vector<Fensterart> fehlarten()
{
    std::vector<Fensterart> t;
    int art = 3;
    // The number counts up while the element kind jumps: kind 1 gets number 3, kind 2 gets 4 and
    // kind 5 gets 5. All three share one identifier, so the element kind in the details is what
    // separates them.
    for (int elementArt : {1, 2, 5}) {
        Fensterangaben a;
        a.art = elementArt;
        t.push_back(Fensterart::schuleMit(fk::fehl, art++, Fensterart::Merkmal::art, a, fehlfenster)
                        .inVertretungsplanung(true));
    }
    return t;
}

Fensterart uebersicht(const QString& kennung, int art, Vertretungsuebersicht::Art zeilen, const char* titel, int rang)
{
    // The row kind is captured by value because the maker is kept in the entry and runs long after
    // this call has returned.
    return Fensterart::schule(kennung, art,
                              [zeilen](Schule* s, const Fensterangaben&) -> QWidget* {
                                  return new UebersichtFenster(s, zeilen);
                              })
        .inVertretungsplanung()
        .imMenue(Menue::Vertretung, {}, QString::fromUtf8(titel), rang);
}

} // namespace

// Menu ranks: see Menuetabelle.h.
void registriereVertretungsfenster()
{
    using Zeilen = Vertretungsuebersicht::Art;
    const Menue v = Menue::Vertretung;
    Fensterarten::registriere({
        // The day window opens from the commands of the menu table.
        Fensterart::schule(fk::vertretungen, 1,
                           [](Schule* s, const Fensterangaben& a) -> QWidget* {
                               return new VertretungenFenster(s, a.datum);
                           })
            .inVertretungsplanung(true),
        Fensterart::vertretung(fk::vertretungswahl, 1,
                               [](Vertretung* vertretung) -> QWidget* { return new VertretungsWahlFenster(vertretung); })
            .inVertretungsplanung(),
        Fensterart::schule(fk::vertretungsstunden, 40,
                           [](Schule* s, const Fensterangaben&) -> QWidget* { return new ZaehlerFenster(s); })
            .inVertretungsplanung()
            .imMenue(v, {}, QStringLiteral("Vertretungsstunden"), 210),
        uebersicht(fk::vUebLe, 41, Zeilen::Lehrer, "Übersicht Lehrer", 220),
        uebersicht(fk::vUebKl, 42, Zeilen::Klassen, "Übersicht Klassen", 230),
        Fensterart::schule(fk::termine, 0,
                           [](Schule* s, const Fensterangaben&) -> QWidget* { return new TerminFenster(s); })
            .imMenue(v, {}, QStringLiteral("Gemeinsame Termine …"), 310),
        // Sheets the settings, the day window and the daily plan's print dialog run on themselves.
        Fensterart::schule(fk::bereinigung, 0,
                           [](Schule* s, const Fensterangaben&) -> QWidget* { return Bereinigungsblatt::fuerAltes(s); }),
        Fensterart::schule(fk::vertretungsmail, 0,
                           [](Schule* s, const Fensterangaben& a) -> QWidget* { return new Mailblatt(s, a.datum); }),
    });
    // The absence kinds are built in a loop and come as a vector, so they go in with a call of
    // their own.
    Fensterarten::registriere(fehlarten());
}
