#pragma once

#include "ModelFwd.h"

#include <QDate>

class QWidget;

// The mail to the substitute teachers of a day, as the day window and the daily plan's print
// dialog start it: the confirmation (with the template to edit), the sending through sendmail or
// else the desktop's mail program, and the log of what was sent, which shows at once and fills
// as each mail is handed over while the windows go on answering.
namespace mailablauf {

void sende(QWidget* eltern, const Schule* schule, const QDate& datum);

} // namespace mailablauf
