/*
 * Exports the substitutions and absences of a date range, either as XML grouped by school day or
 * as CSV text. waehle() first selects the records, splits the absences by kind and sorts each
 * list; both writers then work from that selection. XML is built in one pass, while CSV goes
 * through a stepper that keeps its text and position between calls and adds the absences after the
 * last substitution. Encoding comes last, with character references for XML and without them for
 * CSV.
 */
#include "Vertretungsexport.h"

#include "Austauschformat.h"
#include "Feldtext.h"
#include "NachNr.h"
#include "Records.h"
#include "Schultage.h"
#include "Textkodierung.h"
#include "Xmltext.h"

#include <QLocale>

#include <algorithm>

namespace {

// Keeps the order of the input, so a day's records stay sorted by id as waehle() left them.
template <class T>
std::vector<T*> amTag(const std::vector<T*>& alle, const QDate& tag)
{
    std::vector<T*> v;
    for (T* r : alle)
        if (r->datum() == tag)
            v.push_back(r);
    return v;
}

// The cast is unchecked: call this only for absences from the teacher list, whose element waehle()
// has found to be non-null.
bool istAufsicht(const Fehl* f)
{
    return static_cast<const Lehrer*>(f->planelement())->istAufsicht();
}

// The semicolon is a literal in the format and becomes part of the XML field. The CSV absence
// lines format their date without it, since the separator is passed to Feldtext::zeile() there.
QString datum(const QDate& d)
{
    return d.toString(QStringLiteral("yyyyMMdd;"));
}

// A null element still gives the opening and closing tag, so the surrounding structure is the same
// for every record.
void element(Xmltext& x, const char* tag, const Element* e)
{
    x.auf(tag);
    if (e) {
        x.feld("kuerzel", e->kuerzel());
        x.feld("info", e->info());
    }
    x.zu(tag);
}

void klassen(Xmltext& x, const Kurs* kurs)
{
    x.auf("betroffeneKlassen");
    if (kurs)
        for (const Klasse* k : nachNr(kurs->klassen()))
            element(x, "klasse", k);
    x.zu("betroffeneKlassen");
}

// Writes one linked substitution and does not follow that one's own links, so two records pointing
// at each other cannot recurse. Without a Setzung, day and period are 0 and the subject, classes
// and coupling stay empty.
void verknuepft(Xmltext& x, const char* tag, const Vertretung& l)
{
    const Setzung* s = l.setzung();
    const Kurs* kurs = s ? s->kurs() : nullptr;
    x.auf(tag);
    x.feld("datum", datum(l.datum()));
    x.feld("tag", s ? s->tag() : 0);
    x.feld("stunde", s ? s->stunde() : 0);
    element(x, "lehrer", l.fLehrer());
    element(x, "fach", kurs ? kurs->fach() : nullptr);
    element(x, "raum", l.fRaum());
    klassen(x, kurs);
    element(x, "kopplung", kurs ? kurs->kopplung() : nullptr);
    x.zu(tag);
}

void vertretung(Xmltext& x, const Vertretung& v)
{
    const Setzung* s = v.setzung();
    const Kurs* kurs = s ? s->kurs() : nullptr;
    x.auf("vertretung");
    x.feld("stunde", s ? s->stunde() : 0);
    x.auf("original");
    element(x, "lehrer", v.fLehrer());
    element(x, "fach", kurs ? kurs->fach() : nullptr);
    element(x, "raum", v.fRaum());
    klassen(x, kurs);
    element(x, "kopplung", kurs ? kurs->kopplung() : nullptr);
    x.zu("original");
    // A free lesson gets the bare marker in place of the whole substitute block.
    if (v.frei()) {
        x.leer("frei");
    } else {
        x.auf("vertretend");
        element(x, "lehrer", v.lehrer());
        element(x, "fach", v.fach());
        element(x, "raum", v.raum());
        x.zu("vertretend");
    }
    x.feld("lehrerBemerkung", v.lehrerInfo());
    x.feld("klassenBemerkung", v.klassenInfo());
    // The subject is reached through two links that may each be null. If it counts as
    // Bereitschaft, only a marker is written; in every other case, including a missing subject,
    // the linked record is written out.
    if (const Vertretung* zu = v.zu()) {
        const Kurs* k = zu->setzung() ? zu->setzung()->kurs() : nullptr;
        if (k && k->fach() && k->fach()->istBereitschaft())
            x.leer("bereitschaft");
        else
            verknuepft(x, "statt", *zu);
    }
    if (const Vertretung* von = v.von())
        verknuepft(x, "verlegtAuf", *von);
    x.zu("vertretung");
}

// The list element is written even when there are no absences. Each entry dereferences its
// element, which waehle() guarantees to be present.
void fehle(Xmltext& x, const char* liste, const char* tag, const char* art, const std::vector<Fehl*>& f)
{
    x.auf(liste);
    for (const Fehl* e : f) {
        x.auf(tag);
        element(x, art, e->planelement());
        x.feld("grund", e->grund());
        x.auf("fehlzeiten");
        // Periods are numbered from 1 and only the first 16 are asked for.
        for (int h = 1; h <= 16; ++h)
            if (e->fehltAnStunde(h))
                x.feld("stunde", h);
        x.zu("fehlzeiten");
        x.zu(tag);
    }
    x.zu(liste);
}

// The first remark found for the day wins if there are several.
QString bemerkung(const Schule& schule, const QDate& tag)
{
    for (const VBemAllg* b : schule.vBemAllg())
        if (b->datum() == tag)
            return b->bemerkung();
    return {};
}

// Tells a day with an empty remark from a day without one; bemerkung() returns an empty string for
// both.
bool hatBemerkung(const Schule& schule, const QDate& tag)
{
    return std::any_of(schule.vBemAllg().begin(), schule.vBemAllg().end(),
                       [&](const VBemAllg* b) { return b->datum() == tag; });
}

// The lines of the absences, after those of the substitutions: per day the abbreviations of those
// absent, teachers who only supervise left out.
QString fehlzeilen(const Vertretungsexport::Auswahl& a)
{
    QString s;
    const QLocale deutsch(QLocale::German, QLocale::Germany);
    const auto zeilen = [&](const std::vector<Fehl*>& alle, const char* code, bool ohneAufsicht) {
        // An invalid start would compare as earlier than any valid end, and addDays() leaves it
        // invalid, so without the check the loop would not finish. Unlike the XML, this walks
        // every calendar day, holidays included.
        for (QDate tag = a.von; a.von.isValid() && tag <= a.bis; tag = tag.addDays(1)) {
            std::vector<Fehl*> f = amTag(alle, tag);
            if (ohneAufsicht)
                std::erase_if(f, istAufsicht);
            if (f.empty())
                continue;
            QStringList kuerzel;
            // A comma inside an abbreviation becomes a space, because commas separate the
            // abbreviations within the field.
            for (const Fehl* e : f)
                kuerzel << Feldtext::sauber(e->planelement()->kuerzel(), QLatin1Char(';')).replace(QLatin1Char(','), QLatin1Char(' '));
            const QStringList felder{tag.toString(QStringLiteral("yyyyMMdd")), deutsch.toString(tag, QStringLiteral("dddd")),
                                     QLatin1String(code), kuerzel.join(QLatin1Char(','))};
            s += Feldtext::zeile(felder, QLatin1Char(';')) + QLatin1String("\r\n");
        }
    };
    // Each kind runs through the whole range before the next begins, so the lines are ordered by
    // kind first and by date second.
    if (a.mitLe)
        zeilen(a.fehlLe, "100", true);
    if (a.mitKl)
        zeilen(a.fehlKl, "102", false);
    if (a.mitRa)
        zeilen(a.fehlRa, "101", false);
    return s;
}

// The CSV text read from the records a slice of substitutions at a time; the bytes are made of it
// on any thread.
class CsvSchritte : public Exportschritte {
public:
    // The selection is owned but its records are only pointed to, and the progress object is held
    // by reference; both must outlive the steps.
    CsvSchritte(Vertretungsexport::Auswahl auswahl, int kodierung, Austauschfortschritt& fortschritt)
        : a_(std::move(auswahl)), kodierung_(kodierung), fortschritt_(fortschritt)
    {
        fortschritt_.stufe(QStringLiteral("%1 Vertretungen werden exportiert.").arg(a_.vertretungen.size()));
    }

