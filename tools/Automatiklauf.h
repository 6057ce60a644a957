#pragma once

#include "Context.h"
#include "ModelFwd.h"
#include "Zelle.h"

#include <QString>

#include <array>
#include <atomic>
#include <cstdint>
#include <optional>
#include <unordered_set>
#include <utility>
#include <vector>

// Automatic placement of the remaining lessons of a set of courses in the plan version being
// edited: hardest first, each course along the cells of its slot-order table. The run goes in
// steps of one course (rating or placing), so that a window can drive it from its event loop, show
// progress and stop it between two courses. Everything one run places or deletes is one undo step.
class Automatiklauf {
public:
    struct Optionen {
        // Courses are rated anew once more weekly lessons than this were placed since the last rating.
        int neuBewertenNach = 300;
        // A fully placed course keeps its lessons even when its single-lesson days do not fit.
        bool einzelUnwichtig = false;
    };

    Automatiklauf(Schule* schule, std::vector<Kurs*> kurse, Optionen optionen);
    ~Automatiklauf();
    Automatiklauf(const Automatiklauf&) = delete;
    Automatiklauf& operator=(const Automatiklauf&) = delete;

    // Rates or places one course; false once the run is over (the undo step is then closed).
    bool schritt();
    // Between two courses the run ends; what it did stays. Safe from any thread.
    void abbrechen() { abbruch_ = true; }
    bool fertig() const { return phase_ == Phase::Fertig; }

    // What the run is doing, then its result.
    const QString& info() const { return info_; }
    // Courses rated or placed, against the number of courses the current phase goes through.
    int fortschritt() const { return fortschritt_; }
    int fortschrittMax() const { return fortschrittMax_; }
    // The remaining lessons of the given courses at the start.
    int summe() const { return summe_; }
    // The courses left incomplete, each once, in the order they were met; a course marked
    // "nichtVerplanen" never counts as incomplete.
    const std::vector<Kurs*>& nichtSetzbar() const { return nichtSetzbar_; }
    // Of the lessons the run placed, those after the last period the plans show, once it is over:
    // placed where the slot-order tables allow, they show in no plan until more periods are shown.
    int nachDenGezeigten() const { return nachDenGezeigten_; }

private:
    enum class Phase { Bewerten, Setzen, Fertig };

    void beginneBewertung();
    void bewerteNaechsten();
    void setzeNaechsten();
    void beende();
    // The lessons of the edited version after that period that were not there before the run.
    int gesetztNach(int stunde) const;
    void dropFertige();
    void setzeKurs(Kurs* kurs);

    Schule* schule_;
    Optionen optionen_;
    std::optional<store::Context::Action> aktion_;
    std::atomic<bool> abbruch_{false};
    // The lessons of the edited version before the run: never taken back by it.
    std::unordered_set<const Setzung*> vorhanden_;

    Phase phase_ = Phase::Bewerten;
    QString info_;
    int fortschritt_ = 0;
    int fortschrittMax_ = 0;
    int summe_ = 0;
    int kursMax_ = 0;

    std::vector<Kurs*> kurse_;                          // not yet dealt with, in the order given
    std::vector<std::pair<Kurs*, std::int64_t>> liste_; // the rating list
    std::size_t bewertet_ = 0;
    std::size_t naechster_ = 0;                         // next entry of the rating list to place
    int erledigt_ = 0;
    int stundenSeitBewertung_ = 0;
    bool neuBewerten_ = false;
    std::vector<Kurs*> nichtSetzbar_;
    int nachDenGezeigten_ = 0;
    // Courses whose rating entry went while a coupled partner of theirs was placed in their stead.
    std::vector<Kurs*> vertreteneKurse_;
};
