/*
 * Prints lists of courses with their values, hours, teachers, classes and rooms, one block per
 * element or a single block of all courses. erstelle() turns the courses into rows of finished
 * texts and measures the columns, so later steps work on these rows alone. planeSeiten() then
 * fixes the column layout, wraps the remarks and lets blockfolge spread the rows over pages,
 * counting in lines. zeichneSeite() draws a page from that plan and must use the same line counts.
 * A width changed by breiteFuer() reaches the pages only through a new planeSeiten().
 */
#include "Deputatdruck.h"

#include "Blockfolge.h"
#include "Druckmaler.h"
#include "Druckzellen.h"
#include "NachNr.h"
#include "Records.h"
#include "Spaltenausgleich.h"
#include "Textmass.h"

#include <algorithm>
#include <iterator>
#include <limits>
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

// Null gives an empty list, for which Reihe::zeilen() and baender() still count one line.
QStringList einzeln(const Element* e)
{
    return e ? QStringList{e->kuerzel()} : QStringList{};
}

// With 0 all courses are shown, with 1 those whose value is not zero, otherwise only those above
// zero. A course worth -2 is thus shown with 1 and left out with 2.
bool gezeigt(const Kurs& k, int nullAnzeige)
{
    return nullAnzeige == 0 || (nullAnzeige == 1 ? k.wert() != 0 : k.wert() > 0);
}

// The casts rely on `art` matching the element's real type. The remark comes first even when it is
// empty, and the number of strings returned goes into the block's height through kopfZeilen().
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
    // Passing both texts to one arg() call replaces them in one pass, so a "%1" inside an
    // abbreviation or info text stays as it is.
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

    // `eigenes` is the element whose block the row stands in; it is null in the list of all
    // courses, where `art_` is 6 and none of the branches below picks it.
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
            // try_emplace adds an empty string the first time a course is met and otherwise finds
            // the stored one, so statistikString() runs once per course.
            auto [it, neu] = statistik_.try_emplace(&k);
            if (neu)
                it->second = k.statistikString();
            r.statistik = it->second;
        }
        // Without the option for all teachers one is named: the block's own on a teacher print,
        // otherwise the course's shown one. Classes and rooms follow the same rule with 2 and 5.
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
    // Both references must outlive this object, which erstelle() ensures by using it only within
    // its own call.
    const Deputatoptionen& o_;
    const Textmass& mass_;
    std::unordered_map<const Kurs*, QString> statistik_;
};

} // namespace

// The lists and the remark stand side by side, so the longest decides: 3 teachers, 2 classes and 4
// remark lines give 4. The remark counts only once brichBemerkungen() has filled `infoZeilen`.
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
    // The width of one of four equal sub-columns; breiten() multiplies it by 4.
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
    // One letter's width is the least, so the measured remark width does not start from nothing
    // when no course has a remark.
    double infoBreite = mass.breite(QStringLiteral("A"));
    // Only courses that pass the filter become rows, and only their remarks widen the column.
    auto fuelle = [&](Block& b, const std::vector<Kurs*>& kurse, const Element* eigenes) {
        for (const Kurs* k : kurse)
            if (gezeigt(*k, o.nullAnzeige)) {
                b.reihen.push_back(bau.reihe(*k, eigenes));
                infoBreite = std::max(infoBreite, b.reihen.back().info.breite());
            }
    };
    // The list of all courses is one block without head lines; its rows belong to no element.
    if (art == 6) {
        bloecke.emplace_back();
        fuelle(bloecke.back(), nachNr(schule.kurse()), nullptr);
    } else {
        for (const Element* e : nachNr(std::move(elemente))) {
            // An element left without rows still gets a block, so its head is printed.
            Block b{kopfzeilen(art, *e, o.bemerkung), {}};
            fuelle(b, e->alleKurse(), e);
            bloecke.push_back(std::move(b));
        }
    }
    // The columns can be measured only now, when the widest remark is known, and before
    // `grundlage` is moved away in the next statement.
    const Spalten s = spalten(o, grundlage, mass, infoBreite);
    return std::make_unique<Deputatdruck>(std::move(grundlage), art, o, s, std::move(bloecke));
}

