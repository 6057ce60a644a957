/*
 * Answers the questions a teacher, class, coupling, subject or room has about its courses. The
 * record's type gives a kind code, the code picks the relation that alleKurse reads, and the
 * filters, sums, placement progress and print paging all start from that list. It is collected
 * anew on every call, so a caller always sees the current courses but pays for each question.
 */
#include "Records.h"

#include "NachNr.h"
#include "Zahlformat.h"


#include <algorithm>

STORE_ABSTRACT_ENTITY(Element, store::Record, ELEMENT_PROPERTIES)

int Element::art() const
{
    if (is<Lehrer>())
        return LehrerArt;
    if (is<Klasse>())
        return KlasseArt;
    if (is<Kopplung>())
        return KopplungArt;
    if (is<Fach>())
        return FachArt;
    if (is<Raum>())
        return RaumArt;
    return AndereArt;
}

std::vector<Kurs*> Element::alleKurse() const
{
    // The casts are sound because art() derived the code from the record's own type. A kind added
    // there needs a case here too, otherwise it silently has no courses.
    switch (art()) {
    case LehrerArt: return nachNr(static_cast<const Lehrer*>(this)->kurse());
    case KlasseArt: return nachNr(static_cast<const Klasse*>(this)->kurse());
    case KopplungArt: return nachNr(static_cast<const Kopplung*>(this)->kurse());
    case FachArt: return nachNr(static_cast<const Fach*>(this)->kurse());
    case RaumArt: return nachNr(static_cast<const Raum*>(this)->kurse());
    default: return {};
    }
}

std::vector<Kurs*> Element::alleKurseOhneNull() const
{
    std::vector<Kurs*> kurse = alleKurse();
    // Only exactly 0 is dropped, so courses with a negative value stay.
    std::erase_if(kurse, [](const Kurs* k) { return k->wert() == 0.0; });
    return kurse;
}

std::vector<Kurs*> Element::alleKurseUeberNull() const
{
    std::vector<Kurs*> kurse = alleKurse();
    std::erase_if(kurse, [](const Kurs* k) { return !(k->wert() > 0.0); });
    return kurse;
}

bool Element::gesetzt() const
{
    const std::vector<Kurs*> kurse = alleKurse();
    return std::any_of(kurse.begin(), kurse.end(), [](const Kurs* k) { return !k->setzungen().empty(); });
}

void Element::loescheAlleSetzungen()
{
    // The loop runs over a list of its own, so deleting lessons cannot disturb it.
    for (Kurs* k : alleKurse())
        k->loescheAlleSetzungen();
}

// A teacher with nr 7 links to lpl7.html. All three parts are filled in by one arg call, so a
// percent sign with a digit in the abbreviation is not taken for a placeholder.
QString Element::htmlString() const
{
    QString praefix;
    switch (art()) {
    case LehrerArt: praefix = QStringLiteral("lpl"); break;
    case KlasseArt: praefix = QStringLiteral("kpl"); break;
    case KopplungArt: praefix = QStringLiteral("ko"); break;
    case FachArt: praefix = QStringLiteral("fa"); break;
    case RaumArt: praefix = QStringLiteral("rpl"); break;
    default: praefix = QStringLiteral("nil");
    }
    // The abbreviation is the user's text: escaped, so that it stays link text and never becomes
    // markup. The target is made only of the fixed prefix and the number.
    return QStringLiteral("<a href=\"%1%2.html\">%3</a> ")
        .arg(praefix, QString::number(nr()), htmlSauber(kuerzel()).toHtmlEscaped());
}

QString Element::htmlSauber(const QString& text)
{
    return text.isNull() ? QStringLiteral("") : text;
}

QString Element::wertText(double wert) const
{
    return Zahlformat::vonSchule(schule()).text(wert);
}

