#pragma once

#include "Ferientest.h"

#include <QColor>
#include <QDate>

// The numbers a fresh installation starts with, once for the defaults below and for the preferences
// that hold these choices; every other choice starts off, at 0 or without a value.
namespace regelstart {
inline constexpr int planStdProTag = 10;
inline constexpr int kursStunden = 3;
inline constexpr int kursFaktor = 1;
inline constexpr int kursStundenProTag = 1;
inline constexpr int kursEinzelstunden = 3;
inline constexpr int kursTabelle = 1;
inline constexpr QRgb kursFarbe = 0xFFFFFFFFu;
} // namespace regelstart

// What a new course starts with.
struct Kursvorgaben {
    int stunden = regelstart::kursStunden;
    int faktor = regelstart::kursFaktor;
    int stundenProTag = regelstart::kursStundenProTag;
    int einzelstunden = regelstart::kursEinzelstunden;
    int tabelle = regelstart::kursTabelle;
    bool nichtZaehlenLehrer = false;
    bool nichtZaehlenKlasse = false;
    bool nichtVerplanen = false;
    QColor farbe = QColor(regelstart::kursFarbe);
};

// The user's choices the rules of a school follow. The rules read them from their school; whoever
// opens the school hands them over (the program from the user's preferences, a test as it needs),
// so no rule reads a preference. Defaults are those of a fresh installation.
struct Regeln {
    // Edits, cell tests and labels act on every plan version at once.
    bool gleichzeitig = false;
    // A period's text changed in one version changes it in all.
    bool zeitenInAlleVersionen = false;
    int planStdProTag = regelstart::planStdProTag;
    // Courses of a load list: 0 all, 1 without those of 0 lessons, 2 only those above 0.
    int depNullAnzeige = 0;
    // Automatic placement's rating.
    bool raumUnwichtig = false;
    bool freiUnwichtig = false;
    // The period over which lessons taught are counted, and the holidays left out of it.
    QDate statistikVon;
    QDate statistikBis;
    Ferientest istFerien = [](const QDate&) { return false; };
    // Course lines in menus name only the displayed teacher and class.
    bool kursMenueKurz = false;
    Kursvorgaben kurs;
    // Substitutions: the remark written from the substitution, "frei" in it, and no team teacher as
    // a substitute.
    bool bemerkungAutomatisch = false;
    bool freiEintragen = false;
    bool keinTeam = false;
    // A teacher on standby duty counts as free for a substitution.
    bool bereitschaftAnrechnen = false;
};
