/*
 * Builds the rules a school works with from the stored preferences. Two tables tie preferences to
 * members, one for Regeln and one for the new-course defaults in its kurs member. Reading the
 * values, listing the preferences they depend on and finding a label all walk these tables, so a
 * new row reaches all three. The tables are built on first use and stay unchanged afterwards.
 */
#include "Regelwerte.h"

#include "Einstellungen.h"
#include "Ferienkalender.h"

const Optionstabelle<Regeln>& Regelwerte::tabelle()
{
    using namespace praef;
    // The texts in the inner braces are the choices of a number, and a text's position is the
    // stored value: 2 in depNullAnzeige means "nur die mit Wert über 0". Reordering them would
    // change what values already stored mean.
    static const Optionstabelle<Regeln> zeilen = {
        {aktionenGleichzeitig, &Regeln::gleichzeitig, QStringLiteral("Änderungen in allen Planversionen gleichzeitig")},
        {zeitenInAlleVersionen, &Regeln::zeitenInAlleVersionen, QStringLiteral("Zeiten in alle Versionen übernehmen")},
        {planStdProTag, &Regeln::planStdProTag, QStringLiteral("Stunden pro Tag:")},
        {depNullAnzeige, &Regeln::depNullAnzeige, QStringLiteral("Kurse in Deputatslisten:"),
         {QStringLiteral("alle"), QStringLiteral("ohne die mit Wert 0"), QStringLiteral("nur die mit Wert über 0")}},
        {autoRaumUnwichtig, &Regeln::raumUnwichtig, QStringLiteral("Freie Räume nicht beachten")},
        {autoFreiUnwichtig, &Regeln::freiUnwichtig, QStringLiteral("Freie Tage nicht beachten")},
        {depStatistikVon, &Regeln::statistikVon, QStringLiteral("Von:")},
        {depStatistikBis, &Regeln::statistikBis, QStringLiteral("Bis:")},
        {kursMenueKurz, &Regeln::kursMenueKurz,
         QStringLiteral("Kurse in Menüs nur mit angezeigtem Lehrer und angezeigter Klasse")},
        {vBemAuto, &Regeln::bemerkungAutomatisch, QStringLiteral("Bemerkungen automatisch schreiben")},
        {vFreiEintrag, &Regeln::freiEintragen, QStringLiteral("„frei“ in die Bemerkung schreiben")},
        {vKeinTeam, &Regeln::keinTeam, QStringLiteral("Teamstunden nur vertreten, wenn alle Lehrer des Kurses fehlen")},
        {bereitschaftAnrechnen, &Regeln::bereitschaftAnrechnen,
         QStringLiteral("Bereitschaftsstunden als Vertretung anrechnen")},
    };
    return zeilen;
}

const Optionstabelle<Kursvorgaben>& Regelwerte::kurstabelle()
{
    using namespace praef;
    // The numbers stand beside the choices of what to copy, which name them; the flags are named
    // within their row.
    static const Optionstabelle<Kursvorgaben> zeilen = {
        {kursStunden, &Kursvorgaben::stunden},
        {kursFaktor, &Kursvorgaben::faktor},
        {kursSpT, &Kursvorgaben::stundenProTag},
        {kursEinzel, &Kursvorgaben::einzelstunden},
        {kursTabelle, &Kursvorgaben::tabelle},
        {kursNZLe, &Kursvorgaben::nichtZaehlenLehrer, QStringLiteral("Lehrer")},
        {kursNZKl, &Kursvorgaben::nichtZaehlenKlasse, QStringLiteral("Klassen")},
        {kursNVp, &Kursvorgaben::nichtVerplanen, QStringLiteral("ja")},
        // Launch writes white where the colour is missing; until then it reads as the default's white.
        {kursFarbe, &Kursvorgaben::farbe},
    };
    return zeilen;
}

Regeln Regelwerte::ausEinstellungen()
{
    // Starts from a default Regeln, so a member without a row keeps its default, as does a date
    // when no valid one is stored. The two members set below have no row in this table and must be
    // filled separately.
    Regeln r = optionen::lies(tabelle(), Einstellungen::instanz());
    // Holidays are looked up when asked, so a change in the holiday editor counts at once.
    r.istFerien = [](const QDate& datum) { return Ferienkalender::istFerien(datum); };
    r.kurs = optionen::lies(kurstabelle(), Einstellungen::instanz());
    return r;
}

const QList<const Praeferenz*>& Regelwerte::quellen()
{
    // The holiday masks are in neither table and so not in this list; istFerien asks the calendar
    // on each call instead.
    static const QList<const Praeferenz*> liste =
        optionen::praeferenzen(tabelle()) + optionen::praeferenzen(kurstabelle());
    return liste;
}

// Searches the rules first, then the course defaults. An empty result does not prove the
// preference unknown: kursStunden has a row but no label, and gives the same empty text.
QString Regelwerte::text(const Praeferenz& praeferenz)
{
    if (const auto* regel = optionen::zeile(tabelle(), praeferenz))
        return regel->text();
    const auto* kurs = optionen::zeile(kurstabelle(), praeferenz);
    return kurs ? kurs->text() : QString();
}
