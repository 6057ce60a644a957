#include "Kopplungsplandruck.h"

#include "Blockfolge.h"
#include "Druckmaler.h"
#include "Druckzellen.h"
#include "NachNr.h"
#include "Records.h"
#include "Spaltenausgleich.h"
#include "Textmass.h"

#include <algorithm>

namespace {

using G = Druckgrundlage;
using druckzellen::kuerzel;

struct Boxen {
    double erste, fach, raum;
};

Boxen boxen(int art, const G& g)
{
    return {g.kuerzelBreite[art == 1 ? G::klassen : G::lehrer] + 5, g.kuerzelBreite[G::faecher] + 5,
            g.kuerzelBreite[G::raeume] + 5};
}

Druckzeile kurszeile(const Boxen& b, const QString& erste, const Kurs& k, const Setzung& s, const QColor& fuellung = {})
{
    return {{{erste, b.erste}, {kuerzel(k.fach()), b.fach}, {kuerzel(s.raum()), b.raum}}, fuellung};
}

Druckzeile ganz(const QString& text)
{
    return {{{text, 0}}, {}};
}

// How a course's info is broken into lines of the cell: the cell's width, measured in the type the
// cell is written in.
struct Umbruch {
    double breite;
    const Textmass& normal;
    const Textmass& fett;
};

// The info in lines of the cell, broken between words; a word wider than a line alone is cut with
// "…" where the cell is drawn, so that a line always begins as the text does.
void infoZeilen(Druckzelle& z, const QString& info, const Umbruch& u)
{
    for (const QString& zeile : (z.fett ? u.fett : u.normal).umbruch(info).zeilen(u.breite))
        z.zeilen.push_back(ganz(zeile));
}

QColor farbe(const Kurs& k, const Kopplungsplanoptionen& o)
{
    return o.mitFarbe ? druckzellen::kursFarbe(k) : QColor();
}

// A teacher's cell: the lesson shown, one line per class of its course.
void lehrerZeilen(Druckzelle& z, const Setzung& s, const Boxen& b, const Kopplungsplanoptionen& o, const Umbruch& u)
{
    const Kurs& k = *s.kurs();
    if (o.mitKoBez && k.kopplung())
        z.zeilen.push_back(ganz(k.kopplung()->kuerzel()));
    const std::vector<Klasse*> klassen = nachNr(k.klassen());
    if (klassen.empty())
        z.zeilen.push_back(kurszeile(b, {}, k, s));
    for (const Klasse* kl : klassen)
        z.zeilen.push_back(kurszeile(b, kl->kuerzel(), k, s));
    if (o.mitInfo)
        infoZeilen(z, k.info(), u);
}

// A class's cell: every parallel lesson, in the order of their shown teachers, with the team
// where asked.
void klassenZeilen(Druckzelle& z, const std::vector<const Setzung*>& lektionen, const Boxen& b,
                   const Kopplungsplanoptionen& o, const Umbruch& u)
{
    const Kurs& erster = *lektionen.front()->kurs();
    if (o.mitKoBez && erster.kopplung())
        z.zeilen.push_back(ganz(erster.kopplung()->kuerzel()));
    for (const Setzung* s : lektionen) {
        const Kurs& k = *s->kurs();
        z.zeilen.push_back(kurszeile(b, kuerzel(k.angezeigterLehrer()), k, *s, farbe(k, o)));
        if (o.mitTeam && k.lehrer().size() >= 2)
            for (const Lehrer* l : nachNr(k.lehrer()))
                if (l != k.angezeigterLehrer())
                    z.zeilen.push_back(kurszeile(b, l->kuerzel(), k, *s, farbe(k, o)));
        if (o.mitInfo)
            infoZeilen(z, k.info(), u);
    }
}

Druckzelle planZelle(int art, const Planelement& e, int tag, int stunde, const Boxen& b, const Kopplungsplanoptionen& o,
                     const Umbruch& u)
{
    const druckzellen::Regeln regeln{o.mitFarbe && art == 1, o.koFett, o.mehrereFett, o.mitSperrung};
    const Setzung* erste = e.besetztAnTag(tag, stunde) ? druckzellen::eineSetzung(e, tag, stunde) : nullptr;
    if (!erste)
        return druckzellen::frei(e, tag, stunde, regeln);
    if (art == 1) {
        Druckzelle z = druckzellen::besetzt(*erste, regeln);
        lehrerZeilen(z, *erste, b, o, u);
        return z;
    }
    std::vector<const Setzung*> lektionen;
    for (const Setzung* s : nachNr(e.setzungenAnTag(tag, stunde)))
        if (s->kurs())
            lektionen.push_back(s);
    auto lehrerNr = [](const Setzung* s) {
        const Lehrer* l = s->kurs()->angezeigterLehrer();
        return l ? l->nr() : -1;
    };
    std::stable_sort(lektionen.begin(), lektionen.end(),
                     [&](const Setzung* a, const Setzung* c) { return lehrerNr(a) < lehrerNr(c); });
    // The first lesson by its teacher decides the type, as it gives the coupling line.
    Druckzelle z = druckzellen::besetzt(*lektionen.front(), regeln);
    klassenZeilen(z, lektionen, b, o, u);
    return z;
}

// The lines `von` up to, not including, `bis` of a cell whose row is taller than a page.
Druckzelle teil(const Druckzelle& z, int von, int bis)
{
    Druckzelle t{z.fuellung, z.fett, {}};
    for (int i = von; i < std::min(static_cast<int>(z.zeilen.size()), bis); ++i)
        t.zeilen.push_back(z.zeilen[static_cast<std::size_t>(i)]);
    return t;
}

} // namespace

