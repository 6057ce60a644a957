/*
 * Writes the school's courses either as one XML document or as tab-separated lines. Both formats
 * walk the courses in number order and sort each course's lessons by number, which keeps the
 * output order steady. XML nests teachers, classes, rooms and one plan version per week inside the
 * course. The text form flattens this: it repeats the course for each class and packs its lessons
 * into joined fields. The two file methods build the text first and then hand it to the chosen
 * encoding.
 */
#include "Kursexport.h"

#include "Austauschformat.h"
#include "Feldtext.h"
#include "NachNr.h"
#include "Records.h"
#include "Textkodierung.h"
#include "Xmltext.h"

#include <QStringList>

#include <algorithm>

namespace {

// Writes nothing for null, so block leaves an empty tag pair and a course without a subject still
// has its "fach" element.
void teile(Xmltext& x, const Element* e)
{
    if (e) {
        x.feld("kuerzel", e->kuerzel());
        x.feld("info", e->info());
    }
}

void block(Xmltext& x, const char* tag, const Element* e)
{
    x.auf(tag);
    teile(x, e);
    x.zu(tag);
}

template <class T>
void bloecke(Xmltext& x, const char* liste, const char* tag, const std::vector<T*>& elemente)
{
    x.auf(liste);
    for (const T* e : elemente)
        block(x, tag, e);
    x.zu(liste);
}

void version(Xmltext& x, const Kurs& k, int woche)
{
    x.feld("version", woche);
    // A course may have no hours entry for this week; it is then reported with 0.
    const Stunde* st = k.stundeInWoche(woche);
    x.feld("stundenAnzahl", st ? st->wert() : 0);
    x.auf("alleSetzungen");
    std::vector<Setzung*> setzungen = k.setzungenInWoche(woche);
    std::sort(setzungen.begin(), setzungen.end(), [](const Setzung* a, const Setzung* b) { return a->nr() < b->nr(); });
    for (const Setzung* s : setzungen) {
        x.auf("setzung");
        x.feld("tag", s->tag());
        x.feld("stunde", s->stunde());
        block(x, "raum", s->raum());
        x.zu("setzung");
    }
    x.zu("alleSetzungen");
}

// The order of the calls is the order of the elements in the document, so moving a line changes
// the format for programs that read by position.
void kurs(Xmltext& x, const Kurs& k, int wochen)
{
    x.auf("kurs");
    x.feld("faktor", k.faktor());
    x.auf("kursInfo");
    // A null info leaves the element empty; an info that is set but empty is still passed on.
    if (!k.info().isNull())
        x.text(k.info());
    x.zu("kursInfo");
    bloecke(x, "alleLehrer", "lehrer", nachNr(k.lehrer()));
    bloecke(x, "alleKlassen", "klasse", nachNr(k.klassen()));
    block(x, "kopplung", k.kopplung());
    block(x, "fach", k.fach());
    bloecke(x, "vorgeseheneRaeume", "raum", nachNr(k.raeume()));
    x.auf("allePlanversionen");
    // Weeks count from 1, and each gets its element even if the course has no lessons in it.
    for (int w = 1; w <= wochen; ++w) {
        x.auf("planversion");
        version(x, k, w);
        x.zu("planversion");
    }
    x.zu("allePlanversionen");
    x.feld("stundenProTag", k.stundenProTag());
    x.feld("einzelstunden", k.einzelstunden());
    x.feld("rechentabelle", k.tabelle());
    x.feld("nichtVerplanen", k.nichtVerplanen() ? 1 : 0);
    x.feld("nichtZaehlenLehrer", k.nichtZaehlenLehrer() ? 1 : 0);
    x.feld("nichtZaehlenKlasse", k.nichtZaehlenKlasse() ? 1 : 0);
    x.zu("kurs");
}

// Cleans the text with the tab as separator in mind, since the columns are split at tabs.
QString feld(const QString& text)
{
    return Feldtext::sauber(text, QLatin1Char('\t'));
}

QString kuerzel(const Element* e)
{
    return e ? feld(e->kuerzel()) : QString();
}

QString info(const Element* e)
{
    return e ? feld(e->info()) : QString();
}

// Builds one line of 23 columns: twelve for the course and its elements, five packed lesson
// columns, six for settings. A null class leaves its two columns empty, so the later columns keep
// their places.
QString zeile(const Kurs& k, int nr, const Klasse* klasse, const std::vector<Setzung*>& setzungen)
{
    QStringList spalten{QString::number(nr),           QString::number(k.faktor()),
                        QString::number(k.aktuellerStundenWert()), feld(k.info()),
                        kuerzel(k.angezeigterLehrer()), info(k.angezeigterLehrer()),
                        kuerzel(k.fach()),             info(k.fach()),
                        kuerzel(klasse),               info(klasse),
                        kuerzel(k.kopplung()),         info(k.kopplung())};
    // The group separator character divides the values inside a field, where a tab would start a
    // new column. Lessons on day 1 hour 3 and day 4 hour 2 give a day field of 1 and 4 and an hour
    // field of 3 and 2.
    const QChar gs(0x1D);
    QStringList woche, tag, stunde, raum, rauminfo;
    // Each lesson adds one entry to all five lists, an empty one if it has no room, so equal
    // positions belong to the same lesson.
    for (const Setzung* s : setzungen) {
        woche << QString::number(s->woche());
        tag << QString::number(s->tag());
        stunde << QString::number(s->stunde());
        raum << kuerzel(s->raum());
        rauminfo << info(s->raum());
    }
    spalten << woche.join(gs) << tag.join(gs) << stunde.join(gs) << raum.join(gs) << rauminfo.join(gs)
            << QString::number(k.stundenProTag()) << QString::number(k.einzelstunden()) << QString::number(k.tabelle())
            << QString::number(k.nichtVerplanen()) << QString::number(k.nichtZaehlenLehrer())
            << QString::number(k.nichtZaehlenKlasse());
    return Feldtext::zeile(spalten, QLatin1Char('\t')) + QLatin1String("\r\n");
}

QString meldung(const Schule& schule)
{
    return QStringLiteral("%1 Kurse werden exportiert.").arg(schule.kurse().size());
}

} // namespace

