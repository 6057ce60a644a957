// What the lists, windows and prints read of a substitution: the absent elements, texts, sort
// keys, colours and the link dot. Everything is worked out on each read.
#include "Records.h"

#include "Datumstext.h"
#include "NachNr.h"

#include <QLocale>

#include <algorithm>

namespace {
// The absent elements of one kind among the absences a record covers, in `nr` order.
template <class T>
std::vector<T*> fehlendeDerArt(const store::RecordSetView<Fehl>& fehle)
{
    std::vector<T*> result;
    for (const Fehl* f : fehle) {
        Planelement* e = f->planelement();
        // An element with two absences on the record is listed once. The type test comes first,
        // which makes the cast below valid.
        if (e && e->is<T>() && std::find(result.begin(), result.end(), e) == result.end())
            result.push_back(static_cast<T*>(e));
    }
    return nachNr(std::move(result));
}

// On a list in `nr` order this is the element with the lowest number; null when the list is empty.
template <class T>
T* erstes(const std::vector<T*>& elemente)
{
    return elemente.empty() ? nullptr : elemente.front();
}

// Fixed to German, so day and month names do not follow the language of the computer.
QLocale deutsch()
{
    return QLocale(QLocale::German, QLocale::Germany);
}

const QColor ungueltigFarbe = QColor::fromRgbF(0.25f, 0.5f, 0.5f);
const QColor lila = QColor::fromRgbF(0.5f, 0.0f, 0.5f);
const QColor blau = QColor::fromRgbF(0.0f, 0.0f, 1.0f);
} // namespace

std::vector<Lehrer*> Vertretung::fehlendeLehrer() const
{
    return fehlendeDerArt<Lehrer>(fehle());
}

std::vector<Klasse*> Vertretung::fehlendeKlassen() const
{
    return fehlendeDerArt<Klasse>(fehle());
}

std::vector<Raum*> Vertretung::fehlendeRaeume() const
{
    return fehlendeDerArt<Raum>(fehle());
}

int Vertretung::leRaFehleCount() const
{
    const auto f = fehle();
    // Art 2 is the absence of a class. Absences are counted, not elements: two of the same teacher
    // give 2. The generator deletes a record when this falls to 0 after an absence is taken off.
    return static_cast<int>(std::count_if(f.begin(), f.end(), [](const Fehl* x) { return x->art() != 2; }));
}

Lehrer* Vertretung::fLehrer() const
{
    if (Lehrer* l = erstes(fehlendeLehrer()))
        return l;
    const Setzung* s = setzung();
    return s && s->kurs() ? s->kurs()->angezeigterLehrer() : nullptr;
}

Raum* Vertretung::fRaum() const
{
    if (Raum* r = erstes(fehlendeRaeume()))
        return r;
    return setzung() ? setzung()->raum() : nullptr;
}

bool Vertretung::leFehlt() const
{
    // Compared with the replaced teacher, so a valid record without a substitute gives true as
    // long as there is someone to replace; false when both are null.
    return gueltig() && lehrer() != fLehrer();
}

bool Vertretung::raFehlt() const
{
    // Compared with the lesson's planned room, not with fRaum(). A lesson with a planned room and
    // none on the record gives true, unless it is cancelled.
    return gueltig() && !frei() && raum() != (setzung() ? setzung()->raum() : nullptr);
}

QString Vertretung::vertretungsLehrer() const
{
    if (lehrer())
        return lehrer()->kuerzel();
    // Without a substitute, a cancelled lesson is told apart from one still open.
    return frei() ? QStringLiteral("frei") : QStringLiteral("ohne");
}

QString Vertretung::vertretungsRaum() const
{
    return raum() ? raum()->kuerzel() : QStringLiteral("ohne");
}

// Records without an absent teacher or room sort after those with one, by the planned element.
int Vertretung::fehlLeNr() const
{
    // An absent teacher with number 12 gives 12; if only the displayed teacher 12 is known, 1012;
    // with neither, 1000. The groups stay apart only while numbers are below 1000.
    if (const Lehrer* l = erstes(fehlendeLehrer()))
        return l->nr();
    const Lehrer* angezeigt = setzung() && setzung()->kurs() ? setzung()->kurs()->angezeigterLehrer() : nullptr;
    return angezeigt ? angezeigt->nr() + 1000 : 1000;
}

