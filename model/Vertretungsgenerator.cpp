#include "Vertretungsgenerator.h"

#include "Records.h"

#include "NachNr.h"
#include "Vertretungsumfeld.h"
#include "Zelle.h"

#include <algorithm>

namespace {
int faktorVon(const Setzung* setzung)
{
    return setzung->kurs() ? setzung->kurs()->faktor() : 0;
}

bool unterrichtet(const Lehrer* lehrer, const Setzung* setzung)
{
    return setzung->kurs() && setzung->kurs()->lehrer().contains(lehrer);
}
} // namespace

Vertretungsgenerator::Vertretungsgenerator(Fehl* fehl)
    : fehl_(fehl)
    , element_(fehl->planelement())
    , schule_(fehl->schule() ? fehl->schule() : element_ ? element_->schule() : nullptr)
    , datum_(fehl->datum())
    , keinTeam_(schule_ && schule_->regeln().keinTeam)
{
}

std::vector<Setzung*> Vertretungsgenerator::setzungen(int stunde) const
{
    if (!element_ || !datum_.isValid() || !zelle::gueltig(datum_.dayOfWeek(), stunde))
        return {};
    const int woche = schule_ ? schule_->versionAnDatum(datum_) : 0;
    return nachNr(element_->setzungenInWoche(woche, datum_.dayOfWeek(), stunde));
}

std::vector<Vertretung*> Vertretungsgenerator::vertretungen(int stunde) const
{
    if (!schule_)
        return {};
    // A copy: the school's list follows each deletion at once.
    std::vector<Vertretung*> result = schule_->vertretungenAnDatum(datum_);
    std::erase_if(result, [&](const Vertretung* v) { return !v->setzung() || v->setzung()->stunde() != stunde; });
    return result;
}

void Vertretungsgenerator::gibVertretungenAb(int stunde)
{
    const int art = fehl_->art();
    for (Vertretung* v : vertretungen(stunde)) {
        if (!v->isLive())
            continue;
        if (art == 1 && v->lehrer() == element_)
            v->trageLehrerEinOhnePruefung(nullptr);
        else if (art == 5 && v->raum() == element_)
            v->trageRaumEinOhnePruefung(nullptr);
    }
}

void Vertretungsgenerator::erzeuge(int stunde)
{
    const std::vector<Setzung*> dort = setzungen(stunde);
    if (dort.empty())
        return;
    switch (fehl_->art()) {
    case 1:
        erzeugeFuerLehrer(dort, stunde);
        break;
    case 2:
        erzeugeFuerKlasse(dort, stunde);
        break;
    case 5:
        erzeugeFuerRaum(dort, stunde);
        break;
    default:
        break;
    }
}

void Vertretungsgenerator::entferne(int stunde)
{
    const std::vector<Setzung*> dort = setzungen(stunde);
    if (dort.empty())
        return;
    if (fehl_->art() == 2)
        entferneFuerKlasse(dort, stunde);
    else
        entferneFuerLehrerOderRaum(stunde);
}

// A lesson whose classes are all away falls out: its teachers owe the hour. Judged before and
// after this absence covers the period, so a second absence of the class changes nothing. The
// records of the class's lessons cover the absence and lose their use when no class is left.
void Vertretungsgenerator::erzeugeFuerKlasse(const std::vector<Setzung*>& dort, int stunde)
{
    const auto* klasse = static_cast<const Klasse*>(element_);
    const Vertretungsumfeld::Annahme ohne{fehl_, false};
    const Vertretungsumfeld::Annahme mit{fehl_, true};
    for (const Setzung* s : dort)
        if (!Vertretungsumfeld::alleKlassenFehlenAnDatum(s, datum_, ohne) &&
            Vertretungsumfeld::alleKlassenFehlenAnDatum(s, datum_, mit))
            for (Lehrer* l : nachNr(s->kurs()->lehrer()))
                l->aendereVStundenUm(-faktorVon(s));
    for (Vertretung* v : vertretungen(stunde)) {
        if (!v->isLive() || !v->setzung()->kurs() || !v->setzung()->kurs()->klassen().contains(klasse))
            continue;
        v->link(Vertretung::Key::fehle, fehl_);
        const bool vorher = v->gueltig();
        v->setGueltig(!Vertretungsumfeld::alleKlassenFehlenAnDatum(v->setzung(), v->datum(), mit));
        if (vorher && !v->gueltig() && v->zu())
            v->zu()->loesche();
    }
}

