#include "Vertretungsplandruck.h"

#include "Druckmaler.h"
#include "Spaltenausgleich.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

using S = vplan::Schluessel;

// A rule and the five points above and below it, in whole lines: a small font's line is shorter
// than those ten points.
int regelZeilen(const Seitenmass& m)
{
    return std::max(1, static_cast<int>(std::ceil(10 / m.zeilenHoehe - 1e-9)));
}

// Head, its second line, the title with its frame and the rule under it.
int kopfZeilen(const Seitenmass& m)
{
    return 4 + regelZeilen(m);
}

bool fett(Vertretungsplandruck::Spalte s)
{
    using Sp = Vertretungsplandruck::Spalte;
    return s >= Sp::vLehrer && s <= Sp::vKlasse;
}

} // namespace

Vertretungsplandruck::Vertretungsplandruck(Druckgrundlage grundlage, QString datumText, QDateTime jetzt,
                                           std::vector<Plan> plaene)
    : Druck(std::move(grundlage), Druckkopf{}), datumText_(std::move(datumText)), jetzt_(std::move(jetzt)),
      plaene_(std::move(plaene))
{
}

int Vertretungsplandruck::ersteZeilen(int plan, const Seitenmass& mass) const
{
    int zeilen = kopfZeilen(mass);
    const auto& bemerkung = bemerkungen_[static_cast<std::size_t>(plan)];
    if (!bemerkung.isEmpty())
        zeilen += static_cast<int>(bemerkung.size()) + regelZeilen(mass);
    for (const Fehlsatz& f : fehlsaetze_[static_cast<std::size_t>(plan)]) {
        zeilen += regelZeilen(mass);
        for (const int h : f.hoehen)
            zeilen += h;
    }
    return zeilen;
}

Vertretungsplandruck::Fehlspalten Vertretungsplandruck::fehlspalten(const Fehlliste& f, double titelBreite,
                                                                     double zeitraumBreite, double x0, double rechts,
                                                                     int proZeile)
{
    Fehlspalten s;
    s.a = std::floor(x0 + titelBreite + 20);
    const double frei = (rechts - s.a - 2 * zeitraumBreite - 30) / 2;
    s.eintrag = std::max(std::min(f.eintragBreite, frei), std::min(f.eintragBreite, 30.0));
    if (proZeile == 1 || (proZeile == 0 && s.eintrag < f.eintragBreite)) {
        s.proZeile = 1;
        // An entry wraps at its blanks, but its widest word (an abbreviation) stays whole where the
        // line holds it: the period times beside it then get less.
        double wort = 30;
        for (const Zeilenumbruch& t : f.texte)
            wort = std::max(wort, t.breitestesWort() + 5);
        s.eintrag = std::max(std::min(f.eintragBreite, rechts - s.a - zeitraumBreite - 20),
                             std::min(wort, rechts - s.a - 10));
        s.zeitDarunter = s.a + s.eintrag + 10 + zeitraumBreite > rechts;
    }
    s.b = std::floor(s.a + s.eintrag + 10);
    s.c = std::floor(s.b + zeitraumBreite + 10);
    s.d = std::floor(s.c + s.eintrag + 10);
    return s;
}

// An entry wider than its column wraps in it, to at most `hoechstens` lines; the last of them is
// cut with "…" when the entry goes on.
Vertretungsplandruck::Fehlsatz Vertretungsplandruck::setze(const Fehlliste& f, const Fehlspalten& spalten,
                                                           int hoechstens)
{
    Fehlsatz satz;
    satz.proZeile = spalten.proZeile;
    for (std::size_t i = 0; i < f.eintraege.size(); ++i) {
        QStringList zeilen = i < f.texte.size()
                                 ? f.texte[i].zeilen(spalten.eintrag, hoechstens)
                                 : QStringList{f.eintraege[i].first};
        if (i % static_cast<std::size_t>(satz.proZeile) == 0)
            satz.hoehen.push_back(0);
        // An entry without a word still holds its period times.
        const int hoehe = std::max(1, static_cast<int>(zeilen.size()) + (spalten.zeitDarunter ? 1 : 0));
        satz.hoehen.back() = std::max(satz.hoehen.back(), hoehe);
        satz.eintraege.push_back(std::move(zeilen));
    }
    return satz;
}

