#pragma once

#include <QDate>

// The date picker's steppers roll over into the neighbouring month or year: a day step that
// wrapped within the month (31 March up to 1 March) gives the next day instead (1 April), a
// month step that wrapped within the year (January down to December of the same year) gives
// the date 31 days away in the neighbouring year.
namespace datumsschritt {

// The date to show when the stepper proposes `vorschlag` while `gezeigt` is shown.
QDate pruefe(const QDate& gezeigt, const QDate& vorschlag);

// The steppers wrap only to roll over; at the picker's limits they stop. `ziel` is where the step
// leads in the calendar (so many days, months or years on); when that lies beyond a limit, the
// step ends on the limit instead of wrapping round to the other end.
QDate begrenze(const QDate& ergebnis, const QDate& ziel, const QDate& fruehestens, const QDate& spaetestens);

} // namespace datumsschritt
