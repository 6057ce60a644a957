/*
 * Builds the menus of the plan and overview grids as plain data, without changing the model.
 * setzmenue() and setzKontextmenue() filter and sort the courses and tag each entry by its place
 * in that sorted list; entschluessele() later turns such a tag back into a course and a room. That
 * works only if it gets the same courses in the same order and their allowed rooms have not
 * changed in between. The other menus identify their target by a pointer to a lesson, room or plan
 * element instead.
 */
#include "Planmenues.h"

#include "NachNr.h"
#include "Records.h"

#include <algorithm>

namespace {

// A tag is the course's position times 1000 plus the room's place counted from 1, or plus 0 for no
// room: position 2 with its third room gives 2003. This holds for up to 999 allowed rooms per
// course; one more would run into the next course's tags.
constexpr int kursSchritt = 1000;

QString kontexttitel(planmenues::Gitter gitter)
{
    return gitter == planmenues::Gitter::plan ? QStringLiteral("Plan Contextmenu") : QStringLiteral("Ueb Contextmenu");
}

std::vector<Kurs*> fehlende(const std::vector<Kurs*>& kurse)
{
    std::vector<Kurs*> result;
    std::copy_if(kurse.begin(), kurse.end(), std::back_inserter(result), [](const Kurs* k) { return k->nichtGanzGesetzt(); });
    return result;
}

Menuepunkt punkt(const QString& text, Menuebefehl befehl, bool aktiv = true, int tag = 0, Kurs* kurs = nullptr,
                 Raum* raum = nullptr)
{
    Menuepunkt p;
    p.text = text;
    p.befehl = befehl;
    p.aktiv = aktiv;
    p.tag = tag;
    p.kurs = kurs;
    p.raum = raum;
    return p;
}

// A course without a displayed teacher gets -1 and so sorts ahead of teachers numbered from 0 up.
int lehrerNr(const Kurs* k)
{
    const Lehrer* l = k->angezeigterLehrer();
    return l ? l->nr() : -1;
}

// The course's entry and, when it has allowed rooms, its room submenu; `raumFrei` decides which
// rooms are enabled ("ohne Raum" always is).
template <class RaumFrei>
Menuepunkt kurspunkt(Kurs* kurs, int position, Menuebefehl befehl, RaumFrei raumFrei)
{
    Menuepunkt eintrag = punkt(kurs->restZeile(), befehl, true, position * kursSchritt, kurs);
    const std::vector<Raum*> raeume = nachNr(kurs->raeume());
    if (raeume.empty())
        return eintrag;
    eintrag.untermenueTitel = QStringLiteral("Plan Raummenu");
    // Carries the same tag as the parent entry, so both decode to the course without a room.
    eintrag.untermenue.push_back(punkt(QStringLiteral("ohne Raum"), befehl, true, position * kursSchritt, kurs));
    for (std::size_t j = 0; j < raeume.size(); ++j) {
        Raum* r = raeume[j];
        eintrag.untermenue.push_back(
            punkt(r->kuerzel(), befehl, raumFrei(r), position * kursSchritt + static_cast<int>(j) + 1, kurs, r));
    }
    return eintrag;
}

} // namespace