// `infoGemessen_` keeps the measured remark width apart from `spalten_.info`, which breiteFuer()
// may narrow.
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

// In lines below the page's head: an element's block takes its head lines with the blank line
// closing it and keeps the page's last line free; the list of all courses has its column titles
// alone above its courses and fills the page. A course taller than a page goes on line by line.
int Deputatdruck::planeSeiten(const Seitenmass& mass)
{
    seitenplan_.clear();
    // The layout must stand before any height is taken, since kopfZeilen() and hoehe() read it,
    // and the remarks must be wrapped before hoehe() counts their lines.
    lage_ = Spaltenlage(breiten(), mass.nutzbareBreite());
    // The 3 matches the line where zeichneSeite() begins below the page's head. With 36 points
    // above and lines of 12, `start` is 3 + 3 = 6.
    const int start = static_cast<int>(mass.obenPunkte() / mass.zeilenHoehe + 3);
    if (optionen_.mitInfo)
        brichBemerkungen();
    // With 60 lines a page and a start of 6, element blocks get 60 - 6 - 1 = 53 lines and the list
    // of all courses 54. At least one line is kept, so a tiny page still has a positive height.
    const double platz = std::max(1, mass.zeilenProSeite() - start - (alleKurse() ? 0 : 1));
    std::vector<blockfolge::Block> bloecke;
    for (const Block& b : bloecke_) {
        // The final 1 is the height of a text line in this count of lines; with 0 blockfolge would
        // never split a tall course.
        blockfolge::Block f{static_cast<double>(alleKurse() ? lage_.zeilen() : kopfZeilen(b)), {},
                            optionen_.eineSeite, 1};
        for (const Reihe& r : b.reihen)
            f.zeilen.push_back(hoehe(r));
        bloecke.push_back(std::move(f));
    }
    for (const blockfolge::Seite& s : blockfolge::lege(bloecke, {platz, platz})) {
        // front() and back() need a piece on the page, which lege() promises for each page it
        // returns.
        const blockfolge::Stueck &erstes = s.front(), &letztes = s.back();
        // The first and last piece describe the page, because the pieces come in reading order and
        // the blocks between them are whole. The exclusive end becomes the last row shown: rows 4
        // up to 9 end at 8, and a block without rows ends at -1.
        seitenplan_.push_back({{erstes.block, erstes.von}, {letztes.block, letztes.bis - 1}, erstes.vonLinie,
                               letztes.bisLinie});
    }
    // An empty plan still counts as one page, on which zeichneSeite() draws just the page's head.
    return std::max(1, static_cast<int>(seitenplan_.size()));
}

double Deputatdruck::breiteFuer(double verfuegbar)
{
    // Starting from the measured width lets a later call with more room widen the column again.
    spalten_.info = infoGemessen_;
    const auto ganz = [this] { return Spaltenlage::ganz(breiten()); };
    const double ueber = ganz() - verfuegbar;
    // The remark column gives up the excess, but not below the smaller of its measured width and
    // `breitesteSpalte`. If that limit were 100, a column of 200 would shrink to 140 for an excess
    // of 60 and stop at 100 for one of 150. The width returned can therefore still exceed
    // `verfuegbar`.
    if (ueber > 0 && optionen_.mitInfo)
        spalten_.info = std::max(std::min(infoGemessen_, spaltenausgleich::breitesteSpalte), infoGemessen_ - ueber);
    return ganz();
}

// A course's remark takes all its lines; one taller than a page goes on like its lists.
void Deputatdruck::brichBemerkungen()
{
    // The lines are made anew from the whole remark each time, so planning again after a change of
    // width is fine.
    for (Block& b : bloecke_)
        for (Reihe& r : b.reihen)
            r.infoZeilen = r.info.zeilen(spalten_.info);
}

// The order fixes the column numbers 0 to 9, which baender(), positionen(), titelzeile() and
// reihe() use as well. Columns switched off stay in the list, so the numbers do not shift. The 5
// is the gap after a column; the last has none, and the four sub-columns hold theirs inside.
std::vector<double> Deputatdruck::breiten() const
{
    const Spalten& s = spalten_;
    return {s.wert + 5, s.stunden + 5, s.le + 5, s.fa + 5, s.kl + 5, s.ko + 5, s.ra + 5, 4 * s.zusatz, s.info + 5,
            s.statistik};
}

