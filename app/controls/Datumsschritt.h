#pragma once

#include <QDate>

// Where the date picker's steppers lead. They roll over into the neighbouring month or year
// instead of wrapping round within one, and a step of ten (Page Up or Down, Ctrl with the wheel)
// rolls over as ten single steps would: 31 March and one day on is 1 April, 25 January and ten
// days on is 4 February, November and ten months on is September of the next year. At the
// picker's limits every step stops: a step that would pass a limit ends on it.
namespace datumsschritt {

enum class Teil { Tag, Monat, Jahr };

QDate schritt(const QDate& gezeigt, Teil teil, int schritte, const QDate& fruehestens, const QDate& spaetestens);

} // namespace datumsschritt