QString Kursexport::xml(const Schule& schule, const QString& kodierung, Austauschfortschritt& fortschritt)
{
    fortschritt.stufe(meldung(schule));
    QString s;
    // The writer appends to s, which is why s is returned at the end.
    Xmltext x(s);
    x.zeile(Xmltext::deklaration(kodierung));
    x.auf("alleKurse");
    for (const Kurs* k : nachNr(schule.kurse()))
        kurs(x, *k, schule.maximaleWochen());
    x.zu("alleKurse");
    return s;
}

QString Kursexport::text(const Schule& schule, Austauschfortschritt& fortschritt)
{
    fortschritt.stufe(meldung(schule));
    QString s;
    // Numbers courses, not lines: a course with three classes yields three lines with the same
    // number.
    int nr = 0;
    for (const Kurs* k : nachNr(schule.kurse())) {
        ++nr;
        std::vector<Setzung*> setzungen = k->setzungen().toVector();
        std::sort(setzungen.begin(), setzungen.end(), [](const Setzung* a, const Setzung* b) { return a->nr() < b->nr(); });
        const std::vector<Klasse*> klassen = nachNr(k->klassen());
        // A course without classes still gets one line, so it is not lost from the export.
        if (klassen.empty())
            s += zeile(*k, nr, nullptr, setzungen);
        for (const Klasse* c : klassen)
            s += zeile(*k, nr, c, setzungen);
    }
    return s;
}

Exportdatei Kursexport::xmlDatei(const Schule& schule, const Wahl& wahl, Austauschfortschritt& fortschritt)
{
    // The same object names the encoding in the declaration and encodes the file, so the two
    // agree.
    const Textkodierung kodierung(wahl.kodierung);
    return kodierung.datei(xml(schule, kodierung.xmlName(), fortschritt), true);
}

Exportdatei Kursexport::textDatei(const Schule& schule, const Wahl& wahl, Austauschfortschritt& fortschritt)
{
    return Textkodierung(wahl.kodierung).datei(text(schule, fortschritt), false);
}
