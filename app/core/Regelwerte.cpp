/*
 * Gathers the preferences that the rules depend on into plain value objects. ausEinstellungen
 * fills the general choices and takes the course defaults from kursvorgaben, while quellen names
 * the preferences behind both. The results are snapshots, except for the holiday test, which does
 * its lookup at each call.
 */
#include "Regelwerte.h"

#include "Einstellungen.h"
#include "Kalender.h"

Regeln Regelwerte::ausEinstellungen()
{
    const Einstellungen& e = Einstellungen::instanz();
    Regeln r;
    r.gleichzeitig = e.lies(praef::aktionenGleichzeitig);
    // Stored as a number; anything but 0 counts as yes.
    r.zeitenInAlleVersionen = e.lies(praef::zeitenInAlleVersionen) != 0;
    r.planStdProTag = e.lies(praef::planStdProTag);
    r.depNullAnzeige = e.lies(praef::depNullAnzeige);
    r.raumUnwichtig = e.lies(praef::autoRaumUnwichtig);
    r.freiUnwichtig = e.lies(praef::autoFreiUnwichtig);
    r.statistikVon = e.lies(praef::depStatistikVon);
    r.statistikBis = e.lies(praef::depStatistikBis);
    // Holidays are looked up when asked, so a change in the holiday editor counts at once.
    r.ferien = [](const QDate& datum) { return Kalender::ferienAnDatum(datum); };
    r.kursMenueKurz = e.lies(praef::kursMenueKurz);
    r.kurs = kursvorgaben();
    r.bemerkungAutomatisch = e.lies(praef::vBemAuto);
    r.freiEintragen = e.lies(praef::vFreiEintrag);
    r.keinTeam = e.lies(praef::vKeinTeam);
    return r;
}

Kursvorgaben Regelwerte::kursvorgaben()
{
    const Einstellungen& e = Einstellungen::instanz();
    Kursvorgaben v;
    v.stunden = e.lies(praef::kursStunden);
    v.faktor = e.lies(praef::kursFaktor);
    v.stundenProTag = e.lies(praef::kursSpT);
    v.einzelstunden = e.lies(praef::kursEinzel);
    v.tabelle = e.lies(praef::kursTabelle);
    v.nichtZaehlenLehrer = e.lies(praef::kursNZLe);
    v.nichtZaehlenKlasse = e.lies(praef::kursNZKl);
    v.nichtVerplanen = e.lies(praef::kursNVp);
    // Launch writes white where the colour is missing.
    const QColor farbe = e.lies(praef::kursFarbe);
    // An invalid colour can still arrive here when nothing usable is stored, so white is put in
    // and the rules get a valid colour.
    v.farbe = farbe.isValid() ? farbe : QColor(Qt::white);
    return v;
}

const QList<const Praeferenz*>& Regelwerte::quellen()
{
    using namespace praef;
    // Must name each preference read in the two functions above. One left out would leave the
    // school with old rules after a change. Holidays need no entry, since the test handed over
    // looks them up afresh.
    static const QList<const Praeferenz*> liste = {
        &aktionenGleichzeitig, &zeitenInAlleVersionen, &planStdProTag, &depNullAnzeige, &autoRaumUnwichtig,
        &autoFreiUnwichtig,    &depStatistikVon,       &depStatistikBis, &kursMenueKurz, &kursStunden,
        &kursFaktor,           &kursSpT,               &kursEinzel,    &kursTabelle,    &kursNZLe,
        &kursNZKl,             &kursNVp,               &kursFarbe,     &vBemAuto,       &vFreiEintrag,
        &vKeinTeam};
    return liste;
}