std::unique_ptr<Kopplungsplandruck> Kopplungsplandruck::erstelle(int art, std::vector<Planelement*> elemente,
                                                                 const Planbereich& bereich,
                                                                 const Kopplungsplanoptionen& o, Druckgrundlage g,
                                                                 const Textmass& mass, const Textmass& fettMass)
{
    const Planbereich b = bereich.geordnet();
    const Boxen bx = boxen(art, g);
    // A blank either side, so that a line measured to fit stays off the cell's frame.
    const Umbruch u{bx.erste + bx.fach + bx.raum - 2 * mass.breite(QStringLiteral(" ")), mass, fettMass};
    std::vector<Plan> plaene;
    for (const Planelement* e : nachNr(elemente)) {
        if (!o.allePlaene && o.abDatum.isValid() &&
            (!e->letzteAenderung().isValid() || e->letzteAenderung().date() < o.abDatum))
            continue;
        Plan plan{druckzellen::planTitel(art, *e), std::vector<int>(static_cast<std::size_t>(b.stunden()), 1), {}};
        for (int tag = b.vonTag; tag <= b.bisTag; ++tag)
            for (int stunde = b.vonStunde; stunde <= b.bisStunde; ++stunde) {
                plan.zellen.push_back(planZelle(art, *e, tag, stunde, bx, o, u));
                // A period is as tall on every page as its fullest cell in the whole print.
                int& zeilen = plan.zeilen[static_cast<std::size_t>(stunde - b.vonStunde)];
                zeilen = std::max(zeilen, static_cast<int>(plan.zellen.back().zeilen.size()));
            }
        plaene.push_back(std::move(plan));
    }
    const Druckkopf kopf{Druckkopf::Variante::nachOptionen, o.mitDatum, o.mitSeite};
    return std::make_unique<Kopplungsplandruck>(std::move(g), kopf, art, b, o.bemerkung, std::move(plaene));
}

Kopplungsplandruck::Kopplungsplandruck(Druckgrundlage grundlage, Druckkopf kopf, int art, Planbereich bereich,
                                       QString bemerkung, std::vector<Plan> plaene)
    : Druck(std::move(grundlage), kopf), art_(art), bereich_(bereich.geordnet()), bemerkung_(std::move(bemerkung)),
      plaene_(std::move(plaene))
{
}

QString Kopplungsplandruck::zeitText(int stunde, bool weiter) const
{
    const QString text = grundlage().zeitTexte.value(stunde - 1);
    return weiter && !text.isEmpty() ? QStringLiteral("(%1)").arg(text) : text;
}

double Kopplungsplandruck::stundenBreite() const
{
    const Boxen b = boxen(art_, grundlage());
    return b.erste + b.fach + b.raum;
}

int Kopplungsplandruck::zeilenDerStunde(const Plan& plan, int stunde) const
{
    return plan.zeilen[static_cast<std::size_t>(stunde - bereich_.vonStunde)];
}

// At least the period labels and one day.
double Kopplungsplandruck::breiteFuer(double)
{
    return zeitBreite() + stundenBreite();
}

