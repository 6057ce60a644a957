/*
 * Converts a school's records into the plain kvl::Schule structure, in which records refer to each
 * other by number instead of by pointer. Abbild first numbers teachers, classes, couplings,
 * subjects, rooms and UV tables, then copies their data, because a record may name another of a
 * kind written later. Substitutions are numbered in a separate pass before the courses are copied,
 * and absences come last. KvlAbbild::passtNicht reports whether the school exceeds the limits of
 * the format; von does not call it, so a caller has to ask first.
 */
#include "KvlAbbild.h"

#include "KvlLeser.h"
#include "NachNr.h"
#include "Records.h"

#include <QColor>

#include <algorithm>
#include <unordered_map>

namespace {

class Abbild {
public:
    explicit Abbild(const Schule& schule) : schule_(schule), w_(schule.maximaleWochen()) {}

    kvl::Schule erzeuge()
    {
        nummer_.reserve(schule_.lehrer().size() + schule_.klassen().size() + schule_.kopplungen().size() +
                        schule_.faecher().size() + schule_.raeume().size() + schule_.uvs().size());
        vNr_.reserve(schule_.vertretung().size());
        s_.kurse.reserve(schule_.kurse().size());
        s_.wochen = w_;
        for (int w = 1; w <= w_; ++w) {
            s_.grunddatenSperrung.push_back(raster(schule_.grunddatenSperrungInWoche(w), true));
            s_.kursSperrung.push_back(raster(schule_.kursSperrungInWoche(w), true));
        }
        // All six kinds are numbered before any record is copied: a teacher names a room and a
        // class names teachers, and nummer() would give kvl::ohne for a record not yet counted.
        const auto lehrer = zaehle(schule_.lehrer(), kvl::LehrerArt);
        const auto klassen = zaehle(schule_.klassen(), kvl::KlassenArt);
        const auto kopplungen = zaehle(schule_.kopplungen(), kvl::KopplungsArt);
        const auto faecher = zaehle(schule_.faecher(), kvl::FachArt);
        const auto raeume = zaehle(schule_.raeume(), kvl::RaumArt);
        const auto uvs = zaehle(schule_.uvs(), kvl::UVArt);
        for (const Lehrer* l : lehrer)
            s_.lehrer.push_back(lehrerDaten(*l));
        for (const Klasse* k : klassen)
            s_.klassen.push_back(klassenDaten(*k));
        for (const Kopplung* k : kopplungen)
            s_.kopplungen.push_back(k->info());
        for (const Fach* f : faecher)
            s_.faecher.push_back(f->info());
        for (const Raum* r : raeume)
            s_.raeume.push_back({r->info(), grids(*r, true), grids(*r, false), zeitpunkt(r->letzteAenderung())});
        // A UV table lists either subjects or teachers in the same number field; the flag written
        // first tells a reader which kind the numbers mean.
        for (const UV* u : uvs)
            s_.uvs.push_back({u->fachorientiert(), u->info(),
                              u->fachorientiert() ? nummern(u->faecher()) : nummern(u->lehrer()), nummern(u->klassen())});
        const std::vector<Kurs*> kurse = nachNr(schule_.kurse());
        // Has to run before kursDaten, which reads the numbers through vNr() and would otherwise
        // hand them out in the order links are met.
        nummeriereVertretungen(kurse);
        for (const Kurs* k : kurse)
            s_.kurse.push_back(kursDaten(*k));
        fehle();
        // A member is not moved on return by itself, so the move is explicit. It empties s_, which
        // is why an Abbild serves for one call only.
        return std::move(s_);
    }

private:
    template <class T>
    std::vector<T*> zaehle(const store::RecordSetView<T>& menge, kvl::Art art)
    {
        std::vector<T*> liste = nachNr(menge);
        auto& kuerzel = s_.kuerzel[static_cast<std::size_t>(art)];
        for (std::size_t i = 0; i < liste.size(); ++i) {
            // Numbers start at 1 within each kind, so number n belongs to kuerzel[n - 1] and means
            // something only together with its kind. One map can hold all kinds because the key is
            // the record's address.
            nummer_[liste[i]] = static_cast<int>(i + 1);
            kuerzel.push_back(liste[i]->kuerzel());
        }
        return liste;
    }

