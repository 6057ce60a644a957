/*
 * Turns the absences and substitutions of a date range into one list of overview rows. rechne
 * first collects the sources that matter for the requested kind, so the total is known before the
 * first progress question. It then lets fehltZeilen, ausfallZeilen and vertretungsZeilen append to
 * the same vector, and sorts once at the end. The sort is stable, so rows that compare equal keep
 * that order: absences, then fallen lessons, then substitutions. A stop gives up all rows
 * collected so far.
 */
#include "Vertretungsuebersicht.h"

#include "Records.h"

#include "NachNr.h"

#include <algorithm>

namespace {
// The absent element's lessons in this period, taken from the plan version in force on the
// absence's date, so that an older absence is read against the plan of its own time. Empty when
// the absence has no school or no element.
std::vector<Setzung*> setzungenDann(const Fehl* f, int stunde)
{
    const Schule* schule = f->schule();
    if (!schule || !f->planelement())
        return {};
    return nachNr(f->planelement()->setzungenInWoche(schule->versionAnDatum(f->datum()), f->wochenTag(), stunde));
}

// The course factor as a signed share of the school's divisor: factor 1 with divisor 2 and sign -1
// gives -0.5. A divisor of 0 or below counts as 1. The cast matters, since 1 / 2 in integers would
// be 0.
double wert(const Kurs* kurs, const Schule* schule, int vorzeichen)
{
    const int teiler = schule && schule->teiler() > 0 ? schule->teiler() : 1;
    return kurs ? kurs->faktor() * (vorzeichen / static_cast<double>(teiler)) : 0.0;
}

QString verweis(const Vertretung* andere)
{
    if (!andere || !andere->setzung())
        return {};
    return QStringLiteral("%1 %2 %3")
        .arg(andere->zeitKurzZeile1())
        .arg(andere->setzung()->stunde())
        .arg(andere->setzung()->kurzZeileMitRaum());
}
} // namespace

void Vertretungsuebersicht::fehltZeilen(const Fehl* f, std::vector<VUebInfo>& zeilen)
{
    for (int h = 1; h <= 16; ++h) {
        if (!f->fehltAnStunde(h))
            continue;
        // A free period gives no row, and parallel lessons give just one, with the first lesson's
        // course: absent in periods 1 to 4 with lessons in 2 and 3 makes two rows.
        const std::vector<Setzung*> dann = setzungenDann(f, h);
        if (dann.empty())
            continue;
        VUebInfo z;
        z.element = f->planelement();
        z.kurs = dann.front()->kurs();
        z.stunde = h;
        z.datum = f->datum();
        z.text = QStringLiteral("fehlt (%1)").arg(f->grund());
        zeilen.push_back(z);
    }
}

// A course of several classes falls out once, under its displayed class; a teacher who is absent
// himself then loses nothing.
void Vertretungsuebersicht::ausfallZeilen(const Fehl* f, std::vector<VUebInfo>& zeilen)
{
    for (int h = 1; h <= 16; ++h) {
        if (!f->fehltAnStunde(h))
            continue;
        for (const Setzung* l : setzungenDann(f, h)) {
            Kurs* kurs = l->kurs();
            // With only one of a course's two classes absent, the lesson still takes place and
            // makes no row.
            if (!kurs || kurs->angezeigteKlasse() != f->planelement() || !l->alleKlassenFehlenAnDatum(f->datum()))
                continue;
            for (Lehrer* t : nachNr(kurs->lehrer())) {
                if (t->fehltAnDatum(f->datum(), l->stunde()))
                    continue;
                VUebInfo z;
                z.element = t;
                z.kurs = kurs;
                z.stunde = h;
                z.datum = f->datum();
                z.text = QStringLiteral("ausgefallen");
                z.wert = wert(kurs, f->schule(), -1);
                zeilen.push_back(z);
            }
        }
    }
}

void Vertretungsuebersicht::vertretungsZeilen(const Vertretung* v, Art art, std::vector<VUebInfo>& zeilen)
{
    const Setzung* s = v->setzung();
    if (!s || !v->gueltig())
        return;
    // When the lesson's own teacher stays and only the room changes, KlassenDruck still lists the
    // record as "vertritt", while the other two kinds do not.
    const bool vertritt =
        art == Art::KlassenDruck ? v->lehrer() != nullptr : v->lehrer() && v->lehrer() != v->fLehrer();
    // A cancelled lesson without a substitute is of use to the class overviews only; a teacher
    // overview would have nobody to list it under.
    if (!vertritt && !(art != Art::Lehrer && v->frei()))
        return;
    VUebInfo z;
    z.kurs = s->kurs();
    z.stunde = s->stunde();
    z.datum = v->datum();
    z.text = vertritt ? QStringLiteral("vertritt") : QStringLiteral("ausgefallen");
    z.stattString = verweis(v->zu());
    z.verlegtString = verweis(v->von());
    if (art == Art::Lehrer) {
        z.element = v->lehrer();
        // A substitution that is not counted still gets its row, with the value 0.
        z.wert = v->angerechnet() ? wert(z.kurs, v->schule(), 1) : 0.0;
        z.bemString = v->lehrerInfo();
        zeilen.push_back(z);
        return;
    }
    z.bemString = v->klassenInfo();
    z.vLehrer = vertritt ? v->lehrer() : nullptr;
    // One copy of the row for each class of the course; without a course there is no class to list
    // it under.
    if (z.kurs)
        for (Klasse* k : nachNr(z.kurs->klassen())) {
            z.element = k;
            zeilen.push_back(z);
        }
}

std::optional<std::vector<VUebInfo>> Vertretungsuebersicht::rechne(const Schule* schule, Art art, const QDate& von,
                                                                   const QDate& bis, const Abbruch& abbruch)
{
    std::vector<Fehl*> lehrerFehle;
    std::vector<Fehl*> klassenFehle;
    for (Fehl* f : schule->fehleZwischen(von, bis)) {
        // Absences left out here, such as those of teachers in a class overview, do not enter the
        // total either.
        if (f->art() == 1 && art == Art::Lehrer)
            lehrerFehle.push_back(f);
        else if (f->art() == 2)
            klassenFehle.push_back(f);
    }
    const std::vector<Vertretung*> vertretungen = schule->vertretungenZwischen(von, bis);
    const int gesamt = static_cast<int>(lehrerFehle.size() + klassenFehle.size() + vertretungen.size());
    int erledigt = 0;
    // The count is raised after the question, so the callback sees 0 first and gesamt - 1 last. An
    // empty callback never stops.
    const auto weiter = [&] { return !abbruch || !abbruch(erledigt++, gesamt); };

    std::vector<VUebInfo> zeilen;
    for (const Fehl* f : lehrerFehle) {
        if (!weiter())
            return std::nullopt;
        fehltZeilen(f, zeilen);
    }
    for (const Fehl* f : klassenFehle) {
        if (!weiter())
            return std::nullopt;
        // For teachers a class absence matters through the lessons they lose; for classes it is an
        // absence of their own.
        art == Art::Lehrer ? ausfallZeilen(f, zeilen) : fehltZeilen(f, zeilen);
    }
    for (const Vertretung* v : vertretungen) {
        if (!weiter())
            return std::nullopt;
        vertretungsZeilen(v, art, zeilen);
    }
    std::stable_sort(zeilen.begin(), zeilen.end(), VUebInfo::vorher);
    return zeilen;
}