void Vertretungsgenerator::erzeugeFuerLehrer(const std::vector<Setzung*>& dort, int stunde)
{
    const auto* lehrer = static_cast<const Lehrer*>(element_);
    bool vorhanden = false;
    for (Vertretung* v : vertretungen(stunde)) {
        if (!v->isLive() || !unterrichtet(lehrer, v->setzung()))
            continue;
        vorhanden = true;
        v->link(Vertretung::Key::fehle, fehl_);
        v->nimmLehrerAb();
    }
    if (vorhanden)
        return;
    Setzung* s = dort.front();
    if (!teamVollstaendigAbwesend(s))
        return;
    Vertretung* v = neueVertretung(s);
    // A team record covers the absences of every teacher of the course that day.
    if (keinTeam_ && s->kurs() && s->kurs()->lehrer().size() >= 2)
        for (const Lehrer* l : nachNr(s->kurs()->lehrer()))
            for (Fehl* f : l->fehl())
                if (f->datum() == datum_)
                    v->link(Vertretung::Key::fehle, f);
}

bool Vertretungsgenerator::teamVollstaendigAbwesend(const Setzung* s) const
{
    if (!s->kurs())
        return true;
    const auto lehrer = s->kurs()->lehrer();
    if (!keinTeam_ || lehrer.size() < 2)
        return true;
    return std::all_of(lehrer.begin(), lehrer.end(), [&](const Lehrer* l) {
        return l == element_ || l->fehltAnDatum(datum_, s->stunde());
    });
}

void Vertretungsgenerator::erzeugeFuerRaum(const std::vector<Setzung*>& dort, int stunde)
{
    bool vorhanden = false;
    for (Vertretung* v : vertretungen(stunde)) {
        if (!v->isLive() || v->setzung()->raum() != element_)
            continue;
        vorhanden = true;
        v->link(Vertretung::Key::fehle, fehl_);
        v->setRaum(nullptr);
    }
    if (vorhanden)
        return;
    Setzung* s = dort.front();
    Vertretung* v = neueVertretung(s);
    v->setLehrer(s->kurs() ? s->kurs()->angezeigterLehrer() : nullptr);
    v->setRaum(nullptr);
}

Vertretung* Vertretungsgenerator::neueVertretung(Setzung* setzung)
{
    Vertretung* v = Vertretung::erzeuge(schule_, setzung, datum_);
    v->link(Vertretung::Key::fehle, fehl_);
    return v;
}

// The lesson of a class that comes back takes place again: its teachers no longer owe the hour,
// and where they stood in for someone then, they go back to their own lesson (the counters follow
// that record); so does its room. Judged before and after, as the absence's coming.
void Vertretungsgenerator::entferneFuerKlasse(const std::vector<Setzung*>& dort, int stunde)
{
    const Vertretungsumfeld::Annahme ohne{fehl_, false};
    const Vertretungsumfeld::Annahme mit{fehl_, true};
    for (const Setzung* s : dort) {
        if (!Vertretungsumfeld::alleKlassenFehlenAnDatum(s, datum_, mit) ||
            Vertretungsumfeld::alleKlassenFehlenAnDatum(s, datum_, ohne))
            continue;
        for (Lehrer* l : nachNr(s->kurs()->lehrer())) {
            if (l->vertrittSchonAnDatum(datum_, stunde))
                for (Vertretung* v : vertretungen(stunde))
                    if (v->isLive() && v->lehrer() == l)
                        v->trageLehrerEinOhnePruefung(nullptr);
            l->aendereVStundenUm(faktorVon(s));
        }
        Raum* raum = s->raum();
        if (raum && raum->vertrittSchonAnDatum(datum_, stunde))
            for (Vertretung* v : vertretungen(stunde))
                if (v->isLive() && v->raum() == raum)
                    v->trageRaumEinOhnePruefung(nullptr);
    }
    for (Vertretung* v : fehl_->vertretungen().toVector())
        if (v->setzung() && v->setzung()->stunde() == stunde) {
            v->setGueltig(!Vertretungsumfeld::alleKlassenFehlenAnDatum(v->setzung(), v->datum(), ohne));
            v->unlink(Vertretung::Key::fehle, fehl_);
        }
}

// A record stays while another teacher's or room's absence still needs it; a team record with
// just one absence left and no absent room goes as well.
void Vertretungsgenerator::entferneFuerLehrerOderRaum(int stunde)
{
    std::vector<Vertretung*> weg;
    for (Vertretung* v : fehl_->vertretungen().toVector()) {
        if (!v->setzung() || v->setzung()->stunde() != stunde)
            continue;
        v->unlink(Vertretung::Key::fehle, fehl_);
        const int rest = v->leRaFehleCount();
        const Kurs* kurs = v->setzung()->kurs();
        const bool team = keinTeam_ && kurs && kurs->lehrer().size() >= 2 && rest == 1 && v->fehlendeRaeume().empty();
        if (rest == 0 || team)
            weg.push_back(v);
    }
    for (Vertretung* v : weg)
        if (v->isLive())
            v->loesche();
}
