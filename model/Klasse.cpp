/*
 * Answers questions about a class by walking its courses: totals of value and lessons, courses of
 * a subject, and the teachers and couplings involved. Both totals share one summing template that
 * decides how coupled courses count. Nothing is cached, so each call reflects the courses as they
 * are.
 */
#include "Records.h"

#include "NachNr.h"

#include <algorithm>
#include <set>

STORE_ENTITY(Klasse, Sollelement, KLASSE_PROPERTIES)

template <class T, class Beitrag>
T Klasse::summeMitKopplungen(Beitrag beitrag) const
{
    T summe{};
    std::set<const Kopplung*> gezaehlt;
    for (const Kurs* k : alleKurse()) {
        const Kopplung* kopplung = k->kopplung();
        // The insert fails from the second course of a coupling on, and that course is skipped.
        // With coupled courses of 4 and 3 lessons and an uncoupled one of 2, the sum is 4 + 2 = 6,
        // or 9 with `kopplungenDoppelt`.
        if (kopplung && !kopplungenDoppelt() && !gezaehlt.insert(kopplung).second)
            continue;
        summe += beitrag(*k);
    }
    return summe;
}

double Klasse::istWert() const
{
    return summeMitKopplungen<double>([](const Kurs& k) { return k.klassenWert(); });
}

int Klasse::istStunden() const
{
    return summeMitKopplungen<int>([](const Kurs& k) { return k.klassenStunden(); });
}

bool Klasse::hatKursMitFach(const Fach* fach) const
{
    return !kurseMitFach(fach).empty();
}

std::vector<Kurs*> Klasse::kurseMitFach(const Fach* fach) const
{
    std::vector<Kurs*> result = alleKurse();
    // A null subject matches nothing; without that test it would match the courses that have no
    // subject.
    std::erase_if(result, [&](const Kurs* k) { return !fach || k->fach() != fach; });
    return result;
}

int Klasse::anzahlSetzungenInFach(const Fach* fach) const
{
    int anzahl = 0;
    for (const Kurs* k : kurseMitFach(fach))
        anzahl += static_cast<int>(k->setzungen().size());
    return anzahl;
}

QString Klasse::klassenZeileFuerFach(const Fach* fach) const
{
    // Both values go into one arg() call, so a "%1" inside the short name is not replaced in turn.
    return QStringLiteral("%1 %2").arg(QString::number(anzahlSetzungenInFach(fach)), kuerzel());
}

std::vector<Lehrer*> Klasse::alleLehrer() const
{
    // The set removes duplicates but orders by address, so nachNr has to restore a stable order.
    std::set<Lehrer*> lehrer;
    for (const Kurs* k : kurse())
        lehrer.insert(k->lehrer().begin(), k->lehrer().end());
    return nachNr(std::vector<Lehrer*>(lehrer.begin(), lehrer.end()));
}

std::vector<Kopplung*> Klasse::alleKopplungen() const
{
    std::set<Kopplung*> kopplungen;
    for (const Kurs* k : kurse())
        if (k->kopplung())
            kopplungen.insert(k->kopplung());
    return nachNr(std::vector<Kopplung*>(kopplungen.begin(), kopplungen.end()));
}

bool Klasse::vertrittSchonAnDatum(const QDate&, int) const
{
    return false;
}
