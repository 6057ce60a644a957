#include "Records.h"

#include "Context.h"

STORE_ENTITY(Vertretung, store::Record, VERTRETUNG_PROPERTIES)

Vertretung* Vertretung::erzeuge(Schule* schule, Setzung* setzung, const QDate& datum)
{
    auto* v = setzung->context()->insert<Vertretung>();
    v->setSchule(schule);
    v->setSetzung(setzung);
    v->setDatum(datum);
    v->setAdhocDatum(QDate::currentDate());
    v->setFrei(false);
    v->setRaum(setzung->raum());
    v->setFach(setzung->kurs() ? setzung->kurs()->fach() : nullptr);
    v->setAngerechnet(true);
    v->setGueltig(!setzung->alleKlassenFehlenAnDatum(datum));
    return v;
}

// A counted substitute gives his hour back first (Vertretungszaehler); a record that goes with
// its lesson or with the clean-up keeps it.
void Vertretung::loesche()
{
    setLehrer(nullptr);
    context()->remove(this);
}

int Vertretung::faktor() const
{
    const Setzung* s = setzung();
    return s && s->kurs() ? s->kurs()->faktor() : 0;
}

// A teacher whose own lesson then is stand-by time is not counted for it; the counters follow
// the record (Vertretungszaehler).
void Vertretung::trageLehrerEinOhnePruefung(Lehrer* neu)
{
    nimmLehrerAb();
    setLehrer(neu);
    setAngerechnet(meldungsArt_ != 6);
    aendereJetzt();
}

// The lesson the substitute left or brought along goes with him.
void Vertretung::nimmLehrerAb()
{
    if (zu())
        zu()->loesche();
    setLehrer(nullptr);
}

void Vertretung::aendereJetzt()
{
    setAdhocDatum(QDate::currentDate());
    setInfoGeaendert(false);
    fuelleBemerkung();
}

void Vertretung::trageRaumEinOhnePruefung(Raum* neu)
{
    setRaum(neu);
    aendereJetzt();
}

// Slot and lesson of the other record of a moved lesson; the date only when it lies elsewhere.
QString Vertretung::zeitTextFuer(const Vertretung* andere) const
{
    const QString zeit = andere->datum() == datum() ? andere->zeitKurzZeile2() : andere->zeitZeile();
    return zeit + QLatin1Char(' ') + (andere->setzung() ? andere->setzung()->kurzZeileMitRaum() : QString());
}

void Vertretung::fuelleBemerkung()
{
    const Regeln regeln = schule() ? schule()->regeln() : Regeln{};
    if (!regeln.bemerkungAutomatisch || infoGeaendert())
        return;
    QString text;
    if (von())
        text = QStringLiteral("verlegt auf ") + zeitTextFuer(von());
    if (frei() && regeln.freiEintragen)
        text = text.isEmpty() ? QStringLiteral("frei") : QStringLiteral("frei | ") + text;
    if (zu())
        text = QStringLiteral("statt ") + zeitTextFuer(zu());
    if (raum() && (!setzung() || raum() != setzung()->raum())) {
        const QString ort = QStringLiteral("in Raum ") + raum()->kuerzel();
        text = text.isEmpty() ? ort : ort + QStringLiteral(" | ") + text;
    }
    setLehrerInfo(text);
    setKlassenInfo(text);
}

// A record turns invalid only when all classes of its lesson are away, also while the caller has
// not yet written the class's period into its absence.
void Vertretung::macheUngueltig()
{
    if (gueltig() || !lehrer())
        return;
    nimmLehrerAb();
    aendereJetzt();
    setAngerechnet(false);
}

void Vertretung::reagiere(const store::Change& change)
{
    auto* v = static_cast<Vertretung*>(change.record);
    if (change.kind != store::Change::Kind::Set || !v->isLive())
        return;
    if (change.key == Key::setzung) {
        // No substitution outlives its lesson, however the lesson goes.
        if (!v->setzung())
            v->context()->remove(v);
        return;
    }
    // A record without lesson is on its way out; its fields are being cleared.
    if (!v->setzung())
        return;
    switch (change.key) {
    case Key::gueltig:
        v->macheUngueltig();
        break;
    case Key::lehrer:
    case Key::raum:
    case Key::von:
    case Key::zu:
        v->fuelleBemerkung();
        break;
    default:
        break;
    }
}
