/*
 * Builds the one-line descriptions of a course from shared pieces. The short line holds teachers,
 * subject, classes and coupling; the longer ones put an hour number in front and may add info or a
 * room behind. Each piece brings its own trailing blank, so a missing piece leaves no gap.
 */
#include "Records.h"

#include "NachNr.h"

namespace {
// The displayed member's abbreviation and, unless menus are to stay short, every other member's
// after it; followed by a blank. Empty without a displayed member.
template <class T>
QString mitgliederTeil(const T* angezeigt, const store::RecordSetView<T>& mitglieder, bool kurz)
{
    if (!angezeigt)
        return {};
    QString text = angezeigt->kuerzel();
    if (!kurz)
        for (const T* m : nachNr(mitglieder))
            if (m != angezeigt)
                text += QLatin1Char(' ') + m->kuerzel();
    return text + QLatin1Char(' ');
}

QString mitBlank(const Element* element)
{
    return element ? element->kuerzel() + QLatin1Char(' ') : QString();
}
} // namespace

QString Kurs::kurzZeile() const
{
    // Without a school the full member lists are shown.
    const bool kurz = schule() && schule()->regeln().kursMenueKurz;
    return mitgliederTeil(angezeigterLehrer(), lehrer(), kurz) + mitBlank(fach()) +
           mitgliederTeil(angezeigteKlasse(), klassen(), kurz) + (kopplung() ? kopplung()->kuerzel() : QString());
}

QString Kurs::langZeile() const
{
    return QStringLiteral("(%1) ").arg(aktuellerStundenWert()) + kurzZeile();
}

QString Kurs::restZeile() const
{
    // Same layout as langZeile, but the number in brackets is the hours still to be placed.
    return QStringLiteral("(%1) ").arg(restStunden()) + kurzZeile();
}

QString Kurs::langZeileMitInfo() const
{
    return langZeile() + QLatin1Char(' ') + info();
}

QString Kurs::langZeileMitRaum() const
{
    return langZeile() + QLatin1Char(' ') + mitBlank(angezeigterRaum());
}

QString Kurs::langZeileMitRaumAnTag(int tag, int stunde) const
{
    return langZeile() + QLatin1Char(' ') + mitBlank(aktuellerRaumAnTag(tag, stunde));
}

QString Kurs::fachZeile() const
{
    // A course without a subject shows this word alone, without its hours.
    if (!fach())
        return QStringLiteral("ohne");
    return QString::number(aktuellerStundenWert()) + QLatin1Char(' ') + fach()->kuerzel();
}
