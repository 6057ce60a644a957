/*
 * Replaces a school's records with the content of an exchange file, at most one counted item per
 * call. The constructor of Uebernahme only queues stages, and schritt() runs them in that order.
 * Old records go first; then the elements are created and fill the number lists through which
 * later stages resolve the file's references. The course stage also collects the substitutions,
 * and the absence stages fill a map by element and date. The linking stage needs both, to tie
 * substitutions to absences and to each other.
 */
#include "KvlUebernahme.h"

#include "Austauschformat.h"
#include "Records.h"

#include <QColor>

#include <algorithm>
#include <functional>
#include <map>
#include <unordered_map>

namespace {

// The elements of each kind by their number in the file (1 to n): a reference is found by
// position, and a number outside the list finds nothing.
template <class T>
class Nummern {
public:
    // Index 0 holds number 1, so elements must be appended in the order of the file.
    std::vector<T*> liste;
    // With three elements, 1 to 3 give liste[0] to liste[2], while 0, -1 and 4 give a null
    // pointer, which callers set as an empty reference or skip. The range is checked before the
    // cast, since a negative number would turn into a huge index.
    T* operator()(int nr) const
    {
        return nr >= 1 && nr <= static_cast<int>(liste.size()) ? liste[static_cast<std::size_t>(nr - 1)] : nullptr;
    }
};

// One stage of the change: its text for the progress window, what it prepares at its start, and
// the work on each of the items it counted. A stage without a text of its own goes on under the
// one before and counts nothing.
struct Stufe {
    QString text;
    // Runs once, when the stage is reached, and returns the number of items; a stage without this
    // function counts none.
    std::function<std::size_t()> beginne;
    // Gets the item's index from 0. It may be left empty only where no items are counted, because
    // calling an empty std::function throws.
    std::function<void(std::size_t)> tue;
};

// Serves a single import: the stage index only moves forward, so once schritt() has returned false
// it keeps returning false.
class Uebernahme : public Importschritte {
public:
    // The stages' work holds on to the object's members: it is neither copied nor moved.
    Uebernahme(kvl::Schule d, Schule& s, const QDateTime& jetzt, Austauschfortschritt& f)
        : d_(std::move(d)), s_(s), context_(*s.context()), jetzt_(jetzt), f_(f)
    {
        // These calls only queue work; the school stays untouched until the first schritt(). Their
        // order is the order of execution: elemente() must come before grunddaten(), kurse() and
        // fehle(), which look elements up by number, and verknuepfe() after kurse() and fehle(),
        // whose results it reads.
        loescheAlteSchule();
        geruest();
        elemente();
        grunddaten();
        kurse();
        fehle();
        verknuepfe();
        // With neither function this stage counts no items: the call that reaches it shows the
        // text and returns false.
        stufen_.push_back({QStringLiteral("Fertig. Die Daten werden gespeichert."), {}, {}});
    }
    Uebernahme(const Uebernahme&) = delete;
    Uebernahme& operator=(const Uebernahme&) = delete;

    // Returns true after one item is done and false when no stage is left. Stages that count no
    // items are passed within the same call, so the general settings are made in the same call as
    // the first item that follows them. After the very last item the result is still true; the
    // next call finds the end.
    bool schritt() override
    {
        while (stufe_ < stufen_.size()) {
            const Stufe& s = stufen_[stufe_];
            if (!begonnen_) {
                if (!s.text.isEmpty())
                    f_.stufe(s.text);
                // Counted only now, not when the stage was queued, because earlier stages produce
                // what is counted: the element lists and the collected substitutions are still
                // empty in the constructor.
                anzahl_ = s.beginne ? s.beginne() : 0;
                n_ = 0;
                begonnen_ = true;
            }
            if (n_ < anzahl_) {
                // The item gets the old value of n_, from 0; afterwards n_ is the number of items
                // done, which is what the progress report needs.
                s.tue(n_++);
                if (!s.text.isEmpty())
                    zaehle(n_, anzahl_);
                return true;
            }
            ++stufe_;
            begonnen_ = false;
        }
        return false;
    }

private:
    // A substitution with what can't be settled while the courses are being read: its lesson, its
    // own number, and the numbers of the two substitutions it refers to, which may belong to a
    // later course.
    struct Neu {
        Vertretung* v;
        Setzung* setzung;
        int vNr, vonNr, zuNr;
    };

