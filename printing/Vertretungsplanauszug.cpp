// What the daily substitution plan takes from the school when the user prints: the day's
// substitutions and absences, each configuration's lists grouped and sorted, and every line's
// texts. Pagination and drawing are in Vertretungsplandruck.cpp.
#include "Vertretungsplandruck.h"

#include "Druckzellen.h"
#include "NachNr.h"
#include "Records.h"
#include "Spaltenlage.h"
#include "Textmass.h"

#include <QLocale>

#include <algorithm>
#include <climits>
#include <functional>
#include <set>

namespace {

using G = Druckgrundlage;
using S = vplan::Schluessel;
using Sp = Vertretungsplandruck::Spalte;
using Vertretungen = std::vector<Vertretung*>;
using druckzellen::kuerzel;

// Stands in place of a missing teacher, subject, room or class, and also serves as group key and
// group title for lessons that lack the grouped element.
const QString ohne = QStringLiteral("----");

// Dereferences both links unchecked, so it may be called just for substitutions that have a lesson
// with a course. holeTag drops the others before any list is built.
const Kurs& kursVon(const Vertretung* v)
{
    return *v->setzung()->kurs();
}

int stunde(const Vertretung* v)
{
    return v->setzung()->stunde();
}

QString oderStrich(const QString& s)
{
    return s.isEmpty() ? ohne : s;
}

int nrVon(const Element* e)
{
    // Like an empty value in a sorted list: before every element.
    return e ? e->nr() : INT_MIN;
}

// The day's records, fetched once for every configuration.
struct Tag {
    // A reference, so the school must outlive this record; erstelle keeps both alive until its
    // plans are complete.
    const Schule& schule;
    QDate datum;
    Vertretungen le; // the substitute teacher differs from the one replaced
    Vertretungen ra; // the room differs from the lesson's
    std::vector<Fehl*> fehlLe, fehlKl, fehlRa;
};

// Collects what is dated on `datum`. Entries without a lesson, a course or, for absences, an
// element are dropped here, so the code further down can follow these pointers without asking
// again.
Tag holeTag(const Schule& schule, const QDate& datum)
{
    Tag t{schule, datum, {}, {}, {}, {}, {}};
    std::vector<Vertretung*> alle;
    for (Vertretung* v : schule.vertretung())
        if (v->datum() == datum && v->setzung() && v->setzung()->kurs())
            alle.push_back(v);
    // A fixed order before every sort, so the same day prints the same way.
    std::sort(alle.begin(), alle.end(), [](const Vertretung* a, const Vertretung* b) { return a->id() < b->id(); });
    for (Vertretung* v : alle) {
        // The two tests are independent: a substitution that changes both teacher and room lands
        // in both lists. plan() takes care of that overlap when the lists are printed mixed.
        if (v->leFehlt())
            t.le.push_back(v);
        if (v->raFehlt())
            t.ra.push_back(v);
    }
    std::vector<Fehl*> fehle;
    for (Fehl* f : schule.fehle())
        if (f->datum() == datum && f->planelement())
            fehle.push_back(f);
    // By the element's number, then by id, so several absences of one element stand together. For
    // example (3, 20) comes before (4, 2), although its id is higher.
    std::sort(fehle.begin(), fehle.end(), [](const Fehl* a, const Fehl* b) {
        return std::pair(a->planelement()->nr(), a->id()) < std::pair(b->planelement()->nr(), b->id());
    });
    for (Fehl* f : fehle) {
        if (f->planelement()->is<Lehrer>()) {
            // Supervision teachers are not reported absent.
            if (!static_cast<const Lehrer*>(f->planelement())->istAufsicht())
                t.fehlLe.push_back(f);
        } else if (f->planelement()->is<Klasse>()) {
            t.fehlKl.push_back(f);
        } else {
            // Whatever is neither teacher nor class is listed under the rooms.
            t.fehlRa.push_back(f);
        }
    }
    return t;
}

using Schluessel = std::function<std::pair<int, int>(const Vertretung*)>;

// The sort has to be stable: lines with equal keys keep the id order they arrive in, which makes
// repeated prints of one day alike.
void sortiere(Vertretungen& l, const Schluessel& s)
{
    std::stable_sort(l.begin(), l.end(), [&s](const Vertretung* a, const Vertretung* b) { return s(a) < s(b); });
}

// By period, then by the number of the course's displayed teacher. A course without one gets
// INT_MIN and so leads its period.
std::pair<int, int> nachStunde(const Vertretung* v)
{
    return {stunde(v), nrVon(kursVon(v).angezeigterLehrer())};
}

class Auszug {
public:
    // Keeps references to its arguments, so it must not outlive them; erstelle uses it as a
    // temporary within one expression. The columns are worked out here because they depend on the
    // configuration alone.
    Auszug(const Tag& tag, const Vertretungsplaneinstellung& e, const Druckgrundlage& g, const Textmass& mass,
           const QDateTime& jetzt)
        : tag_(tag), e_(e), g_(g), mass_(mass), jetzt_(jetzt), spalten_(spalten())
    {
    }

