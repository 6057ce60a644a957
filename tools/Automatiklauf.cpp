#include "Automatiklauf.h"

#include "Automatiktabellen.h"
#include "NachNr.h"
#include "Records.h"
#include "Stundengrenze.h"

#include <algorithm>
#include <numeric>

namespace {

// The cells in the order the course's table gives them; without a table, in cell order.
std::array<int, zelle::anzahl> tabellenOrdnung(const Kurs* kurs)
{
    if (const Automatik* tabelle = kurs->schule() ? kurs->schule()->automatikNr(kurs->tabelle()) : nullptr)
        return Automatiktabellen::zellenNachRang(*tabelle);
    std::array<int, zelle::anzahl> ordnung{};
    std::iota(ordnung.begin(), ordnung.end(), 0);
    return ordnung;
}

// One course placed along its table. Where it takes lessons back to try again, it takes only
// lessons the run placed itself and nobody fixed; the planner's own lessons stay.
class Kurssetzer {
public:
    Kurssetzer(Kurs* kurs, const Automatiklauf::Optionen& optionen, const std::unordered_set<const Setzung*>& vorhanden)
        : kurs_(kurs), optionen_(optionen), vorhanden_(vorhanden), ordnung_(tabellenOrdnung(kurs)),
          tage_(std::clamp(kurs->schule()->maximaleTage(), 1, zelle::tage))
    {
    }

    void setze()
    {
        bloecke();
        einzelstunden();
        if (!optionen_.einzelUnwichtig)
            pruefeEinzelstunden();
    }

private:
    bool setzbar(int tag, int stunde) const { return kurs_->autoSetzbarAnTag(tag, stunde, true); }
    bool loeschbar(const Setzung* s) const { return !s->fixiert() && !vorhanden_.contains(s); }

    // A lesson that ends a block and that the run may take back together with its coupling's
    // lessons at that slot.
    const Setzung* hinterSetzung() const
    {
        const int woche = kurs_->aktuelleWoche();
        for (const Setzung* s : nachNr(kurs_->aktuelleSetzungen())) {
            const int tag = s->tag();
            const int stunde = s->stunde();
            if (!kurs_->besetztInWoche(woche, tag, stunde - 1) || kurs_->besetztInWoche(woche, tag, stunde + 1))
                continue;
            const auto kopplung = kurs_->gekoppelteKurse();
            if (std::all_of(kopplung.begin(), kopplung.end(), [&](const Kurs* k) {
                    const Setzung* dort = k->aktuelleSetzungAnTag(tag, stunde);
                    return !dort || loeschbar(dort);
                }))
                return s;
        }
        return nullptr;
    }

    // How many periods from this one on a block may cover: linked on to the next period while
    // the course may go there, never past the last period of the day.
    int kette(int tag, int stunde) const
    {
        if (!setzbar(tag, stunde))
            return 0;
        int n = 1;
        while (stunde + n <= zelle::stunden && kurs_->doppeltGewuenschtAnTag(tag, stunde + n - 1) &&
               setzbar(tag, stunde + n))
            ++n;
        return n;
    }

    bool nachbartagBelegt(int tag) const
    {
        const int vorher = tag == 1 ? tage_ : tag - 1;
        const int nachher = tag == tage_ ? 1 : tag + 1;
        return kurs_->gesetztAnTag(vorher) || kurs_->gesetztAnTag(nachher);
    }

    bool durchlauf(int laenge, bool streng)
    {
        bool gesetzt = false;
        for (const int index : ordnung_) {
            const int tag = zelle::tag(index);
            const int stunde = zelle::stunde(index);
            if (tag > tage_ || kurs_->restStunden() < laenge || (streng && nachbartagBelegt(tag)) ||
                kette(tag, stunde) < laenge || kurs_->gesetztAnTag(tag) || !setzbar(tag, stunde))
                continue;
            for (int i = 0; i < laenge; ++i)
                kurs_->neueSetzungAnTag(tag, stunde + i, true);
            gesetzt = true;
        }
        return gesetzt;
    }

