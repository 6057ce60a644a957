#include "Deputatdruck.h"

#include "Druckmaler.h"
#include "Druckzellen.h"
#include "NachNr.h"
#include "Records.h"
#include "Spaltenausgleich.h"
#include "Textmass.h"

#include <algorithm>
#include <iterator>
#include <numeric>
#include <unordered_map>


namespace {

using druckzellen::kuerzel;

template <class Menge>
QStringList kuerzelNachNr(const Menge& menge)
{
    QStringList l;
    for (const Element* e : nachNr(menge))
        l.append(e->kuerzel());
    return l;
}

QStringList einzeln(const Element* e)
{
    return e ? QStringList{e->kuerzel()} : QStringList{};
}

bool gezeigt(const Kurs& k, int nullAnzeige)
{
    return nullAnzeige == 0 || (nullAnzeige == 1 ? k.wert() != 0 : k.wert() > 0);
}

QStringList kopfzeilen(int art, const Element& e, const QString& bemerkung)
{
    switch (art) {
    case 1: {
        const auto& l = static_cast<const Lehrer&>(e);
        return {bemerkung, QStringLiteral("Lehrerdeputat ") + druckzellen::lehrerAngaben(l),
                QStringLiteral("Soll:%1 Ist:%2 Rest:%3").arg(l.sollWertString(), l.istWertString(), l.restWertString())};
    }
    case 2: {
        const auto& k = static_cast<const Klasse&>(e);
        return {bemerkung, QStringLiteral("Klassendeputat ") + druckzellen::klassenAngaben(k),
                QStringLiteral("Soll:%1 Ist:%2 Rest:%3").arg(k.sollWertString(), k.istWertString(), k.restWertString())};
    }
    case 3: return {bemerkung, QStringLiteral("Kopplungsdeputat %1 %2").arg(e.kuerzel(), e.info())};
    case 4: {
        const auto& f = static_cast<const Fach&>(e);
        return {bemerkung, QStringLiteral("Fachdeputat %1 %2").arg(f.kuerzel(), f.info()),
                QStringLiteral("Lehrer:%1 Klassen:%2").arg(f.lehrer().size()).arg(f.klassen().size())};
    }
    default: return {bemerkung, QStringLiteral("Raumdeputat %1 %2").arg(e.kuerzel(), e.info())};
    }
}

// The rows of one print; a course's statistics are counted once, however many blocks show it.
class Reihenbau {
public:
    Reihenbau(int art, const Deputatoptionen& o, const Textmass& mass) : art_(art), o_(o), mass_(mass) {}

    Deputatdruck::Reihe reihe(const Kurs& k, const Element* eigenes)
    {
        Deputatdruck::Reihe r;
        r.wert = k.lehrerWertString();
        r.stunden = k.stundenString();
        r.fach = kuerzel(k.fach());
        r.kopplung = kuerzel(k.kopplung());
        r.faktor = QString::number(k.faktor());
        r.spt = QString::number(k.stundenProTag());
        r.einz = QString::number(k.einzelstunden());
        r.tab = QString::number(k.tabelle());
        if (o_.mitInfo)
            r.info = mass_.umbruch(k.info(), {spaltenausgleich::breitesteSpalte});
        if (o_.mitStatistik) {
            auto [it, neu] = statistik_.try_emplace(&k);
            if (neu)
                it->second = k.statistikString();
            r.statistik = it->second;
        }
        r.lehrer = o_.mitLe ? kuerzelNachNr(k.lehrer()) : einzeln(art_ == 1 ? eigenes : k.angezeigterLehrer());
        r.klassen = o_.mitKl ? kuerzelNachNr(k.klassen()) : einzeln(art_ == 2 ? eigenes : k.angezeigteKlasse());
        r.raeume = o_.mitRa ? kuerzelNachNr(k.raeume()) : einzeln(art_ == 5 ? eigenes : k.angezeigterRaum());
        r.kursiv = k.nichtVerplanen() || k.nichtZaehlenKlasse() || k.nichtZaehlenLehrer();
        if (o_.mitFarbe)
            r.farbe = druckzellen::kursFarbe(k);
        return r;
    }

private:
    int art_;
    const Deputatoptionen& o_;
    const Textmass& mass_;
    std::unordered_map<const Kurs*, QString> statistik_;
};

} // namespace

