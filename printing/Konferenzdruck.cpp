/*
 * Prints conference lists: a block for each chosen subject or class, with its teachers and their
 * courses side by side. erstelle first turns the model into blocks of plain text and measures two
 * column widths, so planning and drawing work without the model. The page is then settled in
 * order: breiteFuer sets the teachers' column, planeSeiten fixes both columns, the entries per
 * line and the page plan, and zeichneSeite draws from these stored results. Positions within a
 * block are counted in teacher lines, without its title.
 */
#include "Konferenzdruck.h"

#include "Blockfolge.h"
#include "Druckmaler.h"
#include "NachNr.h"
#include "Records.h"
#include "Spaltenausgleich.h"
#include "Textmass.h"

#include <algorithm>
#include <limits>


namespace {

QString name(const Element& e)
{
    // Both values go into one arg call, so a "%2" inside an abbreviation is not taken for a
    // placeholder.
    return QStringLiteral("%1 %2").arg(e.kuerzel(), e.info());
}

// A subject whose teachers are all filtered out still yields a block, which prints as its title
// alone.
Konferenzdruck::Block fachBlock(const Fach& f, const Konferenzoptionen& o)
{
    Konferenzdruck::Block b{QStringLiteral("Fachkonferenz ") + name(f), {}};
    for (const ::Lehrer* l : nachNr(f.lehrer())) {
        if (o.nurEingesetzte && !l->fachGesetzt(&f))
            continue;
        // A teacher without courses keeps an empty list and still takes one line, see zeilenVon.
        Konferenzdruck::Lehrer z{name(*l), {}};
        for (const Kurs* k : nachNr(l->kurseMitFach(&f)))
            z.kurse.append(k->fachKonfString());
        b.lehrer.push_back(std::move(z));
    }
    return b;
}

// Takes no options: nurEingesetzte has no effect on the class list.
Konferenzdruck::Block klassenBlock(const Klasse& kl)
{
    Konferenzdruck::Block b{QStringLiteral("Klassenkonferenz ") + name(kl), {}};
    for (const ::Lehrer* l : nachNr(kl.alleLehrer())) {
        Konferenzdruck::Lehrer z{name(*l), {}};
        for (const Kurs* k : nachNr(l->kurseMitKlasse(&kl)))
            z.kurse.append(k->klassenKonfString(&kl));
        b.lehrer.push_back(std::move(z));
    }
    return b;
}

} // namespace

std::unique_ptr<Konferenzdruck> Konferenzdruck::erstelle(const Schule& schule, int art, std::vector<Element*> elemente,
                                                         const Konferenzoptionen& o, Druckgrundlage g,
                                                         const Textmass& mass)
{
    using G = Druckgrundlage;
    // The width of "A" is the floor, so the column keeps some room when no teacher has an info.
    double leInfo = mass.breite(QStringLiteral("A"));
    // Measures every teacher of the school, not just those listed, so the column is equally wide
    // whatever is chosen. ::Lehrer is the model's teacher; plain Lehrer would mean the nested
    // print struct here.
    for (const ::Lehrer* l : schule.lehrer())
        leInfo = std::max(leInfo, mass.breite(l->info()));
    // A teacher's name is his abbreviation, a blank and his info; a blank more keeps it off his
    // first entry.
    const double links = g.kuerzelBreite[G::lehrer] + leInfo + 2 * mass.breite(QStringLiteral(" "));
    // An entry ends in a class or a coupling, so only the wider of the two counts.
    const double kurs = mass.breite(QStringLiteral("[5 ()]")) + g.kuerzelBreite[G::faecher] +
                        std::max(g.kuerzelBreite[G::klassen], g.kuerzelBreite[G::kopplungen]) + g.wertBreite;
    // The head names the plain document, never with the plan version.
    g.maximaleWochen = 1;
    std::vector<Block> bloecke;
    // The casts are unchecked: each element must be of the kind that art names, a class for
    // KlasseArt and a subject otherwise.
    for (const Element* e : nachNr(std::move(elemente))) {
        if (art == Element::KlasseArt)
            bloecke.push_back(klassenBlock(static_cast<const Klasse&>(*e)));
        else
            bloecke.push_back(fachBlock(static_cast<const Fach&>(*e), o));
    }
    return std::make_unique<Konferenzdruck>(std::move(g), o, links, kurs, std::move(bloecke));
}

Konferenzdruck::Konferenzdruck(Druckgrundlage grundlage, Konferenzoptionen optionen, double linksBreite,
                               double kursBreite, std::vector<Block> bloecke)
    : Druck(std::move(grundlage), Druckkopf{Druckkopf::Variante::immerSeite, optionen.mitDatum}),
      optionen_(std::move(optionen)), linksBreite_(linksBreite), links_(linksBreite), kursBreite_(kursBreite),
      kurs_(kursBreite), bloecke_(std::move(bloecke))
{
}

int Konferenzdruck::zeilenVon(const Lehrer& l) const
{
    // Division rounded up: 7 courses at 3 a line give (7 + 2) / 3 = 3 lines, none gives 0, raised
    // to 1. kurseJeZeile_ must be at least 1.
    return std::max(1, (static_cast<int>(l.kurse.size()) + kurseJeZeile_ - 1) / kurseJeZeile_);
}

// Adds up the lines of the teachers before `lehrer`; passing the number of teachers gives the
// block's total, which planeSeiten uses as an end.
int Konferenzdruck::ersteZeile(const Block& b, int lehrer) const
{
    int n = 0;
    for (int i = 0; i < lehrer; ++i)
        n += zeilenVon(b.lehrer[static_cast<std::size_t>(i)]);
    return n;
}