void Vertretungsplandruck::neueSeite(int plan, bool istVPlan, bool ersteSeite)
{
    seiten_.push_back({plan, istVPlan, ersteSeite, 0, -1, std::nullopt, std::nullopt});
}

std::vector<std::vector<int>> Vertretungsplandruck::vorspann(int plan) const
{
    std::vector<std::vector<int>> bloecke{std::vector<int>(bemerkungen_[static_cast<std::size_t>(plan)].size(), 1)};
    for (const Fehlsatz& f : fehlsaetze_[static_cast<std::size_t>(plan)])
        bloecke.push_back(f.hoehen);
    return bloecke;
}

// Each line of the remark takes a line, each row of a list its entries' lines, the rule at the end
// of the remark and of each list its lines.
int Vertretungsplandruck::legeVorspannAus(int plan, const Seitenmass& mass)
{
    const int proSeite = mass.zeilenProSeite();
    const int ganz = ersteZeilen(plan, mass);
    if (ganz <= proSeite)
        return ganz;
    const int kopf = kopfZeilen(mass);
    int zeilen = kopf;
    int u = 0;
    for (const std::vector<int>& block : vorspann(plan)) {
        const int n = static_cast<int>(block.size());
        for (int i = 0; i < n; ++i, ++u) {
            const int kosten = block[static_cast<std::size_t>(i)] + (i + 1 == n ? regelZeilen(mass) : 0);
            if (zeilen + kosten > proSeite && u > seiten_.back().vorVon) {
                const Seite vorher = seiten_.back();
                seiten_.back().vorBis = u;
                neueSeite(plan, vorher.istVPlan, true);
                seiten_.back().vorVon = u;
                zeilen = kopf;
            }
            zeilen += kosten;
        }
    }
    return zeilen;
}

std::vector<double> Vertretungsplandruck::spaltenBreiten(const Plan& p)
{
    std::vector<double> b;
    for (std::size_t i = 1; i < p.positionen.size(); ++i)
        b.push_back(p.positionen[i] - p.positionen[i - 1]);
    if (p.einstellung.bemDarunter() || p.positionen.empty())
        return b;
    double wort = 0;
    for (const Liste* liste : {&p.vp, &p.er})
        for (const Gruppe& g : *liste)
            for (const Zeile& z : g.zeilen)
                wort = std::max(wort, z.bemerkungText.breitestesWort());
    b.push_back(std::min(wort, spaltenausgleich::breitesteSpalte));
    return b;
}

// An entry and its period times beside the list's title, as the page sets one a row; a longer
// entry wraps in its column.
double Vertretungsplandruck::breitesteFehlliste(const Plan& p)
{
    double b = 0;
    for (const Fehlliste& f : p.fehllisten)
        b = std::max(b, f.titelBreite + 20 + std::min(f.eintragBreite, spaltenausgleich::breitesteSpalte) + 10 +
                            p.zeitraumBreite);
    return b;
}

double Vertretungsplandruck::breiteFuer(double)
{
    double b = 0;
    for (const Plan& p : plaene_) {
        const double einzug = p.positionen.empty() ? 0 : p.positionen.front();
        b = std::max({b, einzug + Spaltenlage::ganz(spaltenBreiten(p)), p.titelBreite, breitesteFehlliste(p)});
    }
    return b;
}

