/*
 * Turns records and conflicts into sheets as plain data; nothing is shown or changed here. The
 * four conflict functions differ in their kind and course line and share one builder, which sorts
 * the conflicts into rows and picks the buttons. The coupling sheet gets its lessons from the same
 * helper that the deletion uses, so both work from the same selection. Button codes have a meaning
 * only together with the kind of sheet, because the same number stands for different answers.
 */
#include "Konfliktblaetter.h"

#include "Aktionshilfen.h"

#include "Records.h"

#include <algorithm>
#include <tuple>

namespace {

// The order number of whatever a conflict names.
int nummer(const store::Record* element)
{
    if (const auto* s = dynamic_cast<const Setzung*>(element))
        return s->nr();
    if (const auto* k = dynamic_cast<const Kurs*>(element))
        return k->nr();
    if (const auto* e = dynamic_cast<const Element*>(element))
        return e->nr();
    // Reached for null as well, since a dynamic_cast of null gives null. Such conflicts sort as
    // number 0 within their kind and version.
    return 0;
}

std::vector<Blattzeile> konfliktzeilen(const Konfliktmenge& konflikte)
{
    // Copied into a vector because sorting needs random access and the given set is const.
    std::vector<Konflikt> reihe(konflikte.begin(), konflikte.end());
    std::stable_sort(reihe.begin(), reihe.end(), [](const Konflikt& a, const Konflikt& b) {
        // Negating the kind puts larger values first: kinds 1 and 3 become -1 and -3, so 3 leads.
        // Version and number then rise, and full ties keep the set's order.
        return std::make_tuple(-a.kArt(), a.woche(), nummer(a.element())) <
               std::make_tuple(-b.kArt(), b.woche(), nummer(b.element()));
    });
    std::vector<Blattzeile> zeilen;
    for (const Konflikt& k : reihe)
        zeilen.push_back({k.info(), k.farbe(), false});
    return zeilen;
}

QString konfliktUeberschrift(const Schule* schule, int tag, int stunde)
{
    // Without a school the place is empty and the heading still appears.
    const QString ort = schule ? schule->bezeichnungFuerTag(tag, stunde) : QString();
    return QStringLiteral("%1 Konflikt mit:").arg(ort);
}

Blatt konfliktblatt(Blattart art, const Schule* schule, int tag, int stunde, const QString& kursZeile,
                    const Konfliktmenge& konflikte)
{
    Blatt blatt;
    blatt.art = art;
    blatt.ueberschrift = konfliktUeberschrift(schule, tag, stunde);
    blatt.kursZeile = kursZeile;
    blatt.zeilen = konfliktzeilen(konflikte);
    // The weak sheet alone offers a choice. The codes setzen and ok are both 1, so a caller must
    // know which sheet it asked with before reading the answer.
    if (art == Blattart::schwacheKonflikte)
        blatt.knoepfe = {{QStringLiteral("Setzen"), antwort::setzen, true},
                         {QStringLiteral("Abbrechen"), antwort::abbrechen, false}};
    else
        blatt.knoepfe = {{QStringLiteral("OK"), antwort::ok, true}};
    return blatt;
}

QString schiebeZeile(const Setzung& s) { return QStringLiteral("Schiebe Kurs: %1").arg(s.langZeileMitRaum()); }
QString setzeZeile(const Kurs& k) { return QStringLiteral("Setze Kurs: %1").arg(k.langZeile()); }

} // namespace