    // Blocks of the lessons per day first, on days apart from the course's other days, then
    // anywhere, then ever shorter blocks down to single lessons.
    void bloecke()
    {
        for (int laenge = kurs_->stundenProTag(); laenge >= 1; --laenge)
            for (const bool streng : {true, false})
                while (kurs_->restStunden() >= laenge && durchlauf(laenge, streng)) {
                }
    }

    // Lessons that end a block move to days of their own until the course has as many days with a
    // single lesson as it wants. Each move makes at least one more such day, so this ends.
    void einzelstunden()
    {
        const int gewuenscht = kurs_->einzelstunden();
        while (kurs_->anzahlEinzelStunden() < gewuenscht) {
            if (kurs_->anzahlAktuelleSetzungen() <= kurs_->anzahlEinzelStunden())
                return;
            const Setzung* hinten = hinterSetzung();
            if (!hinten)
                return;
            const int alterTag = hinten->tag();
            const int alteStunde = hinten->stunde();
            for (Kurs* k : kurs_->gekoppelteKurse())
                if (Setzung* s = k->aktuelleSetzungAnTag(alterTag, alteStunde))
                    k->loescheSetzung(s);
            if (!setzeAufFreienTag()) {
                kurs_->neueSetzungAnTag(alterTag, alteStunde, true);
                return;
            }
        }
    }

    bool setzeAufFreienTag()
    {
        for (const int index : ordnung_) {
            const int tag = zelle::tag(index);
            const int stunde = zelle::stunde(index);
            if (tag <= tage_ && !kurs_->gesetztAnTag(tag) && setzbar(tag, stunde)) {
                kurs_->neueSetzungAnTag(tag, stunde, true);
                return true;
            }
        }
        return false;
    }

    // A complete course whose single-lesson days still do not fit loses the lessons of this version
    // that the run may take back.
    void pruefeEinzelstunden()
    {
        if (kurs_->anzahlEinzelStunden() == kurs_->einzelstunden() || kurs_->nichtGanzGesetzt())
            return;
        for (Setzung* s : kurs_->aktuelleSetzungen())
            if (loeschbar(s))
                kurs_->loescheSetzung(s);
    }

    Kurs* kurs_;
    const Automatiklauf::Optionen& optionen_;
    const std::unordered_set<const Setzung*>& vorhanden_;
    const std::array<int, zelle::anzahl> ordnung_;
    const int tage_;
};

bool enthaelt(const std::vector<Kurs*>& kurse, const Kurs* kurs)
{
    return std::find(kurse.begin(), kurse.end(), kurs) != kurse.end();
}

} // namespace

Automatiklauf::Automatiklauf(Schule* schule, std::vector<Kurs*> kurse, Optionen optionen)
    : schule_(schule), optionen_(optionen), kurse_(std::move(kurse))
{
    const int woche = schule_->aktuelleWoche();
    for (const Setzung* s : schule_->setzungen())
        if (s->woche() == woche)
            vorhanden_.insert(s);
    kursMax_ = static_cast<int>(kurse_.size());
    for (const Kurs* kurs : kurse_)
        summe_ += kurs->restStunden();
    aktion_.emplace(*schule_->context(), QStringLiteral("Automatisches Rechnen"));
    beginneBewertung();
}

Automatiklauf::~Automatiklauf() = default;

void Automatiklauf::setzeKurs(Kurs* kurs)
{
    if (kurs->schule())
        Kurssetzer(kurs, optionen_, vorhanden_).setze();
}

bool Automatiklauf::schritt()
{
    switch (phase_) {
    case Phase::Bewerten:
        bewerteNaechsten();
        break;
    case Phase::Setzen:
        setzeNaechsten();
        break;
    case Phase::Fertig:
        break;
    }
    return phase_ != Phase::Fertig;
}

