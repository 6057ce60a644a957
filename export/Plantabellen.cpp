/*
 * Appends timetable grids and course tables to a page, with elements shown as links to their own
 * pages. The weekly grid goes through hours as rows and days as columns, and for each cell decides
 * between blocked, empty and filled. The content of a filled cell depends on whose plan it is,
 * because a class, a teacher and a room each need different partners named. The course table has
 * one row per course and lists the elements in its cells by number.
 */
#include "Plantabellen.h"

#include "Htmltext.h"
#include "NachNr.h"
#include "Records.h"

#include <QStringList>

#include <algorithm>
#include <climits>

using htmltext::link;
using htmltext::sauber;

namespace {

// Set between entries, not after the last one; info puts it in front of its own text.
const QLatin1String zeilenwechsel("\n<br>");

// Inserts the text unescaped, so the caller has to escape titles that come from records.
QString titelZelle(const QString& text)
{
    return QLatin1String("<th><div class=\"Titel\">") + text + QLatin1String("</div></th>\n");
}

// Lessons without a displayed teacher sort behind all others.
int lehrerNr(const Setzung* s)
{
    const Lehrer* l = s->kurs() ? s->kurs()->angezeigterLehrer() : nullptr;
    return l ? l->nr() : INT_MAX;
}

// The lines of a course in a teacher's or room's cell: one per class of the course, in their
// order, or one without class.
QString jeKlasse(const Kurs& kurs, const std::function<QString(const Klasse*)>& zeile)
{
    const std::vector<Klasse*> klassen = nachNr(kurs.klassen());
    if (klassen.empty())
        return zeile(nullptr);
    QStringList zeilen;
    for (const Klasse* k : klassen)
        zeilen << zeile(k);
    return zeilen.join(zeilenwechsel);
}

// Brings its own line break, so it can be added directly to a cell and leaves no blank line when
// there is nothing to show.
QString info(const Kurs& kurs, bool mitInfos)
{
    return mitInfos && !kurs.info().isEmpty() ? zeilenwechsel + sauber(kurs.info()) : QString();
}

// Needs a lesson with a course, as does raumInhalt; zelle removes the others beforehand.
QString lehrerInhalt(const Setzung& s, bool mitInfos)
{
    const Kurs& k = *s.kurs();
    return jeKlasse(k, [&](const Klasse* c) { return link(c) + link(k.fach()) + link(k.kopplung()) + link(s.raum()); }) +
           info(k, mitInfos);
}

QString raumInhalt(const Setzung& s, bool mitInfos)
{
    const Kurs& k = *s.kurs();
    return jeKlasse(k, [&](const Klasse* c) {
               return link(k.angezeigterLehrer()) + link(c) + link(k.fach()) + link(k.kopplung());
           }) +
           info(k, mitInfos);
}

// A class can have several lessons at the same time, for example in parallel groups, so all are
// listed, ordered by the displayed teacher. The vector is taken by value because it is sorted
// here.
QString klassenInhalt(std::vector<Setzung*> setzungen, const Planseitenoptionen& o)
{
    std::stable_sort(setzungen.begin(), setzungen.end(),
                     [](const Setzung* a, const Setzung* b) { return lehrerNr(a) < lehrerNr(b); });
    QStringList teile;
    for (const Setzung* s : setzungen) {
        const Kurs& k = *s->kurs();
        const QString rest = link(k.fach()) + link(k.kopplung()) + link(s->raum());
        QString teil = link(k.angezeigterLehrer()) + rest;
        const std::vector<Lehrer*> lehrer = nachNr(k.lehrer());
        if (o.mitTeam && lehrer.size() >= 2)
            for (const Lehrer* l : lehrer)
                if (l != k.angezeigterLehrer())
                    teil += zeilenwechsel + link(l) + rest;
        teile << teil + info(k, o.mitInfos);
    }
    return teile.join(zeilenwechsel);
}

// An empty list shows dashes, so the table cell is never blank.
void liste(QString& seite, const std::vector<Element*>& elemente)
{
    if (elemente.empty()) {
        seite += QLatin1String("---\n");
        return;
    }
    QStringList links;
    for (const Element* e : elemente)
        links << link(e);
    seite += links.join(zeilenwechsel);
}

// A vector of derived pointers does not convert to a vector of Element pointers by itself, so the
// elements are converted one by one through the iterators.
template <class T>
std::vector<Element*> alsElemente(const std::vector<T*>& v)
{
    return {v.begin(), v.end()};
}

} // namespace

