/*
 * Fills the school days with absences and the substitutions they cause. For each day all absences
 * are drawn first, then the lessons each one misses are looked up and settled in turn. A Tag
 * carries its own copy of the plan's occupancy and the lessons already substituted, so a booking
 * limits later choices that day but is gone the next. The random choices draw from one shared
 * source, so changing the order of the draws changes the whole result.
 */
#include "Vertretungsplaner.h"

#include <algorithm>
#include <map>

namespace {
// ISO weeks run from 1 to 53, so 54 slots a year let the week number serve as index without an
// offset.
constexpr int wochenJeJahr = 54;

const std::vector<QString> tagesbemerkungen = {"Wandertag der Jahrgänge 5 und 6", "Elternsprechtag ab 14 Uhr",
                                               "Konferenz: Unterrichtsschluss nach der 6. Stunde", "Schulfest",
                                               "Mündliche Abiturprüfungen im Erdgeschoss"};

// Holidays by calendar week: about 38 school weeks, 190 school days, a year.
bool ferien(int kalenderwoche)
{
    static const std::vector<int> wochen = {1, 7, 14, 15, 27, 28, 29, 30, 31, 32, 41, 42, 44, 52};
    return std::find(wochen.begin(), wochen.end(), kalenderwoche) != wochen.end();
}

// Counts only Monday to Friday outside the holiday weeks. The start lies in week 33, so weeks 33
// to 40 give the first 40 days and the 41st falls in week 43, after holiday weeks 41 and 42.
std::vector<QDate> schultage(int anzahl)
{
    std::vector<QDate> tage;
    for (QDate datum(2023, 8, 14); static_cast<int>(tage.size()) < anzahl; datum = datum.addDays(1))
        if (datum.dayOfWeek() <= 5 && !ferien(datum.weekNumber()))
            tage.push_back(datum);
    return tage;
}

// The periods `von` to `bis` as bits of an absence's time: period h is bit 16 - h.
int maske(int von, int bis)
{
    // Periods 2 to 4 set bits 14, 13 and 12, which gives 16384 + 8192 + 4096 = 28672.
    int m = 0;
    for (int h = von; h <= bis; ++h)
        m |= 1 << (16 - h);
    return m;
}

bool betroffen(const QDate& datum, int woche, const Fehl* fehl, const Setzung* setzung)
{
    return setzung->woche() == woche && setzung->tag() == datum.dayOfWeek() &&
           fehl->fehltAnStunde(setzung->stunde());
}
} // namespace

// Weeks without an entry keep version 1. An entry's jahr must lie in 0 to 4 and its nr in 0 to 53
// to hit its own slot. The plan is held by reference and has to outlive this object.
Vertretungsplaner::Vertretungsplaner(Schulbestand& bestand, const Wochenraster& plan)
    : b_(bestand), plan_(plan), versionen_(5 * wochenJeJahr, 1)
{
    for (const VGrund* grund : b_.schule->vGrund())
        gruende_.push_back(grund->grund());
    for (const VBemerkung* bemerkung : b_.schule->vBemerkung())
        bemerkungen_.push_back(bemerkung->bemerkung());
    for (const Version* version : b_.schule->versionen())
        versionen_[static_cast<std::size_t>(version->jahr() * wochenJeJahr + version->nr())] = version->planVersion();
}

void Vertretungsplaner::erzeuge()
{
    const std::vector<QDate> tage = schultage(b_.groesse.fehlTage);
    for (std::size_t nr = 0; nr < tage.size(); ++nr) {
        schultag(tage[nr]);
        if (nr % 10 == 0) {
            auto* bemerkung = b_.neu<VBemAllg>();
            bemerkung->setDatum(tage[nr]);
            bemerkung->setBemerkung(b_.zufall.wahl(tagesbemerkungen));
        }
    }
}