    bool schritt() override
    {
        // With 450 substitutions the calls end at 200, 400 and 450; the third also appends the
        // absences and returns false. With none, the first call does so. Calling again after false
        // would append the absences a second time.
        const std::size_t ende = std::min(a_.vertretungen.size(), naechste_ + jeSchritt);
        for (; naechste_ < ende; ++naechste_)
            text_ += a_.vertretungen[naechste_]->exportStringCSV();
        fortschritt_.stand(static_cast<int>(naechste_), static_cast<int>(a_.vertretungen.size()));
        if (naechste_ < a_.vertretungen.size())
            return true;
        text_ += fehlzeilen(a_);
        return false;
    }

    // Complete only after schritt() has returned false. It uses just the collected text and the
    // encoding number, no records.
    Exportdatei datei() override { return Textkodierung(kodierung_).datei(text_, false); }
    const QString& text() const { return text_; }

private:
    // A few milliseconds' worth.
    static constexpr std::size_t jeSchritt = 200;

    Vertretungsexport::Auswahl a_;
    int kodierung_;
    Austauschfortschritt& fortschritt_;
    std::size_t naechste_ = 0;
    QString text_;
};

} // namespace

Vertretungsexport::Auswahl Vertretungsexport::waehle(const Schule& schule, const QDate& von, const QDate& bis,
                                                    bool mitLe, bool mitKl, bool mitRa)
{
    Auswahl a{von, bis, mitLe, mitKl, mitRa, {}, {}, {}, {}};
    // Both ends of the range are included.
    const auto imBereich = [&](const QDate& d) { return d >= von && d <= bis; };
    for (Vertretung* v : schule.vertretung())
        if (v->gueltig() && imBereich(v->datum()))
            a.vertretungen.push_back(v);
    for (Fehl* f : schule.fehle()) {
        // Absences without an element are dropped here, which lets the writers dereference
        // planelement() without testing it. Below, kind 1 goes to the teachers, 2 to the classes
        // and any other value to the rooms.
        if (!imBereich(f->datum()) || !f->planelement())
            continue;
        (f->art() == 1 ? a.fehlLe : f->art() == 2 ? a.fehlKl : a.fehlRa).push_back(f);
    }
    const auto nachDatum = [](auto& v) {
        // The id breaks ties within a day, so the output order does not depend on the order in
        // which the school holds its records.
        std::stable_sort(v.begin(), v.end(), [](const auto* x, const auto* y) {
            return x->datum() != y->datum() ? x->datum() < y->datum() : x->id() < y->id();
        });
    };
    nachDatum(a.vertretungen);
    nachDatum(a.fehlLe);
    nachDatum(a.fehlKl);
    nachDatum(a.fehlRa);
    return a;
}