Vertretungsplandruck::Lage Vertretungsplandruck::lage(const Plan& p, double verfuegbar)
{
    Lage l;
    const double einzug = p.positionen.empty() ? 0 : p.positionen.front();
    l.spalten = Spaltenlage(spaltenBreiten(p), std::max(1.0, verfuegbar - einzug));
    if (p.einstellung.bemDarunter()) {
        l.bemerkungZeile = l.spalten.zeilen();
    } else if (l.spalten.spalten() > 0) {
        const Spaltenlage::Platz& platz = l.spalten.platz(l.spalten.spalten() - 1);
        l.bemerkungX = einzug + platz.x;
        l.bemerkungZeile = platz.zeile;
    }
    return l;
}

int Vertretungsplandruck::hoehe(int plan, const Zeile& z) const
{
    const Lage& l = lagen_[static_cast<std::size_t>(plan)];
    return std::max(l.spalten.zeilen(), l.bemerkungZeile + z.zeilen());
}

int Vertretungsplandruck::planeSeiten(const Seitenmass& mass)
{
    seiten_.clear();
    bemerkungen_.clear();
    fehlsaetze_.clear();
    lagen_.clear();
    const int proSeite = mass.zeilenProSeite();
    // An entry taller than a page would never find one: it takes at most what a page holds.
    const int hoechstens = std::max(1, proSeite - kopfZeilen(mass) - regelZeilen(mass));
    for (Plan& p : plaene_) {
        lagen_.push_back(lage(p, mass.nutzbareBreite()));
        brichBemerkungen(p, lagen_.back(), mass);
        bemerkungen_.push_back(p.bemerkung.text().isEmpty() ? QStringList{} : p.bemerkung.zeilen(mass.nutzbareBreite()));
        std::vector<Fehlsatz> saetze;
        for (const Fehlliste& f : p.fehllisten)
            saetze.push_back(setze(f, fehlspalten(f, f.titelBreite, p.zeitraumBreite, mass.x0(), mass.druckbereich.right()),
                                   hoechstens));
        fehlsaetze_.push_back(std::move(saetze));
    }
    for (int n = 0; n < static_cast<int>(plaene_.size()); ++n) {
        const Plan& p = plaene_[static_cast<std::size_t>(n)];
        if (!p.mitVP && !p.mitER)
            continue;
        neueSeite(n, p.mitVP, true);
        int zeilen = legeVorspannAus(n, mass);
        if (p.mitVP && !p.vp.empty())
            legeAus(p.vp, true, zeilen, mass);
        if (p.mitER && !p.er.empty()) {
            // Below the substitution plan: a rule and the second title.
            if (p.mitVP)
                zeilen += kopfZeilen(mass);
            legeAus(p.er, false, zeilen, mass);
        }
    }
    return static_cast<int>(seiten_.size());
}

void Vertretungsplandruck::brichBemerkungen(Plan& p, const Lage& lage, const Seitenmass& mass)
{
    const int w = p.einstellung.bemDarunter() ? 1 : 0;
    const double breite = mass.nutzbareBreite() - lage.bemerkungX;
    // Below the head a page holds a group label (w + 2 lines) and one line of the list.
    const int hoechstens = mass.zeilenProSeite() - kopfZeilen(mass) - (w + 2) - lage.bemerkungZeile;
    for (Liste* liste : {&p.vp, &p.er})
        for (Gruppe& g : *liste)
            for (Zeile& z : g.zeilen)
                if (!z.bemerkungText.text().isEmpty())
                    z.bemerkungZeilen = z.bemerkungText.zeilen(std::max(1.0, breite), hoechstens);
}

