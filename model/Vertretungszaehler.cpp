#include "Vertretungszaehler.h"

#include "Records.h"

#include "Context.h"

Vertretungszaehler::Vertretungszaehler(store::Context&) {}

Vertretungszaehler::Pause::Pause(store::Context& context)
    : zaehler_(context.service<Vertretungszaehler>())
{
    ++zaehler_.pausen_;
}

Vertretungszaehler::Pause::~Pause()
{
    --zaehler_.pausen_;
}

int Vertretungszaehler::beitrag(const Setzung* setzung, const Lehrer* lehrer, bool angerechnet, bool gueltig)
{
    const Kurs* kurs = setzung ? setzung->kurs() : nullptr;
    if (!kurs || !lehrer || !angerechnet || !gueltig || kurs->lehrer().contains(lehrer))
        return 0;
    return kurs->faktor();
}

int Vertretungszaehler::beitrag(const Vertretung* v)
{
    return beitrag(v->setzung(), v->lehrer(), v->angerechnet(), v->gueltig());
}

namespace {
template <class T>
T* alsRecord(const store::Value& wert)
{
    const auto* r = std::get_if<store::Record*>(&wert);
    return r && *r ? static_cast<T*>(*r) : nullptr;
}

bool alsBool(const store::Value& wert)
{
    const auto* b = std::get_if<bool>(&wert);
    return b && *b;
}
} // namespace

// The change has been applied: the record's other fields are as they were before it, so the
// state before is the record with this one field set back.
void Vertretungszaehler::zaehle(const store::Change& change)
{
    using Key = Vertretung::Key;
    if (change.kind != store::Change::Kind::Set)
        return;
    auto* v = static_cast<Vertretung*>(change.record);
    // A record that goes with its lesson (a lesson deleted from the plan) keeps its hour counted,
    // as do old records cleared away: only taking the substitute off moves the counters.
    if (change.key != Key::lehrer && change.key != Key::angerechnet && change.key != Key::gueltig)
        return;
    if (v->context()->service<Vertretungszaehler>().pausen_ > 0)
        return;
    Setzung* setzung = v->setzung();
    Lehrer* lehrer = change.key == Key::lehrer ? alsRecord<Lehrer>(change.oldValue) : v->lehrer();
    const bool angerechnet = change.key == Key::angerechnet ? alsBool(change.oldValue) : v->angerechnet();
    const bool gueltig = change.key == Key::gueltig ? alsBool(change.oldValue) : v->gueltig();
    const int vorher = beitrag(setzung, lehrer, angerechnet, gueltig);
    const int nachher = beitrag(v);
    if (lehrer == v->lehrer()) {
        if (lehrer && nachher != vorher)
            lehrer->aendereVStundenUm(nachher - vorher);
        return;
    }
    if (lehrer && vorher)
        lehrer->aendereVStundenUm(-vorher);
    if (v->lehrer() && nachher)
        v->lehrer()->aendereVStundenUm(nachher);
}
