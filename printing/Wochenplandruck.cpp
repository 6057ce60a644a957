/*
 * Takes a snapshot of week plans, spreads their grids over pages and draws them. erstelle()
 * filters and sorts the elements and stores finished cells, so drawing no longer asks the elements
 * themselves. planeSeiten() then fits the measures to the page and fills seitenplan_, which
 * zeichneSeite() and zeichneStueck() read together with geometrie_; it has to run before any page
 * is drawn. The four possible items of a cell keep one order in posten() and texte(), where width
 * and text are paired by index.
 */
#include "Wochenplandruck.h"

#include "Blockfolge.h"
#include "Druckmaler.h"
#include "Druckzellen.h"
#include "NachNr.h"
#include "Records.h"
#include "Spaltenausgleich.h"

#include <algorithm>
#include <array>

namespace {

using G = Druckgrundlage;

// The four items of a cell: whether each is on and its width side by side.
struct Posten {
    bool an = false;
    double breite = 0;
};

// The order within each kind must be that of texte(): planZelle() joins width i with text i, and a
// swap in one of them would put texts into the wrong widths.
std::array<Posten, 4> posten(int art, const Wochenplanoptionen& o, const Druckgrundlage& g)
{
    auto b = [&g](G::Art a) { return g.kuerzelBreite[a] + 5; };
    const double ko = b(G::kopplungen);
    // With koStatt the partner's place may show the coupling instead, so it must hold either: a
    // class width of 25 and a coupling width of 40 give 40.
    auto mitKo = [&](double w) { return o.koStatt ? std::max(w, ko) : w; };
    if (art == 2)
        return {{{o.mitPartner, mitKo(b(G::lehrer))}, {o.mitFa, b(G::faecher)}, {o.mitZweitem, b(G::raeume)},
                 {o.mitKo, ko}}};
    if (art == 1)
        return {{{o.mitPartner, mitKo(b(G::klassen))}, {o.mitFa, b(G::faecher)}, {o.mitZweitem, b(G::raeume)},
                 {o.mitKo, ko}}};
    return {{{o.mitZweitem, b(G::lehrer)}, {o.mitPartner, mitKo(b(G::klassen))}, {o.mitFa, b(G::faecher)},
             {o.mitKo, ko}}};
}

// The texts of the four items for a lesson.
std::array<QString, 4> texte(int art, const Wochenplanoptionen& o, const Setzung& s)
{
    using druckzellen::kuerzel;
    // The lesson must have a course; it is read without a check.
    const Kurs& k = *s.kurs();
    const QString ko = kuerzel(k.kopplung());
    // The coupling replaces the partner only for courses that have one; the others keep their
    // teacher or class.
    const bool statt = o.koStatt && k.kopplung();
    if (art == 2)
        return {statt ? ko : kuerzel(k.angezeigterLehrer()), kuerzel(k.fach()), kuerzel(s.raum()), ko};
    if (art == 1)
        return {statt ? ko : kuerzel(k.angezeigteKlasse()), kuerzel(k.fach()), kuerzel(s.raum()), ko};
    return {kuerzel(k.angezeigterLehrer()), statt ? ko : kuerzel(k.angezeigteKlasse()), kuerzel(k.fach()), ko};
}

Druckzelle planZelle(int art, const Planelement& e, int tag, int stunde, const Wochenplanoptionen& o,
                 const std::array<Posten, 4>& p)
{
    const druckzellen::Regeln regeln{o.mitFarbe, o.koFett, o.mehrereFett, o.mitSperrung};
    // The callback answers the fields of one lesson: the items switched on, in the order of
    // posten(). Items side by side need their widths, which is why each field carries its own.
    return druckzellen::zelle(e, tag, stunde, regeln, !o.nebeneinander, [&](const Setzung& s) {
        const std::array<QString, 4> t = texte(art, o, s);
        std::vector<Druckfeld> felder;
        for (std::size_t i = 0; i < p.size(); ++i)
            if (p[i].an)
                felder.push_back({t[i], p[i].breite});
        return felder;
    });
}

} // namespace

// Three items of 25, 30 and 35 side by side make a column of 90 + 2 * 5 + 4 = 104, one line high.
// Stacked, the column is the widest item or the day label plus 4, and three lines high; eight
// periods then take 3 * 8 + 1 = 25 lines.
Wochenplandruck::Geometrie Wochenplandruck::geometrie(int art, const Wochenplanoptionen& o, const Druckgrundlage& g,
                                                      int stunden)
{
    const std::array<Posten, 4> p = posten(art, o, g);
    int n = 0;
    // Starting from the day label keeps a stacked column at least as wide as its head.
    double summe = 0, groesste = g.tagBreite + 5;
    for (const Posten& x : p)
        if (x.an) {
            ++n;
            summe += x.breite;
            groesste = std::max(groesste, x.breite);
        }
    Geometrie geo;
    geo.zeitBreite = g.zeitBreite + 5;
    const double L = g.zeilenHoehe;
    if (o.nebeneinander) {
        geo.zeilenProPlan = stunden + 1;
        geo.stundenBreite = n == 0 ? g.tagBreite + 5 + 4 : summe + 5 * (n - 1) + 4;
        geo.stundenHoehe = L;
    } else {
        // With no item switched on a period still takes one line, so the empty grid keeps its
        // rows.
        geo.zeilenProPlan = std::max(n, 1) * stunden + 1;
        geo.stundenBreite = groesste + 4;
        geo.stundenHoehe = std::max(n, 1) * L;
    }
    return geo;
}

