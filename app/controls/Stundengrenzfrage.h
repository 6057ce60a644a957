#pragma once

#include <QString>

class QWidget;

// Before a print or an export that leaves out placed lessons after its last period: says how
// many, in the words the settings use for them, and asks whether to go on all the same. True at
// once when it leaves out none; false when the planner cancels.
bool stundengrenzeBestaetigt(QWidget* fenster, const QString& titel, int anzahl, int stunden, const QString& folge,
                             const QString& weiter);
