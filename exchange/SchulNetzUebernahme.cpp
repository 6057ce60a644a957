/*
 * Adds one course to a school for each assignment line. uebernimm makes one Netzuebernahme per
 * run; its three directories are filled from the school at the start and grow with every element
 * created, so a later line finds what an earlier one brought. The check of the values is separate:
 * problem only reads the lines, and uebernimm does not call it, so a caller has to ask it first,
 * while the school is still untouched.
 */
#include "SchulNetzUebernahme.h"

#include "Austauschformat.h"
#include "NachNr.h"
#include "Records.h"
#include "Wertpruefung.h"

#include <QHash>

namespace {

// The elements of one kind by abbreviation (the first by number where several share one), and the
// number the next new one gets.
template <class T>
class Verzeichnis {
public:
    explicit Verzeichnis(const store::RecordSetView<T>& menge)
    {
        // The next number is the highest one plus one, not the count, so gaps stay open: numbers
        // 0, 1 and 4 give 5, and an empty set gives 0.
        for (T* e : nachNr(menge)) {
            naechsteNr_ = std::max(naechsteNr_, e->nr() + 1);
            if (!gefunden_.contains(e->kuerzel()))
                gefunden_.insert(e->kuerzel(), e);
        }
    }

    template <class Neu>
    T* finde(const QString& kuerzel, Neu neu)
    {
        // A line may leave a field blank; that creates nothing and uses up no number, and zeile
        // has to cope with the null.
        if (kuerzel.isEmpty())
            return nullptr;
        if (T* e = gefunden_.value(kuerzel))
            return e;
        // The new element goes into the directory at once, so that a second line with the same
        // abbreviation gets it instead of creating a twin.
        T* e = neu(kuerzel, naechsteNr_++);
        gefunden_.insert(kuerzel, e);
        return e;
    }

private:
    QHash<QString, T*> gefunden_;
    int naechsteNr_ = 0;
};

class Netzuebernahme {
public:
    explicit Netzuebernahme(Schule& s) : s_(s), lehrer_(s.lehrer()), klassen_(s.klassen()), faecher_(s.faecher()) {}

    void zeile(const SchulNetzZeile& z)
    {
        Lehrer* l = lehrer_.finde(z.lehrer, [this](const QString& k, int nr) { return neuerLehrer(k, nr); });
        Klasse* kl = klassen_.finde(z.klasse, [this](const QString& k, int nr) { return neueKlasse(k, nr); });
        Fach* f = faecher_.finde(z.fach, [this](const QString& k, int nr) { return neuesElement<Fach>(k, nr); });
        // The link may exist already, from the school, from an earlier line or because neuerLehrer
        // linked the standard subjects.
        if (l && f && !l->faecher().contains(f))
            l->link(Lehrer::Key::faecher, f);
        // The teacher has to be settled before this, since the course is made for him; l is null
        // when the line names none.
        Kurs* kurs = s_.neuerKurs(l);
        if (kl)
            kurs->link(Kurs::Key::klassen, kl);
        kurs->setFach(f);
        kurs->setInfo(z.info);
        // The line has one number of lessons, so every lesson record the new course came with gets
        // the same value.
        for (Stunde* st : kurs->stunden())
            st->setWert(z.stunden);
    }

private:
    template <class T>
    T* neuesElement(const QString& kuerzel, int nr)
    {
        T* e = s_.context()->insert<T>();
        e->setSchule(&s_);
        e->setKuerzel(kuerzel);
        e->setNr(nr);
        e->setInfo(QString());
        return e;
    }

    // Gives a new teacher or class records of its own, with the week and value of each template,
    // so that changing them later leaves the templates alone.
    template <class T>
    void vorlagen(T* e, const store::RecordSetView<Stunde>& soll)
    {
        for (const Sperrung* vorlage : s_.grunddatenSperrungen()) {
            auto* sp = s_.context()->insert<Sperrung>();
            sp->setWoche(vorlage->woche());
            sp->setWert(vorlage->wert());
            sp->setSchule(&s_);
            sp->setPlanelement(e);
        }
        for (const Stunde* vorlage : soll) {
            auto* st = s_.context()->insert<Stunde>();
            st->setWoche(vorlage->woche());
            st->setWert(vorlage->wert());
            st->setSchule(&s_);
            st->setSollelement(e);
        }
    }

    Lehrer* neuerLehrer(const QString& kuerzel, int nr)
    {
        auto* l = neuesElement<Lehrer>(kuerzel, nr);
        vorlagen(l, s_.lehrerSollStunden());
        for (Fach* f : s_.faecher())
            if (f->istStandard())
                l->link(Lehrer::Key::faecher, f);
        return l;
    }

    Klasse* neueKlasse(const QString& kuerzel, int nr)
    {
        auto* k = neuesElement<Klasse>(kuerzel, nr);
        vorlagen(k, s_.klassenSollStunden());
        return k;
    }

    Schule& s_;
    Verzeichnis<Lehrer> lehrer_;
    Verzeichnis<Klasse> klassen_;
    Verzeichnis<Fach> faecher_;
};

} // namespace

QString SchulNetzUebernahme::problem(const std::vector<SchulNetzZeile>& zeilen)
{
    for (const SchulNetzZeile& z : zeilen)
        if (const QString grund = Wertpruefung::grund(Stunde::entity(), Stunde::Key::wert, z.stunden); !grund.isEmpty())
            return Wertpruefung::ablehnung(QStringLiteral("Zeile %1").arg(z.zeile), grund);
    return {};
}

void SchulNetzUebernahme::uebernimm(const std::vector<SchulNetzZeile>& zeilen, Schule& schule,
                                    Austauschfortschritt& fortschritt)
{
    Netzuebernahme u(schule);
    int n = 0;
    for (const SchulNetzZeile& z : zeilen) {
        // Progress is told every 20 lines: 45 lines give 0, 20 and 40 of 45, and the call after
        // the loop gives 45 of 45. No lines at all give just 0 of 0.
        if (n % 20 == 0)
            fortschritt.stand(n, static_cast<int>(zeilen.size()));
        u.zeile(z);
        ++n;
    }
    fortschritt.stand(n, n);
}
