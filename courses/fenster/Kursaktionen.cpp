/*
 * Runs each edit in the same steps: gather the offer and the present choice, open a chooser
 * through dialoge_, pass the result to kursbearbeitung. An empty optional means cancelled and
 * changes nothing, whereas a null element inside a filled optional is the choice of none.
 */
#include "Kursaktionen.h"

#include "Elementlisten.h"

#include "Kursbearbeitung.h"
#include "Kursdialoge.h"
#include "NachNr.h"
#include "Records.h"

void Kursaktionen::lehrer(Kurs& kurs)
{
    // With a subject set this opens the wide chooser for that subject; without one, the plain
    // chooser.
    const Kursauswahl a{kurs.schule(), alsElemente(kursbearbeitung::lehrerAngebot(kurs)), alsElemente(nachNr(kurs.lehrer())),
                        kurs.fach(), nullptr};
    const auto gewaehlt = dialoge_.mehrfach(fenster_, a);
    if (!gewaehlt)
        return;
    kursbearbeitung::setzeLehrer(kurs, alsArt<Lehrer>(*gewaehlt));
    warneDoppelteLehrer(kurs);
}

void Kursaktionen::fach(Kurs& kurs)
{
    // Only a course with teachers gets the wide chooser, based on the teacher it currently shows.
    const bool breit = !kurs.lehrer().empty();
    std::vector<Element*> vorwahl;
    if (kurs.fach())
        vorwahl.push_back(kurs.fach());
    const Kursauswahl a{kurs.schule(), alsElemente(kursbearbeitung::fachAngebot(kurs)), vorwahl, nullptr,
                        breit ? kurs.angezeigterLehrer() : nullptr};
    if (const auto gewaehlt = dialoge_.einfach(fenster_, a))
        kursbearbeitung::setzeFach(kurs, static_cast<Fach*>(*gewaehlt));
}

void Kursaktionen::klassen(Kurs& kurs)
{
    const Kursauswahl a{kurs.schule(), alsElemente(nachNr(kurs.schule()->klassen())), alsElemente(nachNr(kurs.klassen()))};
    if (const auto gewaehlt = dialoge_.mehrfach(fenster_, a))
        kursbearbeitung::setzeKlassen(kurs, alsArt<Klasse>(*gewaehlt));
}

void Kursaktionen::raeume(Kurs& kurs, bool gesetzteBehalten)
{
    const Kursauswahl a{kurs.schule(), alsElemente(nachNr(kurs.schule()->raeume())), alsElemente(nachNr(kurs.raeume()))};
    if (const auto gewaehlt = dialoge_.mehrfach(fenster_, a))
        kursbearbeitung::setzeRaeume(kurs, alsArt<Raum>(*gewaehlt), gesetzteBehalten);
}

void Kursaktionen::kopplung(Kurs& kurs)
{
    std::vector<Element*> vorwahl;
    if (kurs.kopplung())
        vorwahl.push_back(kurs.kopplung());
    const Kursauswahl a{kurs.schule(), alsElemente(nachNr(kurs.schule()->kopplungen())), vorwahl};
    const auto gewaehlt = dialoge_.einfach(fenster_, a);
    if (!gewaehlt)
        return;
    kursbearbeitung::setzeKopplung(kurs, static_cast<Kopplung*>(*gewaehlt));
    // A new coupling can bring together courses with the same teacher, so the check is needed here
    // as well.
    warneDoppelteLehrer(kurs);
}

bool Kursaktionen::ohneSetzungen(Kurs& kurs, const QString& text, const QString& info)
{
    // Without lessons the first test fails and no question appears.
    if (kurs.schonGesetzt() && dialoge_.frage(fenster_, text.arg(kurs.langZeileMitRaum()), info))
        kursbearbeitung::loescheAlleSetzungen({&kurs}, QStringLiteral("Stunden im Plan löschen"));
    // Asked afresh after the deletion, so "Nein" yields false.
    return !kurs.schonGesetzt();
}

void Kursaktionen::warneDoppelteLehrer(const Kurs& kurs)
{
    // An empty text means that there is nothing to warn about.
    const QString text = kursbearbeitung::doppelteLehrerWarnung(kurs);
    if (!text.isEmpty())
        dialoge_.hinweis(fenster_, text, QStringLiteral("Das kann zu Doppelsetzungen führen."));
}
