/*
 * Passes the stages and counts of a long run on to a `Fortschrittsfenster` that the constructor
 * shows and the destructor closes, so the window lasts as long as this object.
 */
#include "Fortschrittsanzeige.h"

#include "Anwendung.h"
#include "Fortschrittsfenster.h"

namespace {

QWidget* hauptFenster()
{
    const Anwendung* anwendung = Anwendung::instanz();
    return anwendung ? anwendung->hauptFenster() : nullptr;
}

} // namespace

Fortschrittsanzeige::Fortschrittsanzeige(bool alleFenster) : Fortschrittsanzeige(hauptFenster(), alleFenster)
{
}

Fortschrittsanzeige::Fortschrittsanzeige(QWidget* hauptFenster, bool alleFenster)
    : fenster_(new Fortschrittsfenster(QString(), hauptFenster))
{
    // Must come before the window is shown: Qt ignores a change of modality while a window is
    // visible.
    if (alleFenster)
        fenster_->setWindowModality(Qt::ApplicationModal);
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