// Each group label costs w + 2 lines, each line w + its remark's lines (w = 1 when the remark stands below its
// line). A group that does not fit moves whole to the next page unless it began at the top of a
// page or page breaks may cut groups. A page begun by a break always takes at least one line, so
// that the plan ends however little a page holds.
void Vertretungsplandruck::legeAus(const Liste& liste, bool istVP, int& zeilen, const Seitenmass& mass)
{
    const int proSeite = mass.zeilenProSeite();
    const int kopf = kopfZeilen(mass);
    const Plan& plan = plaene_[static_cast<std::size_t>(seiten_.back().plan)];
    const int w = plan.einstellung.bemDarunter() ? 1 : 0;
    const bool viele = plan.einstellung.an(S::viele);
    const int planNr = seiten_.back().plan;
    auto bereich = [&]() -> std::optional<Bereich>& { return istVP ? seiten_.back().vp : seiten_.back().er; };
    const auto vorher = [&liste](Stelle s) {
        if (s.zeile > 0)
            return Stelle{s.gruppe, s.zeile - 1};
        const int g = s.gruppe - 1;
        return Stelle{g, static_cast<int>(liste[static_cast<std::size_t>(g)].zeilen.size()) - 1};
    };
    Stelle stelle;
    Stelle erste = stelle;
    bereich() = Bereich{stelle, stelle};
    bool umbruchSeite = false;
    bool gruppenAnfang = true;
    int vorGruppe = zeilen;
    Stelle gruppenStart = stelle;
    for (;;) {
        const auto& gruppe = liste[static_cast<std::size_t>(stelle.gruppe)].zeilen;
        if (gruppenAnfang) {
            vorGruppe = zeilen;
            gruppenStart = stelle;
            zeilen += w + 2;
            gruppenAnfang = false;
        }
        zeilen += hoehe(planNr, gruppe[static_cast<std::size_t>(stelle.zeile)]);
        if (zeilen > proSeite && !(umbruchSeite && stelle == erste)) {
            const Stelle neu = viele || vorGruppe <= kopf ? stelle : gruppenStart;
            if (neu == erste)
                bereich().reset();
            else
                bereich()->bis = vorher(neu);
            neueSeite(planNr, istVP, false);
            bereich() = Bereich{neu, neu};
            erste = stelle = neu;
            umbruchSeite = true;
            zeilen = kopf;
            gruppenAnfang = true;
            continue;
        }
        const bool letzteInGruppe = stelle.zeile + 1 >= static_cast<int>(gruppe.size());
        if (letzteInGruppe && stelle.gruppe + 1 >= static_cast<int>(liste.size())) {
            bereich()->bis = stelle;
            return;
        }
        if (letzteInGruppe) {
            stelle = {stelle.gruppe + 1, 0};
            gruppenAnfang = true;
        } else {
            ++stelle.zeile;
        }
    }
}

void Vertretungsplandruck::zeichneSeite(Druckmaler& maler, int nummer) const
{
    const Seitenmass& m = maler.mass();
    if (seiten_.empty()) {
        maler.zeile(m.x0(), m.y0(), QStringLiteral("Keine der gewählten Einstellungen druckt einen Plan."));
        return;
    }
    if (nummer < 1 || nummer > static_cast<int>(seiten_.size()))
        return;
    const Seite& s = seiten_[static_cast<std::size_t>(nummer - 1)];
    const Plan& p = plaene_[static_cast<std::size_t>(s.plan)];
    const double lh = m.zeilenHoehe, x0 = m.x0();
    const Druckkopf kopf{Druckkopf::Variante::nachOptionen, p.einstellung.an(S::mitDatum), p.einstellung.an(S::mitSeite)};
    maler.zeile(x0, m.y0(), kopf.datumsZeile(nummer, jetzt_));
    maler.zeile(x0, m.y0() + lh, QStringLiteral("%1   %2").arg(grundlage().dokumentName, grundlage().schulName));
    double y = titel(maler, m.y0() + 2 * lh, s.istVPlan);
    if (s.ersteSeite)
        y = vorspann(maler, y, s);
    if (s.istVPlan && s.vp)
        y = liste(maler, y, s.plan, p.vp, *s.vp);
    if (p.mitER && !p.er.empty() && s.er) {
        if (s.istVPlan) {
            y += 2 * lh + 5;
            maler.fuelle(QRectF(x0, y, m.nutzbareBreite(), 1), Qt::black);
            y += 5;
            titel(maler, y, false);
            y += 2 * lh;
        }
        liste(maler, y, s.plan, p.er, *s.er);
    }
}

