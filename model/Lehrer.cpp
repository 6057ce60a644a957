/*
 * Adds up a teacher's load and answers which lessons he could take over as a substitute. The sums
 * and the questions about a subject run over alleKurse(), narrowed by class or subject where
 * needed. The substitution questions start from the teacher's Vertretung records or from the
 * lesson to be replaced, and compare its course, date and period.
 */
#include "Records.h"

#include "NachNr.h"
#include "Stundengrenze.h"

#include <algorithm>

STORE_ENTITY(Lehrer, Sollelement, LEHRER_PROPERTIES)

double Lehrer::istWert() const
{
    double summe = 0.0;
    for (const Kurs* k : alleKurse())
        summe += k->lehrerWert();
    return summe;
}

int Lehrer::istStunden() const
{
    int summe = 0;
    for (const Kurs* k : alleKurse())
        summe += k->lehrerStunden();
    return summe;
}

std::vector<Kurs*> Lehrer::kurseMitKlasse(const Klasse* klasse) const
{
    std::vector<Kurs*> result = alleKurse();
    // A null class matches no course, so the result is empty rather than the full list.
    std::erase_if(result, [&](const Kurs* k) { return !klasse || !k->klassen().contains(klasse); });
    return result;
}

std::vector<Kurs*> Lehrer::kurseMitFach(const Fach* fach) const
{
    std::vector<Kurs*> result = alleKurse();
    // A null subject gives an empty result too; it does not find the courses without a subject.
    std::erase_if(result, [&](const Kurs* k) { return !fach || k->fach() != fach; });
    return result;
}

bool Lehrer::fachGesetzt(const Fach* fach) const
{
    const std::vector<Kurs*> kurse = kurseMitFach(fach);
    return std::any_of(kurse.begin(), kurse.end(), [](const Kurs* k) { return !k->setzungen().empty(); });
}

void Lehrer::loescheSetzungenFuerFach(const Fach* fach)
{
    // The courses come as a separate vector, so deleting lessons does not disturb this loop.
    for (Kurs* k : kurseMitFach(fach))
        k->loescheAlleSetzungen();
}

int Lehrer::wochenstundenInFach(const Fach* fach) const
{
    int summe = 0;
    for (const Kurs* k : kurseMitFach(fach))
        summe += k->aktuellerStundenWert();
    return summe;
}

QString Lehrer::lehrerZeileFuerFach(const Fach* fach) const
{
    return QStringLiteral("%1 %2").arg(QString::number(wochenstundenInFach(fach)), kuerzel());
}

QString Lehrer::uvZahlenFuerFach(const Fach* fach) const
{
    double imFach = 0.0;
    // Each value is rounded to single precision before it is added, as Kurs::lehrerWert does, so
    // that the difference from istWert() is taken between equally rounded numbers.
    for (const Kurs* k : kurseMitFach(fach))
        imFach += static_cast<float>(k->wert());
    const double ist = static_cast<float>(istWert());
    const Stunde* soll = aktuelleSollStunde();
    // A damaged file may hold a divisor of 0; it divides by 1 like everywhere else.
    const int teiler = schule() ? std::max(1, schule()->teiler()) : 1;
    // The target is stored undivided, the load already divided. With a target of 50, a divisor of
    // 2, a load of 20 and 6 of it in the subject, the three numbers are 6, 14 and 5. Without a
    // target record the target is 0 and the rest is the negative load.
    const double rest = (soll ? soll->wert() : 0) * (1.0 / teiler) - ist;
    return QStringLiteral("[%1]-[%2]-[%3]").arg(wertText(imFach), wertText(ist - imFach), wertText(rest));
}

QString Lehrer::uvZeileFuerFach(const Fach* fach) const
{
    return QStringLiteral("%1 %2").arg(uvZahlenFuerFach(fach), kuerzel());
}

bool Lehrer::vertrittSchonAnDatum(const QDate& datum, int stunde) const
{
    for (const Vertretung* v : vertretungen()) {
        const Setzung* s = v->setzung();
        // An entry without a lesson has no period to compare and is passed over.
        if (v->datum() != datum || !s || s->stunde() != stunde)
            continue;
        // Entering one of the course's own teachers is no substitution.
        if (!s->kurs() || !s->kurs()->lehrer().contains(this))
            return true;
    }
    return false;
}

bool Lehrer::vertretungFreiAnDatum(const QDate& datum, int stunde) const
{
    const auto alle = vertretungen();
    return std::any_of(alle.begin(), alle.end(), [&](const Vertretung* v) {
        return v->frei() && v->datum() == datum && v->setzung() && v->setzung()->stunde() == stunde;
    });
}

std::vector<Setzung*> Lehrer::randStundenFuerVertretung(const Vertretung* vertretung) const
{
    const Setzung* vertreten = vertretung ? vertretung->setzung() : nullptr;
    const Kurs* kurs = vertreten ? vertreten->kurs() : nullptr;
    // Only an uncoupled course with exactly one class qualifies, and only for a teacher who does
    // not already give it. The first test also covers a missing substitution or lesson, so
    // vertretung may be used freely below.
    if (!kurs || !schule() || kurs->lehrer().contains(this) || kurs->kopplung() || kurs->klassen().size() != 1)
        return {};
    const Klasse* klasse = *kurs->klassen().begin();
    const int woche = schule()->versionAnDatum(vertretung->datum());
    const int tage = std::clamp(schule()->maximaleTage(), 0, zelle::tage);
    const int stunden = stundengrenze::gezeigt(*schule());

    std::vector<Setzung*> result;
    auto uebernimm = [&](int tag, int stunde) {
        // The class's lessons in the cell are kept only if this teacher gives them to this class
        // alone. The lesson being replaced is never offered for itself.
        for (Setzung* s : nachNr(klasse->setzungenInWoche(woche, tag, stunde)))
            if (s != vertreten && s->kurs()->lehrer().contains(this) && s->kurs()->klassen().size() < 2)
                result.push_back(s);
    };
    for (int tag = 1; tag <= tage; ++tag) {
        // Periods count from 1, so 0 stands for none found. If the class has lessons in periods 2,
        // 3 and 6, erste becomes 2 and letzte 6; the teacher's own free periods play no part.
        int erste = 0;
        int letzte = 0;
        for (int p = 1; p <= stunden; ++p)
            if (klasse->besetztInWoche(woche, tag, p)) {
                erste = erste ? erste : p;
                letzte = p;
            }
        // A day with one occupied period offers its lessons twice, as first and as last.
        if (erste) {
            uebernimm(tag, erste);
            uebernimm(tag, letzte);
        }
    }
    return result;
}

void Lehrer::aendereVStundenUm(int anzahl)
{
    // Both counters move by the same amount, and a negative number lowers them.
    setVStunden1(vStunden1() + anzahl);
    setVStunden2(vStunden2() + anzahl);
}
