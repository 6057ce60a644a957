/*
 * Closes gaps in class plans by a backtracking search cut into small steps. Each call of `schritt`
 * works one source cell of the topmost `Ebene` or, when the stack is empty, picks the next gap or
 * the next class. A tried move vacates a cell, which becomes the target of a new level on the
 * stack; `nachQuelle` and `kindFertig` unwind the levels and take back moves that led nowhere. The
 * gap count is read from the class's grid, so a move has to be made before it can be judged.
 */
#include "Komprimierung.h"

#include "NachNr.h"
#include "Records.h"

#include <QString>

#include <algorithm>

Komprimierung::Komprimierung(Schule* schule, Klasse* startKlasse, Optionen optionen)
    : schule_(schule), optionen_(optionen), klassen_(nachNr(schule->klassen())),
      tage_(std::clamp(schule->maximaleTage(), 1, zelle::tage))
{
    // Late periods are tried first, so lessons at the end of a day are the first to fill a gap:
    // with 5 days the order is (1,16), (2,16) to (5,16), then (1,15).
    for (int stunde = zelle::stunden; stunde >= 1; --stunde)
        for (int tag = 1; tag <= tage_; ++tag)
            quellen_.emplace_back(tag, stunde);
    const auto start = std::find(klassen_.begin(), klassen_.end(), startKlasse);
    start_ = start == klassen_.end() ? 0 : static_cast<std::size_t>(start - klassen_.begin());
    aktuell_ = start_;
    if (klassen_.empty())
        return;
    aktion_.emplace(*schule_->context(), QStringLiteral("Klassenpläne komprimieren"));
    beginneKlasse();
}

Komprimierung::~Komprimierung() = default;

// Cell values from 2 up count as lessons and 0 as free. A day with 2, 0, 1, 0, 2, 0 from period 1
// on has its last lesson in period 5 and two gaps, periods 2 and 4; the 1 in period 3 is none.
int Komprimierung::hohlstunden(const std::array<int, zelle::anzahl>& werte, int* spaeteste)
{
    int luecken = 0;
    int spaet = 0;
    for (int tag = 1; tag <= zelle::tage; ++tag) {
        int letzte = 0;
        for (int stunde = zelle::stunden; stunde >= 1 && !letzte; --stunde)
            if (werte[static_cast<std::size_t>(zelle::index(tag, stunde))] >= 2)
                letzte = stunde;
        for (int stunde = 1; stunde < letzte; ++stunde)
            luecken += werte[static_cast<std::size_t>(zelle::index(tag, stunde))] == 0 ? 1 : 0;
        spaet = std::max(spaet, letzte);
    }
    if (spaeteste)
        *spaeteste = spaet;
    return luecken;
}

int Komprimierung::aktuelleHohlstunden()
{
    const Sperrung* gitter = klasse_->aktuelleSperrung();
    return gitter ? hohlstunden(gitter->zellwerte(), &spaeteste_) : 0;
}

void Komprimierung::beginneKlasse()
{
    klasse_ = klassen_[aktuell_];
    weiter_ = false;
    versuche_ = 0;
    besteHohlstunden_ = aktuelleHohlstunden();
    besucht_ = 0;
    // Needs the `spaeteste_` that `aktuelleHohlstunden` has just set: 5 days with the latest
    // lesson in period 6 give 25 cells. Without any lesson the lower bound keeps the product at 0.
    besuchbar_ = tage_ * std::max(0, spaeteste_ - 1);
    const Sperrung* gitter = klasse_->aktuelleSperrung();
    // Only cells that hold a lesson now become sources. A cell filled by a kept chain stays
    // unmarked, so that lesson is not moved again during this class's turn.
    for (int i = 0; i < zelle::anzahl; ++i)
        kandidaten_[static_cast<std::size_t>(i)] = gitter && gitter->wertAnZelle(i) >= 2;
    lueckeTag_ = 1;
    tagBegonnen_ = false;
    stapel_.clear();
}

bool Komprimierung::schritt()
{
    if (!aktion_)
        return false;
    // An unfinished chain goes first, even after a stop or skip, so that its tried moves are taken
    // back before the class or the job ends.
    if (!stapel_.empty()) {
        schrittImStapel();
        return true;
    }
    if (!abbruch_ && !weiter_ && besteHohlstunden_ > 0 && naechsteLuecke())
        return true;
    // The class is done: on to the next, until the start class comes round again.
    if (abbruch_) {
        aktion_.reset();
        return false;
    }
    // Wraps round the list: with three classes and start index 1 the turns are 1, 2, 0.
    aktuell_ = (aktuell_ + 1) % klassen_.size();
    if (aktuell_ == start_) {
        // Every class had its turn; the job ends where it began.
        klasse_ = klassen_[start_];
        aktion_.reset();
        return false;
    }
    beginneKlasse();
    return true;
}