int Deputatdruck::Reihe::zeilen() const
{
    return std::max({1, static_cast<int>(lehrer.size()), static_cast<int>(klassen.size()),
                     static_cast<int>(raeume.size()), static_cast<int>(infoZeilen.size())});
}

Deputatdruck::Spalten Deputatdruck::spalten(const Deputatoptionen& o, const Druckgrundlage& g, const Textmass& mass,
                                            double kursInfoBreite)
{
    using G = Druckgrundlage;
    Spalten s;
    // The values and the hours stand right-aligned 5 points inside their columns, so their titles
    // need those 5 points as well; an abbreviation column is at least as wide as its title.
    s.wert = std::max(g.wertBreite, mass.breite(QStringLiteral("Wert")) + 5);
    s.stunden = std::max(g.stundenBreite, mass.breite(QStringLiteral("Std")) + 5);
    s.le = std::max(g.kuerzelBreite[G::lehrer], mass.breite(QStringLiteral("Le")));
    s.fa = std::max(g.kuerzelBreite[G::faecher], mass.breite(QStringLiteral("Fa")));
    s.kl = std::max(g.kuerzelBreite[G::klassen], mass.breite(QStringLiteral("Kl")));
    s.ko = std::max(g.kuerzelBreite[G::kopplungen], mass.breite(QStringLiteral("Ko")));
    s.ra = std::max(g.kuerzelBreite[G::raeume], mass.breite(QStringLiteral("Ra")));
    s.zusatz = o.mitZusatz ? mass.breite(QStringLiteral("Faktor")) : 0;
    s.info = o.mitInfo ? std::max(kursInfoBreite, mass.breite(QStringLiteral("Bemerkung"))) : 0;
    s.statistik = o.mitStatistik ? std::max(s.wert, mass.breite(QStringLiteral("Statistik"))) : 0;
    return s;
}

std::unique_ptr<Deputatdruck> Deputatdruck::erstelle(const Schule& schule, int art, std::vector<Element*> elemente,
                                                     const Deputatoptionen& o, Druckgrundlage grundlage,
                                                     const Textmass& mass)
{
    Reihenbau bau(art, o, mass);
    std::vector<Block> bloecke;
    double infoBreite = mass.breite(QStringLiteral("A"));
    auto fuelle = [&](Block& b, const std::vector<Kurs*>& kurse, const Element* eigenes) {
        for (const Kurs* k : kurse)
            if (gezeigt(*k, o.nullAnzeige)) {
                b.reihen.push_back(bau.reihe(*k, eigenes));
                infoBreite = std::max(infoBreite, b.reihen.back().info.breite());
            }
    };
    if (art == 6) {
        bloecke.emplace_back();
        fuelle(bloecke.back(), nachNr(schule.kurse()), nullptr);
    } else {
        for (const Element* e : nachNr(std::move(elemente))) {
            Block b{kopfzeilen(art, *e, o.bemerkung), {}};
            fuelle(b, e->alleKurse(), e);
            bloecke.push_back(std::move(b));
        }
    }
    const Spalten s = spalten(o, grundlage, mass, infoBreite);
    return std::make_unique<Deputatdruck>(std::move(grundlage), art, o, s, std::move(bloecke));
}

Deputatdruck::Deputatdruck(Druckgrundlage grundlage, int art, Deputatoptionen optionen, Spalten spalten,
                           std::vector<Block> bloecke)
    : Druck(std::move(grundlage), Druckkopf{Druckkopf::Variante::immerDatumUndSeite}), art_(art),
      optionen_(std::move(optionen)), spalten_(spalten), infoGemessen_(spalten.info),
      bloecke_(std::move(bloecke))
{
}