    Vertretungsplandruck::Plan plan(const QString& bemerkung) const;

private:
    // Key and title are separate because two teachers may share a name: grouped by abbreviation
    // they stay apart even where both titles read the same.
    struct Gruppierung {
        std::function<QString(const Vertretung*)> schluessel; // what makes a group: an abbreviation or a time
        std::function<QString(const Vertretung*)> titel;      // how it prints
    };

    std::vector<Sp> spalten() const;
    double breite(Sp s) const;
    Vertretungsplandruck::Liste liste(const Vertretungen& l, bool alsVP, bool ohneKlasse) const;
    Vertretungsplandruck::Liste nachKlassen(const Vertretungen& l, bool alsVP, bool ohneKlasse) const;
    Gruppierung gruppierung(bool alsVP) const;
    QString lehrerTitel(const Lehrer* l) const;
    Vertretungsplandruck::Zeile zeile(const Vertretung* v, const Klasse* klasse, bool alsVP,
                                      const std::vector<Sp>& spalten) const;
    QString text(Sp s, const Vertretung* v, const Klasse* klasse) const;
    QString klasse(const Vertretung* v, const Klasse* gegeben) const;
    QString lehrer(const Lehrer* l) const;
    void fehllisten(Vertretungsplandruck::Plan& p) const;

