#include "Verteilungsdruck.h"

#include "Druckmaler.h"
#include "Druckzellen.h"
#include "Kursbilder.h"
#include "NachNr.h"
#include "PlanelementBild.h"
#include "Records.h"
#include "Spaltenausgleich.h"
#include "Spaltenlage.h"
#include "Textmass.h"

#include <QPainter>

#include <algorithm>


namespace {

using G = Druckgrundlage;
using druckzellen::kuerzel;

constexpr std::array<const char*, 7> tagNamen = {"Montag", "Dienstag", "Mittwoch", "Donnerstag",
                                                 "Freitag", "Samstag", "Sonntag"};

QString kopfwort(int art)
{
    switch (art) {
    case 1: return QStringLiteral("Lehrer");
    case 2: return QStringLiteral("Klasse");
    case 3:
    case 4: return QStringLiteral("Kopplung");
    default: return QStringLiteral("Raum");
    }
}

// The day pictures of the drawing library, recorded now and replayed when the page is drawn.
template <class Zeichnen>
std::vector<QPicture> tagesbilder(int tage, Zeichnen zeichnen)
{
    std::vector<QPicture> bilder(static_cast<std::size_t>(tage));
    for (int tag = 1; tag <= tage; ++tag) {
        QPainter p(&bilder[static_cast<std::size_t>(tag - 1)]);
        zeichnen(p, tag);
    }
    return bilder;
}

template <class Zaehlen>
Verteilungsdruck::Summe zaehle(Zaehlen zaehlen)
{
    Verteilungsdruck::Summe s{};
    for (int tag = 1; tag <= 7; ++tag)
        for (int stunde = 1; stunde <= 16; ++stunde)
            s[static_cast<std::size_t>((tag - 1) * 16 + stunde - 1)] = zaehlen(tag, stunde);
    return s;
}

// The print font at `faktor` of its size, for this device (whose painter counts in points).
QFont ziffernSchrift(const QPainter& p, QFont schrift, double faktor)
{
    const double dpi = p.device() && p.device()->logicalDpiY() > 0 ? p.device()->logicalDpiY() : 72;
    const double punkte = schrift.pointSizeF() > 0 ? schrift.pointSizeF() : 10;
    schrift.setPointSizeF(punkte * faktor * 72.0 / dpi);
    return schrift;
}

QString oderFragezeichen(const Element* e)
{
    return e ? e->kuerzel() : QStringLiteral("???");
}

} // namespace

int Verteilungsdruck::summenZeilen(const Summe& s)
{
    const int groesste = *std::max_element(s.begin(), s.end());
    return 1 + (groesste >= 10 ? 1 : 0) + (groesste >= 100 ? 1 : 0);
}