namespace planmenues {

Menue setzmenue(const std::vector<Kurs*>& kurse, int tag, int stunde, bool mitKopplung)
{
    Menue menue{QStringLiteral("Plan Setzmenu"), {}};
    // Positions are counted after filtering and sorting, and disabled courses use one up too, so
    // the tags match this list and not `kurse`.
    const std::vector<Kurs*> reihe = nachNr(fehlende(kurse));
    for (std::size_t i = 0; i < reihe.size(); ++i) {
        Kurs* k = reihe[i];
        const int position = static_cast<int>(i);
        if (k->setzbarAnTag(tag, stunde, mitKopplung))
            menue.punkte.push_back(kurspunkt(k, position, Menuebefehl::kursSetzen,
                                             [&](const Raum* r) { return r->freiAnTag(tag, stunde); }));
        else
            menue.punkte.push_back(punkt(k->restZeile(), Menuebefehl::keiner, false, position * kursSchritt, k));
    }
    return menue;
}

Menue raummenue(const Kurs& kurs, const std::vector<Setzung*>& auswahl, bool gleichzeitig, bool mitZahl)
{
    std::vector<Setzung*> betroffen;
    for (Setzung* s : auswahl) {
        if (!gleichzeitig) {
            betroffen.push_back(s);
            continue;
        }
        const auto parallel = s->paralleleSetzungen();
        betroffen.insert(betroffen.end(), parallel.begin(), parallel.end());
    }
    Menue menue{QStringLiteral("Plan Setzmenu"), {}};
    // Rooms not allowed for the course are collected apart so that they follow the allowed ones;
    // those with a clash get no entry.
    std::vector<Menuepunkt> andere;
    const std::vector<Raum*> raeume = kurs.schule() ? nachNr(kurs.schule()->raeume()) : std::vector<Raum*>{};
    for (Raum* r : raeume) {
        const int n = kurs.konflikteInSetzungenFuerRaum(r, betroffen);
        Menuepunkt eintrag = punkt(r->kuerzel(), Menuebefehl::raumSetzen, true, 0, nullptr, r);
        if (kurs.raeume().contains(r)) {
            // An allowed room without clashes keeps its bare name. The two-argument arg() fills
            // both places in one pass, so a "%2" inside a room's name stays text.
            if (n > 0)
                eintrag.text = mitZahl ? QStringLiteral("[%1] %2").arg(r->kuerzel(), QString::number(n))
                                     : QStringLiteral("[%1]").arg(r->kuerzel());
            menue.punkte.push_back(eintrag);
        } else if (n == 0) {
            eintrag.text = QStringLiteral("<%1>").arg(r->kuerzel());
            andere.push_back(eintrag);
        }
    }
    menue.punkte.insert(menue.punkte.end(), andere.begin(), andere.end());
    return menue;
}

std::vector<Setzung*> kursauswahl(const Setzung& setzung, bool nurImRaum)
{
    std::vector<Setzung*> result;
    if (!setzung.kurs())
        return result;
    // If the clicked lesson has no room, `nurImRaum` selects the course's lessons that have none
    // either.
    for (Setzung* s : setzung.kurs()->aktuelleSetzungen())
        if (!nurImRaum || s->raum() == setzung.raum())
            result.push_back(s);
    return result;
}

std::optional<Menue> zeigmenue(std::vector<Setzung*> setzungen, bool mitInfo, Gitter gitter)
{
    if (setzungen.empty())
        return std::nullopt;
    // The plan grid sorts by the displayed teacher, the overview by the lesson's own number; the
    // stable sort keeps the given order among equals.
    if (gitter == Gitter::plan)
        std::stable_sort(setzungen.begin(), setzungen.end(), [](const Setzung* a, const Setzung* b) {
            const int na = a->kurs() ? lehrerNr(a->kurs()) : -1;
            const int nb = b->kurs() ? lehrerNr(b->kurs()) : -1;
            return na < nb;
        });
    else
        std::stable_sort(setzungen.begin(), setzungen.end(),
                         [](const Setzung* a, const Setzung* b) { return a->nr() < b->nr(); });
    Menue menue{kontexttitel(gitter), {}};
    for (Setzung* s : setzungen) {
        Menuepunkt eintrag =
            punkt(mitInfo ? s->langZeileMitRaumUndInfo() : s->langZeileMitRaum(), Menuebefehl::anzeigeWaehlen);
        eintrag.setzung = s;
        menue.punkte.push_back(eintrag);
    }
    return menue;
}

Menue setzKontextmenue(std::vector<Kurs*> kurse, Gitter gitter)
{
    std::vector<Kurs*> reihe = fehlende(kurse);
    // This order differs from the one in setzmenue(), so a tag made here decodes correctly only
    // against this filtered list sorted by teacher.
    std::stable_sort(reihe.begin(), reihe.end(), [](const Kurs* a, const Kurs* b) { return lehrerNr(a) < lehrerNr(b); });
    Menue menue{kontexttitel(gitter), {}};
    for (std::size_t i = 0; i < reihe.size(); ++i)
        menue.punkte.push_back(
            kurspunkt(reihe[i], static_cast<int>(i), Menuebefehl::setzorteZeigen, [](const Raum*) { return true; }));
    return menue;
}

std::optional<Menue> schiebmenue(const Setzung* setzung)
{
    const Kurs* kurs = setzung ? setzung->kurs() : nullptr;
    if (!kurs)
        return std::nullopt;
    Menue menue{kontexttitel(Gitter::plan), {}};
    const auto oeffne = [&](Planelement* e, const QString& text) {
        Menuepunkt eintrag = punkt(text, Menuebefehl::planOeffnen);
        eintrag.element = e;
        menue.punkte.push_back(eintrag);
    };
    for (Lehrer* l : nachNr(kurs->lehrer()))
        oeffne(l, l->kuerzel());
    for (Klasse* k : nachNr(kurs->klassen()))
        oeffne(k, k->kuerzel());
    // The room the lesson is held in is named plainly; the loop below skips it so that it is not
    // listed twice.
    if (Raum* r = setzung->raum())
        oeffne(r, r->kuerzel());
    for (Raum* r : nachNr(kurs->raeume()))
        if (r != setzung->raum())
            oeffne(r, QStringLiteral("<%1>").arg(r->kuerzel()));
    if (menue.punkte.size() >= 2)
        menue.punkte.push_back(punkt(QStringLiteral("[Alle Pläne]"), Menuebefehl::allePlaeneOeffnen));
    return menue;
}

Setzwahl entschluessele(const std::vector<Kurs*>& kurse, int tag)
{
    const int position = tag / kursSchritt;
    // Division rounds toward zero, so -1 would yield position 0; the sign therefore needs its own
    // test.
    if (tag < 0 || position >= static_cast<int>(kurse.size()))
        return {};
    Kurs* kurs = kurse[static_cast<std::size_t>(position)];
    const std::vector<Raum*> raeume = nachNr(kurs->raeume());
    const int j = tag % kursSchritt;
    // Tag 2003 leaves j = 3, the room at index 2. A remainder of 0 or one past the room list
    // yields the course without a room.
    if (j < 1 || j > static_cast<int>(raeume.size()))
        return {kurs, nullptr};
    return {kurs, raeume[static_cast<std::size_t>(j - 1)]};
}

} // namespace planmenues