    void stufe(const QString& text, std::function<std::size_t()> beginne, std::function<void(std::size_t)> tue = {})
    {
        stufen_.push_back({text, std::move(beginne), std::move(tue)});
    }

    // The records the function gives at the stage's start, each deleted unless an earlier deletion
    // took it along.
    template <class Alle>
    void loesche(const QString& text, Alle alle)
    {
        // The records are gathered when the stage begins, so those already removed by earlier
        // stages need not be in the set. The list is fixed from then on, and removing one record
        // may take others of the same list along, hence the check before each removal.
        stufe(
            text,
            [this, alle] {
                zuLoeschen_.clear();
                alle(zuLoeschen_);
                return zuLoeschen_.size();
            },
            [this](std::size_t i) {
                if (zuLoeschen_[i]->isLive())
                    context_.remove(zuLoeschen_[i]);
            });
    }

    template <class Menge>
    static void dazu(std::vector<store::Record*>& liste, const Menge& menge)
    {
        for (auto* r : menge)
            liste.push_back(r);
    }

    template <class Menge>
    void loesche(const QString& text, Menge (Schule::*menge)() const)
    {
        loesche(text, [this, menge](std::vector<store::Record*>& liste) { dazu(liste, (s_.*menge)()); });
    }

    void zaehle(std::size_t n, std::size_t von)
    {
        // Reports every tenth item and the last one: for 23 items the window hears of 10, 20 and
        // 23.
        if (n % 10 == 0 || n == von)
            f_.stand(static_cast<int>(n), static_cast<int>(von));
    }

    void loescheAlteSchule()
    {
        loesche(QStringLiteral("Lösche die alten Vertretungen"), &Schule::vertretung);
        loesche(QStringLiteral("Lösche die alten Fehlstunden"), &Schule::fehle);
        loesche(QStringLiteral("Lösche die alten Pläne"), &Schule::setzungen);
        loesche(QStringLiteral("Lösche die alten Kurse"), &Schule::kurse);
        loesche(QStringLiteral("Lösche die alten Lehrer"), &Schule::lehrer);
        loesche(QStringLiteral("Lösche die alten Klassen"), &Schule::klassen);
        loesche(QStringLiteral("Lösche die alten Kopplungen"), &Schule::kopplungen);
        loesche(QStringLiteral("Lösche die alten Fächer"), &Schule::faecher);
        loesche(QStringLiteral("Lösche die alten Räume"), &Schule::raeume);
        loesche(QStringLiteral("Lösche die alten UVs"), &Schule::uvs);
        loesche(QStringLiteral("Lösche die alten Zeiten"), &Schule::zeiten);
        // Takes what hangs on the school itself or is left over after the elements and courses are
        // gone. There are two loops because a braced list needs elements of one type, and grids
        // and target hours come in different sets.
        loesche(QString(), [this](std::vector<store::Record*>& liste) {
            for (const auto& menge : {s_.grunddatenSperrungen(), s_.kursSperrungen(), s_.sperrungen()})
                dazu(liste, menge);
            for (const auto& menge : {s_.lehrerSollStunden(), s_.klassenSollStunden()})
                dazu(liste, menge);
        });
    }

    void geruest()
    {
        // All the work is done at the start of the stage and 0 is returned, so it runs in one go
        // without a count.
        stufe(QStringLiteral("Allgemeine Einstellungen werden importiert."), [this] {
            s_.setMaximaleWochen(d_.wochen);
            s_.setAktuelleWoche(1);
            for (int w = 1; w <= d_.wochen; ++w) {
                stunde(25, w)->setLehrerSollSchule(&s_);
                stunde(30, w)->setKlassenSollSchule(&s_);
            }
            for (int w = 1; w <= d_.wochen; ++w) {
                sperrung(d_.grunddatenSperrung[static_cast<std::size_t>(w - 1)], w)->setGrunddatenSchule(&s_);
                sperrung(d_.kursSperrung[static_cast<std::size_t>(w - 1)], w)->setKursSchule(&s_);
            }
            // Each week gets its own 16 periods: a file of two weeks yields 32 records, with the
            // numbers 1 to 16 in each week.
            for (int w = 1; w <= d_.wochen; ++w) {
                for (int n = 1; n <= 16; ++n) {
                    auto* z = context_.insert<Zeit>();
                    z->setSchule(&s_);
                    z->setNr(n);
                    z->setWoche(w);
                    z->speichereText(QStringLiteral("%1. Stunde").arg(n));
                }
            }
            return std::size_t{0};
        });
    }