int Vertretung::fehlRaNr() const
{
    if (const Raum* r = erstes(fehlendeRaeume()))
        return r->nr();
    const Raum* geplant = setzung() ? setzung()->raum() : nullptr;
    return geplant ? geplant->nr() + 1000 : 1000;
}

int Vertretung::vertrLeNr() const
{
    // Substitute 12 gives 12. Without one, displayed teacher 12 gives 2012, and no teacher at all
    // gives 1000, so open records with a known teacher come last.
    if (lehrer())
        return lehrer()->nr();
    const Lehrer* angezeigt = setzung() && setzung()->kurs() ? setzung()->kurs()->angezeigterLehrer() : nullptr;
    return angezeigt ? angezeigt->nr() + 2000 : 1000;
}

int Vertretung::vertrRaNr() const
{
    // Same scheme as vertrLeNr(), with the lesson's planned room in place of the displayed
    // teacher.
    if (raum())
        return raum()->nr();
    const Raum* geplant = setzung() ? setzung()->raum() : nullptr;
    return geplant ? geplant->nr() + 2000 : 1000;
}

QString Vertretung::stunde() const
{
    const Setzung* s = setzung();
    // The school supplies the wording, so without a lesson or a school the text is empty.
    return s && schule() ? schule()->kurzBezeichnungFuerTag(s->tag(), s->stunde()) : QString();
}

QString Vertretung::zeitKurzZeile1() const
{
    return deutsch().toString(datum(), QStringLiteral("ddd, dd. MMM"));
}

QString Vertretung::zeitKurzZeile2() const
{
    const Setzung* s = setzung();
    return s && schule() ? schule()->zeitFuerStunde(s->stunde(), datum()) : QString();
}

QString Vertretung::zeitZeile() const
{
    return zeitKurzZeile1() + QLatin1Char(' ') + zeitKurzZeile2();
}

QString Vertretung::vertretungsZeile() const
{
    const Setzung* s = setzung();
    const QString zeit = s && schule() ? schule()->titelFuerStunde(s->stunde()) : QString();
    return langesDatum(datum()) + QStringLiteral(" - ") + zeit + QStringLiteral(" - ") +
           (s ? s->kurzZeileMitRaum() : QString());
}

QString Vertretung::bem() const
{
    // One written remark is enough, whether for teachers or for classes.
    const bool geschrieben = !lehrerInfo().isEmpty() || !klassenInfo().isEmpty();
    return geschrieben ? QStringLiteral("\u27A0") : QStringLiteral("\u279F");
}

// Red while the record was changed today or yesterday (or never), black after that.
bool Vertretung::kurzfristig(const QDateTime& jetzt) const
{
    const QDate geaendert = adhocDatum();
    // Changed on Monday, the record is stamped Monday 12:00; Tuesday 12:00 is 86400 seconds later
    // and still counts, Tuesday 12:01 does not. On Monday morning the difference is negative,
    // which also counts.
    return !geaendert.isValid() || QDateTime(geaendert, QTime(12, 0)).secsTo(jetzt) <= 86400;
}

QColor Vertretung::kurzfristigFarbe(const QDateTime& jetzt) const
{
    return kurzfristig(jetzt) ? QColor(Qt::red) : QColor(Qt::black);
}

QColor Vertretung::farbe(const QDateTime& jetzt) const
{
    // Invalid is tested first, so it hides both the cancelled colour and the short-notice red.
    if (!gueltig())
        return ungueltigFarbe;
    return frei() ? lila : kurzfristigFarbe(jetzt);
}

QColor Vertretung::lehrerFarbe(const QDateTime& jetzt) const
{
    if (!gueltig())
        return ungueltigFarbe;
    // Blue marks a record that covers a teacher's absence and wins over red; red or black appears
    // only when no teacher is absent, for example when just a room is.
    return fehlendeLehrer().empty() ? kurzfristigFarbe(jetzt) : blau;
}

QColor Vertretung::raumFarbe(const QDateTime& jetzt) const
{
    if (!gueltig())
        return ungueltigFarbe;
    // As lehrerFarbe(), but judged by absent rooms, so one record can be blue for its teacher and
    // red for its room.
    return fehlendeRaeume().empty() ? kurzfristigFarbe(jetzt) : blau;
}