// The title, the date in bold in a frame, a rule; answers where the page goes on.
double Vertretungsplandruck::titel(Druckmaler& maler, double y, bool istVPlan) const
{
    const Seitenmass& m = maler.mass();
    const double lh = m.zeilenHoehe, x = m.x0();
    const QString text = istVPlan ? QStringLiteral("Vertretungsplan für    ") : QStringLiteral("Ersatzraumplan für    ");
    const double breite = maler.breite(text);
    const double datumBreite = maler.breite(datumText_, true);
    maler.text(QRectF(x, y + 2 * lh / 3, breite + 1, lh), text, Druckmaler::Ausrichtung::links);
    maler.text(QRectF(x + breite + 10, y + 2 * lh / 3, datumBreite + 2, lh), datumText_, Druckmaler::Ausrichtung::links,
               true);
    maler.rahmen(QRectF(x + breite, y + lh / 2, datumBreite + 20, 1.5 * lh));
    maler.fuelle(QRectF(x, y + 2 * lh + 5, m.nutzbareBreite(), 1), Qt::black);
    return y + 2 * lh + 10;
}

// The page's share of the remark and the absence lists, each closed by a rule where it ends.
double Vertretungsplandruck::vorspann(Druckmaler& maler, double y, const Seite& s) const
{
    const Seitenmass& m = maler.mass();
    const Plan& p = plaene_[static_cast<std::size_t>(s.plan)];
    const QStringList& bemerkung = bemerkungen_[static_cast<std::size_t>(s.plan)];
    const auto& saetze = fehlsaetze_[static_cast<std::size_t>(s.plan)];
    const int bis = s.vorBis < 0 ? std::numeric_limits<int>::max() : s.vorBis;
    const int n = static_cast<int>(bemerkung.size());
    for (int i = std::max(0, s.vorVon); i < std::min(n, bis); ++i, y += m.zeilenHoehe)
        maler.zeile(m.x0(), y, bemerkung[i]);
    if (n > 0 && s.vorVon < n && bis >= n) {
        y += 5;
        maler.fuelle(QRectF(m.x0(), y, m.nutzbareBreite(), 1), Qt::black);
        y += 5;
    }
    int u = n;
    for (std::size_t i = 0; i < p.fehllisten.size(); ++i) {
        const int zeilen = static_cast<int>(saetze[i].hoehen.size());
        const int von = std::max(0, s.vorVon - u);
        const int ende = static_cast<int>(std::min<long long>(zeilen, static_cast<long long>(bis) - u));
        if (von < ende)
            y = fehlliste(maler, y, p, p.fehllisten[i], saetze[i], von, ende);
        u += zeilen;
    }
    return y;
}