    // Records of the school that belong to nothing yet: the caller hangs them on their owner.
    Stunde* stunde(int wert, int woche)
    {
        auto* s = context_.insert<Stunde>();
        s->setWert(wert);
        s->setWoche(woche);
        return s;
    }
    Sperrung* sperrung(const kvl::Raster& raster, int woche)
    {
        auto* s = context_.insert<Sperrung>();
        s->setWoche(woche);
        s->setWert(kvl::zellen(raster));
        return s;
    }

    // Creates one element for each abbreviation, whatever the text holds; leaving one out would
    // shift the numbers of all that follow. The lambdas keep references to the list and to the
    // abbreviations in d_, so both must be members that live as long as the stages.
    template <class T>
    void erzeuge(Nummern<T>& nummern, kvl::Art art, const QString& text)
    {
        const auto& kuerzel = d_.kuerzel[static_cast<std::size_t>(art)];
        stufe(
            text,
            [&nummern, &kuerzel] {
                nummern.liste.reserve(kuerzel.size());
                return kuerzel.size();
            },
            [this, &nummern, &kuerzel](std::size_t i) {
                T* e = context_.insert<T>();
                e->setSchule(&s_);
                e->setKuerzel(kuerzel[i]);
                // The file's own numbers, 1 to n: the older editions and the administration software
                // that shared the file know each element and course by them.
                nummern.liste.push_back(e);
                // Read after the append, so the first element gets 1, the same number under which
                // nummern(1) finds it.
                e->setNr(static_cast<int>(nummern.liste.size()));
            });
    }

    void elemente()
    {
        erzeuge(lehrer_, kvl::LehrerArt, QStringLiteral("Lehrerkürzel werden importiert."));
        erzeuge(klassen_, kvl::KlassenArt, QStringLiteral("Klassenkürzel werden importiert."));
        erzeuge(kopplungen_, kvl::KopplungsArt, QStringLiteral("Kopplungskürzel werden importiert."));
        erzeuge(faecher_, kvl::FachArt, QStringLiteral("Fachkürzel werden importiert."));
        erzeuge(raeume_, kvl::RaumArt, QStringLiteral("Raumkürzel werden importiert."));
        erzeuge(uvs_, kvl::UVArt, QStringLiteral("UV-Tabellenkürzel werden importiert."));
    }

    // Gives an element one grid for each week, week w from index w - 1. The vector must therefore
    // hold at least d_.wochen entries; there is no check here.
    template <class T>
    void planelementDaten(T* e, const std::vector<kvl::Raster>& sperrungen)
    {
        for (int w = 1; w <= d_.wochen; ++w) {
            Sperrung* s = sperrung(sperrungen[static_cast<std::size_t>(w - 1)], w);
            s->setSchule(&s_);
            s->setPlanelement(e);
        }
        e->setLetzteAenderung(jetzt_);
    }

    // Like the grids, one target value for each week, with the same demand on the vector's length.
    template <class T>
    void sollDaten(T* e, const std::vector<int>& soll)
    {
        for (int w = 1; w <= d_.wochen; ++w) {
            Stunde* s = stunde(soll[static_cast<std::size_t>(w - 1)], w);
            s->setSchule(&s_);
            s->setSollelement(e);
        }
    }

    // Records beyond a kind's abbreviation list belong to no element and are passed over.
    template <class T, class D, class F>
    void fuerJedes(const QString& text, const Nummern<T>& nummern, const std::vector<D>& daten, F f)
    {
        // The list's size is read when the stage starts; while the stages are being queued no
        // element exists yet. The data is captured by reference and must be part of d_, not a
        // temporary.
        stufe(
            text, [&nummern, &daten] { return std::min(nummern.liste.size(), daten.size()); },
            [&nummern, &daten, f](std::size_t i) { f(nummern.liste[i], daten[i]); });
    }