// When the columns do not fit side by side, the layout puts them on several lines, and each such
// line is as tall as its longest column. Three teachers on the first and a remark of 2 lines on
// the second give {3, 2}.
std::vector<int> Deputatdruck::baender(const Reihe& r) const
{
    const auto n = [](const QStringList& l) { return std::max(1, static_cast<int>(l.size())); };
    // One entry for each column of breiten(), in the same order; columns with a single text count
    // 1.
    const int zeilen[] = {1, 1, n(r.lehrer), 1, n(r.klassen), 1, n(r.raeume), 1, n(r.infoZeilen), 1};
    std::vector<int> h(static_cast<std::size_t>(lage_.zeilen()), 1);
    for (std::size_t i = 0; i < lage_.spalten() && i < std::size(zeilen); ++i) {
        int& b = h[static_cast<std::size_t>(lage_.platz(i).zeile)];
        b = std::max(b, zeilen[i]);
    }
    return h;
}

// With one layout line the longest column decides; with several their heights add up, so {3, 2}
// takes 5 lines.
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
    // The pointers stand in the order of breiten(), so that index i means the same column in the
    // layout and in `p`.
    double* x[] = {&p.wert, &p.stunden, &p.le, &p.fa, &p.kl, &p.ko, &p.ra, &p.zusatz, &p.info, &p.statistik};
    for (std::size_t i = 0; i < std::size(x) && i < lage_.spalten(); ++i) {
        *x[i] = x0 + lage_.platz(i).x;
        p.zeile[i] = lage_.platz(i).zeile;
    }
    return p;
}

