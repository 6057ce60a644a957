#include "TavoPicker.h"

#include "Datumsschritt.h"

TavoPicker::TavoPicker(QWidget* parent) : QDateEdit(parent)
{
    setWrapping(true);
    setCalendarPopup(true);
    setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
}

// The control's own step is only a proposal: the window hears of the date that is shown in the
// end, never of a wrapped one in between.
void TavoPicker::stepBy(int schritte)
{
    const QDate gezeigt = date();
    QDate vorschlag;
    {
        const QSignalBlocker still(this);
        QDateEdit::stepBy(schritte);
        vorschlag = date();
        setDate(gezeigt);
    }
    const Section teil = currentSection();
    const QDate ziel = teil == YearSection    ? gezeigt.addYears(schritte)
                       : teil == MonthSection ? gezeigt.addMonths(schritte)
                                              : gezeigt.addDays(schritte);
    setDate(datumsschritt::begrenze(datumsschritt::pruefe(gezeigt, vorschlag), ziel, minimumDate(), maximumDate()));
}

void TavoPicker::heuteAction()
{
    setDate(QDate::currentDate());
    emit editingFinished();
}