std::optional<double> Element::setzAnteil() const
{
    // Relies on the order of the Art values: 1 to 4 pass, rooms (5) and everything else (6) have
    // no progress.
    if (art() > FachArt)
        return std::nullopt;
    double gewuenscht = 0;
    double gesetzt = 0;
    for (const Kurs* k : alleKurse()) {
        // Skipped for both sums, so that lessons of such a course cannot raise the share either.
        if (k->nichtVerplanen())
            continue;
        for (const Stunde* s : k->stunden())
            gewuenscht += s->wert();
        gesetzt += static_cast<double>(k->setzungen().size());
    }
    // Also keeps the division away from zero. With 4 lessons wanted in each of two versions and 6
    // placed in all, the result is 6 / 8 = 0.75.
    if (!(gewuenscht > 0))
        return std::nullopt;
    return gesetzt / gewuenscht;
}

template <class Bedingung>
int Element::summeAktuellerStunden(Bedingung bedingung) const
{
    int summe = 0;
    for (const Kurs* k : alleKurse())
        if (bedingung(*k))
            summe += k->aktuellerStundenWert();
    return summe;
}

int Element::nzLeSumme() const
{
    return summeAktuellerStunden([](const Kurs& k) { return k.nichtZaehlenLehrer(); });
}

int Element::nzKlSumme() const
{
    return summeAktuellerStunden([](const Kurs& k) { return k.nichtZaehlenKlasse(); });
}

int Element::nvpSumme() const
{
    return summeAktuellerStunden([](const Kurs& k) { return k.nichtVerplanen(); });
}

std::vector<Kurs*> Element::depKurse() const
{
    // 0 shows all courses, 1 those not 0, any other value those above 0; without a school all are
    // shown.
    switch (schule() ? schule()->regeln().depNullAnzeige : 0) {
    case 0: return alleKurse();
    case 1: return alleKurseOhneNull();
    default: return alleKurseUeberNull();
    }
}

namespace {
// A course takes as many lines as the longest of its shown columns, at least one.
int zeilenFuerKurs(const Kurs& k, bool mitLe, bool mitKl, bool mitRa)
{
    // With 2 teachers, 3 classes and 1 room a course takes 3 lines, but only 2 when the class
    // column is hidden.
    int zeilen = 1;
    if (mitLe)
        zeilen = std::max(zeilen, static_cast<int>(k.lehrer().size()));
    if (mitKl)
        zeilen = std::max(zeilen, static_cast<int>(k.klassen().size()));
    if (mitRa)
        zeilen = std::max(zeilen, static_cast<int>(k.raeume().size()));
    return zeilen;
}
} // namespace

int Element::depDruckZeilen(bool mitLe, bool mitKl, bool mitRa, int abNr) const
{
    const std::vector<Kurs*> kurse = depKurse();
    int zeilen = 0;
    // abNr is a position in the filtered list, not a course's nr. A negative one starts at the
    // front, one past the end gives 0 lines.
    for (std::size_t i = static_cast<std::size_t>(std::max(abNr, 0)); i < kurse.size(); ++i)
        zeilen += zeilenFuerKurs(*kurse[i], mitLe, mitKl, mitRa);
    return zeilen;
}

int Element::depDruckBisNr(bool mitLe, bool mitKl, bool mitRa, int abNr, int mitGesamt) const
{
    const std::vector<Kurs*> kurse = depKurse();
    const int anzahl = static_cast<int>(kurse.size());
    abNr = std::max(abNr, 0);
    // Nothing left to print: the start comes back unchanged, which for an empty list is 0 and no
    // valid index.
    if (abNr >= anzahl)
        return abNr;
    int zeilen = 0;
    for (int i = abNr; i < anzahl; ++i) {
        zeilen += zeilenFuerKurs(*kurse[static_cast<std::size_t>(i)], mitLe, mitKl, mitRa);
        // Courses of 2, 3 and 2 lines with room for 5 add up to 2, 5, 7, so the third overflows
        // and index 1 is returned. If the first course alone is too long, abNr itself is returned,
        // so a caller going on at the result plus one still advances.
        if (zeilen > mitGesamt)
            return std::max(i - 1, abNr);
    }
    return anzahl - 1;
}