std::unique_ptr<Verteilungsdruck> Verteilungsdruck::erstelle(const Schule& schule, int art, std::vector<Element*> elemente,
                                                             const Verteilungsoptionen& o, Druckgrundlage g,
                                                             const Textmass& mass)
{
    Masse m;
    m.tage = std::clamp(schule.maximaleTage(), 1, 7);
    // A period's slot is half a line wide, but never narrower than a digit and a blank at the
    // smallest size text may have on paper: a sum's digits stand under their slots at that size or
    // larger, and the frame's floor keeps them there at any factor.
    const double punkte = g.schrift.pointSizeF() > 0 ? g.schrift.pointSizeF() : 10;
    const double zifferMitLeerzeichen = mass.breite(QStringLiteral("0 "));
    m.bild = std::max(mass.zeilenHoehe() / 2, zifferMitLeerzeichen * Druck::kleinsteSchriftPunkte / punkte);
    // Texts side by side keep a blank's room between them, whatever the font's size.
    const double abstand = Spaltenlage::abstand(mass);
    m.le = g.kuerzelBreite[G::lehrer] + abstand;
    m.zweites = art == 3 ? g.kuerzelBreite[G::faecher] + abstand
                         : std::max(g.kuerzelBreite[G::kopplungen], g.kuerzelBreite[G::klassen]) + abstand;
    m.kue = art == 1 ? m.le : art == 2 ? g.kuerzelBreite[G::klassen] + abstand : art == 5 ? g.kuerzelBreite[G::raeume] + abstand
                                                                                     : m.le + m.zweites;
    // The first column holds the head word and "Summe"; a course line's fields may read "???".
    m.kue = std::max({m.kue, mass.breite(kopfwort(art)) + abstand, mass.breite(QStringLiteral("Summe")) + abstand});
    const double fragezeichen = mass.breite(QStringLiteral("???")) + abstand;
    if (art == 3 || art == 4) {
        m.le = std::max(m.le, fragezeichen);
        m.zweites = std::max(m.zweites, fragezeichen);
        // A block's head line starts with the coupling's or subject's abbreviation.
        m.kue = std::max({m.kue, m.le + m.zweites, g.kuerzelBreite[art == 3 ? G::kopplungen : G::faecher] + abstand});
    }
    m.ziffern = std::min(1.0, m.bild / zifferMitLeerzeichen);
    m.hohl = g.stundenBreite;
    m.hohlTitel = mass.breite(QStringLiteral("Hohlstd."));
    const QSizeF bild(m.tagesBreite() - 4, m.bild);
    std::vector<Zeile> zeilen;
    std::vector<Block> bloecke;
    std::vector<const Planelement*> plaene;
    for (const Element* e : nachNr(std::move(elemente))) {
        if (art == 3 || art == 4) {
            Block b{e->kuerzel(), {}, art == 4, {}};
            std::vector<Kurs*> kurse = e->alleKurse();
            std::stable_sort(kurse.begin(), kurse.end(), [art](const Kurs* a, const Kurs* c) {
                const Element* x = art == 3 ? static_cast<const Element*>(a->angezeigterLehrer()) : a->angezeigteKlasse();
                const Element* y = art == 3 ? static_cast<const Element*>(c->angezeigterLehrer()) : c->angezeigteKlasse();
                return (x ? x->nr() : -1) < (y ? y->nr() : -1);
            });
            for (const Kurs* k : kurse) {
                const Element* zweites = art == 3 ? static_cast<const Element*>(k->fach())
                                         : k->kopplung() ? static_cast<const Element*>(k->kopplung())
                                                         : k->angezeigteKlasse();
                b.kurse.push_back({oderFragezeichen(k->angezeigterLehrer()), oderFragezeichen(zweites),
                                   tagesbilder(m.tage, [&](QPainter& p, int tag) {
                                       Kursbilder::zeichneDruckFuerVerteilungAnTag(p, *k, tag, bild);
                                   }),
                                   {}});
            }
            if (art == 4)
                b.summe = zaehle([f = static_cast<const Fach*>(e)](int t, int s) { return f->stundenAnTag(t, s); });
            bloecke.push_back(std::move(b));
        } else if (const auto* pe = dynamic_cast<const Planelement*>(e)) {
            const PlanelementBild pb(*pe);
            zeilen.push_back({pe->kuerzel(), {}, tagesbilder(m.tage, [&](QPainter& p, int tag) {
                                  pb.zeichneDruckFuerVerteilung(p, tag, bild, o.mitSperrungen, o.mitKursfarbe);
                              }),
                              QString::number(pe->hohlStunden())});
            plaene.push_back(pe);
        }
    }
    const Summe liste = zaehle([&plaene](int t, int s) {
        int n = 0;
        for (const Planelement* p : plaene)
            n += p->stundenAnTag(t, s);
        return n;
    });
    return std::make_unique<Verteilungsdruck>(std::move(g), art, o, m, std::move(zeilen), liste, std::move(bloecke));
}

Verteilungsdruck::Verteilungsdruck(Druckgrundlage grundlage, int art, Verteilungsoptionen optionen, Masse masse,
                                   std::vector<Zeile> zeilen, Summe summe, std::vector<Block> bloecke)
    : Druck(std::move(grundlage), Druckkopf{Druckkopf::Variante::immerSeite, optionen.mitDatum}), art_(art),
      optionen_(optionen), masse_(masse), zeilen_(std::move(zeilen)), summe_(summe), bloecke_(std::move(bloecke))
{
}

int Verteilungsdruck::blockZeilen(const Block& b, int abKurs) const
{
    // Head, courses, a subject's sum, each as many lines as the days need; one blank line.
    return lage_.zeilen() * (1 + static_cast<int>(b.kurse.size()) - abKurs + (b.mitSumme ? 2 : 0)) + 1;
}