// Returns the y below the titles, which take as many lines as kopfZeilen() counts for them.
double Deputatdruck::titelzeile(Druckmaler& maler, const Positionen& p, double y) const
{
    using A = Druckmaler::Ausrichtung;
    const double L = maler.mass().zeilenHoehe;
    const auto oben = [&](int spalte) { return y + p.zeile[static_cast<std::size_t>(spalte)] * L; };
    // The width is cut by 5 so that the right-aligned title ends where the values below it end.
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

// Of a course taller than a page, its lines from `von` up to, not including, `bis`; a part going on
// from the page before names the course's subject and coupling again on its first line.
double Deputatdruck::reihe(Druckmaler& maler, const Positionen& p, const Reihe& r, double y, int von, int bis) const
{
    using A = Druckmaler::Ausrichtung;
    using S = Druckmaler::Schnitt;
    const double L = maler.mass().zeilenHoehe;
    const S schnitt = r.kursiv ? S::kursiv : S::normal;
    // A course shown to its end comes with the largest int as `bis`, which is brought down to its
    // real height here.
    bis = std::min(bis, hoehe(r));
    // The first line of each line of the layout within the course, and its lines.
    const std::vector<int> h = baender(r);
    std::vector<int> band(h.size(), 0);
    for (std::size_t b = 1; b < h.size(); ++b)
        band[b] = band[b - 1] + h[b - 1];
    const auto lagenZeile = [&](int spalte) { return static_cast<std::size_t>(p.zeile[static_cast<std::size_t>(spalte)]); };
    const auto an = [&](int spalte) { return band[lagenZeile(spalte)]; };
    const auto erneut = [&](int spalte) {
        const std::size_t b = lagenZeile(spalte);
        return von > band[b] && von < band[b] + h[b] ? von : band[b];
    };
    // Each text on its line of the course, where this part shows that line.
    const auto text = [&](double x, int zeile, double breite, const QString& t, A a) {
        // Lines of other parts are skipped, and the rest is shifted up by `von` so that the part
        // starts at `y`.
        if (zeile >= von && zeile < bis)
            maler.text(QRectF(x, y + (zeile - von) * L, breite, L), t, a, schnitt);
    };
    // A text in its column and the 5 points after it: a longer one is cut before the next column.
    const auto zelle = [&](double x, double breite, int zeile, const QString& t) { text(x, zeile, breite + 5, t, A::links); };
    // The colour is laid before the texts, as it would cover them otherwise, and marks only the
    // course's first line.
    if (r.farbe.isValid() && von == 0)
        maler.fuelle(QRectF(p.wert, y, lage_.breite(), L), r.farbe);
    text(p.wert, an(0), spalten_.wert - 5, r.wert, A::buendig);
    text(p.stunden, an(1), spalten_.stunden - 5, r.stunden, A::buendig);
    zelle(p.fa, spalten_.fa, erneut(3), r.fach);
    zelle(p.ko, spalten_.ko, erneut(5), r.kopplung);
    if (optionen_.mitZusatz) {
        // zelle() adds 5 to the width it is given, so taking 5 off here makes each cell end
        // exactly at the next sub-column.
        int i = 0;
        for (const QString* t : {&r.faktor, &r.spt, &r.einz, &r.tab})
            zelle(p.zusatz + spalten_.zusatz * i++, spalten_.zusatz - 5, an(7), *t);
    }
    for (int i = 0; i < static_cast<int>(r.infoZeilen.size()); ++i)
        text(p.info, an(8) + i, spalten_.info, r.infoZeilen[i], A::links);
    if (optionen_.mitStatistik)
        text(p.statistik, an(9), spalten_.statistik, r.statistik, A::buendig);
    const std::tuple<double, double, int, const QStringList*> listen[] = {
        {p.le, spalten_.le, 2, &r.lehrer}, {p.kl, spalten_.kl, 4, &r.klassen}, {p.ra, spalten_.ra, 6, &r.raeume}};
    for (const auto& [x, breite, spalte, texte] : listen)
        for (int i = 0; i < static_cast<int>(texte->size()); ++i)
            zelle(x, breite, an(spalte) + i, (*texte)[i]);
    // The next course starts right below the lines this part covers, not below the course's full
    // height.
    return y + std::max(0, bis - von) * L;
}

void Deputatdruck::zeichneSeite(Druckmaler& maler, int seite) const
{
    const Seitenmass& m = maler.mass();
    // The page's head is drawn before the check below, so the single page of an empty plan gets it
    // too.
    maler.kopf(seite);
    const Positionen p = positionen(m.x0());
    // Must stay the line that planeSeiten() reckons with as the start of the blocks.
    double y = m.zeile(3);
    if (seite < 1 || seite > static_cast<int>(seitenplan_.size()))
        return;
    const Seite& s = seitenplan_[static_cast<std::size_t>(seite - 1)];
    for (int g = s.von.element; g <= s.bis.element; ++g) {
        const Block& b = bloecke_[static_cast<std::size_t>(g)];
        // The head lines and titles are repeated for a block going on from the page before, as
        // blockfolge counts the head above each part.
        for (const QString& zeile : b.kopf) {
            maler.zeile(m.x0(), y, zeile);
            y += m.zeilenHoehe;
        }
        y = titelzeile(maler, p, y);
        // Only the page's first block can begin at a later row and only its last can stop early;
        // blocks between run from their first row to their last.
        const int von = g == s.von.element ? s.von.posten : 0;
        const int bis = g == s.bis.element ? s.bis.posten : static_cast<int>(b.reihen.size()) - 1;
        // For a block without rows `bis` is -1, so the loop does not run and the head stands
        // alone.
        for (int c = std::max(von, 0); c <= bis && c < static_cast<int>(b.reihen.size()); ++c) {
            // The same course can be first and last on a page, when it fills the page and goes on;
            // then both line limits apply to it. A `bisLinie` of 0 means to the course's end.
            const bool erster = g == s.von.element && c == s.von.posten;
            const bool letzter = g == s.bis.element && c == s.bis.posten && s.bisLinie > 0;
            y = reihe(maler, p, b.reihen[static_cast<std::size_t>(c)], y, erster ? s.vonLinie : 0,
                      letzter ? s.bisLinie : std::numeric_limits<int>::max());
        }
        // This is the blank line that kopfZeilen() counts for an element's block. The list of all
        // courses does not count it, but nothing is drawn after its only block.
        y += m.zeilenHoehe;
    }
}