    // Gives kvl::ohne both for a null pointer and for a record that was not counted, so callers
    // can pass optional links unchecked.
    int nummer(const store::Record* r) const
    {
        const auto it = nummer_.find(r);
        return it == nummer_.end() ? kvl::ohne : it->second;
    }

    template <class T>
    std::vector<int> nummern(const store::RecordSetView<T>& menge) const
    {
        std::vector<int> n;
        for (const T* e : menge)
            n.push_back(nummer(e));
        // The set is not taken to be in number order, so the numbers are sorted to give the same
        // list for the same content.
        std::sort(n.begin(), n.end());
        return n;
    }

    // A week without a record gives a default raster instead of being skipped, which keeps the
    // lists in grids() aligned. alsSperrung selects how the cell values are read, as blocks or as
    // occupancy.
    static kvl::Raster raster(const Sperrung* s, bool alsSperrung)
    {
        return s ? kvl::raster(s->zellwerte(), alsSperrung) : kvl::Raster{};
    }

    template <class T>
    std::vector<kvl::Raster> grids(const T& besitzer, bool alsSperrung) const
    {
        std::vector<kvl::Raster> r;
        for (int w = 1; w <= w_; ++w)
            r.push_back(raster(besitzer.sperrungInWoche(w), alsSperrung));
        return r;
    }

    // A week without an entry counts as 0, so position w - 1 is week w in each list.
    template <class T>
    std::vector<int> werte(const T& besitzer) const
    {
        std::vector<int> r;
        for (int w = 1; w <= w_; ++w) {
            const Stunde* s = besitzer.stundeInWoche(w);
            r.push_back(s ? s->wert() : 0);
        }
        return r;
    }

    // The day is taken in UTC: half past midnight on the 2nd, two hours ahead of UTC, is written
    // as the 1st. An invalid time is passed on as a null date.
    static kvl::Datum zeitpunkt(const QDateTime& t) { return kvl::datumVon(t.isValid() ? t.toUTC().date() : QDate()); }

    kvl::Lehrer lehrerDaten(const Lehrer& l) const
    {
        kvl::Lehrer e;
        e.info = l.info();
        e.soll = werte(l);
        e.raum = nummer(l.raum());
        e.faecher = nummern(l.faecher());
        e.sperrung = grids(l, true);
        e.belegung = grids(l, false);
        e.vStunden1 = l.vStunden1();
        e.vStunden2 = l.vStunden2();
        e.letzteAenderung = zeitpunkt(l.letzteAenderung());
        e.tagFrei = l.tagFrei();
        return e;
    }

    kvl::Klasse klassenDaten(const Klasse& k) const
    {
        kvl::Klasse e;
        e.info = k.info();
        e.soll = werte(k);
        e.raum = nummer(k.raum());
        e.klassenlehrer1 = nummer(k.klassenlehrer1());
        e.klassenlehrer2 = nummer(k.klassenlehrer2());
        e.sperrung = grids(k, true);
        e.belegung = grids(k, false);
        e.kopplungenDoppelt = k.kopplungenDoppelt();
        e.letzteAenderung = zeitpunkt(k.letzteAenderung());
        return e;
    }

    // Not const, unlike its siblings, because the lessons it copies may still hand out
    // substitution numbers through vNr().
    kvl::Kurs kursDaten(const Kurs& k)
    {
        kvl::Kurs e;
        e.stunden = werte(k);
        e.lehrer = nummer(k.angezeigterLehrer());
        e.kopplung = nummer(k.kopplung());
        e.fach = nummer(k.fach());
        e.klassen = nummern(k.klassen());
        e.raeume = nummern(k.raeume());
        for (const Setzung* s : setzungenImPlan(k))
            e.setzungen.push_back(setzungDaten(*s));
        e.info = k.info();
        e.faktor = k.faktor();
        e.einzelstunden = k.einzelstunden();
        e.nichtVerplanen = k.nichtVerplanen();
        e.nichtZaehlenKlasse = k.nichtZaehlenKlasse();
        e.nichtZaehlenLehrer = k.nichtZaehlenLehrer();
        e.sperrung = grids(k, true);
        e.stundenProTag = k.stundenProTag();
        e.tabelle = k.tabelle();
        e.farbe = farbe(k.farbe());
        return e;
    }