// Walks the cells day by day, each day from the period before the latest lesson up to period 1,
// and starts a search at the next free one.
bool Komprimierung::naechsteLuecke()
{
    const Sperrung* gitter = klasse_->aktuelleSperrung();
    while (lueckeTag_ <= tage_) {
        if (!tagBegonnen_) {
            // The latest period of the whole week counts for every day, so free cells after a
            // shorter day's own last lesson are tried as targets too.
            lueckeStunde_ = spaeteste_ - 1;
            tagBegonnen_ = true;
        }
        while (lueckeStunde_ >= 1) {
            // The cursor moves on before the search starts, so the next call resumes behind this
            // cell.
            const int stunde = lueckeStunde_--;
            ++besucht_;
            if (gitter && gitter->wertAnTag(lueckeTag_, stunde) == 0) {
                sucheAb(lueckeTag_, stunde);
                return true;
            }
        }
        ++lueckeTag_;
        tagBegonnen_ = false;
    }
    return false;
}

void Komprimierung::sucheAb(int tag, int stunde)
{
    // Success belongs to the whole chain, so only a search starting from a gap clears it.
    if (stapel_.empty())
        erfolgreich_ = false;
    ++versuche_;
    stapel_.push_back(Ebene{tag, stunde});
}

void Komprimierung::schrittImStapel()
{
    Ebene& ebene = stapel_.back();
    const auto [vonTag, vonStunde] = quellen_[ebene.quelle];
    Setzung* s = schiebbar(vonTag, vonStunde, ebene.tag, ebene.stunde);
    if (!s) {
        nachQuelle();
        return;
    }
    // The vacated cell must not serve as a source further up the same chain.
    kandidat(vonTag, vonStunde) = false;
    bewege(s, ebene.tag, ebene.stunde);
    const int luecken = aktuelleHohlstunden();
    // With lessons only in periods 1, 3 and 4 of a day, moving 4 into gap 2 lowers the count from
    // 1 to 0 and ends the chain.
    if (luecken < besteHohlstunden_) {
        erfolgreich_ = true;
        versuche_ = 0;
        besteHohlstunden_ = luecken;
        behalteKette();
        // The last lesson of the chain is not noted in any level, so `behalteKette` does not reach
        // it.
        s->bereinigeVertretunsplan();
        nachQuelle();
        return;
    }
    if (tiefe() < maxTiefe) {
        // These notes must be written before `sucheAb`, whose push may relocate the stack and
        // leave `ebene` dangling.
        ebene.verschoben = s;
        ebene.vonTag = vonTag;
        ebene.vonStunde = vonStunde;
        sucheAb(vonTag, vonStunde);
        return;
    }
    kandidat(vonTag, vonStunde) = true;
    bewege(s, vonTag, vonStunde);
    nachQuelle();
}

// The search of the top level ends after this source cell when it succeeded, ran out of cells, was
// stopped or skipped, left no gap, or tried often enough; the level below then goes on.
void Komprimierung::nachQuelle()
{
    Ebene& ebene = stapel_.back();
    ++ebene.quelle;
    const bool ende = erfolgreich_ || ebene.quelle >= quellen_.size() || abbruch_ || weiter_ ||
                      besteHohlstunden_ <= 0 || versuche_ >= maxVersuche;
    if (!ende)
        return;
    // After a success each level ends in turn through `kindFertig`, so one step can empty the
    // whole stack.
    stapel_.pop_back();
    if (!stapel_.empty())
        kindFertig();
}

void Komprimierung::kindFertig()
{
    Ebene& ebene = stapel_.back();
    Setzung* s = ebene.verschoben;
    ebene.verschoben = nullptr;
    if (!erfolgreich_) {
        kandidat(ebene.vonTag, ebene.vonStunde) = true;
        bewege(s, ebene.vonTag, ebene.vonStunde);
    }
    nachQuelle();
}

// A chain that lowered the gap count stays whole: its lessons now hold their new slots, where the
// substitutions of that slot make way for them. Nothing is cleaned where a move was only tried.
void Komprimierung::behalteKette()
{
    for (const Ebene& ebene : stapel_)
        if (ebene.verschoben)
            ebene.verschoben->bereinigeVertretunsplan();
}

Setzung* Komprimierung::schiebbar(int vonTag, int vonStunde, int zuTag, int zuStunde) const
{
    if (!kandidaten_[static_cast<std::size_t>(zelle::index(vonTag, vonStunde))])
        return nullptr;
    const std::vector<Setzung*> dort = klasse_->setzungenAnTag(vonTag, vonStunde);
    if (dort.empty())
        return nullptr;
    Setzung* s = dort.front();
    const Kurs* kurs = s->kurs();
    if (!kurs || kurs->kopplung() || s->fixiert())
        return nullptr;
    // A move within the same day is exempt from this test.
    if (vonTag != zuTag && kurs->gesetztAnTag(zuTag) && !optionen_.mitBruecken)
        return nullptr;
    // A lesson of the same course directly before or after makes this one part of a block; the
    // bounds keep the neighbour within the day.
    if (!optionen_.zerreissen && ((vonStunde > 1 && kurs->besetztAnTag(vonTag, vonStunde - 1)) ||
                                  (vonStunde < zelle::stunden && kurs->besetztAnTag(vonTag, vonStunde + 1))))
        return nullptr;
    if (!kurs->kompriSetzbarAnTag(zuTag, zuStunde))
        return nullptr;
    if (s->raum() && !s->raum()->freiAnTag(zuTag, zuStunde))
        return nullptr;
    return s;
}

void Komprimierung::bewege(Setzung* setzung, int tag, int stunde)
{
    setzung->setTag(tag);
    setzung->setStunde(stunde);
}
