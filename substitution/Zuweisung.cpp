#include "Zuweisung.h"

#include "NachNr.h"
#include "Records.h"

const QString Zuweisung::lehrerFrage = QStringLiteral("Soll er trotzdem als Vertretungslehrer genommen werden?");
const QString Zuweisung::raumFrage = QStringLiteral("Soll er trotzdem als Ersatzraum genommen werden?");

namespace {
Zuweisung::Befund befund(int art, const char* text, const QString& kuerzel)
{
    return {art, QString::fromUtf8(text).arg(kuerzel), nullptr};
}
} // namespace

Zuweisung::Zuweisung(Vertretung* vertretung)
    : v_(vertretung)
{
}

int Zuweisung::stunde() const
{
    return v_->setzung() ? v_->setzung()->stunde() : 0;
}

std::vector<Setzung*> Zuweisung::setzungenDann(const Planelement* element) const
{
    const Schule* schule = v_->schule();
    if (!schule || !v_->datum().isValid())
        return {};
    return nachNr(element->setzungenInWoche(schule->versionAnDatum(v_->datum()), v_->datum().dayOfWeek(), stunde()));
}

Zuweisung::Befund Zuweisung::pruefeLehrer(const Lehrer* t) const
{
    const QDate d = v_->datum();
    const int h = stunde();
    const QString k = t->kuerzel();
    if (t->vertrittSchonAnDatum(d, h))
        return befund(1, "Lehrer %1 vertritt in dieser Stunde schon.", k);
    if (t->fehltAnDatum(d, h))
        return befund(2, "Lehrer %1 fehlt in dieser Stunde.", k);
    if (t->gesperrtAnDatum(d, h))
        return befund(3, "Lehrer %1 ist in dieser Stunde gesperrt.", k);
    // The grid and the lessons of the version in force say the same in a sound file; either
    // one makes him busy.
    const std::vector<Setzung*> dann = setzungenDann(t);
    if (dann.empty() && !t->besetztAnDatum(d, h))
        return {};
    Setzung* l = dann.empty() ? nullptr : dann.front();
    const Kurs* kurs = l ? l->kurs() : nullptr;
    if (l && l->alleKlassenFehlenAnDatum(d))
        return {0, {}, l};
    if (kurs && kurs->fach() && kurs->fach()->istBereitschaft()) {
        if (v_->schule() && v_->schule()->regeln().bereitschaftAnrechnen)
            return {};
        return {6, {}, nullptr};
    }
    if (kurs && v_->setzung() && kurs == v_->setzung()->kurs())
        return befund(5, "Lehrer %1 unterrichtet im gleichen Kurs (Team).", k);
    return befund(4, "Lehrer %1 hat in dieser Stunde schon Unterricht.", k);
}

Zuweisung::Befund Zuweisung::pruefeRaum(const Raum* r) const
{
    const QDate d = v_->datum();
    const int h = stunde();
    const QString k = r->kuerzel();
    if (r->vertrittSchonAnDatum(d, h))
        return befund(1, "Raum %1 wird in dieser Stunde schon als Ersatzraum benutzt.", k);
    if (r->fehltAnDatum(d, h))
        return befund(2, "Raum %1 fehlt in dieser Stunde.", k);
    if (r->gesperrtAnDatum(d, h))
        return befund(3, "Raum %1 ist in dieser Stunde gesperrt.", k);
    const std::vector<Setzung*> dann = setzungenDann(r);
    if (dann.empty() && !r->besetztAnDatum(d, h))
        return {};
    const Setzung* belegt = dann.empty() ? nullptr : dann.front();
    // A room whose lesson falls out then is free for another.
    if (belegt && belegt->alleKlassenFehlenAnDatum(d))
        return {};
    if (const Vertretung* dort = belegt ? belegt->vertretungAnDatum(d) : nullptr; dort && dort->frei())
        return {};
    return befund(4, "Raum %1 ist in dieser Stunde schon besetzt.", k);
}