    // A lesson outside the week or the plan versions stands in no plan; the older editions would
    // not know where to put it.
    static bool stehtImPlan(const Setzung& s)
    {
        // The version is checked against the limit of the format, not against the school's own
        // number of versions in w_.
        return s.tag() >= 1 && s.tag() <= 7 && s.stunde() >= 1 && s.stunde() <= 16 && s.woche() >= 1 &&
               s.woche() <= KvlLeser::maximaleWochen;
    }

    // The lessons written for a course, by version, day and period.
    static std::vector<Setzung*> setzungenImPlan(const Kurs& k)
    {
        std::vector<Setzung*> setzungen;
        for (Setzung* s : k.setzungen())
            if (stehtImPlan(*s))
                setzungen.push_back(s);
        // The id decides between lessons in the same slot. Numbering and writing both go through
        // this function, so they see the same lessons in the same order.
        std::sort(setzungen.begin(), setzungen.end(), [](const Setzung* a, const Setzung* b) {
            return std::tuple(a->woche(), a->tag(), a->stunde(), a->id()) <
                   std::tuple(b->woche(), b->tag(), b->stunde(), b->id());
        });
        return setzungen;
    }

    // Sorted by id so that the numbering pass and setzungDaten() meet the substitutions in the
    // same order.
    static std::vector<Vertretung*> vertretungenVon(const Setzung& s)
    {
        std::vector<Vertretung*> vertretungen = s.vertretungen().toVector();
        std::sort(vertretungen.begin(), vertretungen.end(),
                  [](const Vertretung* a, const Vertretung* b) { return a->id() < b->id(); });
        return vertretungen;
    }

    // The substitutions are numbered in the order they are written before any is written, so that
    // each lesson lists its substitutions in ascending number and a link may still name one
    // written later.
    void nummeriereVertretungen(const std::vector<Kurs*>& kurse)
    {
        for (const Kurs* k : kurse)
            for (const Setzung* s : setzungenImPlan(*k))
                for (const Vertretung* v : vertretungenVon(*s))
                    vNr(v);
    }

    kvl::Setzung setzungDaten(const Setzung& s)
    {
        kvl::Setzung e{nummer(s.raum()), s.stunde(), s.tag(), s.woche(), s.fixiert(), {}};
        for (const Vertretung* v : vertretungenVon(s)) {
            kvl::Vertretung d;
            d.datum = kvl::datumVon(v->datum());
            d.adhocDatum = kvl::datumVon(v->adhocDatum());
            d.lehrer = nummer(v->lehrer());
            d.raum = nummer(v->raum());
            d.fach = nummer(v->fach());
            d.lehrerInfo = v->lehrerInfo();
            d.klassenInfo = v->klassenInfo();
            d.frei = v->frei();
            d.gueltig = v->gueltig();
            d.angerechnet = v->angerechnet();
            d.vNr = vNr(v);
            // Substitution numbers start at 1, which leaves 0 free to mean that there is no link.
            d.vonNr = v->von() ? vNr(v->von()) : 0;
            d.zuNr = v->zu() ? vNr(v->zu()) : 0;
            e.vertretungen.push_back(d);
        }
        return e;
    }

    // A linked substitution of a lesson that is not written gets a number after the written ones.
    int vNr(const Vertretung* v)
    {
        // The next number is computed before the insertion, so the first substitution gets 1. For
        // one already known try_emplace changes nothing and its old number is returned, which
        // makes repeated calls harmless.
        const auto [it, neu] = vNr_.try_emplace(v, static_cast<int>(vNr_.size() + 1));
        return it->second;
    }

