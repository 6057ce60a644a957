/*
 * Lists the lessons of chosen subjects, sorted and cut into pages. erstelle copies the texts,
 * colours and column widths out of the model, so that planning and drawing work on plain rows.
 * planeSeiten then fixes the column layout and notes for each page its first and last subject and
 * lesson; zeichneSeite reads both and must therefore run after it. Planning counts in lines and
 * drawing in points, yet both use the same spacing: two lines from a subject's head to its first
 * lesson, and one blank line after its last.
 */
#include "Fachuebersichtsdruck.h"

#include "Druckmaler.h"
#include "Druckzellen.h"
#include "NachNr.h"
#include "Records.h"
#include "Textmass.h"

#include <algorithm>
#include <array>
#include <climits>

namespace {

using O = Fachuebersichtsoptionen;
using druckzellen::kuerzel;

int nr(const Element* e)
{
    // An absent teacher or class gets the smallest key, so its lessons come first in an ascending
    // sort.
    return e ? e->nr() : INT_MIN;
}

// The lessons' sort keys in the chosen order; the lesson number breaks ties.
std::array<int, 5> schluessel(const Setzung& s, O::Ordnung o)
{
    // Needs a lesson with a course; erstelle removes the others before it sorts.
    const int le = nr(s.kurs()->angezeigterLehrer()), kl = nr(s.kurs()->angezeigteKlasse());
    switch (o) {
    case O::Ordnung::nachLehrer: return {le, s.tag(), s.stunde(), kl, s.nr()};
    case O::Ordnung::nachKlasse: return {kl, s.tag(), s.stunde(), le, s.nr()};
    case O::Ordnung::nachZeit: break;
    }
    // The arrays compare element by element, so a later key counts only when the earlier ones are
    // equal. By time, day 2 period 1 comes after day 1 period 8.
    return {s.tag(), s.stunde(), kl, le, s.nr()};
}

Fachuebersichtsdruck::Zeile zeile(const Setzung& s, const O& o, const Druckgrundlage& g)
{
    const Kurs& k = *s.kurs();
    Fachuebersichtsdruck::Zeile z;
    z.tag = druckzellen::tagKuerzel(s.tag());
    z.stunde = g.zeitTexte.value(s.stunde() - 1);
    // With koStattKl a coupled course shows its coupling here, while an uncoupled one still shows
    // its class.
    if (o.mitKl)
        z.klasse = o.koStattKl && k.kopplung() ? k.kopplung()->kuerzel() : kuerzel(k.angezeigteKlasse());
    if (o.mitKo)
        z.kopplung = kuerzel(k.kopplung());
    if (o.mitRa)
        z.raum = kuerzel(s.raum());
    if (o.mitLeKue)
        z.lehrer = kuerzel(k.angezeigterLehrer());
    if (o.mitLeName && k.angezeigterLehrer())
        z.lehrerName = k.angezeigterLehrer()->info();
    if (o.mitFarbe)
        z.farbe = druckzellen::kursFarbe(k);
    return z;
}

} // namespace

std::unique_ptr<Fachuebersichtsdruck> Fachuebersichtsdruck::erstelle(const Schule& schule, std::vector<::Fach*> faecher,
                                                                     const O& o, Druckgrundlage g,
                                                                     const Textmass& mass)
{
    using G = Druckgrundlage;
    Spalten s;
    s.tag = mass.breite(QStringLiteral("Mon"));
    s.stunde = g.zeitBreite;
    s.ko = o.mitKo ? g.kuerzelBreite[G::kopplungen] : 0;
    s.kl = o.mitKl ? g.kuerzelBreite[G::klassen] : 0;
    // The class column may hold either kind of abbreviation, so it takes the wider of the two.
    if (o.mitKl && o.koStattKl)
        s.kl = std::max(s.kl, g.kuerzelBreite[G::kopplungen]);
    s.ra = o.mitRa ? g.kuerzelBreite[G::raeume] : 0;
    s.le = o.mitLeKue ? g.kuerzelBreite[G::lehrer] : 0;
    if (o.mitLeName) {
        // Starts at the width of one letter, so the column keeps some width when no teacher has a
        // name, and is capped below so that one very long name cannot stretch it.
        s.leName = mass.breite(QStringLiteral("A"));
        for (const Lehrer* l : schule.lehrer())
            s.leName = std::max(s.leName, mass.breite(l->info()));
        s.leName = std::min(s.leName, Spaltenlage::breitesterName(mass));
    }
    std::vector<Fach> liste;
    for (const ::Fach* f : nachNr(std::move(faecher))) {
        std::vector<Setzung*> setzungen = f->uebDruckSetzungen();
        // This must come before the sort, since schluessel and zeile both dereference the course.
        std::erase_if(setzungen, [](const Setzung* x) { return !x->kurs(); });
        std::sort(setzungen.begin(), setzungen.end(), [&o](const Setzung* a, const Setzung* b) {
            return schluessel(*a, o.ordnung) < schluessel(*b, o.ordnung);
        });
        Fach fach{QStringLiteral("%1 %2").arg(f->kuerzel(), f->info()), {}};
        for (const Setzung* x : setzungen)
            fach.zeilen.push_back(zeile(*x, o, g));
        liste.push_back(std::move(fach));
    }
    return std::make_unique<Fachuebersichtsdruck>(std::move(g), o, s, std::move(liste));
}

Fachuebersichtsdruck::Fachuebersichtsdruck(Druckgrundlage grundlage, O optionen, Spalten spalten,
                                           std::vector<Fach> faecher)
    : Druck(std::move(grundlage), Druckkopf{Druckkopf::Variante::immerDatumUndSeite}), optionen_(std::move(optionen)),
      spalten_(spalten), faecher_(std::move(faecher))
{
}

