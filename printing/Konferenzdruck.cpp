#include "Konferenzdruck.h"

#include "Druckmaler.h"
#include "NachNr.h"
#include "Records.h"
#include "Spaltenausgleich.h"
#include "Textmass.h"

#include <algorithm>


namespace {

QString name(const Element& e)
{
    return QStringLiteral("%1 %2").arg(e.kuerzel(), e.info());
}

Konferenzdruck::Block fachBlock(const Fach& f, const Konferenzoptionen& o)
{
    Konferenzdruck::Block b{QStringLiteral("Fachkonferenz ") + name(f), {}};
    for (const ::Lehrer* l : nachNr(f.lehrer())) {
        if (o.nurEingesetzte && !l->fachGesetzt(&f))
            continue;
        Konferenzdruck::Lehrer z{name(*l), {}};
        for (const Kurs* k : nachNr(l->kurseMitFach(&f)))
            z.kurse.append(k->fachKonfString());
        b.lehrer.push_back(std::move(z));
    }
    return b;
}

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
    double leInfo = mass.breite(QStringLiteral("A"));
    for (const ::Lehrer* l : schule.lehrer())
        leInfo = std::max(leInfo, mass.breite(l->info()));
    // A teacher's name is his abbreviation, a blank and his info; a blank more keeps it off his
    // first entry.
    const double links = g.kuerzelBreite[G::lehrer] + leInfo + 2 * mass.breite(QStringLiteral(" "));
    const double kurs = mass.breite(QStringLiteral("[5 ()]")) + g.kuerzelBreite[G::faecher] +
                        std::max(g.kuerzelBreite[G::klassen], g.kuerzelBreite[G::kopplungen]) + g.wertBreite;
    // The head names the plain document, never with the plan version.
    g.maximaleWochen = 1;
    std::vector<Block> bloecke;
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

int Konferenzdruck::lehrerZeilen(const Block& b) const
{
    int n = 0;
    for (const Lehrer& l : b.lehrer)
        n += std::max(1, (static_cast<int>(l.kurse.size()) + kurseJeZeile_ - 1) / kurseJeZeile_);
    return n;
}

double Konferenzdruck::breiteFuer(double verfuegbar)
{
    links_ = linksBreite_;
    if (links_ + kursBreite_ > verfuegbar)
        links_ = std::max(std::min(linksBreite_, spaltenausgleich::breitesteSpalte), verfuegbar - kursBreite_);
    return links_ + kursBreite_;
}

int Konferenzdruck::planeSeiten(const Seitenmass& mass)
{
    seitenplan_.clear();
    // The teachers' column and one entry always fit the page, however narrow.
    std::vector<double> breiten{links_, kursBreite_};
    spaltenausgleich::passeEin(breiten, mass.nutzbareBreite());
    links_ = breiten[0];
    kurs_ = breiten[1];
    // Entries fill the line up to the printable area's right edge, no further.
    kurseJeZeile_ = Seitenmass::passen(mass.nutzbareBreite() - links_, kurs_);
    const int start = static_cast<int>(mass.obenPunkte() / mass.zeilenHoehe + 4);
    const int zeilen = mass.zeilenProSeite();
    int s = start;
    bool offen = false;
    const int n = static_cast<int>(bloecke_.size());
    for (int g = 0; g < n; ++g) {
        if (!offen)
            seitenplan_.push_back({g, g});
        offen = true;
        seitenplan_.back().bis = g;
        const int lz = lehrerZeilen(bloecke_[static_cast<std::size_t>(g)]);
        // The title on line s, the teachers' lines below it, the last above the page's end.
        int ab = 0;
        while (ab < lz && s + lz - ab >= zeilen) {
            const int bis = std::min(lz, ab + std::max(1, zeilen - s - 1));
            seitenplan_.back().zeilenBis = bis;
            seitenplan_.push_back({g, g, bis, -1});
            ab = bis;
            s = start;
        }
        s += lz - ab + 2;
        // The next block goes on when its teachers' lines stay above the page's end.
        if (g + 1 < n &&
            (optionen_.einzeln || lehrerZeilen(bloecke_[static_cast<std::size_t>(g + 1)]) + s >= zeilen)) {
            offen = false;
            s = start;
        }
    }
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
    for (int g = s.von; g <= s.bis; ++g)
        zeichneBlock(maler, y, bloecke_[static_cast<std::size_t>(g)], g == s.von ? s.abZeile : 0,
                     g == s.bis && s.zeilenBis >= 0 ? s.zeilenBis : lehrerZeilen(bloecke_[static_cast<std::size_t>(g)]));
}

// The block's title, then its teacher lines `ab` to `bis` (exclusive); a teacher whose lines go on
// from the last page is named again.
void Konferenzdruck::zeichneBlock(Druckmaler& maler, double& y, const Block& b, int ab, int bis) const
{
    const Seitenmass& m = maler.mass();
    const double L = m.zeilenHoehe;
    maler.zeile(m.x0(), y, b.titel);
    int zeile = 0;
    for (const Lehrer& l : b.lehrer) {
        const int n = static_cast<int>(l.kurse.size());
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
    y += 2 * L;
}
