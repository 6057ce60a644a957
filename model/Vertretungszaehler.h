#pragma once

#include "ModelFwd.h"

#include "Change.h"

namespace store {
class Context;
}

// The substitution-hour counters of the substitute teachers follow the substitution records by
// themselves: whenever a record gains or loses its substitute, its count mark or its validity,
// the difference of what the record counts before and after the change goes to both
// counters of the teachers concerned. No operation counts on its own, so no sequence of
// assignments, absences, undos and redos can make the counters drift from the records.
class Vertretungszaehler {
public:
    explicit Vertretungszaehler(store::Context& context);

    // What a record counts for its teacher: the course's factor while a teacher from outside the
    // course gives a valid, counted substitution; nothing otherwise (a course's own teacher giving
    // his lesson, as the records of absent rooms name him, is no substitution).
    static int beitrag(const Setzung* setzung, const Lehrer* lehrer, bool angerechnet, bool gueltig);
    static int beitrag(const Vertretung* vertretung);

    // Applies one change of a substitution record to the counters.
    static void zaehle(const store::Change& change);

    // While one exists, records change without counting: the clean-up of old data removes records
    // whose hours belong to the past and stay counted.
    class Pause {
    public:
        explicit Pause(store::Context& context);
        ~Pause();
        Pause(const Pause&) = delete;
        Pause& operator=(const Pause&) = delete;

    private:
        Vertretungszaehler& zaehler_;
    };

private:
    int pausen_ = 0;
};