std::vector<double> Fachuebersichtsdruck::breiten() const
{
    const Spalten& s = spalten_;
    // The order must match the texts in zeichneZeile, which pairs them by index and treats index 1
    // as the period. The added points are the gaps to the next column; the name comes last and has
    // none.
    return {s.tag + 5, s.stunde + 25, s.kl + 5, s.ko + 5, s.ra + 5, s.le + 5, s.leName};
}

double Fachuebersichtsdruck::breiteFuer(double)
{
    return Spaltenlage::ganz(breiten());
}

int Fachuebersichtsdruck::planeSeiten(const Seitenmass& mass)
{
    seitenplan_.clear();
    lage_ = Spaltenlage(breiten(), mass.nutzbareBreite());
    // Lines from the page's top: the first lesson of a page on line t + 6, below the page head,
    // the subject's head and a blank line; each lesson takes h lines, none on line L or below.
    const int h = lage_.zeilen();
    const int erste = static_cast<int>(mass.obenPunkte() / mass.zeilenHoehe + 6);
    const int L = mass.zeilenProSeite();
    int z = erste;
    bool offen = false;
    const int n = static_cast<int>(faecher_.size());
    for (int i = 0; i < n; ++i) {
        const int anzahl = static_cast<int>(faecher_[static_cast<std::size_t>(i)].zeilen.size());
        // The end of -1 marks a page without lessons yet; a subject with none keeps it, so only
        // its head is drawn.
        if (!offen)
            seitenplan_.push_back({{i, 0}, {i, -1}});
        offen = true;
        int a = 0;
        // Cut where the lessons run past the page, at least one lesson a page.
        while (z + h * (anzahl - a) > L && anzahl - a > 1) {
            const int b = std::min(anzahl - 1, a + std::max(1, (L - z) / h) - 1);
            seitenplan_.back().bis = {i, b};
            a = b + 1;
            if (a >= anzahl)
                break;
            seitenplan_.push_back({{i, a}, {i, a}});
            z = erste;
        }
        // The 3 covers the blank line after the lessons, the next head and the blank line below
        // it, so z is again the line of a first lesson.
        z += h * (anzahl - a) + 3;
        seitenplan_.back().bis = {i, anzahl - 1};
        // Looks ahead: the next subject shares this page only if it fits whole. A cut therefore
        // only begins for a subject that starts on a fresh page.
        if (i + 1 < n && z + h * static_cast<int>(faecher_[static_cast<std::size_t>(i + 1)].zeilen.size()) + 3 >= L) {
            offen = false;
            z = erste;
        }
    }
    // Without subjects there is still one page, on which zeichneSeite draws just the head.
    return std::max(1, static_cast<int>(seitenplan_.size()));
}

void Fachuebersichtsdruck::zeichneZeile(Druckmaler& maler, const Zeile& z, double y) const
{
    const double x0 = maler.mass().x0(), L = maler.mass().zeilenHoehe;
    // Filled before the texts so that they stay on top, and over all the lines a wrapped lesson
    // takes. Without the colour option farbe stays invalid and nothing is filled.
    if (z.farbe.isValid())
        maler.fuelle(QRectF(x0, y, lage_.breite(), lage_.zeilen() * L), z.farbe);
    const QString* texte[] = {&z.tag, &z.stunde, &z.klasse, &z.kopplung, &z.raum, &z.lehrer, &z.lehrerName};
    for (std::size_t i = 0; i < lage_.spalten(); ++i) {
        const Spaltenlage::Platz& p = lage_.platz(i);
        const QRectF rahmen(x0 + p.x, y + p.zeile * L, p.breite, L);
        // The period stands right-aligned in its labels' width, the gap after it.
        if (i == 1)
            maler.text(QRectF(rahmen.x(), rahmen.y(), spalten_.stunde, L), *texte[i], Druckmaler::Ausrichtung::buendig);
        else
            maler.text(rahmen, *texte[i], Druckmaler::Ausrichtung::links);
    }
}

void Fachuebersichtsdruck::zeichneSeite(Druckmaler& maler, int seite) const
{
    const Seitenmass& m = maler.mass();
    maler.kopf(seite, optionen_.bemerkung);
    if (seite < 1 || seite > static_cast<int>(seitenplan_.size()))
        return;
    const Listenseite& s = seitenplan_[static_cast<std::size_t>(seite - 1)];
    const double L = m.zeilenHoehe;
    double y = m.zeile(4);
    for (int i = s.von.element; i <= s.bis.element; ++i) {
        const Fach& f = faecher_[static_cast<std::size_t>(i)];
        maler.zeile(m.x0(), y, f.kopf);
        // Only the page's first and last subject can be partial; those between run from their
        // first lesson to their last.
        const int von = i == s.von.element ? s.von.posten : 0;
        const int bis = i == s.bis.element ? s.bis.posten : static_cast<int>(f.zeilen.size()) - 1;
        const int h = lage_.zeilen();
        double naechster = y + 3 * L;
        for (int a = std::max(von, 0); a <= bis && a < static_cast<int>(f.zeilen.size()); ++a) {
            // Counts from the first lesson shown here, so a continued subject starts right below
            // its repeated head: with von 54 and h 2, lesson 55 stands 4 lines below the head.
            const double ya = y + (2 + h * (a - von)) * L;
            zeichneZeile(maler, f.zeilen[static_cast<std::size_t>(a)], ya);
            naechster = ya + (h + 1) * L;
        }
        y = naechster;
    }
}