int Deputatdruck::kopfZeilen(const Block& b) const
{
    // The lines above the column titles, the titles and the blank line closing the block.
    return static_cast<int>(b.kopf.size()) + lage_.zeilen() + 1;
}

int Deputatdruck::zeilenAb(const Block& b, int ab) const
{
    int z = 0;
    for (std::size_t i = static_cast<std::size_t>(std::max(ab, 0)); i < b.reihen.size(); ++i)
        z += hoehe(b.reihen[i]);
    return z;
}

int Deputatdruck::bisKurs(const Block& b, int ab, int frei) const
{
    const int n = static_cast<int>(b.reihen.size());
    int z = 0;
    for (int i = ab; i < n; ++i) {
        z += hoehe(b.reihen[static_cast<std::size_t>(i)]);
        if (z > frei)
            return std::max(i - 1, ab);
    }
    return n - 1;
}

int Deputatdruck::planeSeiten(const Seitenmass& mass)
{
    seitenplan_.clear();
    lage_ = Spaltenlage(breiten(), mass.nutzbareBreite());
    const int start = static_cast<int>(mass.obenPunkte() / mass.zeilenHoehe + 3);
    if (optionen_.mitInfo)
        brichBemerkungen(mass.zeilenProSeite() - start);
    if (alleKurse())
        planeKurse(start, mass.zeilenProSeite());
    else
        planeBloecke(start, mass.zeilenProSeite());
    return std::max(1, static_cast<int>(seitenplan_.size()));
}

void Deputatdruck::planeBloecke(int start, int zeilen)
{
    int zeile = start;
    bool offen = false;
    const int n = static_cast<int>(bloecke_.size());
    for (int g = 0; g < n; ++g) {
        const Block& b = bloecke_[static_cast<std::size_t>(g)];
        const int h = kopfZeilen(b);
        const int kurse = static_cast<int>(b.reihen.size());
        if (!offen)
            seitenplan_.push_back({{g, 0}, {g, -1}});
        offen = true;
        // An element longer than the rest of the page is split; every piece takes at least one
        // course, so the split ends whatever the font and the margins.
        int u = 0;
        bool voll = false;
        while (u < kurse && zeile + h + zeilenAb(b, u) >= zeilen) {
            const int v = bisKurs(b, u, zeilen - (zeile + h) - 1);
            seitenplan_.back().bis = {g, v};
            u = v + 1;
            if (u >= kurse) {
                voll = true;
                break;
            }
            seitenplan_.push_back({{g, u}, {g, u}});
            zeile = start;
        }
        seitenplan_.back().bis = {g, kurse - 1};
        zeile = voll ? zeilen : zeile + h + zeilenAb(b, u);
        if (g + 1 < n) {
            const Block& naechster = bloecke_[static_cast<std::size_t>(g + 1)];
            if (optionen_.eineSeite || zeile + kopfZeilen(naechster) + zeilenAb(naechster, 0) >= zeilen) {
                offen = false;
                zeile = start;
            }
        }
    }
}

void Deputatdruck::planeKurse(int start, int zeilen)
{
    const Block& b = bloecke_.front();
    const int n = static_cast<int>(b.reihen.size());
    int zeile = start;
    bool offen = false;
    for (int c = 0; c < n; ++c) {
        if (!offen)
            seitenplan_.push_back({{0, c}, {0, c}});
        offen = true;
        zeile += hoehe(b.reihen[static_cast<std::size_t>(c)]);
        seitenplan_.back().bis = {0, c};
        if (c + 1 < n && zeile + hoehe(b.reihen[static_cast<std::size_t>(c + 1)]) >= zeilen) {
            offen = false;
            zeile = start;
        }
    }
}

double Deputatdruck::breiteFuer(double verfuegbar)
{
    spalten_.info = infoGemessen_;
    const auto ganz = [this] { return Spaltenlage::ganz(breiten()); };
    const double ueber = ganz() - verfuegbar;
    if (ueber > 0 && optionen_.mitInfo)
        spalten_.info = std::max(std::min(infoGemessen_, spaltenausgleich::breitesteSpalte), infoGemessen_ - ueber);
    return ganz();
}