std::unique_ptr<Wochenplandruck> Wochenplandruck::erstelle(int art,
                                                           std::vector<Planelement*> elemente,
                                                           const Planbereich& bereich,
                                                           const Wochenplanoptionen& optionen, Druckgrundlage grundlage)
{
    // The loops below run from the lower to the upper end, so the range is put in order first; the
    // print keeps this ordered range too.
    const Planbereich b = bereich.geordnet();
    // Computed before grundlage is moved into the print at the end.
    const std::array<Posten, 4> p = posten(art, optionen, grundlage);
    std::vector<Plan> plaene;
    // With a date set, plans without a time of change are left out like those changed earlier; a
    // plan changed on the day itself prints.
    for (const Planelement* e : nachNr(elemente)) {
        // Without a date the filter has nothing to compare with: every plan prints.
        if (!optionen.allePlaene && optionen.abDatum.isValid() &&
            (!e->letzteAenderung().isValid() || e->letzteAenderung().date() < optionen.abDatum))
            continue;
        Plan plan{druckzellen::planTitel(art, *e), {}};
        plan.zellen.reserve(static_cast<std::size_t>(b.tage() * b.stunden()));
        // Days outside, periods inside: zeichneStueck() finds the cells again through
        // Planbereich::index, so the order here must agree with it.
        for (int tag = b.vonTag; tag <= b.bisTag; ++tag)
            for (int stunde = b.vonStunde; stunde <= b.bisStunde; ++stunde)
                plan.zellen.push_back(planZelle(art, *e, tag, stunde, optionen, p));
        plaene.push_back(std::move(plan));
    }
    Druckkopf kopf{Druckkopf::Variante::nachOptionen, optionen.mitDatum, optionen.mitSeite};
    return std::make_unique<Wochenplandruck>(std::move(grundlage), kopf, art, b, optionen, std::move(plaene));
}

// voll_ is computed from optionen_, bereich_ and the base's grundlage(), so it must stay declared
// after those members. The parameters of the same content have been moved from by then, hence
// this->grundlage() and the members instead.
Wochenplandruck::Wochenplandruck(Druckgrundlage grundlage, Druckkopf kopf, int art, Planbereich bereich,
                                 Wochenplanoptionen optionen, std::vector<Plan> plaene)
    : Druck(std::move(grundlage), kopf), art_(art), bereich_(bereich), optionen_(std::move(optionen)),
      plaene_(std::move(plaene)),
      voll_(geometrie(art, optionen_, this->grundlage(), bereich_.stunden())), geometrie_(voll_)
{
}

// Answers the unshrunk width of the period labels and all days, whatever width is available.
double Wochenplandruck::breiteFuer(double)
{
    return voll_.zeitBreite + bereich_.tage() * voll_.stundenBreite;
}

std::vector<std::pair<int, int>> Wochenplandruck::tagesgruppen(double breite) const
{
    const double zb = geometrie_.zeitBreite, sb = geometrie_.stundenBreite;
    const int tage = bereich_.tage();
    if (zb + tage * sb <= breite + 0.01)
        return {{bereich_.vonTag, bereich_.bisTag}};
    // As few groups as fit, the first ones a day larger where they cannot all be alike.
    const int passen = Seitenmass::passen(breite - zb + 0.01, sb);
    const int gruppen = (tage + passen - 1) / passen;
    std::vector<std::pair<int, int>> g;
    for (int i = 0, tag = bereich_.vonTag; i < gruppen; ++i) {
        const int je = tage / gruppen + (i < tage % gruppen ? 1 : 0);
        g.emplace_back(tag, tag + je - 1);
        tag += je;
    }
    return g;
}

