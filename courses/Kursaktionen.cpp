/*
 * Runs the edits of a course that need a dialog. Each chooser gets the candidates and the current
 * members in a Kursauswahl, and its result goes to kursbearbeitung, which makes the change;
 * without a result the course stays as it was. Changes of teachers or coupling end with a check
 * for teachers doubled in the coupling.
 */
#include "Kursaktionen.h"

#include "Kursbearbeitung.h"
#include "Kursdialoge.h"
#include "NachNr.h"
#include "Records.h"

namespace {

template <class T>
std::vector<Element*> elemente(const std::vector<T*>& v)
{
    return {v.begin(), v.end()};
}

// The cast is unchecked: T must be the type of the elements that were offered in the same dialog.
template <class T>
std::vector<T*> als(const std::vector<Element*>& v)
{
    std::vector<T*> r;
    for (Element* e : v)
        r.push_back(static_cast<T*>(e));
    return r;
}

} // namespace

void Kursaktionen::lehrer(Kurs& kurs)
{
    const Kursauswahl a{kurs.schule(), elemente(kursbearbeitung::lehrerAngebot(kurs)), elemente(nachNr(kurs.lehrer())),
                        kurs.fach(), nullptr};
    const auto gewaehlt = dialoge_.mehrfach(fenster_, a);
    if (!gewaehlt)
        return;
    kursbearbeitung::setzeLehrer(kurs, als<Lehrer>(*gewaehlt));
    warneDoppelteLehrer(kurs);
}

void Kursaktionen::fach(Kurs& kurs)
{
    // With teachers present, fachAngebot offers the shown teacher's subjects only, so the dialog
    // is given that teacher as well; otherwise it gets null.
    const bool breit = !kurs.lehrer().empty();
    std::vector<Element*> vorwahl;
    if (kurs.fach())
        vorwahl.push_back(kurs.fach());
    const Kursauswahl a{kurs.schule(), elemente(kursbearbeitung::fachAngebot(kurs)), vorwahl, nullptr,
                        breit ? kurs.angezeigterLehrer() : nullptr};
    // Tests whether there is a result, not which element it holds.
    if (const auto gewaehlt = dialoge_.einfach(fenster_, a))
        kursbearbeitung::setzeFach(kurs, static_cast<Fach*>(*gewaehlt));
}

void Kursaktionen::klassen(Kurs& kurs)
{
    const Kursauswahl a{kurs.schule(), elemente(nachNr(kurs.schule()->klassen())), elemente(nachNr(kurs.klassen()))};
    if (const auto gewaehlt = dialoge_.mehrfach(fenster_, a))
        kursbearbeitung::setzeKlassen(kurs, als<Klasse>(*gewaehlt));
}

void Kursaktionen::raeume(Kurs& kurs, bool gesetzteBehalten)
{
    const Kursauswahl a{kurs.schule(), elemente(nachNr(kurs.schule()->raeume())), elemente(nachNr(kurs.raeume()))};
    if (const auto gewaehlt = dialoge_.mehrfach(fenster_, a))
        kursbearbeitung::setzeRaeume(kurs, als<Raum>(*gewaehlt), gesetzteBehalten);
}

void Kursaktionen::kopplung(Kurs& kurs)
{
    std::vector<Element*> vorwahl;
    if (kurs.kopplung())
        vorwahl.push_back(kurs.kopplung());
    const Kursauswahl a{kurs.schule(), elemente(nachNr(kurs.schule()->kopplungen())), vorwahl};
    const auto gewaehlt = dialoge_.einfach(fenster_, a);
    if (!gewaehlt)
        return;
    kursbearbeitung::setzeKopplung(kurs, static_cast<Kopplung*>(*gewaehlt));
    warneDoppelteLehrer(kurs);
}

// True means the course has no lessons left. A course without lessons gets there without a
// question; a refusal leaves them in place and gives false, so the caller must stop.
bool Kursaktionen::ohneSetzungen(Kurs& kurs, const QString& text, const QString& info)
{
    if (kurs.schonGesetzt() && dialoge_.frage(fenster_, text.arg(kurs.langZeileMitRaum()), info))
        kursbearbeitung::loescheAlleSetzungen({&kurs}, QStringLiteral("Stunden im Plan löschen"));
    // Asked again, because the deletion above may have changed the answer.
    return !kurs.schonGesetzt();
}

// Must run after the edit, since the text is built from the coupling as it stands now.
void Kursaktionen::warneDoppelteLehrer(const Kurs& kurs)
{
    const QString text = kursbearbeitung::doppelteLehrerWarnung(kurs);
    if (!text.isEmpty())
        dialoge_.hinweis(fenster_, text, QStringLiteral("Das kann zu Doppelsetzungen führen."));
}