// A course's remark takes at most the lines a page holds below its block's head.
void Deputatdruck::brichBemerkungen(int proSeite)
{
    for (Block& b : bloecke_) {
        const int hoechstens = proSeite - kopfZeilen(b) - 1;
        for (Reihe& r : b.reihen)
            r.infoZeilen = r.info.zeilen(spalten_.info, hoechstens);
    }
}

std::vector<double> Deputatdruck::breiten() const
{
    const Spalten& s = spalten_;
    return {s.wert + 5, s.stunden + 5, s.le + 5, s.fa + 5, s.kl + 5, s.ko + 5, s.ra + 5, 4 * s.zusatz, s.info + 5,
            s.statistik};
}

std::vector<int> Deputatdruck::baender(const Reihe& r) const
{
    const auto n = [](const QStringList& l) { return std::max(1, static_cast<int>(l.size())); };
    const int zeilen[] = {1, 1, n(r.lehrer), 1, n(r.klassen), 1, n(r.raeume), 1, n(r.infoZeilen), 1};
    std::vector<int> h(static_cast<std::size_t>(lage_.zeilen()), 1);
    for (std::size_t i = 0; i < lage_.spalten() && i < std::size(zeilen); ++i) {
        int& b = h[static_cast<std::size_t>(lage_.platz(i).zeile)];
        b = std::max(b, zeilen[i]);
    }
    return h;
}

int Deputatdruck::hoehe(const Reihe& r) const
{
    if (lage_.zeilen() == 1)
        return r.zeilen();
    const std::vector<int> h = baender(r);
    return std::accumulate(h.begin(), h.end(), 0);
}

Deputatdruck::Positionen Deputatdruck::positionen(double x0) const
{
    Positionen p{};
    double* x[] = {&p.wert, &p.stunden, &p.le, &p.fa, &p.kl, &p.ko, &p.ra, &p.zusatz, &p.info, &p.statistik};
    for (std::size_t i = 0; i < std::size(x) && i < lage_.spalten(); ++i) {
        *x[i] = x0 + lage_.platz(i).x;
        p.zeile[i] = lage_.platz(i).zeile;
    }
    return p;
}

double Deputatdruck::titelzeile(Druckmaler& maler, const Positionen& p, double y) const
{
    using A = Druckmaler::Ausrichtung;
    const double L = maler.mass().zeilenHoehe;
    const auto oben = [&](int spalte) { return y + p.zeile[static_cast<std::size_t>(spalte)] * L; };
    maler.text(QRectF(p.wert, oben(0), spalten_.wert - 5, L), QStringLiteral("Wert"), A::buendig);
    maler.text(QRectF(p.stunden, oben(1), spalten_.stunden - 5, L), QStringLiteral("Std"), A::buendig);
    const std::tuple<double, int, const char*> links[] = {
        {p.le, 2, "Le"}, {p.fa, 3, "Fa"}, {p.kl, 4, "Kl"}, {p.ko, 5, "Ko"}, {p.ra, 6, "Ra"}};
    for (const auto& [x, spalte, titel] : links)
        maler.zeile(x, oben(spalte), QLatin1String(titel));
    if (optionen_.mitZusatz) {
        int i = 0;
        for (const char* titel : {"Fakt", "Spt", "Einz", "Tab"})
            maler.zeile(p.zusatz + spalten_.zusatz * i++, oben(7), QLatin1String(titel));
    }
    if (optionen_.mitInfo)
        maler.zeile(p.info, oben(8), QStringLiteral("Bemerkung"));
    if (optionen_.mitStatistik)
        maler.text(QRectF(p.statistik, oben(9), spalten_.statistik, L), QStringLiteral("Statistik"), A::buendig);
    return y + lage_.zeilen() * L;
}