// The year must come from weekNumber, since days around New Year can belong to a week of the
// neighbouring year. Week 33 of 2023 reads slot 3 * 54 + 33 = 195.
int Vertretungsplaner::planVersion(const QDate& datum) const
{
    int jahr = 0;
    const int woche = datum.weekNumber(&jahr);
    return versionen_[static_cast<std::size_t>((jahr % 5) * wochenJeJahr + woche)];
}

// All of the day's absences are known before the first substitute is chosen.
void Vertretungsplaner::schultag(const QDate& datum)
{
    Tag tag{datum, planVersion(datum), plan_, {}};
    for (Fehl* fehl : abwesende(tag))
        vertrete(tag, fehl);
}

std::vector<Fehl*> Vertretungsplaner::abwesende(Tag& tag)
{
    std::vector<Fehl*> fehle;
    for (int i = 0; i < b_.groesse.fehlProTag; ++i) {
        const int art = b_.zufall.zahl(0, 9);
        Planelement* element = art == 0   ? static_cast<Planelement*>(b_.zufall.wahl(b_.klassen))
                               : art == 1 ? static_cast<Planelement*>(b_.zufall.wahl(b_.raeume))
                                          : b_.zufall.wahl(b_.lehrer);
        // An element is absent at most once a day. A repeated draw is dropped without a new one,
        // so a day can have fewer than fehlProTag absences.
        if (std::any_of(fehle.begin(), fehle.end(), [element](const Fehl* f) { return f->planelement() == element; }))
            continue;
        fehle.push_back(fehl(tag.datum, element));
        // Even a teacher absent for a few periods loses every cell of the version in this day's
        // copy, and so is not chosen as a substitute today.
        if (element->is<Lehrer>())
            tag.belegung.sperre(element->nr(), tag.woche);
    }
    return fehle;
}

Fehl* Vertretungsplaner::fehl(const QDate& datum, Planelement* element)
{
    auto* fehl = b_.neu<Fehl>();
    fehl->setDatum(datum);
    fehl->setPlanelement(element);
    fehl->setGrund(b_.zufall.wahl(gruende_));
    if (b_.zufall.chance(30)) {
        const int von = b_.zufall.zahl(1, 6);
        fehl->setZeit(maske(von, von + b_.zufall.zahl(1, 4)));
    }
    return fehl;
}

std::vector<Setzung*> Vertretungsplaner::versaeumt(const Tag& tag, const Fehl* fehl) const
{
    std::vector<Setzung*> stunden;
    const auto sammle = [&](Setzung* setzung) {
        if (betroffen(tag.datum, tag.woche, fehl, setzung))
            stunden.push_back(setzung);
    };
    const Planelement* element = fehl->planelement();
    if (element->is<Raum>()) {
        for (Setzung* setzung : static_cast<const Raum*>(element)->setzungen())
            sammle(setzung);
        return stunden;
    }
    const auto kurse = element->is<Lehrer>() ? static_cast<const Lehrer*>(element)->kurse()
                                             : static_cast<const Klasse*>(element)->kurse();
    for (const Kurs* kurs : kurse)
        for (Setzung* setzung : kurs->setzungen())
            sammle(setzung);
    return stunden;
}

// A lesson missed for two reasons keeps its one substitution, linked to both absences.
void Vertretungsplaner::vertrete(Tag& tag, Fehl* fehl)
{
    for (Setzung* setzung : versaeumt(tag, fehl)) {
        const auto schon = tag.vertreten.find(setzung);
        // The first absence to hit a lesson decides how it is settled, and later ones only add
        // their link. If an absent class has already cancelled it, its teacher's absence brings no
        // substitute.
        Vertretung* v = schon == tag.vertreten.end() ? vertretung(tag, setzung) : schon->second;
        v->link(Vertretung::Key::fehle, fehl);
        if (schon == tag.vertreten.end())
            regle(tag, v, fehl);
    }
}

Vertretung* Vertretungsplaner::vertretung(Tag& tag, Setzung* setzung)
{
    auto* v = b_.neu<Vertretung>();
    v->setDatum(tag.datum);
    v->setSetzung(setzung);
    tag.vertreten[setzung] = v;
    return v;
}

