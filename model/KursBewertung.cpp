#include "Records.h"

#include "NachNr.h"

#include <algorithm>
#include <map>

namespace {
bool raumUnwichtig(const Kurs& kurs)
{
    return kurs.schule() && kurs.schule()->regeln().raumUnwichtig;
}

// The rooms of automatic placement: those of the whole coupling whenever the course is coupled,
// with or without `mitKopplung`.
bool raumFuerAutomatik(const Kurs& kurs, int tag, int stunde, bool gekoppelt)
{
    return gekoppelt ? kurs.raumKopplFreiAnTag(tag, stunde) : kurs.raumFreiAnTag(tag, stunde);
}

int tageProWoche(const Schule* schule)
{
    return schule ? std::clamp(schule->maximaleTage(), 0, zelle::tage) : 0;
}

// Whether the owner has a lesson of that version on that day.
bool belegtAnTag(const Belegungseintrag& belegung, int woche, int tag)
{
    const Wochenbelegung* w = belegung.woche(woche);
    if (!w || tag < 1 || tag > zelle::tage)
        return false;
    for (int stunde = 1; stunde <= zelle::stunden; ++stunde)
        if (w->erste[static_cast<std::size_t>(zelle::index(tag, stunde))])
            return true;
    return false;
}
} // namespace

bool Kurs::autoSetzbarAnTag(int tag, int stunde, bool mitKopplung) const
{
    return setzbarAnTag(tag, stunde, mitKopplung) && !tagMussFreiBleiben(tag, mitKopplung) &&
           (raumUnwichtig(*this) || raumFuerAutomatik(*this, tag, stunde, gekoppelteKurse().size() > 1));
}

// Automatic placement tries the hardest course first: the more cells it cannot take and the more
// lessons it lacks, the harder. The free-day rule and the room switch hold for a whole day and a
// whole rating, so they are asked once rather than for each of the cells.
std::int64_t Kurs::bewertung() const
{
    const bool ohneRaum = raumUnwichtig(*this);
    const bool gekoppelt = gekoppelteKurse().size() > 1;
    std::int64_t unsetzbar = 0;
    for (int tag = 1; tag <= tageProWoche(schule()); ++tag) {
        const bool tagFrei = tagMussFreiBleiben(tag, true);
        for (int stunde = 1; stunde <= zelle::stunden; ++stunde) {
            const bool setzbar = !tagFrei && setzbarAnTag(tag, stunde, true) &&
                                 (ohneRaum || raumFuerAutomatik(*this, tag, stunde, gekoppelt));
            unsetzbar += setzbar ? 0 : 1;
        }
    }
    const std::int64_t rest = unsetzbar + 3 * std::int64_t{stundenProTag()} + aktuellerStundenWert() -
                              anzahlAktuelleSetzungen();
    std::int64_t klassenZahl = 0;
    for (const Kurs* k : gekoppelteKurse())
        klassenZahl += static_cast<std::int64_t>(k->klassen().size()) + 1;
    return 100 * rest + klassenZahl;
}

Kurs* Kurs::gekoppelterKursMitGroesstemRest() const
{
    Kurs* groesster = const_cast<Kurs*>(this);
    for (Kurs* k : gekoppelteKurse())
        if (k->restStunden() > groesster->restStunden())
            groesster = k;
    return groesster;
}

bool Kurs::gesetztAnTag(int tag) const
{
    return belegtAnTag(belegung(), aktuelleWoche(), tag);
}

bool Kurs::fuerEinenLehrerGesetztAnTag(int tag) const
{
    const auto alle = lehrer();
    return std::any_of(alle.begin(), alle.end(),
                       [&](const Lehrer* l) { return belegtAnTag(l->belegung(), aktuelleWoche(), tag); });
}

bool Kurs::doppeltGewuenschtAnTag(int tag, int stunde) const
{
    const Automatik* tabelle = schule() ? schule()->automatikNr(this->tabelle()) : nullptr;
    const int index = zelle::index(tag, stunde);
    return tabelle && index >= 0 && tabelle->eintrag(index) < 0;
}