double Deputatdruck::reihe(Druckmaler& maler, const Positionen& p, const Reihe& r, double y) const
{
    using A = Druckmaler::Ausrichtung;
    using S = Druckmaler::Schnitt;
    const double L = maler.mass().zeilenHoehe;
    const S schnitt = r.kursiv ? S::kursiv : S::normal;
    // The top of each line of the layout within the course.
    const std::vector<int> h = baender(r);
    std::vector<double> band(h.size(), y);
    for (std::size_t b = 1; b < h.size(); ++b)
        band[b] = band[b - 1] + h[b - 1] * L;
    const auto an = [&](int spalte) { return band[static_cast<std::size_t>(p.zeile[static_cast<std::size_t>(spalte)])]; };
    if (r.farbe.isValid())
        maler.fuelle(QRectF(p.wert, y, lage_.breite(), L), r.farbe);
    // Each text in its column and the 5 points after it: a longer one is cut before the next column.
    const auto zelle = [&](double x, double breite, double oben, const QString& text) {
        maler.text(QRectF(x, oben, breite + 5, L), text, A::links, schnitt);
    };
    maler.text(QRectF(p.wert, an(0), spalten_.wert - 5, L), r.wert, A::buendig, schnitt);
    maler.text(QRectF(p.stunden, an(1), spalten_.stunden - 5, L), r.stunden, A::buendig, schnitt);
    zelle(p.fa, spalten_.fa, an(3), r.fach);
    zelle(p.ko, spalten_.ko, an(5), r.kopplung);
    if (optionen_.mitZusatz) {
        int i = 0;
        for (const QString* t : {&r.faktor, &r.spt, &r.einz, &r.tab})
            zelle(p.zusatz + spalten_.zusatz * i++, spalten_.zusatz - 5, an(7), *t);
    }
    for (qsizetype i = 0; i < r.infoZeilen.size(); ++i)
        maler.text(QRectF(p.info, an(8) + static_cast<double>(i) * L, spalten_.info, L), r.infoZeilen[i], A::links,
                   schnitt);
    if (optionen_.mitStatistik)
        maler.text(QRectF(p.statistik, an(9), spalten_.statistik, L), r.statistik, A::buendig, schnitt);
    const std::tuple<double, double, int, const QStringList*> listen[] = {
        {p.le, spalten_.le, 2, &r.lehrer}, {p.kl, spalten_.kl, 4, &r.klassen}, {p.ra, spalten_.ra, 6, &r.raeume}};
    for (const auto& [x, breite, spalte, texte] : listen)
        for (qsizetype i = 0; i < texte->size(); ++i)
            zelle(x, breite, an(spalte) + static_cast<double>(i) * L, (*texte)[i]);
    return y + hoehe(r) * L;
}

void Deputatdruck::zeichneSeite(Druckmaler& maler, int seite) const
{
    const Seitenmass& m = maler.mass();
    maler.kopf(seite);
    const Positionen p = positionen(m.x0());
    double y = m.zeile(3);
    if (seitenplan_.empty() || seite < 1 || seite > static_cast<int>(seitenplan_.size())) {
        if (alleKurse())
            titelzeile(maler, p, y);
        return;
    }
    const Seite& s = seitenplan_[static_cast<std::size_t>(seite - 1)];
    for (int g = s.von.element; g <= s.bis.element; ++g) {
        const Block& b = bloecke_[static_cast<std::size_t>(g)];
        for (const QString& zeile : b.kopf) {
            maler.zeile(m.x0(), y, zeile);
            y += m.zeilenHoehe;
        }
        y = titelzeile(maler, p, y);
        const int von = g == s.von.element ? s.von.posten : 0;
        const int bis = g == s.bis.element ? s.bis.posten : static_cast<int>(b.reihen.size()) - 1;
        for (int c = std::max(von, 0); c <= bis && c < static_cast<int>(b.reihen.size()); ++c)
            y = reihe(maler, p, b.reihen[static_cast<std::size_t>(c)], y);
        y += m.zeilenHoehe;
    }
}