// Each element and group of days on pages of its own, its rows from line 6 on; three lines stay
// free at the foot.
int Kopplungsplandruck::planeSeiten(const Seitenmass& m)
{
    seitenplan_.clear();
    std::vector<double> breiten{zeitBreite(), stundenBreite()};
    spaltenausgleich::passeEin(breiten, m.nutzbareBreite());
    zeit_ = breiten[0];
    spalte_ = breiten[1];
    // Day columns that fit strictly inside the page; at least one.
    const double frei = m.nutzbareBreite() - zeit_;
    int tageProSeite = Seitenmass::passen(frei, spalte_);
    if (tageProSeite > 1 && tageProSeite * spalte_ >= frei)
        --tageProSeite;
    const int start = static_cast<int>(m.obenPunkte() / m.zeilenHoehe + 3);
    const double platz = std::max(1, m.zeilenProSeite() - start - 4);
    const Planbereich& b = bereich_;
    std::vector<blockfolge::Block> bloecke;
    std::vector<Seite> teile; // the element and days of each block
    for (int i = 0; i < static_cast<int>(plaene_.size()); ++i)
        for (int tag = b.vonTag; tag <= b.bisTag; tag += tageProSeite) {
            blockfolge::Block f{0, {}, true, 1};
            for (int p = b.vonStunde; p <= b.bisStunde; ++p)
                f.zeilen.push_back(zeilenDerStunde(plaene_[static_cast<std::size_t>(i)], p));
            bloecke.push_back(std::move(f));
            teile.push_back({i, tag, std::min(b.bisTag, tag + tageProSeite - 1)});
        }
    for (const blockfolge::Seite& seite : blockfolge::lege(bloecke, {platz, platz}))
        for (const blockfolge::Stueck& s : seite) {
            Seite z = teile[static_cast<std::size_t>(s.block)];
            z.vonStunde = b.vonStunde + s.von;
            z.bisStunde = b.vonStunde + s.bis - 1;
            z.vonLinie = s.vonLinie;
            z.bisLinie = s.bisLinie;
            seitenplan_.push_back(z);
        }
    return std::max(1, static_cast<int>(seitenplan_.size()));
}

void Kopplungsplandruck::zeichneSeite(Druckmaler& maler, int seite) const
{
    const Seitenmass& m = maler.mass();
    const double L = m.zeilenHoehe, x0 = m.x0();
    if (seitenplan_.empty()) {
        maler.zeile(x0, m.zeile(0),
                    QStringLiteral("Es sind keine geänderten Kopplungspläne im ausgewählten Zeitraum vorhanden."));
        maler.zeile(x0, m.zeile(2), QStringLiteral("Wählen Sie 'alle Kopplungspläne' oder ändern Sie den Zeitraum!"));
        return;
    }
    if (seite < 1 || seite > static_cast<int>(seitenplan_.size()))
        return;
    maler.kopf(seite, bemerkung_, 3);
    const Seite& s = seitenplan_[static_cast<std::size_t>(seite - 1)];
    const Plan& plan = plaene_[static_cast<std::size_t>(s.plan)];
    const double sb = spalte_, zb = zeit_;
    maler.zeile(x0, m.zeile(4), plan.titel);
    maler.rahmen(QRectF(x0, m.zeile(5), zb, L));
    for (int d = s.vonTag; d <= s.bisTag; ++d) {
        const QRectF r(x0 + zb + (d - s.vonTag) * sb, m.zeile(5), sb, L);
        maler.rahmen(r);
        maler.text(r, druckzellen::tagKuerzel(d), Druckmaler::Ausrichtung::zentriert);
    }
    double y = m.zeile(6);
    for (int p = s.vonStunde; p <= s.bisStunde; ++p) {
        const int von = p == s.vonStunde ? s.vonLinie : 0;
        const int bis = p == s.bisStunde && s.bisLinie > 0 ? s.bisLinie : zeilenDerStunde(plan, p);
        const double h = (bis - von) * L;
        maler.rahmen(QRectF(x0, y, zb, h));
        maler.text(QRectF(x0, y, zb, L), zeitText(p, von > 0), Druckmaler::Ausrichtung::rechts);
        for (int d = s.vonTag; d <= s.bisTag; ++d) {
            const QRectF r(x0 + zb + (d - s.vonTag) * sb, y, sb, h);
            const Druckzelle& z = plan.zellen[static_cast<std::size_t>(bereich_.index(d, p))];
            if (von > 0 || bis < zeilenDerStunde(plan, p))
                maler.zelle(r, teil(z, von, bis));
            else
                maler.zelle(r, z);
        }
        y += h;
    }
}