void Vertretungsplaner::regle(Tag& tag, Vertretung* v, const Fehl* fehl)
{
    const Planelement* element = fehl->planelement();
    if (element->is<Lehrer>()) {
        ersetze(tag, v);
    } else if (element->is<Klasse>()) {
        v->setFrei(true);
        v->setKlassenInfo(fehl->grund());
    } else {
        const auto raeume = v->setzung()->kurs()->raeume().toVector();
        const auto anderer = std::find_if(raeume.begin(), raeume.end(), [element](const Raum* r) { return r != element; });
        v->setRaum(anderer == raeume.end() ? b_.zufall.wahl(b_.raeume) : *anderer);
    }
}

void Vertretungsplaner::ersetze(Tag& tag, Vertretung* v)
{
    Zufall& z = b_.zufall;
    const Setzung* setzung = v->setzung();
    // In about 15 of 100 cases nobody is looked for, and vertreter may find nobody; both leave
    // ersatz null, which cancels the lesson.
    Lehrer* ersatz = z.chance(85) ? vertreter(tag, zelle::index(setzung->tag(), setzung->stunde())) : nullptr;
    v->setLehrer(ersatz);
    v->setFrei(!ersatz);
    v->setRaum(setzung->raum());
    if (ersatz && z.chance(50))
        v->setFach(ersatz->faecher().toVector().front());
    v->setAngerechnet(ersatz && z.chance(50));
    if (z.chance(20))
        v->setLehrerInfo(z.wahl(bemerkungen_));
    if (z.chance(10))
        v->setAdhocDatum(tag.datum);
    v->setInfoGeaendert(z.chance(5));
    // Cancelled lessons count too. The 1st, 26th, 51st and so on over the whole run try a swap.
    if (ersetzt_++ % 25 == 0)
        tausche(tag, v);
}

// From a random teacher on, the first one free in the cell today.
Lehrer* Vertretungsplaner::vertreter(Tag& tag, int feld)
{
    const int anzahl = static_cast<int>(b_.lehrer.size());
    const int start = b_.zufall.zahl(0, anzahl - 1);
    for (int i = 0; i < anzahl; ++i) {
        // Wraps around the end: with 5 teachers and start 3 the order is 3, 4, 0, 1, 2. A
        // teacher's position in the list must equal the nr, as it also indexes the occupancy.
        const int nr = (start + i) % anzahl;
        if (tag.belegung.frei(nr, tag.woche, feld)) {
            // Booked at once, so that a second lesson in the same cell today gets another teacher.
            tag.belegung.belege(nr, tag.woche, feld);
            return b_.lehrer[static_cast<std::size_t>(nr)];
        }
    }
    return nullptr;
}

// The first lesson of the same class that day without a substitution yet takes the place.
void Vertretungsplaner::tausche(Tag& tag, Vertretung* von)
{
    const Klasse* klasse = von->setzung()->kurs()->klassen().toVector().front();
    for (const Kurs* kurs : klasse->kurse())
        for (Setzung* setzung : kurs->setzungen())
            if (setzung->woche() == tag.woche && setzung->tag() == tag.datum.dayOfWeek() &&
                !tag.vertreten.count(setzung)) {
                // The partner is created without an absence or a substitute. Being entered in the
                // day's map, it cannot be picked for another swap.
                Vertretung* zu = vertretung(tag, setzung);
                zu->setLehrerInfo(QStringLiteral("Tausch mit der %1. Stunde").arg(von->setzung()->stunde()));
                von->setZu(zu);
                return;
            }
}

QDate Vertretungsplaner::vollsterTag(const Schule& schule)
{
    // The map runs in date order and only a greater count replaces the best, so the earliest day
    // wins a tie. Without substitutions the result is a null date.
    std::map<QDate, int> zahl;
    for (const Vertretung* v : schule.vertretung())
        ++zahl[v->datum()];
    QDate tag;
    int meiste = -1;
    for (const auto& [d, n] : zahl)
        if (n > meiste) {
            meiste = n;
            tag = d;
        }
    return tag;
}