    const Tag& tag_;
    const Vertretungsplaneinstellung& e_;
    const Druckgrundlage& g_;
    const Textmass& mass_;
    const QDateTime& jetzt_;
    // Must stay declared after e_: members are initialised in declaration order, and spalten()
    // reads e_.
    const std::vector<Sp> spalten_;
};

// Builds one configuration's plan. The order matters: lessons without class are sorted out first,
// then the two lists are merged if wanted, and last come grouping and the line texts.
Vertretungsplandruck::Plan Auszug::plan(const QString& bemerkung) const
{
    Vertretungsplandruck::Plan p;
    p.einstellung = e_;
    p.mitVP = e_.mitVP();
    p.mitER = e_.mitER();
    p.spalten = spalten_;
    // Running left edge of the columns: with a time column 35 wide, the first column stands at 12
    // and the second at 47. The positions run parallel to p.spalten.
    double x = 12;
    for (Sp spalte : spalten_) {
        p.positionen.push_back(x);
        x += breite(spalte);
    }
    // Copies, because the day's record is shared by the configurations and the filtering below
    // must not reach the next one.
    Vertretungen vp = tag_.le, er = tag_.ra;
    bool ohneKlasse = false;
    // With this setting lessons without class stay in, and the flag tells nachKlassen to close
    // with a group for them. Without it, lessons that have no class to display leave both lists.
    if (e_.an(S::mitVOhneKl)) {
        ohneKlasse = std::any_of(vp.begin(), vp.end(), [](const Vertretung* v) { return kursVon(v).klassen().empty(); });
    } else {
        const auto ohneAngezeigte = [](const Vertretung* v) { return !kursVon(v).angezeigteKlasse(); };
        std::erase_if(vp, ohneAngezeigte);
        std::erase_if(er, ohneAngezeigte);
    }
    if (e_.gemischt()) {
        // A substitution found in both lists must print once, so just those not yet in `vp` are
        // added: ids 3 and 7 joined by 5 and 7 give 3, 7, 5.
        const std::set<const Vertretung*> schon(vp.begin(), vp.end());
        for (Vertretung* v : er)
            if (!schon.count(v))
                vp.push_back(v);
        // Appending broke the id order that the stable sorts rely on for ties, so it is restored:
        // 3, 5, 7. Emptying `er` then keeps the moved lines from printing a second time.
        std::sort(vp.begin(), vp.end(), [](const Vertretung* a, const Vertretung* b) { return a->id() < b->id(); });
        er.clear();
    }
    if (p.mitVP)
        p.vp = liste(vp, true, ohneKlasse);
    if (p.mitER)
        p.er = liste(er, false, false);
    if (!bemerkung.isEmpty() && e_.an(S::mitAllgBem))
        p.bemerkung = mass_.umbruch(bemerkung);
    fehllisten(p);
    return p;
}

// Width of a column including the gap of 5 to the next one. The bold test compares enumerators, so
// it depends on their order in Spalte: what lies between vLehrer and vKlasse counts as the
// substitute's side.
double Auszug::breite(Sp s) const
{
    // The substitute's columns print bold.
    const double f = s >= Sp::vLehrer && s <= Sp::vKlasse ? Spaltenlage::fett : 1;
    // The factor applies to the text but not to the gap: abbreviations 40 wide need 45 in normal
    // type and f * 40 + 5 in bold.
    const auto k = [this, f](G::Art a) { return f * g_.kuerzelBreite[a] + 5; };
    const auto lehrerBreite = [this, &k, f] {
        if (!e_.leNamen())
            return k(G::lehrer);
        // The widest name decides, at least the width of one letter and at most breitesterName. If
        // the widest name measures 130 and the limit is 100, the column gets f * 100 + 5.
        double b = mass_.breite(QStringLiteral("A"));
        for (const Lehrer* l : tag_.schule.lehrer())
            b = std::max(b, mass_.breite(l->info()));
        return f * std::min(b, Spaltenlage::breitesterName(mass_)) + 5;
    };
    switch (s) {
    case Sp::zeit: return g_.zeitBreite + 5;
    case Sp::fLehrer:
    case Sp::vLehrer: return lehrerBreite();
    case Sp::klasse:
    case Sp::vKlasse: return k(G::klassen);
    case Sp::fach:
    case Sp::vFach: return k(G::faecher);
    case Sp::raum:
    case Sp::vRaum: return k(G::raeume);
    // The column shows a coupling on one line and a class on another, so the wider kind sets its
    // width.
    case Sp::koOderKlasse:
    case Sp::vKoOderKlasse: return std::max(k(G::klassen), k(G::kopplungen));
    case Sp::pfeil: return mass_.breite(QStringLiteral(" ==> "));
    // The remark is the last column; no other column starts behind it, so its width is not needed.
    case Sp::leBemerkung:
    case Sp::klBemerkung: return 0;
    }
    return 0;
}

// The sequence built here is the print order from left to right. The time comes first and the
// remark last, whatever the settings; zeile() counts on the remark being at the end.
std::vector<Sp> Auszug::spalten() const
{
    const bool ko = e_.an(S::mitKo);
    std::vector<Sp> s;
    s.push_back(Sp::zeit);
    // S::anzahl marks the entry that has no setting of its own, so the arrow is taken regardless.
    // With just orMitLehrer and veMitLehrer on, the result is zeit, fLehrer, pfeil, vLehrer and
    // the remark.
    const std::pair<S, Sp> seiten[] = {
        {S::orMitLehrer, Sp::fLehrer}, {S::orMitKlasse, ko ? Sp::koOderKlasse : Sp::klasse},
        {S::orMitFach, Sp::fach},      {S::orMitRaum, Sp::raum},
        {S::anzahl, Sp::pfeil},
        {S::veMitLehrer, Sp::vLehrer}, {S::veMitKlasse, ko ? Sp::vKoOderKlasse : Sp::vKlasse},
        {S::veMitFach, Sp::vFach},     {S::veMitRaum, Sp::vRaum}};
    for (const auto& [schluessel, spalte] : seiten)
        if (schluessel == S::anzahl || e_.an(schluessel))
            s.push_back(spalte);
    s.push_back(e_.klassenBemerkung() ? Sp::klBemerkung : Sp::leBemerkung);
    return s;
}

// Needs a teacher; text() checks for null before calling. Unlike lehrerTitel, it leaves the text
// empty when names are wanted and the teacher has none.
QString Auszug::lehrer(const Lehrer* l) const
{
    return e_.leNamen() ? l->info() : l->kuerzel();
}

// Group labels fall back to the abbreviation where a teacher has no name.
QString Auszug::lehrerTitel(const Lehrer* l) const
{
    if (!l)
        return ohne;
    return e_.leNamen() && !l->info().isEmpty() ? l->info() : l->kuerzel();
}

// `gegeben` is the class whose group the line stands in, so a lesson of several classes names the
// right one in each group. With null the course's displayed class is used.
QString Auszug::klasse(const Vertretung* v, const Klasse* gegeben) const
{
    const Kurs& k = kursVon(v);
    if (!k.angezeigteKlasse())
        return ohne;
    return kuerzel(gegeben ? gegeben : k.angezeigteKlasse());
}

// Missing values differ by side: teacher, subject and room of the original lesson print as dashes,
// while a missing substitute teacher stays blank.
QString Auszug::text(Sp s, const Vertretung* v, const Klasse* gegeben) const
{
    const Kurs& k = kursVon(v);
    switch (s) {
    case Sp::zeit: return v->zeitKurzZeile2();
    case Sp::fLehrer: return v->fLehrer() ? lehrer(v->fLehrer()) : ohne;
    case Sp::klasse:
    case Sp::vKlasse: return klasse(v, gegeben);
    case Sp::fach: return oderStrich(kuerzel(k.fach()));
    case Sp::raum: return oderStrich(kuerzel(v->setzung()->raum()));
    case Sp::koOderKlasse:
        return k.kopplung() ? k.kopplung()->kuerzel() : oderStrich(kuerzel(k.angezeigteKlasse()));
    case Sp::pfeil: return QStringLiteral(" ==> ");
    case Sp::vLehrer: return v->lehrer() ? lehrer(v->lehrer()) : QString();
    case Sp::vFach: return kuerzel(v->fach());
    case Sp::vRaum: return kuerzel(v->raum());
    case Sp::vKoOderKlasse: return k.kopplung() ? k.kopplung()->kuerzel() : klasse(v, gegeben);
    case Sp::leBemerkung: return v->lehrerInfo();
    case Sp::klBemerkung: return v->klassenInfo();
    }
    return {};
}

// Texts of one line, one per column except the remark, which is kept separately together with its
// wrapped form.
Vertretungsplandruck::Zeile Auszug::zeile(const Vertretung* v, const Klasse* klasse, bool alsVP,
                                          const std::vector<Sp>& spalten) const
{
    Vertretungsplandruck::Zeile z;
    // Open: nobody (substitution plan) or no room (replacement-room plan) is found yet.
    const bool offen = alsVP ? !v->lehrer() : !v->raum();
    bool ersteErsatzspalte = true;
    // Written as i + 1 < size because size() is unsigned: size() - 1 would wrap around on an empty
    // list.
    for (std::size_t i = 0; i + 1 < spalten.size(); ++i) {
        const Sp s = spalten[i];
        const bool ersatz = s >= Sp::vLehrer && s <= Sp::vKlasse;
        if (ersatz && offen) {
            z.texte.append(ersteErsatzspalte ? (v->frei() ? QStringLiteral("frei") : QStringLiteral("????")) : QString());
            ersteErsatzspalte = false;
        } else {
            z.texte.append(text(s, v, klasse));
        }
    }
    z.bemerkung = text(spalten.back(), v, klasse);
    z.bemerkungText = mass_.umbruch(z.bemerkung);
    // Measured against the one print time handed to erstelle, so the lines of a print are judged
    // by the same moment.
    z.rot = e_.an(S::mitAdhoc) && v->kurzfristig(jetzt_);
    return z;
}

// Must choose by the same setting as the sort in liste(), which forms groups from neighbouring
// lines: a key that does not follow the sort order would split a group into several.
Auszug::Gruppierung Auszug::gruppierung(bool alsVP) const
{
    const int art = e_.wert(alsVP ? S::vpMatrix : S::erMatrix);
    // Takes a plain function pointer, to which the captureless lambdas below convert. Their return
    // type is spelled out so that they match it exactly.
    const auto nachLehrer = [this](const Lehrer* (*wer)(const Vertretung*)) {
        return Gruppierung{[wer](const Vertretung* v) { return kuerzel(wer(v)); },
                           [this, wer](const Vertretung* v) { return lehrerTitel(wer(v)); }};
    };
    if (art == 1)
        return alsVP ? nachLehrer([](const Vertretung* v) -> const Lehrer* { return v->lehrer(); })
                     : nachLehrer([](const Vertretung* v) -> const Lehrer* { return kursVon(v).angezeigterLehrer(); });
    if (art == 2 && alsVP)
        return nachLehrer([](const Vertretung* v) -> const Lehrer* {
            // Several teachers may be missing; the first one names the group. None gives null,
            // which lehrerTitel prints as dashes.
            const auto l = v->fehlendeLehrer();
            return l.empty() ? nullptr : l.front();
        });
    if (art == 2) {
        const auto raum = [](const Vertretung* v) {
            const auto r = v->fehlendeRaeume();
            return r.empty() ? ohne : r.front()->kuerzel();
        };
        return {raum, raum};
    }
    // The remaining setting groups by time, so the start text of the period is both key and title;
    // it goes with the nachStunde sort in liste().
    const auto zeit = [this](const Vertretung* v) { return tag_.schule.zeitFuerStunde(stunde(v), tag_.datum); };
    return {zeit, zeit};
}

// Sorts a copy of the lines by the group's element and then by period, and cuts it into groups.
// Grouping by class goes its own way, since there one lesson can stand in several groups.
Vertretungsplandruck::Liste Auszug::liste(const Vertretungen& l, bool alsVP, bool ohneKlasse) const
{
    const int art = e_.wert(alsVP ? S::vpMatrix : S::erMatrix);
    if (art == 0)
        return nachKlassen(l, alsVP, ohneKlasse);
    Vertretungen sortiert = l;
    if (art == 1 && alsVP)
        sortiere(sortiert, [](const Vertretung* v) { return std::pair(v->vertrLeNr(), stunde(v)); });
    else if (art == 1)
        sortiere(sortiert, [](const Vertretung* v) { return std::pair(nrVon(kursVon(v).angezeigterLehrer()), stunde(v)); });
    else if (art == 2 && alsVP)
        sortiere(sortiert, [](const Vertretung* v) { return std::pair(v->fehlLeNr(), stunde(v)); });
    else if (art == 2)
        sortiere(sortiert, [](const Vertretung* v) { return std::pair(v->fehlRaNr(), stunde(v)); });
    else
        sortiere(sortiert, nachStunde);
    const Gruppierung g = gruppierung(alsVP);
    Vertretungsplandruck::Liste liste;
    QString letzter;
    // A new group starts where the key changes: A, A, B gives two groups with two lines and one.
    // The test for an empty list is needed as well, because a first key that is itself empty would
    // equal the initial `letzter` and leave back() without a group.
    for (const Vertretung* v : sortiert) {
        const QString schluessel = g.schluessel(v);
        if (liste.empty() || schluessel != letzter)
            liste.push_back({g.titel(v), {}});
        letzter = schluessel;
        liste.back().zeilen.push_back(zeile(v, nullptr, alsVP, spalten_));
    }
    return liste;
}

// A group per class that is present at one of the listed lessons, in class order; a lesson of
// several classes stands in each of their groups. The substitution plan ends with the lessons
// without class when such are listed.
Vertretungsplandruck::Liste Auszug::nachKlassen(const Vertretungen& l, bool alsVP, bool ohneKlasse) const
{
    // Gathers each class once. A class qualifies through a single lesson it attends, so one that
    // is absent at all its listed lessons gets no group.
    std::vector<Klasse*> klassen;
    for (const Vertretung* v : l)
        for (Klasse* c : kursVon(v).klassen())
            if (!c->fehltAnDatum(tag_.datum, stunde(v)) && std::find(klassen.begin(), klassen.end(), c) == klassen.end())
                klassen.push_back(c);
    klassen = nachNr(klassen);
    Vertretungen sortiert = l;
    sortiere(sortiert, nachStunde);
    Vertretungsplandruck::Liste liste;
    // The class is passed on to zeile(), so a lesson shared by two classes prints twice, each time
    // under and with its own class.
    for (const Klasse* c : klassen) {
        liste.push_back({c->kuerzel(), {}});
        for (const Vertretung* v : sortiert)
            if (kursVon(v).klassen().contains(c))
                liste.back().zeilen.push_back(zeile(v, c, alsVP, spalten_));
    }
    if (alsVP && ohneKlasse) {
        liste.push_back({ohne, {}});
        for (const Vertretung* v : sortiert)
            if (kursVon(v).klassen().empty())
                liste.back().zeilen.push_back(zeile(v, nullptr, alsVP, spalten_));
    }
    return liste;
}

void Auszug::fehllisten(Vertretungsplandruck::Plan& p) const
{
    const bool grund = e_.an(S::mitGrund);
    // Room for a one-letter reason with its brackets and blank; nothing is reserved when reasons
    // are not shown.
    const double grundBreite = grund ? mass_.breite(QStringLiteral("(A) ")) : 0;
    p.zeitraumBreite = 2 * g_.zeitBreite + mass_.breite(QStringLiteral(" - ")) + 5;
    // The order here is the order of the lists on the plan. The titles are plain char literals
    // holding UTF-8, hence the fromUtf8 below.
    const std::tuple<S, const char*, const std::vector<Fehl*>*, G::Art> listen[] = {
        {S::mitFehlLe, "fehlende Lehrer:", &tag_.fehlLe, G::lehrer},
        {S::mitFehlKl, "fehlende Klassen:", &tag_.fehlKl, G::klassen},
        {S::mitFehlRa, "fehlende Räume:", &tag_.fehlRa, G::raeume}};
    // A list without entries is left out together with its title.
    for (const auto& [schluessel, titel, fehle, art] : listen) {
        if (fehle->empty() || !e_.an(schluessel))
            continue;
        const QString t = QString::fromUtf8(titel);
        // Starts with room for the widest abbreviation of the kind: 30 for it, the gap of 5 and 15
        // for the reason make 50. An entry measuring 52 then widens the column to 57.
        Vertretungsplandruck::Fehlliste f{t, g_.kuerzelBreite[art] + 5 + grundBreite, {}, {}, mass_.breite(t)};
        for (const Fehl* x : *fehle) {
            // The two-argument arg() replaces both places in one pass, so a reason that happens to
            // contain "%2" is not filled in again.
            const QString element = grund ? QStringLiteral("(%1) %2").arg(x->grund(), x->planelement()->kuerzel())
                                          : x->planelement()->kuerzel();
            // Reasons are meant to be one letter; a longer one widens the column instead of
            // running into the period times.
            f.eintragBreite = std::max(f.eintragBreite, mass_.breite(element) + 5);
            const QString zeit = QStringLiteral("%1 - %2").arg(tag_.schule.zeitFuerStunde(x->ersteStunde(), tag_.datum),
                                                              tag_.schule.zeitFuerStunde(x->letzteStunde(), tag_.datum));
            // Grows in step with `texte`, so an entry and its wrapped text share an index.
            f.eintraege.emplace_back(element, zeit);
            f.texte.push_back(mass_.umbruch(element));
        }
        p.fehllisten.push_back(std::move(f));
    }
}

} // namespace

