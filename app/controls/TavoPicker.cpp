#include "TavoPicker.h"

#include "Datumsschritt.h"

TavoPicker::TavoPicker(QWidget* parent) : QDateEdit(parent)
{
    setWrapping(true);
    setCalendarPopup(true);
    setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
}

void TavoPicker::stepBy(int schritte)
{
    const QDate gezeigt = date();
    QDateEdit::stepBy(schritte);
    const QDate ergebnis = datumsschritt::pruefe(gezeigt, date());
    if (ergebnis != date())
        setDate(ergebnis);
}

void TavoPicker::heuteAction()
{
    setDate(QDate::currentDate());
    emit editingFinished();
}