double Konferenzdruck::breiteFuer(double verfuegbar)
{
    links_ = linksBreite_;
    // With columns of 300 and 150 and 400 available, and breitesteSpalte at 200, the teachers'
    // column becomes max(200, 250) = 250. With only 300 available it stops at 200 and the result,
    // 350, exceeds what was offered. A column already below breitesteSpalte is left as it is.
    if (links_ + kursBreite_ > verfuegbar)
        links_ = std::max(std::min(linksBreite_, spaltenausgleich::breitesteSpalte), verfuegbar - kursBreite_);
    return links_ + kursBreite_;
}

// A block takes its title, its teachers' lines and a blank line, the first title on line 4; the
// blank line of a page's last block may fall below its foot. A teacher's lines stay together
// unless they are more than a page holds.
int Konferenzdruck::planeSeiten(const Seitenmass& mass)
{
    seitenplan_.clear();
    // The teachers' column and one entry always fit the page, however narrow.
    std::vector<double> breiten{links_, kursBreite_};
    // links_ comes in as breiteFuer left it, while the entry column starts from its measured width
    // each time.
    spaltenausgleich::passeEin(breiten, mass.nutzbareBreite());
    links_ = breiten[0];
    kurs_ = breiten[1];
    // Entries fill the line up to the printable area's right edge, no further.
    kurseJeZeile_ = Seitenmass::passen(mass.nutzbareBreite() - links_, kurs_);
    const int start = static_cast<int>(mass.obenPunkte() / mass.zeilenHoehe + 4);
    const double platz = std::max(1, mass.zeilenProSeite() - start + 1);
    std::vector<blockfolge::Block> folge;
    for (const Block& b : bloecke_) {
        // The 2 stands for the title and the blank line; each teacher is then one row as tall as
        // his lines, which keeps them together.
        blockfolge::Block f{2, {}, optionen_.einzeln, 1};
        for (const Lehrer& l : b.lehrer)
            f.zeilen.push_back(zeilenVon(l));
        folge.push_back(std::move(f));
    }
    for (const blockfolge::Seite& stuecke : blockfolge::lege(folge, {platz, platz})) {
        const blockfolge::Stueck &erstes = stuecke.front(), &letztes = stuecke.back();
        const Block& ende = bloecke_[static_cast<std::size_t>(letztes.block)];
        const bool ganz = letztes.bis == static_cast<int>(ende.lehrer.size()) && letztes.bisLinie == 0;
        const int bis = letztes.bisLinie > 0 ? ersteZeile(ende, letztes.bis - 1) + letztes.bisLinie
                                             : ersteZeile(ende, letztes.bis);
        seitenplan_.push_back({erstes.block, letztes.block,
                               ersteZeile(bloecke_[static_cast<std::size_t>(erstes.block)], erstes.von) + erstes.vonLinie,
                               ganz ? -1 : bis});
    }
    // Without blocks the plan stays empty but one page is reported; zeichneSeite then draws just
    // its head.
    return std::max(1, static_cast<int>(seitenplan_.size()));
}

void Konferenzdruck::zeichneSeite(Druckmaler& maler, int seite) const
{
    const Seitenmass& m = maler.mass();
    maler.kopf(seite, optionen_.bemerkung);
    if (seite < 1 || seite > static_cast<int>(seitenplan_.size()))
        return;
    const Seite& s = seitenplan_[static_cast<std::size_t>(seite - 1)];
    double y = m.zeile(4);
    // Only the first and last block of a page can be partial; where they are the same block, both
    // limits apply to it.
    for (int g = s.von; g <= s.bis; ++g)
        zeichneBlock(maler, y, bloecke_[static_cast<std::size_t>(g)], g == s.von ? s.abZeile : 0,
                     g == s.bis && s.zeilenBis >= 0 ? s.zeilenBis : std::numeric_limits<int>::max());
}

// The block's title, then its teacher lines `ab` to `bis` (exclusive); a teacher whose lines go on
// from the last page is named again.
void Konferenzdruck::zeichneBlock(Druckmaler& maler, double& y, const Block& b, int ab, int bis) const
{
    const Seitenmass& m = maler.mass();
    const double L = m.zeilenHoehe;
    maler.zeile(m.x0(), y, b.titel);
    // Counts skipped lines too, since `ab` and `bis` refer to the whole block.
    int zeile = 0;
    for (const Lehrer& l : b.lehrer) {
        const int n = static_cast<int>(l.kurse.size());
        // Must agree with zeilenVon, or the planned line ranges would point at other lines here.
        const int teile = std::max(1, (n + kurseJeZeile_ - 1) / kurseJeZeile_);
        for (int t = 0; t < teile; ++t, ++zeile) {
            if (zeile < ab || zeile >= bis)
                continue;
            y += L;
            if (t == 0 || zeile == ab)
                maler.text(QRectF(m.x0(), y, links_, L), l.name, Druckmaler::Ausrichtung::links);
            for (int i = t * kurseJeZeile_; i < std::min(n, (t + 1) * kurseJeZeile_); ++i) {
                const double x = m.x0() + links_ + (i - t * kurseJeZeile_) * kurs_;
                maler.text(QRectF(x, y, kurs_, L), l.kurse[i], Druckmaler::Ausrichtung::links);
            }
        }
    }
    // Steps past the last line drawn and the blank one, leaving y at the next block's title.
    y += 2 * L;
}
