#pragma once

#include <QString>

class QWidget;

// What the marks of the substitution windows mean, shown under the button that asks for it and
// gone at the next click anywhere.
namespace legende {

// The dots, colours and remark arrows of the day window's list.
QString tagesfenster();
// The marks of the candidates' day strips and names in the choose-substitute window.
QString wahlfenster();
// How clicks and drags edit the periods of an absence, and the periods of new absences.
QString fehlfenster();

// Shows the text as a popup under the button, titled with what it explains; returns it (it
// deletes itself when closed).
QWidget* zeige(QWidget* knopf, const QString& titel, const QString& text);

} // namespace legende
