// The rows of a substitution in the printed and published plans, and its line in the export.
#include "Records.h"

#include "Feldtext.h"
#include "NachNr.h"

#include <QLocale>
#include <QStringList>

namespace {
// Items are written with a blank after each; the last blank goes at the end.
QString ohneLetztesZeichen(QString text)
{
    if (!text.isEmpty())
        text.chop(1);
    return text;
}

void mitBlank(QString& text, const Element* element)
{
    if (element)
        text += element->kuerzel() + QLatin1Char(' ');
}

const Element* klasseFuer(const Kurs* kurs, const Klasse* gewuenscht)
{
    if (!kurs || !kurs->angezeigteKlasse())
        return nullptr;
    return gewuenscht ? gewuenscht : kurs->angezeigteKlasse();
}

void kuerzelUndInfo(QStringList& felder, const Element* element)
{
    felder << (element ? element->kuerzel() : QString()) << (element ? element->info() : QString());
}
} // namespace

QString Vertretung::originalElemente(const Elemente& e) const
{
    const Setzung* s = setzung();
    const Kurs* kurs = s ? s->kurs() : nullptr;
    QString text;
    // A replaced teacher without a long name is left out, whichever name was asked for.
    const Lehrer* ersetzt = fLehrer();
    if (e.le && ersetzt && !ersetzt->info().isEmpty())
        text += (e.leName ? ersetzt->info() : ersetzt->kuerzel()) + QLatin1Char(' ');
    if (e.kl)
        mitBlank(text, klasseFuer(kurs, e.klasse));
    if (e.fa && kurs)
        mitBlank(text, kurs->fach());
    if (e.ra && s)
        mitBlank(text, s->raum());
    if (e.ko && kurs)
        mitBlank(text, kurs->kopplung());
    return ohneLetztesZeichen(text);
}

QString Vertretung::vertretungsElemente(const Elemente& e, bool alsVP) const
{
    const bool entscheidend = alsVP ? lehrer() != nullptr : raum() != nullptr;
    if (!entscheidend) {
        const bool etwas = e.le || e.kl || e.ko || e.fa || e.ra;
        return etwas ? (frei() ? QStringLiteral("frei") : QStringLiteral("????")) : QString();
    }
    const Kurs* kurs = setzung() ? setzung()->kurs() : nullptr;
    QString text;
    if (e.le) {
        // The teacher's blank stands even without a teacher.
        if (const Lehrer* l = lehrer())
            text += e.leName && !l->info().isEmpty() ? l->info() : l->kuerzel();
        text += QLatin1Char(' ');
    }
    if (e.kl)
        mitBlank(text, klasseFuer(kurs, e.klasse));
    if (e.fa)
        mitBlank(text, fach());
    if (e.ra)
        mitBlank(text, raum());
    if (e.ko && kurs)
        mitBlank(text, kurs->kopplung());
    return ohneLetztesZeichen(text);
}

QString Vertretung::exportStringCSV() const
{
    const Setzung* s = setzung();
    const Kurs* kurs = s ? s->kurs() : nullptr;
    QStringList felder;
    felder << datum().toString(QStringLiteral("yyyyMMdd"))
           << QLocale(QLocale::German, QLocale::Germany).toString(datum(), QStringLiteral("dddd"))
           << (s ? QString::number(s->tag()) : QString()) << zeitKurzZeile2()
           << (s ? QString::number(s->stunde()) : QString());
    kuerzelUndInfo(felder, fLehrer());
    kuerzelUndInfo(felder, lehrer());
    kuerzelUndInfo(felder, s ? s->raum() : nullptr);
    kuerzelUndInfo(felder, raum());
    kuerzelUndInfo(felder, kurs ? kurs->fach() : nullptr);
    kuerzelUndInfo(felder, fach());
    felder << lehrerInfo() << klassenInfo();
    // The reason of the absence of the teacher shown as replaced.
    const std::vector<Lehrer*> fehlend = fehlendeLehrer();
    QString grund;
    for (const Fehl* f : fehle())
        if (!fehlend.empty() && f->planelement() == fehlend.front()) {
            grund = f->grund();
            break;
        }
    felder << grund;
    const std::vector<Klasse*> klassen = kurs ? nachNr(kurs->klassen()) : std::vector<Klasse*>{};
    for (const Klasse* k : klassen)
        felder << k->kuerzel();
    for (QString& feld : felder)
        feld = Feldtext::sauber(feld, QLatin1Char(';'));
    // Without a class the line ends in an empty field.
    if (klassen.empty())
        felder << QString();
    return Feldtext::zeile(felder, QLatin1Char(';')) + QStringLiteral("\r\n");
}