QString Vertretungsexport::xml(const Schule& schule, const Auswahl& a, const QString& kodierung,
                               const Ferientest& istFerien, Austauschfortschritt& fortschritt)
{
    const std::size_t anzahl = a.vertretungen.size() + a.fehlLe.size() + a.fehlKl.size() + a.fehlRa.size();
    fortschritt.stufe(QStringLiteral("%1 Vertretungen werden exportiert.").arg(anzahl));
    QString s;
    Xmltext x(s);
    x.zeile(Xmltext::deklaration(kodierung));
    x.auf("vertretungsplan");
    const Schultage schultage(schule.maximaleTage(), istFerien);
    for (QDate tag = a.von; a.von.isValid() && tag <= a.bis; tag = tag.addDays(1)) {
        // Records dated on a day that is not a school day are therefore left out of the XML.
        if (!schultage.enthaelt(tag))
            continue;
        x.auf("vPlanFuerTag");
        x.feld("datum", datum(tag));
        x.feld("tag", tag.dayOfWeek());
        x.auf("bemerkung");
        if (hatBemerkung(schule, tag))
            x.text(bemerkung(schule, tag));
        x.zu("bemerkung");
        x.auf("alleVertretungen");
        for (const Vertretung* v : amTag(a.vertretungen, tag))
            vertretung(x, *v);
        x.zu("alleVertretungen");
        if (a.mitLe) {
            std::vector<Fehl*> le = amTag(a.fehlLe, tag);
            // Filters the day's own copy; the selection itself stays unchanged.
            std::erase_if(le, istAufsicht);
            fehle(x, "alleFehllehrer", "fehllehrer", "lehrer", le);
        }
        if (a.mitKl)
            fehle(x, "alleFehlklassen", "fehlklasse", "klasse", amTag(a.fehlKl, tag));
        if (a.mitRa)
            fehle(x, "alleFehlraeume", "fehlraum", "raum", amTag(a.fehlRa, tag));
        x.zu("vPlanFuerTag");
    }
    x.zu("vertretungsplan");
    return s;
}

QString Vertretungsexport::csv(const Auswahl& auswahl, Austauschfortschritt& fortschritt)
{
    // The encoding number has no effect here, since only the text is taken and datei() is never
    // called.
    CsvSchritte schritte(auswahl, 0, fortschritt);
    while (schritte.schritt()) {
    }
    return schritte.text();
}

namespace {

Vertretungsexport::Auswahl auswahlVon(const Schule& schule, const Vertretungsexport::Wahl& wahl)
{
    return Vertretungsexport::waehle(schule, wahl.von, wahl.bis, wahl.mitFehlLe, wahl.mitFehlKl, wahl.mitFehlRa);
}

} // namespace

Exportdatei Vertretungsexport::xmlDatei(const Schule& schule, const Wahl& wahl, Austauschfortschritt& fortschritt)
{
    const Textkodierung kodierung(wahl.kodierung);
    // One Textkodierung supplies both the name in the declaration and the bytes, so the two cannot
    // disagree.
    return kodierung.datei(xml(schule, auswahlVon(schule, wahl), kodierung.xmlName(), wahl.istFerien, fortschritt),
                           true);
}

Exportdatei Vertretungsexport::csvDatei(const Schule& schule, const Wahl& wahl, Austauschfortschritt& fortschritt)
{
    const std::unique_ptr<Exportschritte> schritte = csvSchritte(schule, wahl, fortschritt);
    while (schritte->schritt()) {
    }
    return schritte->datei();
}

std::unique_ptr<Exportschritte> Vertretungsexport::csvSchritte(const Schule& schule, const Wahl& wahl,
                                                               Austauschfortschritt& fortschritt)
{
    // The selection is made now, while the records are read step by step later; they must stay
    // alive and unchanged until the last step.
    return std::make_unique<CsvSchritte>(auswahlVon(schule, wahl), wahl.kodierung, fortschritt);
}
