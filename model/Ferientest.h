#pragma once

#include <QDate>

#include <functional>

// Whether a day is a school holiday: the one question every rule asks of the holidays, answered by
// whoever hands the rules over (the program from the holiday calendar, a test as it needs).
using Ferientest = std::function<bool(const QDate&)>;
