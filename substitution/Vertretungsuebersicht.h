#pragma once

#include "ModelFwd.h"
#include "VUebInfo.h"

#include <QDate>

#include <functional>
#include <optional>
#include <vector>

// The rows of the substitution overview per teacher or per class over a range of dates (both ends
// included): the absences, the lessons that fell out and the substitutions given. It visits the
// absences and substitutions of the range only, once each.
class Vertretungsuebersicht {
public:
    // The window per class leaves out what a lesson's own teacher keeps (a room change); the
    // printed class overview lists every substitution that has a teacher.
    enum class Art { Lehrer, Klassen, KlassenDruck };
    // Asked before each source with the number done so far; true stops the computation.
    using Abbruch = std::function<bool(int erledigt, int gesamt)>;

    // The sorted rows, or nothing when stopped.
    static std::optional<std::vector<VUebInfo>> rechne(const Schule* schule, Art art, const QDate& von,
                                                        const QDate& bis, const Abbruch& abbruch = {});

private:
    static void fehltZeilen(const Fehl* fehl, std::vector<VUebInfo>& zeilen);
    static void ausfallZeilen(const Fehl* fehl, std::vector<VUebInfo>& zeilen);
    static void vertretungsZeilen(const Vertretung* v, Art art, std::vector<VUebInfo>& zeilen);
};
