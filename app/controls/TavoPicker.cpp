#include "TavoPicker.h"

#include "Datumsschritt.h"

TavoPicker::TavoPicker(QWidget* parent) : QDateEdit(parent)
{
    // Wrapping keeps every step offered on the last day of a month and in December; where a step
    // leads is decided here, never by the control.
    setWrapping(true);
    setCalendarPopup(true);
    setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
}

void TavoPicker::stepBy(int schritte)
{
    const QDate gezeigt = date();
    const Section teil = currentSection();
    const QDate ziel = datumsschritt::schritt(gezeigt,
                                              teil == YearSection    ? datumsschritt::Teil::Jahr
                                              : teil == MonthSection ? datumsschritt::Teil::Monat
                                                                     : datumsschritt::Teil::Tag,
                                              schritte, minimumDate(), maximumDate());
    {
        // The control's own step selects the section stepped, as it should; the date it would
        // show, wrapped round within the month or year, never reaches the window.
        const QSignalBlocker still(this);
        QDateEdit::stepBy(schritte);
        setDate(gezeigt);
    }
    setDate(ziel);
}

void TavoPicker::heuteAction()
{
    setDate(QDate::currentDate());
    emit editingFinished();
}
