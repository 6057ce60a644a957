/*
 * Shows a school's courses in one list, in the order nachNr gives, leaving out those the null
 * filter from the school's rules hides.
 */
#include "AlleKurseFenster.h"

#include "NachNr.h"
#include "Records.h"

AlleKurseFenster::AlleKurseFenster(Schule* schule, QWidget* parent) : Kurslistenfenster(schule, parent)
{
    filter_ = nullfilterAlleKurse(schule->regeln().depNullAnzeige);
    setzeTitel(QStringLiteral("alle Kurse"));
    baue();
    resize(900, 600);
}

std::vector<Kurs*> AlleKurseFenster::kurse() const
{
    std::vector<Kurs*> liste = nachNr(schule()->kurse());
    std::erase_if(liste, [this](const Kurs* k) { return !zeigt(filter_, *k); });
    return liste;
}