void Automatiklauf::dropFertige()
{
    std::erase_if(kurse_, [](const Kurs* k) { return !k->nichtGanzGesetzt() || k->nichtVerplanen(); });
}

void Automatiklauf::beginneBewertung()
{
    dropFertige();
    phase_ = Phase::Bewerten;
    info_ = QStringLiteral("Die Reihenfolge der Kurse zum Setzen wird ermittelt…");
    liste_.clear();
    bewertet_ = 0;
    naechster_ = 0;
    fortschritt_ = 0;
    fortschrittMax_ = static_cast<int>(kurse_.size());
}

void Automatiklauf::bewerteNaechsten()
{
    if (abbruch_) {
        beende();
        return;
    }
    if (bewertet_ < kurse_.size()) {
        Kurs* kurs = kurse_[bewertet_++];
        liste_.emplace_back(kurs, kurs->bewertung());
        fortschritt_ = static_cast<int>(bewertet_);
        return;
    }
    std::stable_sort(liste_.begin(), liste_.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    stundenSeitBewertung_ = 0;
    neuBewerten_ = false;
    if (liste_.empty()) {
        beende();
        return;
    }
    phase_ = Phase::Setzen;
    info_ = QStringLiteral("Die Kurse werden gesetzt…");
    fortschritt_ = erledigt_;
    fortschrittMax_ = kursMax_;
}

void Automatiklauf::setzeNaechsten()
{
    if (abbruch_ || naechster_ >= liste_.size()) {
        beende();
        return;
    }
    if (neuBewerten_) {
        beginneBewertung();
        return;
    }
    Kurs* bewertet = liste_[naechster_++].first;
    Kurs* kurs = bewertet->kopplung() && bewertet->gekoppelteKurse().size() >= 2
                     ? bewertet->gekoppelterKursMitGroesstemRest()
                     : bewertet;
    if (!kurs)
        kurs = bewertet;
    setzeKurs(kurs);
    const Stunde* stunde = kurs->aktuelleStunde();
    stundenSeitBewertung_ += stunde ? stunde->wert() : 0;
    neuBewerten_ = stundenSeitBewertung_ > optionen_.neuBewertenNach;
    if (kurs->nichtGanzGesetzt() && !enthaelt(nichtSetzbar_, kurs))
        nichtSetzbar_.push_back(kurs);
    if (kurs != bewertet && !enthaelt(vertreteneKurse_, bewertet))
        vertreteneKurse_.push_back(bewertet);
    fortschritt_ = ++erledigt_;
    std::erase(kurse_, kurs);
}

void Automatiklauf::beende()
{
    // A course whose entry went to a coupled partner counts when it stayed incomplete, even where
    // no new rating came to place it again.
    for (Kurs* kurs : vertreteneKurse_)
        if (kurs->nichtGanzGesetzt() && !kurs->nichtVerplanen() && !enthaelt(nichtSetzbar_, kurs))
            nichtSetzbar_.push_back(kurs);
    phase_ = Phase::Fertig;
    fortschritt_ = fortschrittMax_;
    info_ = QStringLiteral("%1 Kurse konnten nicht vollständig verplant werden.").arg(nichtSetzbar_.size());
    const int gezeigt = stundengrenze::gezeigt(*schule_);
    nachDenGezeigten_ = gesetztNach(gezeigt);
    if (nachDenGezeigten_ > 0)
        info_ += u'\n' + stundengrenze::text(nachDenGezeigten_, gezeigt, true);
    aktion_.reset();
}

int Automatiklauf::gesetztNach(int stunde) const
{
    const int woche = schule_->aktuelleWoche();
    int anzahl = 0;
    for (const Setzung* s : schule_->setzungen())
        if (s->woche() == woche && s->stunde() > stunde && !vorhanden_.contains(s))
            ++anzahl;
    return anzahl;
}