int Wochenplandruck::planeSeiten(const Seitenmass& mass)
{
    seitenplan_.clear();
    // Starts from the full measures, not from geometrie_: a narrow page planned before would
    // otherwise leave its columns narrow on a wider one.
    std::vector<double> breiten{voll_.zeitBreite, voll_.stundenBreite};
    spaltenausgleich::passeEin(breiten, mass.nutzbareBreite());
    geometrie_.zeitBreite = breiten[0];
    geometrie_.stundenBreite = breiten[1];
    const double L = mass.zeilenHoehe;
    const std::vector<std::pair<int, int>> gruppen = tagesgruppen(mass.nutzbareBreite());
    // Remark, title and day heads above the grid, a blank line below it.
    std::vector<blockfolge::Block> bloecke;
    // Blocks are numbered plan by plan with the day groups inside, so block = plan * groups +
    // group. The loop below undoes this by division and remainder: with three groups, block 7 is
    // plan 2, group 1. Only the first group of a plan carries the wish for a page of its own.
    for (std::size_t i = 0; i < plaene_.size(); ++i)
        for (std::size_t j = 0; j < gruppen.size(); ++j)
            bloecke.push_back({4 * L,
                               std::vector<double>(static_cast<std::size_t>(bereich_.stunden()), geometrie_.stundenHoehe),
                               optionen_.eineSeite && j == 0});
    // Plans share a page by whole lines below the head, as they always have; one alone reaches the
    // foot of the page, its closing blank line past it. A plan that goes on starts a page.
    const int kopf = static_cast<int>(mass.obenPunkte() / L + 3);
    const double hoehe = mass.druckbereich.height() - mass.obenPunkte();
    const blockfolge::Platz platz{(mass.zeilenProSeite() - 1 - kopf) * L, hoehe - 2 * L, true};
    for (const blockfolge::Seite& seite : blockfolge::lege(bloecke, platz)) {
        seitenplan_.emplace_back();
        for (const blockfolge::Stueck& s : seite) {
            const auto [von, bis] = gruppen[static_cast<std::size_t>(s.block) % gruppen.size()];
            // Rows count from 0 and s.bis lies one past the last: rows 0 to 4 of a range starting
            // at period 3 are periods 3 to 6.
            seitenplan_.back().push_back({s.block / static_cast<int>(gruppen.size()), von, bis,
                                          bereich_.vonStunde + s.von, bereich_.vonStunde + s.bis - 1});
        }
    }
    // Without any plan there is still one page, on which zeichneSeite() explains why nothing was
    // printed.
    return std::max(1, static_cast<int>(seitenplan_.size()));
}

void Wochenplandruck::zeichneSeite(Druckmaler& maler, int seite) const
{
    const Seitenmass& m = maler.mass();
    if (seitenplan_.empty()) {
        const QString art = art_ == 1 ? QStringLiteral("Lehrerpläne") : art_ == 2 ? QStringLiteral("Klassenpläne")
                                                                                   : QStringLiteral("Raumpläne");
        maler.zeile(m.x0(), m.zeile(0),
                    QStringLiteral("Es sind keine geänderten %1 im ausgewählten Zeitraum vorhanden.").arg(art));
        maler.zeile(m.x0(), m.zeile(2),
                    QStringLiteral("Wählen Sie 'alle %1' oder ändern Sie den Zeitraum!").arg(art));
        return;
    }
    if (seite < 1 || seite > static_cast<int>(seitenplan_.size()))
        return;
    maler.kopf(seite);
    // Each part answers where the next one begins, so the order in seitenplan_ is the order down
    // the page.
    double t = m.zeile(3);
    for (const Stueck& s : seitenplan_[static_cast<std::size_t>(seite - 1)])
        t = zeichneStueck(maler, s, t);
}

// Remark, title and day heads take the lines at t, t + L and t + 2L, the grid follows, and one
// blank line ends it. These are the 4 * L that planeSeiten() adds to the period rows; a line more
// here must be added there too.
double Wochenplandruck::zeichneStueck(Druckmaler& maler, const Stueck& stueck, double t) const
{
    const Seitenmass& m = maler.mass();
    const double L = m.zeilenHoehe, x0 = m.x0();
    const Geometrie& g = geometrie_;
    const Plan& plan = plaene_[static_cast<std::size_t>(stueck.plan)];
    // An empty remark keeps its line, so the height stays as planned.
    maler.zeile(x0, t, optionen_.bemerkung);
    maler.zeile(x0, t + L, plan.titel);
    const double kopfY = t + 2 * L;
    // Counted from the part's own first day, so a later group of days starts at the left edge as
    // well.
    auto spalte = [&](int tag) { return x0 + g.zeitBreite + (tag - stueck.vonTag) * g.stundenBreite; };
    maler.rahmen(QRectF(x0, kopfY, g.zeitBreite, L));
    for (int d = stueck.vonTag; d <= stueck.bisTag; ++d) {
        const QRectF r(spalte(d), kopfY, g.stundenBreite, L);
        maler.rahmen(r);
        maler.text(r, druckzellen::tagKuerzel(d), Druckmaler::Ausrichtung::zentriert);
    }
    double y = t + 3 * L;
    for (int s = stueck.vonStunde; s <= stueck.bisStunde; ++s, y += g.stundenHoehe) {
        const QRectF zeit(x0, y, g.zeitBreite, g.stundenHoehe);
        maler.rahmen(zeit);
        maler.text(zeit, grundlage().zeitTexte.value(s - 1), Druckmaler::Ausrichtung::rechts);
        // The cells cover the plan's whole range, so their index comes from bereich_, not from the
        // days and periods of this part.
        for (int d = stueck.vonTag; d <= stueck.bisTag; ++d)
            maler.zelle(QRectF(spalte(d), y, g.stundenBreite, g.stundenHoehe),
                        plan.zellen[static_cast<std::size_t>(bereich_.index(d, s))]);
    }
    // One blank line: the next part never overlaps this grid.
    return y + L;
}