    void grunddaten()
    {
        fuerJedes(QStringLiteral("Grunddaten für Lehrer werden importiert."), lehrer_, d_.lehrer,
                  [this](Lehrer* e, const kvl::Lehrer& d) {
                      e->setInfo(d.info);
                      sollDaten(e, d.soll);
                      // An unknown room number gives a null pointer, so the teacher simply has no
                      // room. For links to several records the null is filtered out instead, as
                      // with the subjects below.
                      e->setRaum(raeume_(d.raum));
                      for (const int f : d.faecher)
                          if (Fach* fach = faecher_(f))
                              e->link(Lehrer::Key::faecher, fach);
                      planelementDaten(e, d.sperrung);
                      e->setVStunden1(d.vStunden1);
                      e->setVStunden2(d.vStunden2);
                      e->setTagFrei(d.tagFrei);
                  });
        fuerJedes(QStringLiteral("Grunddaten für Klassen werden importiert."), klassen_, d_.klassen,
                  [this](Klasse* e, const kvl::Klasse& d) {
                      e->setInfo(d.info);
                      sollDaten(e, d.soll);
                      e->setRaum(raeume_(d.raum));
                      e->setKlassenlehrer1(lehrer_(d.klassenlehrer1));
                      e->setKlassenlehrer2(lehrer_(d.klassenlehrer2));
                      planelementDaten(e, d.sperrung);
                      e->setKopplungenDoppelt(d.kopplungenDoppelt);
                  });
        fuerJedes(QStringLiteral("Grunddaten für Kopplungen werden importiert."), kopplungen_, d_.kopplungen,
                  [](Kopplung* e, const QString& info) { e->setInfo(info); });
        fuerJedes(QStringLiteral("Grunddaten für Fächer werden importiert."), faecher_, d_.faecher,
                  [](Fach* e, const QString& info) { e->setInfo(info); });
        fuerJedes(QStringLiteral("Grunddaten für Räume werden importiert."), raeume_, d_.raeume,
                  [this](Raum* e, const kvl::Raum& d) {
                      e->setInfo(d.info);
                      planelementDaten(e, d.sperrung);
                  });
        fuerJedes(QStringLiteral("Grunddaten für UV-Tabellen werden importiert."), uvs_, d_.uvs,
                  [this](UV* e, const kvl::UV& d) {
                      e->setFachorientiert(d.fachorientiert);
                      e->setInfo(d.info);
                      // The same number means different things depending on the table: 3 is the
                      // third subject in a table ordered by subject, otherwise the third teacher.
                      // The list must be chosen by the flag before the number is looked up.
                      for (const int z : d.zeilen) {
                          if (d.fachorientiert ? faecher_(z) != nullptr : lehrer_(z) != nullptr) {
                              if (d.fachorientiert)
                                  e->link(UV::Key::faecher, faecher_(z));
                              else
                                  e->link(UV::Key::lehrer, lehrer_(z));
                          }
                      }
                      for (const int k : d.klassen)
                          if (Klasse* klasse = klassen_(k))
                              e->link(UV::Key::klassen, klasse);
                  });
    }

    void kurse()
    {
        stufe(
            QStringLiteral("Kurse werden importiert."), [this] { return d_.kurse.size(); },
            [this](std::size_t i) { kurs(d_.kurse[i], static_cast<int>(i + 1)); });
    }

    // The course number is its position in the file, from 1. Elements must exist by now, since
    // teacher, subject, classes and rooms are looked up by number.
    void kurs(const kvl::Kurs& d, int nr)
    {
        auto* k = context_.insert<Kurs>();
        k->setSchule(&s_);
        k->setNr(nr);
        for (int w = 1; w <= d_.wochen; ++w) {
            Stunde* s = stunde(d.stunden[static_cast<std::size_t>(w - 1)], w);
            s->setSchule(&s_);
            s->setKurs(k);
        }
        if (Lehrer* l = lehrer_(d.lehrer))
            k->link(Kurs::Key::lehrer, l);
        k->setKopplung(kopplungen_(d.kopplung));
        k->setFach(faecher_(d.fach));
        for (const int n : d.klassen)
            if (Klasse* klasse = klassen_(n))
                k->link(Kurs::Key::klassen, klasse);
        for (const int n : d.raeume)
            if (Raum* raum = raeume_(n))
                k->link(Kurs::Key::raeume, raum);
        for (const kvl::Setzung& s : d.setzungen)
            setzung(k, s);
        k->setInfo(d.info);
        k->setFaktor(d.faktor);
        k->setEinzelstunden(d.einzelstunden);
        k->setNichtVerplanen(d.nichtVerplanen);
        k->setNichtZaehlenKlasse(d.nichtZaehlenKlasse);
        k->setNichtZaehlenLehrer(d.nichtZaehlenLehrer);
        for (int w = 1; w <= d_.wochen; ++w) {
            Sperrung* s = sperrung(d.sperrung[static_cast<std::size_t>(w - 1)], w);
            s->setSchule(&s_);
            s->setKurs(k);
        }
        k->setStundenProTag(d.stundenProTag);
        k->setTabelle(d.tabelle);
        // Dividing by 65536 brings a 16-bit component into the range from 0 to just below 1, as
        // fromRgbF expects: 32768 in all three gives 0.5 each and the name "#808080".
        k->setFarbe(QColor::fromRgbF(float(d.farbe[0] / 65536.0), float(d.farbe[1] / 65536.0),
                                     float(d.farbe[2] / 65536.0))
                        .name());
    }

