/*
 * Turns a course's members and numbers into text for lists and prints. Member lists are sorted by
 * order number before their abbreviations are joined, and values pass through the number format of
 * the course's school. Both conference texts share one helper and differ only in the class they
 * hand to it. Nothing here changes a record.
 */
#include "Records.h"

#include "NachNr.h"
#include "Zahlformat.h"

#include <algorithm>

namespace {
// One abbreviation a line, with two blanks on either side.
template <class T>
QString untereinander(const store::RecordSetView<T>& elemente)
{
    QStringList zeilen;
    for (const T* e : nachNr(elemente))
        zeilen << QStringLiteral("  ") + e->kuerzel() + QStringLiteral("  ");
    // Joining puts breaks only between entries, so the last line has none after it and an empty
    // set gives an empty string.
    return zeilen.join(QLatin1Char('\n'));
}

QString alsWert(const Kurs& kurs, double wert)
{
    return Zahlformat::vonSchule(kurs.schule()).text(wert);
}

QString kuerzelVon(const Element* element)
{
    return element ? element->kuerzel() : QString();
}

// An entry of the conference prints, closed by the coupling or else by the given class.
QString konferenzEintrag(const Kurs& kurs, const Klasse* klasse)
{
    // A coupling wins over the class. With neither, the last part is empty and the entry still has
    // its four places. The cast gives both branches of the choice one pointer type.
    const Element* zuletzt = kurs.kopplung() ? static_cast<const Element*>(kurs.kopplung()) : klasse;
    return QStringLiteral("[%1 (%2) %3 %4]")
        .arg(kurs.wertString(), kurs.stundenString(), kuerzelVon(kurs.fach()), kuerzelVon(zuletzt));
}
} // namespace

QString Kurs::lehrerString() const
{
    return untereinander(lehrer());
}

QString Kurs::klassenString() const
{
    return untereinander(klassen());
}

QString Kurs::raumString() const
{
    return untereinander(raeume());
}

int Kurs::depDruckZeilen(bool mitLe, bool mitKl, bool mitRa) const
{
    // A list that is switched off counts as 0, and the leading 1 keeps a line for a course without
    // members. Three teachers and two classes need 3 lines, but 2 when mitLe is false.
    return std::max({1, mitLe ? static_cast<int>(lehrer().size()) : 0, mitKl ? static_cast<int>(klassen().size()) : 0,
                     mitRa ? static_cast<int>(raeume().size()) : 0});
}

QString Kurs::wertString() const
{
    return alsWert(*this, wert());
}

QString Kurs::lehrerWertString() const
{
    return alsWert(*this, lehrerWert());
}

QString Kurs::klassenWertString() const
{
    return alsWert(*this, klassenWert());
}

QString Kurs::statistikString() const
{
    return alsWert(*this, static_cast<double>(static_cast<float>(unterrichteteStunden())));
}

QString Kurs::stundenString() const
{
    return QString::number(aktuellerStundenWert());
}

QString Kurs::fachKonfString() const
{
    return konferenzEintrag(*this, angezeigteKlasse());
}

QString Kurs::klassenKonfString(const Klasse* klasse) const
{
    return konferenzEintrag(*this, klasse);
}