// The absences in rows, the first beside the heading, then a rule: rows `von` to `bis` (exclusive).
// A row is as tall as its longest entry; the period times stand on its first line.
double Vertretungsplandruck::fehlliste(Druckmaler& maler, double y, const Plan& plan, const Fehlliste& f,
                                       const Fehlsatz& satz, int von, int bis) const
{
    const Seitenmass& m = maler.mass();
    const double x = m.x0(), lh = m.zeilenHoehe, rechts = m.druckbereich.right();
    maler.zeile(x, y, f.titel);
    const int k = satz.proZeile;
    const Fehlspalten sp = fehlspalten(f, maler.breite(f.titel), plan.zeitraumBreite, x, rechts, k);
    const auto schreibe = [&](double links, double oben, double breite, const QString& text) {
        maler.text(QRectF(links, oben, breite, lh), text, Druckmaler::Ausrichtung::links);
    };
    const int ende = std::min(static_cast<int>(f.eintraege.size()), k * bis);
    for (int i = k * von; i < ende; ++i) {
        const bool links = i % k == 0;
        const QStringList& zeilen = satz.eintraege[static_cast<std::size_t>(i)];
        for (int z = 0; z < zeilen.size(); ++z)
            schreibe(links ? sp.a : sp.c, y + z * lh, sp.eintrag + 5, zeilen[z]);
        const double zeit = sp.zeitDarunter ? sp.a : links ? sp.b : sp.d;
        const double zeitOben = sp.zeitDarunter ? y + static_cast<double>(zeilen.size()) * lh : y;
        schreibe(zeit, zeitOben, rechts - zeit, f.eintraege[static_cast<std::size_t>(i)].second);
        if ((i + 1) % k == 0 || i + 1 == ende)
            y += satz.hoehen[static_cast<std::size_t>(i / k)] * lh;
    }
    if (k * bis < static_cast<int>(f.eintraege.size()))
        return y;
    maler.fuelle(QRectF(x, y + 5, m.nutzbareBreite(), 1), Qt::black);
    return y + 10;
}

double Vertretungsplandruck::liste(Druckmaler& maler, double y, int plan, const Liste& liste,
                                   const Bereich& bereich) const
{
    const double lh = maler.mass().zeilenHoehe;
    for (int g = bereich.von.gruppe; g <= bereich.bis.gruppe; ++g) {
        const Gruppe& gruppe = liste[static_cast<std::size_t>(g)];
        y += lh;
        maler.text(QRectF(maler.mass().x0(), y, maler.mass().nutzbareBreite(), lh), gruppe.titel,
                   Druckmaler::Ausrichtung::links, true);
        y += lh;
        const int von = g == bereich.von.gruppe ? bereich.von.zeile : 0;
        const int bis = g == bereich.bis.gruppe ? bereich.bis.zeile : static_cast<int>(gruppe.zeilen.size()) - 1;
        for (int i = von; i <= bis; ++i) {
            const Zeile& z = gruppe.zeilen[static_cast<std::size_t>(i)];
            zeile(maler, y, plan, z);
            y += hoehe(plan, z) * lh;
        }
    }
    return y;
}

void Vertretungsplandruck::zeile(Druckmaler& maler, double y, int planNr, const Zeile& z) const
{
    const Seitenmass& m = maler.mass();
    const Plan& plan = plaene_[static_cast<std::size_t>(planNr)];
    const Lage& lage = lagen_[static_cast<std::size_t>(planNr)];
    const double rechts = m.druckbereich.right(), lh = m.zeilenHoehe;
    const QColor farbe = z.rot ? QColor(Qt::red) : QColor(Qt::black);
    const auto schreibe = [&](double x, double oben, const QString& text, bool istFett) {
        maler.text(QRectF(x, oben, std::max(1.0, rechts - x), lh), text, Druckmaler::Ausrichtung::links, istFett, farbe);
    };
    const double einzug = plan.positionen.empty() ? 0 : plan.positionen.front();
    for (int i = 0; i < z.texte.size() && static_cast<std::size_t>(i) < lage.spalten.spalten(); ++i) {
        const Spaltenlage::Platz& p = lage.spalten.platz(static_cast<std::size_t>(i));
        const double x = m.x0() + einzug + p.x;
        // A column's texts may reach into the next ("????" and "frei" are wider than a short
        // abbreviation's column).
        schreibe(x, y + p.zeile * lh, z.texte[i], fett(plan.spalten[static_cast<std::size_t>(i)]));
    }
    const double x = m.x0() + lage.bemerkungX;
    const QStringList& zeilen = z.bemerkungZeilen.isEmpty() ? QStringList{z.bemerkung} : z.bemerkungZeilen;
    for (qsizetype k = 0; k < zeilen.size(); ++k)
        schreibe(x, y + (lage.bemerkungZeile + static_cast<double>(k)) * lh, zeilen[k], false);
}