std::unique_ptr<Vertretungsplandruck> Vertretungsplandruck::erstelle(
    const Schule& schule, const QDate& datum, const QString& bemerkung,
    const std::vector<Vertretungsplaneinstellung>& einstellungen, Druckgrundlage grundlage, const Textmass& mass,
    const QDateTime& jetzt)
{
    // Has to live until the loop is done, because every Auszug refers to it.
    const Tag tag = holeTag(schule, datum);
    std::vector<Plan> plaene;
    for (const Vertretungsplaneinstellung& e : einstellungen)
        plaene.push_back(Auszug(tag, e, grundlage, mass, jetzt).plan(bemerkung));
    // The locale is fixed, so the date reads in German whatever the system is set to.
    const QString datumText = QLocale(QLocale::German, QLocale::Germany).toString(datum, QLocale::LongFormat);
    // The title, then the date in bold in its frame.
    const double titel = std::max(mass.breite(QStringLiteral("Vertretungsplan für    ")),
                                  mass.breite(QStringLiteral("Ersatzraumplan für    ")));
    // The plans share one width, based on the longer title: titles of 150 and 140 with a date of
    // 100 give 150 + fett * 100 + 20.
    for (Plan& p : plaene)
        p.titelBreite = titel + Spaltenlage::fett * mass.breite(datumText) + 20;
    // `grundlage` may be moved from only now, as the extraction above reads its widths through a
    // reference.
    return std::make_unique<Vertretungsplandruck>(std::move(grundlage), datumText, jetzt, std::move(plaene));
}