// The last day on which none of the course's teachers teaches stays free for those who want one.
bool Kurs::tagMussFreiBleiben(int tag, bool mitKopplung) const
{
    if (mitKopplung && kopplung()) {
        const std::vector<Kurs*> kurse = gekoppelteKurse();
        return std::any_of(kurse.begin(), kurse.end(),
                           [&](const Kurs* k) { return k->tagMussFreiBleiben(tag, false); });
    }
    const auto alle = lehrer();
    if (std::none_of(alle.begin(), alle.end(), [](const Lehrer* l) { return l->tagFrei(); }))
        return false;
    if ((schule() && schule()->regeln().freiUnwichtig) || fuerEinenLehrerGesetztAnTag(tag))
        return false;
    int freieTage = 0;
    for (int t = 1; t <= tageProWoche(schule()); ++t)
        freieTage += fuerEinenLehrerGesetztAnTag(t) ? 0 : 1;
    return freieTage == 1;
}

int Kurs::anzahlEinzelStunden() const
{
    const std::array<bool, 112> besetzt = besetzung();
    int einzelne = 0;
    for (int tag = 1; tag <= tageProWoche(schule()); ++tag) {
        int stunden = 0;
        for (int stunde = 1; stunde <= zelle::stunden; ++stunde)
            stunden += besetzt[static_cast<std::size_t>(zelle::index(tag, stunde))] ? 1 : 0;
        einzelne += stunden == 1 ? 1 : 0;
    }
    return einzelne;
}

Setzung* Kurs::hinterSetzung() const
{
    const std::array<bool, 112> besetzt = besetzung();
    auto belegt = [&](int tag, int stunde) {
        const int index = zelle::index(tag, stunde);
        return index >= 0 && besetzt[static_cast<std::size_t>(index)];
    };
    for (Setzung* s : nachNr(aktuelleSetzungen()))
        if (belegt(s->tag(), s->stunde() - 1) && !belegt(s->tag(), s->stunde() + 1))
            return s;
    return nullptr;
}

bool Kurs::einzelstundenFalschInWoche(int woche) const
{
    if (nichtVerplanen())
        return false;
    const Stunde* soll = stundeInWoche(woche);
    const std::int64_t stunden = soll ? soll->wert() : 0;
    const std::int64_t block = stundenProTag() > 0 ? stundenProTag() : 1;
    const std::int64_t inBloecken = stunden - einzelstunden();
    if (inBloecken < 0)
        return true;
    return block == 1 ? stunden != einzelstunden() : inBloecken % block != 0;
}

QString Kurs::einzelstundenStringInWoche(int woche) const
{
    const Stunde* soll = stundeInWoche(woche);
    return QStringLiteral("Kurs %1 hat in in Planversion %2 Stunden: %3 Einzelstunden: %4 Stunden pro Tag: %5")
        .arg(kurzZeile(), QString::number(woche), QString::number(soll ? soll->wert() : 0),
             QString::number(einzelstunden()), QString::number(stundenProTag()));
}

// Counts, week by week through the statistics period, the lessons held on a school day of the plan
// version in force. A period without readable dates, or a school without a divisor, counts nothing.
double Kurs::unterrichteteStunden() const
{
    if (nichtZaehlenLehrer() || !schule() || schule()->teiler() <= 0)
        return 0.0;
    const Regeln regeln = schule()->regeln();
    const QDate von = regeln.statistikVon;
    const QDate bis = regeln.statistikBis;
    if (!von.isValid() || !bis.isValid())
        return 0.0;
    std::int64_t anzahl = 0;
    if (nichtVerplanen()) {
        // The first week counts even when the period is shorter.
        QDate d = von;
        do {
            const Stunde* soll = stundeInWoche(schule()->versionAnDatum(d));
            anzahl += soll ? soll->wert() : 0;
            d = d.addDays(7);
        } while (d <= bis);
    } else {
        // Lessons by weekday and version, so that each date of the period is looked up once. A lesson
        // of a day or version that cannot exist is held on no date (version 0 means no version).
        std::map<std::pair<int, int>, int> lektionen;
        for (const Setzung* s : setzungen())
            if (s->tag() >= 1 && s->tag() <= zelle::tage && s->woche() >= 1)
                ++lektionen[{s->tag(), s->woche()}];
        for (int tag = 1; tag <= zelle::tage; ++tag) {
            const auto abTag = lektionen.lower_bound({tag, 0});
            if (abTag == lektionen.end() || abTag->first.first != tag)
                continue;
            QDate d = von;
            while (d.dayOfWeek() != tag)
                d = d.addDays(1);
            for (; d <= bis; d = d.addDays(7)) {
                const auto gefunden = lektionen.find({tag, schule()->versionAnDatum(d)});
                if (gefunden != lektionen.end() && !regeln.istFerien(d))
                    anzahl += gefunden->second;
            }
        }
    }
    return static_cast<double>(anzahl) * faktor() * (1.0 / schule()->teiler());
}