    // Each component times 65536, full intensity 65535; a colour that cannot be read is white.
    static std::array<std::uint16_t, 3> farbe(const QString& text)
    {
        const QColor c = QColor::fromString(text.trimmed());
        const QColor f = c.isValid() ? c : QColor(Qt::white);
        std::array<std::uint16_t, 3> r{};
        const double teile[] = {f.redF(), f.greenF(), f.blueF()};
        for (std::size_t i = 0; i < 3; ++i)
            r[i] = static_cast<std::uint16_t>(std::min(65535.0, teile[i] * 65536.0));
        return r;
    }

    void fehle()
    {
        std::vector<Fehl*> alle = schule_.fehle().toVector();
        // Ordered by date, then by id, and split afterwards, so each of the three lists keeps that
        // order.
        std::sort(alle.begin(), alle.end(), [](const Fehl* a, const Fehl* b) {
            return std::tuple(a->datum(), a->id()) < std::tuple(b->datum(), b->id());
        });
        for (const Fehl* f : alle) {
            // The codes 1, 2 and 5 select teachers, classes and rooms; an absence with any other
            // code is left out.
            std::vector<kvl::Fehl>* liste = f->art() == 1 ? &s_.fehlLehrer
                                            : f->art() == 2 ? &s_.fehlKlassen
                                            : f->art() == 5 ? &s_.fehlRaeume
                                                            : nullptr;
            if (liste) {
                const int n = nummer(f->planelement());
                // Absences write 0 for a missing record where the other structures keep kvl::ohne.
                // The mask is narrowed to its low 16 bits.
                liste->push_back({kvl::datumVon(f->datum()), n == kvl::ohne ? 0 : n,
                                  static_cast<std::uint16_t>(f->maske()), f->grund()});
            }
        }
    }

    // Held by reference, so the school has to outlive the Abbild.
    const Schule& schule_;
    const int w_;
    // The result under construction; erzeuge() moves it out at the end.
    kvl::Schule s_;
    std::unordered_map<const store::Record*, int> nummer_;
    // Grows on demand in vNr(); its size gives the next free number, so entries must not be
    // removed.
    std::unordered_map<const Vertretung*, int> vNr_;
};

} // namespace

kvl::Schule KvlAbbild::von(const Schule& schule)
{
    return Abbild(schule).erzeuge();
}

// Returns the message for the first limit exceeded, or nothing if the school fits.
std::optional<QString> KvlAbbild::passtNicht(const Schule& schule)
{
    if (schule.maximaleWochen() > KvlLeser::maximaleWochen)
        return QStringLiteral("Die Schule hat %1 Planversionen; das Austauschformat fasst höchstens %2.")
            .arg(schule.maximaleWochen())
            .arg(KvlLeser::maximaleWochen);
    for (const Kurs* k : schule.kurse())
        if (k->setzungen().size() >= std::size_t(kvl::ohne))
            return QStringLiteral("Ein Kurs hat mehr gesetzte Stunden, als das Austauschformat fassen kann.");
    const std::pair<std::size_t, const char*> zahlen[] = {
        {schule.lehrer().size(), "Lehrer"},      {schule.klassen().size(), "Klassen"},
        {schule.kopplungen().size(), "Kopplungen"}, {schule.faecher().size(), "Fächer"},
        {schule.raeume().size(), "Räume"},       {schule.uvs().size(), "UV-Tabellen"},
        {schule.kurse().size(), "Kurse"},        {schule.vertretung().size(), "Vertretungen"},
        {schule.fehle().size(), "Fehlzeiten"},
    };
    for (const auto& [zahl, was] : zahlen) {
        // kvl::ohne is reserved for a missing reference, so the highest usable number, and with it
        // the largest count, is kvl::ohne - 1.
        if (zahl >= std::size_t(kvl::ohne))
            return QStringLiteral("Die Schule hat mehr %1, als das Austauschformat fassen kann (höchstens %2).")
                .arg(QString::fromUtf8(was))
                .arg(kvl::ohne - 1);
    }
    return std::nullopt;
}
