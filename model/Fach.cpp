/*
 * Works out a subject's figures and display rows from its courses. The sums, the class filter and
 * the overview lessons start from the sorted list of Element::alleKurse, while the text rows for a
 * teacher or class ask that record for its numbers and append the subject's abbreviation.
 */
#include "Records.h"

#include "NachNr.h"


#include <algorithm>

STORE_ENTITY(Fach, Element, FACH_PROPERTIES)

namespace {
// Course figures added up in `nr` order, so that a double sum comes out the same every time.
template <class T>
T summe(const std::vector<Kurs*>& kurse, T (Kurs::*beitrag)() const)
{
    // Value-initialised, so a subject without courses sums to 0.
    T s{};
    for (const Kurs* k : kurse)
        s += (k->*beitrag)();
    return s;
}
} // namespace

int Fach::lehrerStunden() const
{
    return summe<int>(alleKurse(), &Kurs::lehrerStunden);
}

int Fach::klassenStunden() const
{
    return summe<int>(alleKurse(), &Kurs::klassenStunden);
}

double Fach::lehrerWert() const
{
    return summe<double>(alleKurse(), &Kurs::lehrerWert);
}

double Fach::klassenWert() const
{
    return summe<double>(alleKurse(), &Kurs::klassenWert);
}

QString Fach::lehrerWertString() const
{
    return wertText(lehrerWert());
}

QString Fach::klassenWertString() const
{
    return wertText(klassenWert());
}

QString Fach::restWertString() const
{
    // Both sums are narrowed to float before subtracting; doing it in double can change the last
    // digits shown.
    return wertText(static_cast<float>(klassenWert()) - static_cast<float>(lehrerWert()));
}

std::vector<Klasse*> Fach::klassen() const
{
    if (!schule())
        return {};
    std::vector<Klasse*> result = nachNr(schule()->klassen());
    std::erase_if(result, [&](const Klasse* k) { return !k->hatKursMitFach(this); });
    return result;
}

std::vector<Kurs*> Fach::kurseMitKlasse(const Klasse* klasse) const
{
    std::vector<Kurs*> result = alleKurse();
    // A null class removes every course, so the result is empty.
    std::erase_if(result, [&](const Kurs* k) { return !klasse || !k->klassen().contains(klasse); });
    return result;
}

QString Fach::fachZeileFuerLehrer(const Lehrer* lehrer) const
{
    // Without a teacher the row still appears with 0, whereas uvZeileFuerLehrer returns an empty
    // text.
    const int stunden = lehrer ? lehrer->wochenstundenInFach(this) : 0;
    return QStringLiteral("%1 %2").arg(QString::number(stunden), kuerzel());
}

QString Fach::fachZeileFuerKlasse(const Klasse* klasse) const
{
    const int anzahl = klasse ? klasse->anzahlSetzungenInFach(this) : 0;
    return QStringLiteral("%1 %2").arg(QString::number(anzahl), kuerzel());
}

QString Fach::uvZeileFuerLehrer(const Lehrer* lehrer) const
{
    return lehrer ? QStringLiteral("%1 %2").arg(lehrer->uvZahlenFuerFach(this), kuerzel()) : QString();
}

int Fach::stundenAnTag(int tag, int stunde) const
{
    // Counts courses, not lessons: one with two lessons in the cell adds 1.
    const std::vector<Kurs*> kurse = alleKurse();
    return static_cast<int>(
        std::count_if(kurse.begin(), kurse.end(), [&](const Kurs* k) { return k->besetztAnTag(tag, stunde); }));
}

int Fach::uebDruckZeilen() const
{
    // Taken from the list itself, so the row count cannot differ from the rows.
    return static_cast<int>(uebDruckSetzungen().size());
}

std::vector<Setzung*> Fach::uebDruckSetzungen() const
{
    std::vector<Setzung*> alle;
    for (const Kurs* k : alleKurse()) {
        const std::vector<Setzung*> aktuelle = k->aktuelleSetzungen();
        alle.insert(alle.end(), aktuelle.begin(), aktuelle.end());
    }
    // Sorted once more over all courses, because the lessons were gathered course by course.
    return nachNr(alle);
}