// With 5 days and 10 hours this writes a title row and ten rows of six cells: the hour's title and
// one cell per day.
void Plantabellen::wochenplan(QString& seite, const Planelement& element) const
{
    const int tage = schule_.maximaleTage();
    seite += QLatin1String("<table>\n<tr>\n<th>*</th>\n");
    for (int tag = 1; tag <= tage; ++tag)
        seite += titelZelle(Schule::titelFuerTag(tag));
    seite += QLatin1String("</tr>\n");
    for (int stunde = 1; stunde <= optionen_.planStdProTag; ++stunde) {
        seite += QLatin1String("<tr>\n") + titelZelle(sauber(schule_.titelFuerStunde(stunde)));
        for (int tag = 1; tag <= tage; ++tag)
            zelle(seite, element, tag, stunde);
        seite += QLatin1String("</tr>\n");
    }
    seite += QLatin1String("</table>\n");
}

// A block wins over lessons: if the hour is blocked, the method returns before looking for any.
// The option only decides whether the block is visible or looks like a free hour.
void Plantabellen::zelle(QString& seite, const Planelement& element, int tag, int stunde) const
{
    if (element.gesperrtAnTag(tag, stunde)) {
        seite += optionen_.mitSperrungen ? QLatin1String("<th><div class=\"Sperrung\">***\n\n</div></th>\n")
                                         : QLatin1String("<td><div class=\"Plan\">---\n\n</div></td>\n");
        return;
    }
    std::vector<Setzung*> setzungen = element.setzungenAnTag(tag, stunde);
    // Must come before the content is built, since the content functions dereference the course
    // without a test.
    std::erase_if(setzungen, [](const Setzung* s) { return !s->kurs(); });
    seite += QLatin1String("<td><div class=\"Plan\">\n");
    // This test also protects the front() calls below, which need at least one lesson. Teacher and
    // room cells show the first lesson, class cells all of them.
    if (setzungen.empty())
        seite += QLatin1String("---");
    else if (element.art() == Element::KlasseArt)
        seite += klassenInhalt(setzungen, optionen_);
    else if (element.art() == Element::RaumArt)
        seite += raumInhalt(*setzungen.front(), optionen_.mitInfos);
    else
        seite += lehrerInhalt(*setzungen.front(), optionen_.mitInfos);
    seite += QLatin1String("\n</div></td>\n");
}

void Plantabellen::kurstabelle(QString& seite, const std::vector<Kurs*>& kurse) const
{
    seite += QLatin1String("<table>\n<tr>\n");
    for (const char* titel : {"Wert", "Stunden", "Lehrer", "Fach", "Klassen", "Kopplung", "Räume"})
        seite += titelZelle(QString::fromUtf8(titel));
    seite += QLatin1String("</tr>\n");
    for (const Kurs* k : kurse)
        kurszeile(seite, *k);
    seite += QLatin1String("</table>\n");
}

// Closes each cell before opening the next, in the same column order as the titles in kurstabelle.
void Plantabellen::kurszeile(QString& seite, const Kurs& k) const
{
    const QLatin1String auf("<td><div class=\"Plan\">\n");
    const QLatin1String zu("\n</div></td>\n");
    seite += QLatin1String("<tr>\n") + auf + sauber(k.wertString()) + QLatin1String("\n</div></td>\n") + auf +
             sauber(k.stundenString()) + QLatin1String("\n</div></td>\n") + auf;
    liste(seite, alsElemente(nachNr(k.lehrer())));
    seite += zu + QLatin1Char('\n') + auf;
    // A missing subject becomes an empty list, so that liste writes its dashes; the coupling below
    // is treated the same way.
    liste(seite, k.fach() ? std::vector<Element*>{k.fach()} : std::vector<Element*>{});
    seite += zu + QLatin1Char('\n') + auf;
    liste(seite, alsElemente(nachNr(k.klassen())));
    seite += zu + QLatin1Char('\n') + auf;
    liste(seite, k.kopplung() ? std::vector<Element*>{k.kopplung()} : std::vector<Element*>{});
    seite += zu + QLatin1Char('\n') + auf;
    liste(seite, alsElemente(nachNr(k.raeume())));
    seite += zu + QLatin1String("</tr>\n");
}