std::vector<double> Verteilungsdruck::breiten() const
{
    std::vector<double> b{masse_.kue};
    b.resize(static_cast<std::size_t>(masse_.tage) + 1, masse_.tagesBreite());
    if (mitHohlstunden())
        b.push_back(std::max(masse_.hohl, masse_.hohlTitel));
    return b;
}

QPointF Verteilungsdruck::ort(int tag, double hoehe) const
{
    const Spaltenlage::Platz& p = lage_.platz(static_cast<std::size_t>(tag) + 1);
    return {p.x, p.zeile * hoehe};
}

double Verteilungsdruck::breiteFuer(double)
{
    return Spaltenlage::ganz(breiten());
}

// A block goes whole onto a page where it fits below the last, else onto the next; one that does
// not fit onto a page of its own fills it and the following pages, the head on each.
void Verteilungsdruck::planeBloecke(int start, int zeilen)
{
    int line = start;
    const int n = static_cast<int>(bloecke_.size());
    for (int i = 0; i < n; ++i) {
        const Block& b = bloecke_[static_cast<std::size_t>(i)];
        const int kurse = static_cast<int>(b.kurse.size());
        if (line == start)
            seitenplan_.push_back({i, i, false});
        seitenplan_.back().bis = i;
        int ab = 0;
        const int k = lage_.zeilen();
        // Its last printed line (the blank line aside) must stay on the page.
        while (ab < kurse && line + blockZeilen(b, ab) > zeilen + 1) {
            const int bis = std::min(kurse, ab + std::max(1, (zeilen - line - k) / k));
            seitenplan_.back().kurseBis = bis;
            seitenplan_.push_back({i, i, false, bis, -1});
            ab = bis;
            line = start;
        }
        line += blockZeilen(b, ab);
        if (i + 1 < n && line + blockZeilen(bloecke_[static_cast<std::size_t>(i + 1)]) >= zeilen)
            line = start;
    }
}

int Verteilungsdruck::planeSeiten(const Seitenmass& mass)
{
    seitenplan_.clear();
    lage_ = Spaltenlage(breiten(), mass.nutzbareBreite());
    const int start = static_cast<int>(mass.obenPunkte() / mass.zeilenHoehe + 3);
    const int zeilen = mass.zeilenProSeite();
    if (mitBloecken()) {
        planeBloecke(start, zeilen);
        return std::max(1, static_cast<int>(seitenplan_.size()));
    }
    // The head line on `start`, an element on each line below (k lines each where the days go
    // below), every line above line L.
    const int k = lage_.zeilen();
    const int proSeite = std::max(1, (zeilen - start - k) / k);
    const int n = static_cast<int>(zeilen_.size());
    for (int von = 0; von < n; von += proSeite)
        seitenplan_.push_back({von, std::min(n, von + proSeite) - 1, false});
    const int letzte = seitenplan_.empty() ? proSeite : seitenplan_.back().bis - seitenplan_.back().von + 1;
    if (seitenplan_.empty() || letzte + summenZeilen(summe_) > proSeite)
        seitenplan_.push_back({n, n - 1, true});
    else
        seitenplan_.back().mitSumme = true;
    return static_cast<int>(seitenplan_.size());
}

void Verteilungsdruck::kopfzeile(Druckmaler& maler, double y, const QString& titel) const
{
    const double x0 = maler.mass().x0(), L = maler.mass().zeilenHoehe;
    maler.zeile(x0, y, titel);
    for (int d = 0; d < masse_.tage; ++d) {
        const QPointF o = ort(d, L);
        maler.zeile(x0 + o.x(), y + o.y(), QLatin1String(tagNamen[static_cast<std::size_t>(d)]));
    }
    // Courses have no gaps of their own: the blocks show no such column.
    if (mitHohlstunden()) {
        const QPointF o = ort(masse_.tage, L);
        maler.zeile(x0 + o.x(), y + o.y(), QStringLiteral("Hohlstd."));
    }
}

