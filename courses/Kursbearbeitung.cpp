#include "Kursbearbeitung.h"

#include "Context.h"
#include "NachNr.h"
#include "Records.h"

#include <algorithm>

namespace kursbearbeitung {
namespace {

store::Context& contextVon(const store::Record& r) { return *r.context(); }

template <class T>
void ersetze(Kurs& kurs, int key, const std::vector<T*>& alt, const std::vector<T*>& neu)
{
    for (T* e : alt)
        if (std::find(neu.begin(), neu.end(), e) == neu.end())
            kurs.unlink(key, e);
    for (T* e : neu)
        if (std::find(alt.begin(), alt.end(), e) == alt.end())
            kurs.link(key, e);
}

} // namespace

void setzeStundenzahl(Kurs& kurs, int n, bool gleichzeitig)
{
    store::Context::Action a(contextVon(kurs), QStringLiteral("Änderung der Stundenzahl"));
    kurs.setAktuellerStundenWert(n);
    if (!gleichzeitig)
        return;
    for (Stunde* s : kurs.stunden()) {
        const int gesetzt = kurs.anzahlSetzungenInWoche(s->woche());
        s->setWert(gesetzt > n && !kurs.nichtVerplanen() ? gesetzt : n);
    }
}

void setzeLehrer(Kurs& kurs, const std::vector<Lehrer*>& lehrer)
{
    store::Context::Action a(contextVon(kurs), QStringLiteral("Lehreränderung"));
    ersetze(kurs, Kurs::Key::lehrer, kurs.lehrer().toVector(), lehrer);
}

void setzeKlassen(Kurs& kurs, const std::vector<Klasse*>& klassen)
{
    store::Context::Action a(contextVon(kurs), QStringLiteral("Klassenänderung"));
    ersetze(kurs, Kurs::Key::klassen, kurs.klassen().toVector(), klassen);
}

void setzeRaeume(Kurs& kurs, const std::vector<Raum*>& raeume, bool gesetzteBehalten)
{
    store::Context::Action a(contextVon(kurs), QStringLiteral("Raumänderung"));
    std::vector<Raum*> neu = raeume;
    if (gesetzteBehalten)
        for (Raum* r : kurs.gesetzteRaeume())
            if (std::find(neu.begin(), neu.end(), r) == neu.end())
                neu.push_back(r);
    ersetze(kurs, Kurs::Key::raeume, kurs.raeume().toVector(), neu);
}

bool setzeFach(Kurs& kurs, Fach* fach)
{
    if (kurs.fach() == fach)
        return false;
    store::Context::Action a(contextVon(kurs), QStringLiteral("Fachänderung"));
    kurs.setFach(fach);
    return true;
}

void setzeKopplung(Kurs& kurs, Kopplung* kopplung)
{
    store::Context::Action a(contextVon(kurs), QStringLiteral("Kopplungsänderung"));
    kurs.setKopplung(kopplung);
}

std::vector<Lehrer*> lehrerAngebot(const Kurs& kurs)
{
    if (kurs.fach())
        return nachNr(kurs.fach()->lehrer());
    return kurs.schule() ? nachNr(kurs.schule()->lehrer()) : std::vector<Lehrer*>{};
}

std::vector<Fach*> fachAngebot(const Kurs& kurs)
{
    if (!kurs.lehrer().empty())
        return kurs.angezeigterLehrer() ? nachNr(kurs.angezeigterLehrer()->faecher()) : std::vector<Fach*>{};
    return kurs.schule() ? nachNr(kurs.schule()->faecher()) : std::vector<Fach*>{};
}

QString doppelteLehrerWarnung(const Kurs& kurs)
{
    if (!kurs.kopplung())
        return {};
    const std::vector<Lehrer*> doppelt = kurs.kopplung()->doppelteLehrer();
    if (doppelt.empty())
        return {};
    QString namen;
    for (const Lehrer* l : doppelt)
        namen += l->kuerzel() + QLatin1Char(' ');
    return QStringLiteral("Lehrer %1doppelt in Kopplung %2.").arg(namen, kurs.kopplung()->kuerzel());
}

Kurs* neuerKurs(Schule& schule, store::Record* element)
{
    store::Context::Action a(contextVon(schule), QStringLiteral("Neuer Kurs"));
    return schule.neuerKurs(element);
}

void entferneKurse(Schule& schule, const std::vector<Kurs*>& kurse, const QString& name)
{
    store::Context::Action a(contextVon(schule), name);
    schule.entferneKurse(kurse);
}

void loescheAktuelleSetzungen(const std::vector<Kurs*>& kurse, const QString& name)
{
    if (kurse.empty())
        return;
    store::Context::Action a(contextVon(*kurse.front()), name);
    for (Kurs* k : kurse)
        k->loescheAktuelleSetzungen();
}

void loescheAlleSetzungen(const std::vector<Kurs*>& kurse, const QString& name)
{
    if (kurse.empty())
        return;
    store::Context::Action a(contextVon(*kurse.front()), name);
    for (Kurs* k : kurse)
        k->loescheAlleSetzungen();
}

std::vector<Kurs*> fuegeKopienEin(Schule& schule, const std::vector<Kurs*>& vorlagen)
{
    std::vector<Kurs*> kopien;
    if (vorlagen.empty())
        return kopien;
    store::Context::Action a(contextVon(schule), QStringLiteral("Kopierten Kurs einsetzen"));
    for (const Kurs* k : vorlagen)
        kopien.push_back(schule.neuerKursAlsKopieVon(k));
    return kopien;
}

void nummeriere(const std::vector<Kurs*>& kurse)
{
    if (kurse.empty())
        return;
    store::Context::Action a(contextVon(*kurse.front()), QStringLiteral("Kurse nummerieren"));
    int nr = 0;
    for (Kurs* k : kurse)
        k->setNr(++nr);
}

std::vector<double> stundenMenue(const Kurs& kurs)
{
    const int teiler = kurs.schule() && kurs.schule()->teiler() > 0 ? kurs.schule()->teiler() : 1;
    std::vector<double> werte;
    for (int i = 0; i <= 10; ++i)
        werte.push_back(static_cast<double>(kurs.faktor()) * i / teiler);
    return werte;
}

bool stundenBrauchenFrage(const Kurs& kurs, int stunden) { return stunden < kurs.anzahlSetzungen(); }

bool setzeStundenAusMenue(Kurs& kurs, int stunden)
{
    if (stundenBrauchenFrage(kurs, stunden))
        return false;
    store::Context::Action a(contextVon(kurs), QStringLiteral("Stundenzahl ändern"));
    kurs.setAktuellerStundenWert(stunden);
    return true;
}

Kurs* setzeLehrerInZelle(Schule& schule, Kurs* kurs, Fach* fach, Klasse* klasse, const std::vector<Lehrer*>& lehrer)
{
    store::Context::Action a(contextVon(schule),
                             kurs ? QStringLiteral("Kurs ändern") : QStringLiteral("Kurs einfügen"));
    if (!kurs) {
        kurs = schule.neuerKurs(nullptr);
        kurs->link(Kurs::Key::klassen, klasse);
        kurs->setFach(fach);
    }
    ersetze(*kurs, Kurs::Key::lehrer, kurs->lehrer().toVector(), lehrer);
    return kurs;
}

Kurs* setzeFachInZelle(Schule& schule, Kurs* kurs, Lehrer* lehrer, Klasse* klasse, Fach* fach)
{
    store::Context::Action a(contextVon(schule),
                             kurs ? QStringLiteral("Kurs ändern") : QStringLiteral("Kurs einfügen"));
    if (!kurs) {
        kurs = schule.neuerKurs(nullptr);
        kurs->link(Kurs::Key::klassen, klasse);
        kurs->link(Kurs::Key::lehrer, lehrer);
    }
    if (kurs->fach() != fach)
        kurs->setFach(fach);
    return kurs;
}

void loescheLehrer(const std::vector<Kurs*>& kurse, const QString& name)
{
    if (kurse.empty())
        return;
    store::Context::Action a(contextVon(*kurse.front()), name);
    for (Kurs* k : kurse) {
        ersetze(*k, Kurs::Key::lehrer, k->lehrer().toVector(), std::vector<Lehrer*>{});
    }
}

void loescheFach(const std::vector<Kurs*>& kurse, const QString& name)
{
    if (kurse.empty())
        return;
    store::Context::Action a(contextVon(*kurse.front()), name);
    for (Kurs* k : kurse) {
        k->setFach(nullptr);
    }
}

} // namespace kursbearbeitung