    // Creates one placed lesson of the course together with its substitutions, which are noted in
    // vertretungen_ for the linking stages.
    void setzung(Kurs* k, const kvl::Setzung& d)
    {
        auto* s = context_.insert<Setzung>();
        s->setRaum(raeume_(d.raum));
        s->setStunde(d.stunde);
        s->setTag(d.tag);
        s->setWoche(d.woche);
        s->setFixiert(d.fixiert);
        // Week 1, day 2, period 3 gives 150 + 40 + 3 = 193.
        s->setNr(150 * d.woche + 20 * d.tag + d.stunde);
        s->setSchule(&s_);
        s->setKurs(k);
        // The limits are only raised here: lessons up to day 5 leave a school set to 6 days at 6,
        // while a lesson on day 6 raises a limit of 5. For the weeks the starting point is the
        // file's own number.
        if (d.tag > s_.maximaleTage())
            s_.setMaximaleTage(d.tag);
        if (d.woche > s_.maximaleWochen())
            s_.setMaximaleWochen(d.woche);
        for (const kvl::Vertretung& v : d.vertretungen)
            vertretungen_.push_back({vertretung(v), s, v.vNr, v.vonNr, v.zuNr});
    }

    // The lesson is set last, once the links are made: until then the record's own rules, which
    // would rewrite its remarks and counters, leave it alone.
    Vertretung* vertretung(const kvl::Vertretung& d)
    {
        auto* v = context_.insert<Vertretung>();
        v->setSchule(&s_);
        v->setDatum(kvl::tagVon(d.datum));
        v->setAdhocDatum(kvl::tagVon(d.adhocDatum));
        v->setLehrer(lehrer_(d.lehrer));
        v->setRaum(raeume_(d.raum));
        v->setFach(faecher_(d.fach));
        v->setLehrerInfo(d.lehrerInfo);
        v->setKlassenInfo(d.klassenInfo);
        v->setFrei(d.frei);
        v->setGueltig(d.gueltig);
        v->setAngerechnet(d.angerechnet);
        return v;
    }

    // Skipped entries still count as items, so the progress runs to the full length of the list.
    // Only the call for teachers sets mitGrund and so adds reasons to the school's list.
    template <class T>
    void fehlListe(const std::vector<kvl::Fehl>& liste, const Nummern<T>& nummern, const QString& text, bool mitGrund)
    {
        stufe(
            text, [&liste] { return liste.size(); },
            [this, &liste, &nummern, mitGrund](std::size_t i) {
                const kvl::Fehl& d = liste[i];
                // An absence of nobody means nothing and would trouble every list of absences.
                T* element = nummern(d.element);
                if (!element)
                    return;
                auto* f = context_.insert<Fehl>();
                f->setSchule(&s_);
                f->setDatum(kvl::tagVon(d.datum));
                f->setZeit(d.zeit);
                f->setGrund(d.grund);
                f->setPlanelement(element);
                // Read later by verbinde(). If the same element is absent twice on one date, both
                // records exist, but the map keeps the later one and substitutions are linked to
                // that.
                fehlAm_[{element, f->datum()}] = f;
                if (mitGrund)
                    neuerGrund(d.grund);
            });
    }

    // Adds a reason unless one with exactly the same text is there. The number is one above the
    // highest: 0, 1 and 4 lead to 5, and an empty list starts at 0.
    void neuerGrund(const QString& grund)
    {
        const auto gruende = s_.vGrund();
        if (std::any_of(gruende.begin(), gruende.end(), [&](const VGrund* g) { return g->grund() == grund; }))
            return;
        int nr = 0;
        for (const VGrund* g : gruende)
            nr = std::max(nr, g->nr() + 1);
        auto* g = context_.insert<VGrund>();
        g->setGrund(grund);
        g->setNr(nr);
        g->setSchule(&s_);
    }