void Verteilungsdruck::zeile(Druckmaler& maler, double y, const Zeile& z, bool kurs) const
{
    const double x0 = maler.mass().x0(), L = maler.mass().zeilenHoehe, name = lage_.platz(0).breite;
    if (kurs) {
        // A course's two fields share the name column as the page has it.
        std::vector<double> felder{masse_.le, masse_.zweites};
        spaltenausgleich::passeEin(felder, name);
        maler.text(QRectF(x0, y, felder[0], L), z.erstes, Druckmaler::Ausrichtung::links);
        maler.text(QRectF(x0 + felder[0], y, felder[1], L), z.zweites, Druckmaler::Ausrichtung::links);
    } else {
        maler.text(QRectF(x0, y, name, L), z.erstes, Druckmaler::Ausrichtung::links);
    }
    // A picture plays scaled from its own resolution to the device's; the page's painter already
    // counts in points, so that scaling is taken back.
    QPainter& p = maler.painter();
    for (std::size_t d = 0; d < z.tage.size(); ++d) {
        const QPicture& bild = z.tage[d];
        p.save();
        p.translate(QPointF(x0, y) + ort(static_cast<int>(d), L));
        if (const QPaintDevice* geraet = p.device())
            p.scale(static_cast<double>(bild.logicalDpiX()) / geraet->logicalDpiX(),
                    static_cast<double>(bild.logicalDpiY()) / geraet->logicalDpiY());
        p.drawPicture(QPointF(), bild);
        p.restore();
    }
    if (mitHohlstunden() && !kurs) {
        const QPointF o = ort(masse_.tage, L);
        maler.text(QRectF(x0 + o.x(), y + o.y(), std::min(masse_.hohl, lage_.platz(lage_.spalten() - 1).breite), L),
                   z.hohl, Druckmaler::Ausrichtung::buendig);
    }
}

void Verteilungsdruck::summe(Druckmaler& maler, double y, const Summe& s, int zeilen) const
{
    const double x0 = maler.mass().x0(), L = maler.mass().zeilenHoehe, w = (masse_.tagesBreite() - 4) / 16;
    maler.text(QRectF(x0, y, lage_.platz(0).breite, L), QStringLiteral("Summe"), Druckmaler::Ausrichtung::links);
    QPainter& p = maler.painter();
    p.save();
    p.setFont(ziffernSchrift(p, grundlage().schrift, masse_.ziffern));
    p.setPen(Qt::black);
    for (int d = 0; d < masse_.tage; ++d)
        for (int stunde = 0; stunde < 16; ++stunde) {
            const int n = s[static_cast<std::size_t>(d * 16 + stunde)];
            // The slot's mark is drawn from 2 points in; the digit stands centred over it.
            const QPointF o = ort(d, zeilen * L);
            const QRectF spalte(x0 + o.x() + stunde * w + 2, y + o.y(), masse_.bild - 2, L);
            // One digit a line, units first, under the period's slot.
            const int ziffern = n >= 100 ? 3 : n >= 10 ? 2 : 1;
            for (int i = 0, rest = n; i < ziffern; ++i, rest /= 10)
                p.drawText(spalte.translated(0, i * L), Qt::AlignCenter | Qt::TextDontClip, QString::number(rest % 10));
        }
    p.restore();
}

void Verteilungsdruck::zeichneSeite(Druckmaler& maler, int seite) const
{
    const Seitenmass& m = maler.mass();
    maler.kopf(seite);
    if (seite < 1 || seite > static_cast<int>(seitenplan_.size()))
        return;
    const Seite& s = seitenplan_[static_cast<std::size_t>(seite - 1)];
    const double L = m.zeilenHoehe, Z = lage_.zeilen() * L;
    double y = m.zeile(3);
    if (mitBloecken()) {
        for (int i = s.von; i <= s.bis; ++i) {
            const Block& b = bloecke_[static_cast<std::size_t>(i)];
            kopfzeile(maler, y, b.kuerzel);
            y += Z;
            const int ab = i == s.von ? s.abKurs : 0;
            const bool ganz = i != s.bis || s.kurseBis < 0;
            const int bis = ganz ? static_cast<int>(b.kurse.size()) : s.kurseBis;
            for (int k = ab; k < bis; ++k) {
                zeile(maler, y, b.kurse[static_cast<std::size_t>(k)], true);
                y += Z;
            }
            if (b.mitSumme && ganz) {
                summe(maler, y, b.summe, 2);
                y += 2 * Z;
            }
            y += L;
        }
        return;
    }
    kopfzeile(maler, y, kopfwort(art_));
    for (int i = s.von; i <= s.bis; ++i) {
        y += Z;
        zeile(maler, y, zeilen_[static_cast<std::size_t>(i)], false);
    }
    if (s.mitSumme)
        summe(maler, y + Z, summe_, summenZeilen(summe_));
}
