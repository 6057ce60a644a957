#include "Fortschrittsanzeige.h"

#include "Fortschrittsfenster.h"

Fortschrittsanzeige::Fortschrittsanzeige(QWidget* hauptFenster)
    : fenster_(new Fortschrittsfenster(QString(), hauptFenster))
{
    fenster_->zeigeSofort();
}

Fortschrittsanzeige::~Fortschrittsanzeige()
{
    fenster_->schliesse();
}

void Fortschrittsanzeige::stufe(const QString& text)
{
    fenster_->setzeText(text);
}

void Fortschrittsanzeige::stand(int wert, int maximum)
{
    fenster_->setzeStand(wert, maximum);
}
