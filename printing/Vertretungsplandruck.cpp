#include "Vertretungsplandruck.h"

#include "Druckmaler.h"
#include "Spaltenausgleich.h"

#include <algorithm>
#include <cmath>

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
    using enum Vertretungsplandruck::Spalte;
    return s >= vLehrer && s <= vKlasse;
}

} // namespace

Vertretungsplandruck::Vertretungsplandruck(Druckgrundlage grundlage, QString datumText, QDateTime jetzt,
                                           std::vector<Plan> plaene)
    : Druck(std::move(grundlage), Druckkopf{}), datumText_(std::move(datumText)), jetzt_(std::move(jetzt)),
      plaene_(std::move(plaene))
{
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

// An entry wider than its column wraps in it.
Vertretungsplandruck::Fehlsatz Vertretungsplandruck::setze(const Fehlliste& f, const Fehlspalten& spalten)
{
    Fehlsatz satz;
    satz.proZeile = spalten.proZeile;
    for (std::size_t i = 0; i < f.eintraege.size(); ++i) {
        QStringList zeilen = i < f.texte.size()
                                 ? f.texte[i].zeilen(spalten.eintrag)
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
    for (Plan& p : plaene_) {
        lagen_.push_back(lage(p, mass.nutzbareBreite()));
        brichBemerkungen(p, lagen_.back(), mass);
        bemerkungen_.push_back(p.bemerkung.text().isEmpty() ? QStringList{} : p.bemerkung.zeilen(mass.nutzbareBreite()));
        std::vector<Fehlsatz> saetze;
        for (const Fehlliste& f : p.fehllisten)
            saetze.push_back(setze(f, fehlspalten(f, f.titelBreite, p.zeitraumBreite, mass.x0(), mass.druckbereich.right())));
        fehlsaetze_.push_back(std::move(saetze));
    }
    for (int n = 0; n < static_cast<int>(plaene_.size()); ++n)
        if (plaene_[static_cast<std::size_t>(n)].mitVP || plaene_[static_cast<std::size_t>(n)].mitER)
            legeAus(n, mass);
    return static_cast<int>(seiten_.size());
}

void Vertretungsplandruck::brichBemerkungen(Plan& p, const Lage& lage, const Seitenmass& mass)
{
    const double breite = mass.nutzbareBreite() - lage.bemerkungX;
    for (Liste* liste : {&p.vp, &p.er})
        for (Gruppe& g : *liste)
            for (Zeile& z : g.zeilen)
                if (!z.bemerkungText.text().isEmpty())
                    z.bemerkungZeilen = z.bemerkungText.zeilen(std::max(1.0, breite));
}

// In lines below the head and title: the remark's lines and each absence list's rows, the rule
// closing each counted with its last row; each group label w + 2 lines and each line w + its
// remark's lines (w = 1 where the remark stands below its line). The replacement-room plan follows
// the substitution plan on its page below a rule and its own title, which an empty substitution
// plan keeps a place for.
std::vector<blockfolge::Block> Vertretungsplandruck::bloecke(int n, const Seitenmass& mass,
                                                             std::vector<Baustein>& herkunft) const
{
    using blockfolge::Folge;
    const Plan& p = plaene_[static_cast<std::size_t>(n)];
    std::vector<blockfolge::Block> alle;
    const auto fuege = [&](Teil teil, int nr, blockfolge::Block b) {
        alle.push_back(std::move(b));
        herkunft.push_back({teil, nr});
    };
    const auto geschlossen = [&](std::vector<double> zeilen) {
        zeilen.back() += regelZeilen(mass);
        return zeilen;
    };
    const QStringList& text = bemerkungen_[static_cast<std::size_t>(n)];
    if (!text.isEmpty())
        fuege(Teil::vorspann, 0,
              {0, geschlossen(std::vector<double>(static_cast<std::size_t>(text.size()), 1)), false, 0, Folge::fuellend});
    const auto& saetze = fehlsaetze_[static_cast<std::size_t>(n)];
    for (std::size_t i = 0; i < saetze.size(); ++i)
        if (!saetze[i].hoehen.empty())
            fuege(Teil::vorspann, static_cast<int>(i) + 1,
                  {0, geschlossen({saetze[i].hoehen.begin(), saetze[i].hoehen.end()}), false, 1, Folge::fuellend});
    const int w = p.einstellung.bemDarunter() ? 1 : 0;
    const Folge folge = p.einstellung.an(S::viele) ? Folge::fuellend : Folge::ganzOderOben;
    const auto gruppen = [&](Teil teil, const Liste& l, double vorweg) {
        for (std::size_t g = 0; g < l.size(); ++g) {
            blockfolge::Block b{static_cast<double>(w + 2), {}, false, 1, folge, g == 0 ? vorweg : 0};
            for (const Zeile& z : l[g].zeilen)
                b.zeilen.push_back(hoehe(n, z));
            fuege(teil, static_cast<int>(g), std::move(b));
        }
    };
    const bool er = p.mitER && !p.er.empty();
    if (p.mitVP && !p.vp.empty())
        gruppen(Teil::vp, p.vp, 0);
    else if (er && p.mitVP)
        fuege(Teil::vp, -1, {});
    if (er)
        gruppen(Teil::er, p.er, p.mitVP ? kopfZeilen(mass) : 0);
    return alle;
}

// From a page of its own on; a page always takes at least one line, so that the plan ends however
// little a page holds.
void Vertretungsplandruck::legeAus(int n, const Seitenmass& mass)
{
    const Plan& p = plaene_[static_cast<std::size_t>(n)];
    std::vector<Baustein> herkunft;
    const std::vector<blockfolge::Block> folge = bloecke(n, mass, herkunft);
    const double platz = std::max(1, mass.zeilenProSeite() - kopfZeilen(mass));
    std::vector<blockfolge::Seite> seiten = blockfolge::lege(folge, {platz, platz});
    if (seiten.empty())
        seiten.emplace_back();
    const std::size_t erste = seiten_.size();
    for (const blockfolge::Seite& stuecke : seiten) {
        // A page the replacement-room plan begins is its own, under its title.
        const bool erOben = !stuecke.empty() && herkunft[static_cast<std::size_t>(stuecke.front().block)].teil == Teil::er;
        Seite seite{n, p.mitVP && !erOben, seiten_.size() == erste, {}, {}, {}};
        for (blockfolge::Stueck t : stuecke) {
            const Baustein b = herkunft[static_cast<std::size_t>(t.block)];
            t.block = b.nr;
            if (b.teil == Teil::vorspann)
                seite.vorspann.push_back(t);
            else if (b.nr >= 0)
                (b.teil == Teil::vp ? seite.vp : seite.er).push_back(t);
        }
        seite.ersteSeite = seite.ersteSeite || !seite.vorspann.empty();
        seiten_.push_back(std::move(seite));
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
    y = vorspann(maler, y, s);
    if (s.istVPlan)
        y = liste(maler, y, s.plan, p.vp, s.vp);
    if (!s.er.empty()) {
        if (s.istVPlan) {
            y += 2 * lh + 5;
            maler.fuelle(QRectF(x0, y, m.nutzbareBreite(), 1), Qt::black);
            y += 5;
            titel(maler, y, false);
            y += 2 * lh;
        }
        liste(maler, y, s.plan, p.er, s.er);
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

// The page's parts of the remark and the absence lists, each closed by a rule where it ends.
double Vertretungsplandruck::vorspann(Druckmaler& maler, double y, const Seite& s) const
{
    for (const blockfolge::Stueck& t : s.vorspann)
        y = t.block == 0 ? bemerkung(maler, y, s.plan, t) : fehlliste(maler, y, s.plan, t);
    return y;
}

double Vertretungsplandruck::bemerkung(Druckmaler& maler, double y, int plan, const blockfolge::Stueck& t) const
{
    const Seitenmass& m = maler.mass();
    const QStringList& zeilen = bemerkungen_[static_cast<std::size_t>(plan)];
    for (int i = t.von; i < t.bis; ++i, y += m.zeilenHoehe)
        maler.zeile(m.x0(), y, zeilen[i]);
    if (t.bis < zeilen.size())
        return y;
    maler.fuelle(QRectF(m.x0(), y + 5, m.nutzbareBreite(), 1), Qt::black);
    return y + 10;
}

// The absences in rows, the first beside the heading, then a rule where the list ends. A row is as
// tall as its longest entry; the period times stand on its first line, or below its entry. Of a
// row taller than a page the part shows its lines alone.
double Vertretungsplandruck::fehlliste(Druckmaler& maler, double y, int planNr, const blockfolge::Stueck& t) const
{
    const Plan& plan = plaene_[static_cast<std::size_t>(planNr)];
    const Fehlliste& f = plan.fehllisten[static_cast<std::size_t>(t.block - 1)];
    const Fehlsatz& satz = fehlsaetze_[static_cast<std::size_t>(planNr)][static_cast<std::size_t>(t.block - 1)];
    const Seitenmass& m = maler.mass();
    const double x = m.x0(), lh = m.zeilenHoehe, rechts = m.druckbereich.right();
    maler.zeile(x, y, f.titel);
    const int k = satz.proZeile;
    const Fehlspalten sp = fehlspalten(f, maler.breite(f.titel), plan.zeitraumBreite, x, rechts, k);
    const auto schreibe = [&](double links, int linie, int von, int bis, double breite, const QString& text) {
        if (linie >= von && linie < bis)
            maler.text(QRectF(links, y + (linie - von) * lh, breite, lh), text, Druckmaler::Ausrichtung::links);
    };
    const int eintraege = static_cast<int>(f.eintraege.size());
    for (int r = t.von; r < t.bis; ++r) {
        const int hoehe = satz.hoehen[static_cast<std::size_t>(r)];
        const int von = t.ersteLinie(r), bis = std::min(hoehe, t.endLinie(r, hoehe));
        for (int i = k * r; i < std::min(eintraege, k * (r + 1)); ++i) {
            const bool links = i % k == 0;
            const QStringList& zeilen = satz.eintraege[static_cast<std::size_t>(i)];
            for (int z = 0; z < zeilen.size(); ++z)
                schreibe(links ? sp.a : sp.c, z, von, bis, sp.eintrag + 5, zeilen[z]);
            const double zeit = sp.zeitDarunter ? sp.a : links ? sp.b : sp.d;
            const int zeitLinie = sp.zeitDarunter ? static_cast<int>(zeilen.size()) : 0;
            schreibe(zeit, zeitLinie, von, bis, rechts - zeit, f.eintraege[static_cast<std::size_t>(i)].second);
        }
        y += std::max(0, bis - von) * lh;
    }
    if (t.bis < static_cast<int>(satz.hoehen.size()) || t.bisLinie > 0)
        return y;
    maler.fuelle(QRectF(x, y + 5, m.nutzbareBreite(), 1), Qt::black);
    return y + 10;
}

// Each group's part under its label.
double Vertretungsplandruck::liste(Druckmaler& maler, double y, int plan, const Liste& liste,
                                   const std::vector<blockfolge::Stueck>& teile) const
{
    const double lh = maler.mass().zeilenHoehe;
    for (const blockfolge::Stueck& t : teile) {
        const Gruppe& gruppe = liste[static_cast<std::size_t>(t.block)];
        y += lh;
        maler.text(QRectF(maler.mass().x0(), y, maler.mass().nutzbareBreite(), lh), gruppe.titel,
                   Druckmaler::Ausrichtung::links, true);
        y += lh;
        for (int i = t.von; i < t.bis; ++i) {
            const Zeile& z = gruppe.zeilen[static_cast<std::size_t>(i)];
            const int von = t.ersteLinie(i), bis = t.endLinie(i, hoehe(plan, z));
            zeile(maler, y, plan, z, von, bis);
            y += (bis - von) * lh;
        }
    }
    return y;
}

void Vertretungsplandruck::zeile(Druckmaler& maler, double y, int planNr, const Zeile& z, int von, int bis) const
{
    const Seitenmass& m = maler.mass();
    const Plan& plan = plaene_[static_cast<std::size_t>(planNr)];
    const Lage& lage = lagen_[static_cast<std::size_t>(planNr)];
    const double rechts = m.druckbereich.right(), lh = m.zeilenHoehe;
    const QColor farbe = z.rot ? QColor(Qt::red) : QColor(Qt::black);
    const auto schreibe = [&](double x, int linie, const QString& text, bool istFett) {
        if (linie >= von && linie < bis)
            maler.text(QRectF(x, y + (linie - von) * lh, std::max(1.0, rechts - x), lh), text,
                       Druckmaler::Ausrichtung::links, istFett, farbe);
    };
    const double einzug = plan.positionen.empty() ? 0 : plan.positionen.front();
    for (int i = 0; i < z.texte.size() && static_cast<std::size_t>(i) < lage.spalten.spalten(); ++i) {
        const Spaltenlage::Platz& p = lage.spalten.platz(static_cast<std::size_t>(i));
        // A column's texts may reach into the next ("????" and "frei" are wider than a short
        // abbreviation's column).
        schreibe(m.x0() + einzug + p.x, p.zeile, z.texte[i], fett(plan.spalten[static_cast<std::size_t>(i)]));
    }
    const double x = m.x0() + lage.bemerkungX;
    const QStringList& zeilen = z.bemerkungZeilen.isEmpty() ? QStringList{z.bemerkung} : z.bemerkungZeilen;
    for (qsizetype k = 0; k < zeilen.size(); ++k)
        schreibe(x, lage.bemerkungZeile + static_cast<int>(k), zeilen[k], false);
}