namespace konfliktblaetter {

Blatt schwacheKonflikte(const Setzung& setzung, int tag, int stunde, const Konfliktmenge& konflikte)
{
    return konfliktblatt(Blattart::schwacheKonflikte, setzung.schule(), tag, stunde, schiebeZeile(setzung), konflikte);
}

Blatt starkeKonflikte(const Setzung& setzung, int tag, int stunde, const Konfliktmenge& konflikte)
{
    return konfliktblatt(Blattart::starkeKonflikte, setzung.schule(), tag, stunde, schiebeZeile(setzung), konflikte);
}

Blatt schwacheKonflikte(const Kurs& kurs, int tag, int stunde, const Konfliktmenge& konflikte)
{
    return konfliktblatt(Blattart::schwacheKonflikte, kurs.schule(), tag, stunde, setzeZeile(kurs), konflikte);
}

Blatt starkeKonflikte(const Kurs& kurs, int tag, int stunde, const Konfliktmenge& konflikte)
{
    return konfliktblatt(Blattart::starkeKonflikte, kurs.schule(), tag, stunde, setzeZeile(kurs), konflikte);
}

Blatt kopplung(const Setzung& setzung, int tag, int stunde, bool gleichzeitig)
{
    // Looks at the slot passed in, which need not be the one the lesson stands in.
    std::vector<Setzung*> setzungen = aktionshilfen::gekoppelte(setzung, tag, stunde, gleichzeitig);
    const auto lehrerNr = [](const Setzung* s) {
        const Lehrer* l = s->kurs() ? s->kurs()->angezeigterLehrer() : nullptr;
        // A lesson without a course or shown teacher gets -1 and so comes before teacher number 0
        // and above.
        return l ? l->nr() : -1;
    };
    std::stable_sort(setzungen.begin(), setzungen.end(), [&](const Setzung* a, const Setzung* b) {
        // Teacher first, then version: teacher 4 in version 2 comes before teacher 5 in version 1.
        // Copies of one course therefore stand together if they show the same teacher.
        return std::make_pair(lehrerNr(a), a->woche()) < std::make_pair(lehrerNr(b), b->woche());
    });

    Blatt blatt;
    blatt.art = Blattart::kopplung;
    const Schule* schule = setzung.schule();
    blatt.ueberschrift = QStringLiteral("Löschen am %1").arg(schule ? schule->bezeichnungFuerTag(tag, stunde) : QString());
    blatt.kursZeile = QStringLiteral("gekoppelter Kurs: %1").arg(setzung.langZeileMitRaum());
    // Compares addresses, so a copy of the lesson in another version is listed but not selected.
    // If the lesson is not at this slot, no row is selected.
    for (const Setzung* s : setzungen)
        blatt.zeilen.push_back({s->langZeileMitRaum(), Qt::black, s == &setzung});
    blatt.knoepfe = {{QStringLiteral("Kurs"), antwort::kurs, true},
                     {QStringLiteral("Kopplung"), antwort::kopplung, false},
                     {QStringLiteral("Abbrechen"), antwort::abbrechen, false}};
    return blatt;
}

Blatt raumtausch(const Setzung& setzung, const Setzung& inhaber)
{
    Blatt blatt;
    blatt.art = Blattart::raumtausch;
    const Schule* schule = setzung.schule();
    const QString ort =
        schule ? schule->bezeichnungFuerWoche(setzung.woche(), setzung.tag(), setzung.stunde()) : QString();
    blatt.ueberschrift = QStringLiteral("Raumtausch\n%1").arg(ort);
    // Passing both texts in one arg call keeps a percent sign in the first from being taken as a
    // placeholder for the second.
    blatt.kursZeile = QStringLiteral("%1\n%2").arg(setzung.kurzZeileMitRaum(), inhaber.kurzZeileMitRaum());
    blatt.knoepfe = {{QStringLiteral("Ok"), antwort::ok, true}, {QStringLiteral("Abbrechen"), antwort::abbrechen, false}};
    return blatt;
}

Blatt stundentausch(const Schule& schule, int alterTag, int alteStunde, int neuerTag, int neueStunde)
{
    Blatt blatt;
    blatt.art = Blattart::stundentausch;
    blatt.ueberschrift = QStringLiteral("Vertauschen von Stunden für die ganze Schule von %1 zu %2")
                             .arg(schule.bezeichnungFuerTag(alterTag, alteStunde),
                                  schule.bezeichnungFuerTag(neuerTag, neueStunde));
    blatt.kursZeile = QStringLiteral("Sollen diese Stunden für die gesamte Schule vertauscht werden?");
    // The codes run against the other sheets: Ja is 0, the value of abbrechen elsewhere, and Nein
    // is 1. Test for antwort::ja by name, never for a nonzero answer. Return presses Nein.
    blatt.knoepfe = {{QStringLiteral("Nein"), antwort::nein, true}, {QStringLiteral("Ja"), antwort::ja, false}};
    return blatt;
}

} // namespace konfliktblaetter
