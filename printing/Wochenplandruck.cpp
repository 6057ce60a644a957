#include "Wochenplandruck.h"

#include "Druckmaler.h"
#include "Druckzellen.h"
#include "NachNr.h"
#include "Records.h"

#include <algorithm>
#include <array>


namespace {

using G = Druckgrundlage;

constexpr std::array<const char*, 7> tage = {"Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"};

// The four items of a cell: whether each is on and its width side by side.
struct Posten {
    bool an = false;
    double breite = 0;
};

std::array<Posten, 4> posten(int art, const Wochenplanoptionen& o, const Druckgrundlage& g)
{
    auto b = [&g](G::Art a) { return g.kuerzelBreite[a] + 5; };
    const double ko = b(G::kopplungen);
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
    const Kurs& k = *s.kurs();
    const QString ko = kuerzel(k.kopplung());
    const bool statt = o.koStatt && k.kopplung();
    if (art == 2)
        return {statt ? ko : kuerzel(k.angezeigterLehrer()), kuerzel(k.fach()), kuerzel(s.raum()), ko};
    if (art == 1)
        return {statt ? ko : kuerzel(k.angezeigteKlasse()), kuerzel(k.fach()), kuerzel(s.raum()), ko};
    return {kuerzel(k.angezeigterLehrer()), statt ? ko : kuerzel(k.angezeigteKlasse()), kuerzel(k.fach()), ko};
}

QString titel(int art, const Planelement& e)
{
    using druckzellen::kuerzel;
    if (art == 2) {
        return QStringLiteral("Klassenplan ") + druckzellen::klassenAngaben(static_cast<const Klasse&>(e));
    }
    if (art == 1) {
        return QStringLiteral("Lehrerplan ") + druckzellen::lehrerAngaben(static_cast<const Lehrer&>(e));
    }
    const auto& r = static_cast<const Raum&>(e);
    return QStringLiteral("Raumplan %1 %2  %3").arg(r.kuerzel(), r.info(), druckzellen::ersterNachNr(r.sollelemente()));
}

Druckzelle planZelle(int art, const Planelement& e, int tag, int stunde, const Wochenplanoptionen& o,
                 const std::array<Posten, 4>& p)
{
    const druckzellen::Regeln regeln{o.mitFarbe, o.koFett, o.mehrereFett, o.mitSperrung};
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

Wochenplandruck::Geometrie Wochenplandruck::geometrie(int art, const Wochenplanoptionen& o, const Druckgrundlage& g,
                                                      int stunden)
{
    const std::array<Posten, 4> p = posten(art, o, g);
    int n = 0;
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
    const Planbereich b = bereich.geordnet();
    const std::array<Posten, 4> p = posten(art, optionen, grundlage);
    std::vector<Plan> plaene;
    for (const Planelement* e : nachNr(elemente)) {
        // Without a date the filter has nothing to compare with: every plan prints.
        if (!optionen.allePlaene && optionen.abDatum.isValid() &&
            (!e->letzteAenderung().isValid() || e->letzteAenderung().date() < optionen.abDatum))
            continue;
        Plan plan{titel(art, *e), {}};
        plan.zellen.reserve(static_cast<std::size_t>(b.tage() * b.stunden()));
        for (int tag = b.vonTag; tag <= b.bisTag; ++tag)
            for (int stunde = b.vonStunde; stunde <= b.bisStunde; ++stunde)
                plan.zellen.push_back(planZelle(art, *e, tag, stunde, optionen, p));
        plaene.push_back(std::move(plan));
    }
    Druckkopf kopf{Druckkopf::Variante::nachOptionen, optionen.mitDatum, optionen.mitSeite};
    return std::make_unique<Wochenplandruck>(std::move(grundlage), kopf, art, b, optionen, std::move(plaene));
}

Wochenplandruck::Wochenplandruck(Druckgrundlage grundlage, Druckkopf kopf, int art, Planbereich bereich,
                                 Wochenplanoptionen optionen, std::vector<Plan> plaene)
    : Druck(std::move(grundlage), kopf), art_(art), bereich_(bereich), optionen_(std::move(optionen)),
      plaene_(std::move(plaene)),
      geometrie_(geometrie(art, optionen_, this->grundlage(), bereich_.stunden()))
{
}

double Wochenplandruck::breiteFuer(double)
{
    return geometrie_.zeitBreite + bereich_.tage() * geometrie_.stundenBreite;
}

int Wochenplandruck::planeSeiten(const Seitenmass& mass)
{
    seitenplan_.clear();
    const int proPlan = geometrie_.zeilenProPlan + 3;
    const int start = static_cast<int>(mass.obenPunkte() / mass.zeilenHoehe + 3);
    const int zeilen = mass.zeilenProSeite();
    int zaehler = start;
    const int n = static_cast<int>(plaene_.size());
    for (int i = 0; i < n; ++i) {
        if (seitenplan_.empty() || zaehler == start)
            seitenplan_.push_back({i, i});
        zaehler += proPlan;
        seitenplan_.back().bis = i;
        if (i + 1 < n && (zaehler + proPlan >= zeilen || optionen_.eineSeite))
            zaehler = start;
    }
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
    double t = m.zeile(3);
    const Seite& s = seitenplan_[static_cast<std::size_t>(seite - 1)];
    for (int i = s.von; i <= s.bis; ++i) {
        zeichnePlan(maler, plaene_[static_cast<std::size_t>(i)], t);
        // Remark, title, grid and one blank line: the next plan never overlaps this grid.
        t += (geometrie_.zeilenProPlan + 3) * m.zeilenHoehe;
    }
}

void Wochenplandruck::zeichnePlan(Druckmaler& maler, const Plan& plan, double t) const
{
    const Seitenmass& m = maler.mass();
    const double L = m.zeilenHoehe, x0 = m.x0();
    const Geometrie& g = geometrie_;
    maler.zeile(x0, t, optionen_.bemerkung);
    maler.zeile(x0, t + L, plan.titel);
    const double kopfY = t + 2 * L;
    maler.rahmen(QRectF(x0, kopfY, g.zeitBreite, L));
    for (int d = bereich_.vonTag; d <= bereich_.bisTag; ++d) {
        const QRectF r(x0 + g.zeitBreite + (d - bereich_.vonTag) * g.stundenBreite, kopfY, g.stundenBreite, L);
        maler.rahmen(r);
        maler.text(r, QLatin1String(tage[static_cast<std::size_t>(d - 1)]), Druckmaler::Ausrichtung::zentriert);
    }
    for (int s = bereich_.vonStunde; s <= bereich_.bisStunde; ++s) {
        const double y = t + 3 * L + (s - bereich_.vonStunde) * g.stundenHoehe;
        const QRectF zeit(x0, y, g.zeitBreite, g.stundenHoehe);
        maler.rahmen(zeit);
        maler.text(zeit, grundlage().zeitTexte.value(s - 1), Druckmaler::Ausrichtung::rechts);
        for (int d = bereich_.vonTag; d <= bereich_.bisTag; ++d)
            maler.zelle(QRectF(x0 + g.zeitBreite + (d - bereich_.vonTag) * g.stundenBreite, y, g.stundenBreite,
                               g.stundenHoehe),
                        plan.zellen[static_cast<std::size_t>(bereich_.index(d, s))]);
    }
}
