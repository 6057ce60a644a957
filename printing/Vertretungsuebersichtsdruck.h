#pragma once

#include "Tabellendruck.h"
#include "VUebInfo.h"

#include <QDateTime>

#include <vector>

class Textmass;

// The substitution overview of chosen teachers (element kind 1) or classes (2) as a table: who,
// date, period, what happened, its value for the teacher or the substitute for the class, the
// course, and the lessons given up, moved to and the remark.
namespace vertretungsuebersichtsdruck {

std::unique_ptr<Tabellendruck> erstelle(int art, const std::vector<VUebInfo>& zeilen, const Schule& schule,
                                        Druckgrundlage grundlage, const Textmass& mass, bool eineSeiteJeElement,
                                        const QDateTime& jetzt = QDateTime::currentDateTime());

} // namespace vertretungsuebersichtsdruck
