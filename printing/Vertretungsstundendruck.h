#pragma once

#include "ModelFwd.h"
#include "Tabellendruck.h"

#include <QDateTime>

class Textmass;

// Every teacher of the school in number order with his two substitution-hour counters, divided
// by the school's divisor; the date and time of printing in the head when asked.
namespace vertretungsstundendruck {

std::unique_ptr<Tabellendruck> erstelle(const Schule& schule, Druckgrundlage grundlage, const Textmass& mass,
                                        bool mitDatum, const QDateTime& jetzt = QDateTime::currentDateTime());

} // namespace vertretungsstundendruck