    void fehle()
    {
        fehlListe(d_.fehlLehrer, lehrer_, QStringLiteral("Fehlende Lehrer werden importiert."), true);
        fehlListe(d_.fehlKlassen, klassen_, QStringLiteral("Fehlende Klassen werden importiert."), false);
        fehlListe(d_.fehlRaeume, raeume_, QStringLiteral("fehlende Räume werden importiert."), false);
    }

    // Links the substitution to the absence of this element on the substitution's date; without
    // such an absence nothing happens.
    void verbinde(Vertretung* v, const store::Record* element)
    {
        const auto it = fehlAm_.find({element, v->datum()});
        if (it != fehlAm_.end())
            v->link(Vertretung::Key::fehle, it->second);
    }

    void verknuepfe()
    {
        stufe(
            QStringLiteral("Die Vertretungen werden verknüpft."),
            [this] {
                // The index must be complete before the first substitution is linked, since a
                // reference may point to one further down the list. For a number used twice the
                // first holder stays, because try_emplace doesn't replace.
                for (const Neu& n : vertretungen_)
                    nachVNr_.try_emplace(n.vNr, n.v);
                return vertretungen_.size();
            },
            [this](std::size_t i) { verknuepfe(vertretungen_[i]); });
        // A stage of its own rather than the end of the linking step: links run between
        // substitutions in both directions, so all of them are made before the first lesson is
        // set.
        stufe(
            QString(), [this] { return vertretungen_.size(); },
            [this](std::size_t i) { vertretungen_[i].v->setSetzung(vertretungen_[i].setzung); });
    }

    // Number 0 means no reference and isn't looked up, even if a substitution carries it; an
    // unknown number gives a null pointer too.
    Vertretung* gefunden(int nr) const
    {
        const auto it = nr ? nachVNr_.find(nr) : nachVNr_.end();
        return it == nachVNr_.end() ? nullptr : it->second;
    }

    void verknuepfe(const Neu& n)
    {
        Vertretung* v = n.v;
        const Kurs* k = n.setzung->kurs();
        // Applies to lessons of week 2 and above: if the school gives another version for the
        // substitution's date, the entry for that date is pointed at the lesson's week. Week 1
        // changes nothing, nor does a date without an entry.
        if (n.setzung->woche() > 1 && s_.versionAnDatum(v->datum()) != n.setzung->woche())
            if (Version* eintrag = s_.versionZumDatum(v->datum()))
                eintrag->setPlanVersion(n.setzung->woche());
        for (const Lehrer* l : k->lehrer())
            verbinde(v, l);
        // The lesson's room counts only if the substitution leaves it, which includes having no
        // room at all; a substitution that stays in the room isn't linked to the room's absence.
        if (v->raum() != n.setzung->raum() && n.setzung->raum())
            verbinde(v, n.setzung->raum());
        for (const Klasse* kl : k->klassen())
            verbinde(v, kl);
        v->setVon(gefunden(n.vonNr));
        v->setZu(gefunden(n.zuNr));
    }

    // The stages hold references into this data, so it must stay unchanged for the object's whole
    // life.
    const kvl::Schule d_;
    Schule& s_;
    store::Context& context_;
    const QDateTime jetzt_;
    Austauschfortschritt& f_;
    Nummern<Lehrer> lehrer_;
    Nummern<Klasse> klassen_;
    Nummern<Kopplung> kopplungen_;
    Nummern<Fach> faecher_;
    Nummern<Raum> raeume_;
    Nummern<UV> uvs_;
    std::vector<Neu> vertretungen_;
    std::unordered_map<int, Vertretung*> nachVNr_;
    std::map<std::pair<const store::Record*, QDate>, Fehl*> fehlAm_;
    // Shared by all deletion stages; each clears and refills it when it begins.
    std::vector<store::Record*> zuLoeschen_;
    std::vector<Stufe> stufen_;
    // This and the next three fields keep the place between two calls of schritt(): the current
    // stage, whether its start has run, its number of items and the next item.
    std::size_t stufe_ = 0;
    bool begonnen_ = false;
    std::size_t anzahl_ = 0;
    std::size_t n_ = 0;
};

} // namespace

// The data is moved into the returned object, but the school and the progress receiver are held by
// reference and must outlive it. The school must already belong to a context.
std::unique_ptr<Importschritte> KvlUebernahme::schritte(kvl::Schule daten, Schule& schule, const QDateTime& jetzt,
                                                        Austauschfortschritt& fortschritt)
{
    return std::make_unique<Uebernahme>(std::move(daten), schule, jetzt, fortschritt);
}
