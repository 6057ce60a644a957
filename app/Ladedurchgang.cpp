#include "Ladedurchgang.h"

#include "Context.h"
#include "Einstellungen.h"
#include "NachNr.h"
#include "Records.h"
#include "Reparatur.h"

namespace {

// Numbers 0 to n - 1 in the order of the present numbers; equal numbers keep their order of
// creation, so the same file always gets the same numbers.
template <class Menge>
void nummeriere(const Menge& menge)
{
    int i = 0;
    for (auto* record : nachNr(menge))
        record->setNr(i++);
}

// The first member by number, or null for an empty relation.
template <class Menge>
auto erstesMitglied(const Menge& menge)
{
    const auto sortiert = nachNr(menge);
    return sortiert.empty() ? nullptr : sortiert.front();
}

} // namespace

void Ladedurchgang::ladeDaten(Schule* schule, const QDate& heute)
{
    // A lesson outside the school's versions is removed by the repair pass, unnumbered.
    for (Setzung* s : schule->setzungen())
        if (s->woche() >= 1 && s->woche() <= schule->maximaleWochen())
            s->setNr(setzungsNr(s->woche(), s->tag(), s->stunde()));
    kurseVorbereiten(schule);
    nummeriere(schule->lehrer());
    nummeriere(schule->klassen());
    nummeriere(schule->kopplungen());
    nummeriere(schule->faecher());
    nummeriere(schule->raeume());
    nummeriere(schule->uvs());
    nummeriere(schule->vBemerkung());
    nummeriere(schule->vGrund());
    entferneKombis(schule);
    entferneVerwaisteKopplungen(*schule->context());
    Reparatur::datenKorrigieren(schule);
    setzeAktuelleWoche(schule, heute);
}

void Ladedurchgang::kurseVorbereiten(const Schule* schule)
{
    nummeriere(schule->kurse());
    for (Kurs* k : schule->kurse()) {
        if (!k->angezeigterLehrer())
            k->setAngezeigterLehrer(erstesMitglied(k->lehrer()));
        if (!k->angezeigteKlasse())
            k->setAngezeigteKlasse(erstesMitglied(k->klassen()));
        if (!k->angezeigterRaum())
            k->setAngezeigterRaum(erstesMitglied(k->raeume()));
    }
}

void Ladedurchgang::entferneKombis(const Schule* schule)
{
    const Einstellungen& e = Einstellungen::instanz();
    const int zeilen = e.lies(praef::kombiZeilen);
    const int spalten = e.lies(praef::kombiSpalten);
    // Without a usable grid size nothing is known to lie beyond it; deleting on a guess would
    // throw away the user's combinations. A negative place lies in no grid.
    const bool rasterBekannt = zeilen >= 1 && spalten >= 1;
    for (Kombi* k : schule->kombis().toVector())
        if (k->zeile() < 0 || k->spalte() < 0 || (rasterBekannt && (k->zeile() >= zeilen || k->spalte() >= spalten)))
            schule->context()->remove(k);
}

void Ladedurchgang::entferneVerwaisteKopplungen(store::Context& context)
{
    for (Kopplung* k : context.all<Kopplung>().toVector())
        if (!k->schule())
            context.remove(k);
}

void Ladedurchgang::setzeAktuelleWoche(Schule* schule, const QDate& heute)
{
    // 0 means the calendar names no existing version for today, and a calendar may name one the
    // school does not have: then the stored one stays, if it is one.
    const int version = schule->versionAnDatum(heute);
    if (version >= 1 && version <= schule->maximaleWochen())
        schule->setAktuelleWoche(version);
    else if (schule->aktuelleWoche() < 1 || schule->aktuelleWoche() > schule->maximaleWochen())
        schule->setAktuelleWoche(1);
}
