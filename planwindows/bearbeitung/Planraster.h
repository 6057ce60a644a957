#pragma once

#include "Gitterzelle.h"
#include "ModelFwd.h"

#include <vector>

namespace store {
class ChangeSet;
}

// The lessons of one teacher, class or room in the version being edited, slot by slot over the
// days and periods a grid shows: the week of a plan window, or one column of an overview.
// Lessons beyond the shown days or periods, and in a room's plan lessons held elsewhere, are left
// out.
class Planraster {
public:
    // Days and periods are brought into the week grid (5 to 7 days, 1 to 16 periods) first.
    Planraster(Planelement* element, int tage, int stunden);

    Planelement* element() const { return element_; }
    // 1 teacher, 2 class, 5 room.
    int art() const { return art_; }
    int tage() const { return tage_; }
    int stunden() const { return stunden_; }

    // Slots are numbered period by period, the days of a period side by side; -1 outside.
    int index(int tag, int stunde) const;
    int tagVon(int index) const { return index % tage_ + 1; }
    int stundeVon(int index) const { return index / tage_ + 1; }
    int anzahl() const { return tage_ * stunden_; }

    const Gitterzelle& zelle(int index) const { return zellen_[static_cast<std::size_t>(index)]; }
    bool gesperrt(int index) const { return gesperrt_[static_cast<std::size_t>(index)]; }

    // Whether a change can alter what this plan shows.
    bool betroffen(const store::ChangeSet& aenderung) const;
    // Fills the slots anew from the model and returns those that must be drawn again: every slot
    // without a change to compare against, else the slots whose lessons, block or shown records
    // changed.
    std::vector<int> fuelle(const store::ChangeSet* aenderung = nullptr);

private:
    bool zeigt(const Setzung* s) const;
    bool zelleBetroffen(std::size_t i, const Gitterzelle& alt, bool altGesperrt,
                        const store::ChangeSet& aenderung) const;

    Planelement* element_;
    int art_;
    int tage_;
    int stunden_;
    std::vector<Gitterzelle> zellen_;
    std::vector<bool> gesperrt_;
};