// Each check starts afresh, so that a finding for one teacher never decides for the next.
void Zuweisung::trageLehrerEin(Lehrer* t, const Rueckfrage& frage)
{
    v_->setMeldungsArt(0);
    if (!t) {
        v_->trageLehrerEinOhnePruefung(nullptr);
        return;
    }
    const Befund b = pruefeLehrer(t);
    if (b.ausgefallen) {
        stattAusgefallenerUnterricht(t, b.ausgefallen);
        return;
    }
    v_->setMeldungsArt(b.art);
    if (b.meldung.isEmpty()) {
        v_->trageLehrerEinOhnePruefung(t);
        return;
    }
    if (frage && frage(b.meldung, lehrerFrage))
        trotzdem(t);
}

// The planner insists: a teacher taken from a lesson of his own leaves it uncounted, linked to
// this record; a teacher of the same course is not counted either.
void Zuweisung::trotzdem(Lehrer* t)
{
    const QDate d = v_->datum();
    const int h = stunde();
    v_->nimmLehrerAb();
    const bool fehlt = t->fehltAnDatum(d, h);
    if (!fehlt)
        v_->setAngerechnet(true);
    if (v_->meldungsArt() < 5) {
        const std::vector<Setzung*> eigene = setzungenDann(t);
        if (!eigene.empty() && !t->vertrittSchonAnDatum(d, h) && !fehlt) {
            verbinde(eigene.front(), d, false);
            v_->setAngerechnet(false);
        }
    } else if (v_->meldungsArt() == 5) {
        v_->setAngerechnet(false);
    }
    v_->setLehrer(t);
    v_->aendereJetzt();
}

// His own lesson falls out with its classes: he gives this one counted, and the fallen lesson
// gets an invalid record linked here.
void Zuweisung::stattAusgefallenerUnterricht(Lehrer* t, Setzung* ausgefallen)
{
    const QDate d = v_->datum();
    const int h = stunde();
    v_->nimmLehrerAb();
    const bool fehlt = t->fehltAnDatum(d, h);
    if (fehlt || t->vertrittSchonAnDatum(d, h)) {
        v_->setAngerechnet(false);
    } else {
        verbinde(ausgefallen, d, false);
        v_->setAngerechnet(true);
    }
    v_->setLehrer(t);
    v_->aendereJetzt();
}

Vertretung* Zuweisung::verbinde(Setzung* setzung, const QDate& datum, bool angerechnet)
{
    Vertretung* n = Vertretung::erzeuge(v_->schule(), setzung, datum);
    n->setAngerechnet(angerechnet);
    n->setVon(v_);
    n->setInfoGeaendert(false);
    n->fuelleBemerkung();
    return n;
}

// He moves a lesson of his into this slot, so he gives no extra hour: whoever stood in before
// gives his back, and the record is not counted for him.
void Zuweisung::trageVerlegtEin(Lehrer* t, Setzung* setzung, const QDate& datum)
{
    v_->nimmLehrerAb();
    verbinde(setzung, datum, true);
    v_->setAngerechnet(false);
    v_->setLehrer(t);
    v_->aendereJetzt();
}

// The substitute's own lesson falls out for this one: when that lesson would have taken place,
// this substitution is no extra hour for him.
void Zuweisung::trageStattEin(Setzung* setzung, const QDate& datum)
{
    if (v_->zu())
        v_->zu()->loesche();
    const Vertretung* n = verbinde(setzung, datum, true);
    if (n->gueltig())
        v_->setAngerechnet(false);
    v_->setInfoGeaendert(false);
    v_->fuelleBemerkung();
}

void Zuweisung::trageRaumEin(Raum* r, const Rueckfrage& frage)
{
    v_->setMeldungsArt(0);
    if (r) {
        const Befund b = pruefeRaum(r);
        v_->setMeldungsArt(b.art);
        if (!b.meldung.isEmpty() && !(frage && frage(b.meldung, raumFrage)))
            return;
    }
    v_->trageRaumEinOhnePruefung(r);
}
