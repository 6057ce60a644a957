#include "Kuerzeldruck.h"

#include "Blockfolge.h"
#include "Druckmaler.h"
#include "NachNr.h"
#include "Records.h"
#include "Spaltenausgleich.h"
#include "Textmass.h"

#include <algorithm>

namespace {

template <class Menge>
std::vector<const Element*> nachNummer(const Menge& menge)
{
    std::vector<const Element*> e;
    for (const Element* x : nachNr(menge))
        e.push_back(x);
    return e;
}

// The elements of the six groups, in print order, each by number.
std::vector<const Element*> gruppe(const Schule& s, std::size_t i)
{
    switch (i) {
    case 0: return nachNummer(s.lehrer());
    case 1: return nachNummer(s.klassen());
    case 2: return nachNummer(s.kopplungen());
    case 3: return nachNummer(s.faecher());
    case 4: return nachNummer(s.raeume());
    default: return nachNummer(s.uvs());
    }
}

} // namespace

std::unique_ptr<Kuerzeldruck> Kuerzeldruck::erstelle(const Schule& schule, const Kuerzeloptionen& o, Druckgrundlage g,
                                                     const Textmass& mass)
{
    std::vector<Gruppe> gruppen;
    for (std::size_t i = 0; i < o.mit.size(); ++i) {
        if (!o.mit[i])
            continue;
        Gruppe gr{QString::fromUtf8(Kuerzeloptionen::titel[i]), {}, mass.breite(QStringLiteral("A")),
                  mass.breite(QStringLiteral("A"))};
        for (const Element* e : gruppe(schule, i)) {
            gr.elemente.emplace_back(e->kuerzel(), e->info());
            gr.kueBreite = std::max(gr.kueBreite, mass.breite(e->kuerzel()));
            gr.infoBreite = std::max(gr.infoBreite, mass.breite(e->info()));
        }
        gruppen.push_back(std::move(gr));
    }
    // The head names the plain document, never with the plan version.
    g.maximaleWochen = 1;
    return std::make_unique<Kuerzeldruck>(std::move(g), std::move(gruppen));
}

Kuerzeldruck::Kuerzeldruck(Druckgrundlage grundlage, std::vector<Gruppe> gruppen)
    : Druck(std::move(grundlage), Druckkopf{Druckkopf::Variante::immerDatumUndSeite}), gruppen_(std::move(gruppen))
{
}

// A column of a group: its abbreviations and their info texts. An info text longer than a few
// inches is cut rather than shrinking the whole list to nothing.
double Kuerzeldruck::breiteFuer(double)
{
    double b = 0;
    for (const Gruppe& g : gruppen_)
        b = std::max(b, g.kueBreite + 5 + std::min(g.infoBreite, 2 * spaltenausgleich::breitesteSpalte));
    return b;
}

// A group takes its title, its rows of as many abbreviations as fit across and a blank line, the
// first title on line 3; the blank line of a page's last group may fall below its foot.
int Kuerzeldruck::planeSeiten(const Seitenmass& mass)
{
    seitenplan_.clear();
    std::vector<int> spalten;
    std::vector<blockfolge::Block> bloecke;
    for (const Gruppe& g : gruppen_) {
        spalten.push_back(Seitenmass::passen(mass.nutzbareBreite(), g.kueBreite + 5 + g.infoBreite));
        const auto n = static_cast<int>(g.elemente.size());
        bloecke.push_back({2, std::vector<double>(static_cast<std::size_t>((n + spalten.back() - 1) / spalten.back()), 1)});
    }
    const double platz = std::max(1, mass.zeilenProSeite() - 2);
    for (const blockfolge::Seite& seite : blockfolge::lege(bloecke, {platz, platz})) {
        seitenplan_.emplace_back();
        int zeile = 3;
        for (const blockfolge::Stueck& s : seite) {
            const int je = spalten[static_cast<std::size_t>(s.block)];
            const auto n = static_cast<int>(gruppen_[static_cast<std::size_t>(s.block)].elemente.size());
            const int von = s.von * je;
            seitenplan_.back().push_back({s.block, von, std::min(n, s.bis * je) - von, s.bis - s.von, zeile});
            zeile += s.bis - s.von + 2;
        }
    }
    return std::max(1, static_cast<int>(seitenplan_.size()));
}

void Kuerzeldruck::zeichneSeite(Druckmaler& maler, int seite) const
{
    const Seitenmass& m = maler.mass();
    maler.kopf(seite);
    if (seite < 1 || seite > static_cast<int>(seitenplan_.size()))
        return;
    for (const Block& b : seitenplan_[static_cast<std::size_t>(seite - 1)]) {
        const Gruppe& g = gruppen_[static_cast<std::size_t>(b.gruppe)];
        maler.zeile(m.x0(), m.zeile(b.zeile), g.titel);
        for (int j = 0; j < b.anzahl; ++j) {
            const auto& [kuerzel, info] = g.elemente[static_cast<std::size_t>(b.von + j)];
            const double x = m.x0() + (g.kueBreite + 5 + g.infoBreite) * (j / b.zeilen);
            const double y = m.zeile(b.zeile + 1 + j % b.zeilen);
            maler.zeile(x, y, kuerzel);
            // Where the abbreviations leave no room even for "…", the info would show nothing more.
            if (maler.breite(QString(QChar(0x2026))) <= m.druckbereich.right() - (x + g.kueBreite + 2))
                maler.zeile(x + g.kueBreite + 2, y, info);
        }
    }
}
