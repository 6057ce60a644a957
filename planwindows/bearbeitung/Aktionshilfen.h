#pragma once

#include "Blatt.h"
#include "Konfliktmenge.h"
#include "ModelFwd.h"
#include "Planstand.h"

#include <functional>
#include <optional>
#include <unordered_set>
#include <vector>

// Steps that several plan edits share.
namespace aktionshilfen {

// The lesson and, with `gleichzeitig`, its course's lessons at the same slot in every version.
std::vector<Setzung*> mitKopien(Setzung* setzung, bool gleichzeitig);

// A new lesson of the course in that version and slot, with the room (or none); it frees the
// course's teachers and its room from the substitutions at that slot.
Setzung* neueSetzung(Kurs& kurs, int woche, int tag, int stunde, Raum* raum);

// The lesson goes to the slot and frees its course's teachers and its room from substitutions
// there.
void bewege(Setzung& setzung, int tag, int stunde);

// The lessons of every course of the lesson's coupling at the slot: of every version with
// `gleichzeitig`, else of the lesson's own version.
std::vector<Setzung*> gekoppelte(const Setzung& setzung, int tag, int stunde, bool gleichzeitig);

// The lessons to delete before a lesson goes to a slot, each once, whatever version it stands in
// and however many conflicts name it.
class Verdraengte {
public:
    void nimm(Setzung* s);
    // Deletes them in the order taken; `melde` hears of each course first.
    void loesche(const std::function<void(Kurs*)>& melde) const;

private:
    std::unordered_set<const Setzung*> gesehen_;
    std::vector<Setzung*> reihe_;
};

// The lessons in the way, asking for every coupled one whether its coupling goes with it (the
// partners of its own version). Nothing when the planner cancels one of these questions.
std::optional<Verdraengte> frageVerdraengte(const Konfliktmenge& konflikte, int tag, int stunde, Rueckfrage& frage,
                                            bool gleichzeitig);

} // namespace aktionshilfen
