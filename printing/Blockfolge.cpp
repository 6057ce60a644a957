#include "Blockfolge.h"

#include <algorithm>
#include <numeric>

namespace blockfolge {

namespace {

// Lays the blocks one after another, opening a page where the next does not fit.
class Leger {
public:
    explicit Leger(const Platz& platz) : platz_(platz) {}

    void lege(const Block& b, int nr)
    {
        const double ganz = std::accumulate(b.zeilen.begin(), b.zeilen.end(), b.kopf);
        if (b.neueSeite)
            neueSeite();
        const Stueck alles{nr, 0, static_cast<int>(b.zeilen.size())};
        if (ganz <= frei() + toleranz) {
            setze(alles, ganz);
            return;
        }
        if (ganz <= platz_.allein + toleranz) {
            neueSeite();
            setze(alles, ganz);
            return;
        }
        if (!platz_.geteiltOben) {
            teile(b, nr, 1);
            return;
        }
        neueSeite();
        teile(b, nr, seitenAllein(b));
    }

    std::vector<Seite> seiten() { return std::move(seiten_); }

private:
    // A block taller than a page: as many rows as fit under its head where it stands, the rest on
    // the next pages; spread evenly over `seiten` pages where that many are known to hold it.
    void teile(const Block& b, int nr, int seiten)
    {
        const int n = static_cast<int>(b.zeilen.size());
        for (int von = 0; von < n;) {
            const int je = (n - von + seiten - 1) / seiten;
            int bis = von;
            double hoehe = b.kopf;
            while (bis < n && bis - von < je && hoehe + b.zeilen[static_cast<std::size_t>(bis)] <= frei() + toleranz)
                hoehe += b.zeilen[static_cast<std::size_t>(bis++)];
            if (bis == von && !leer()) {
                neueSeite();
                continue;
            }
            if (bis == von)
                hoehe += b.zeilen[static_cast<std::size_t>(bis++)];
            setze({nr, von, bis}, hoehe);
            von = bis;
            seiten = std::max(1, seiten - 1);
            if (von < n)
                neueSeite();
        }
    }

    // The pages of its own a block taller than a page fills.
    int seitenAllein(const Block& b) const
    {
        const int n = static_cast<int>(b.zeilen.size());
        int seiten = 0;
        for (int von = 0; von < n; ++seiten) {
            int bis = von;
            double hoehe = b.kopf;
            while (bis < n && hoehe + b.zeilen[static_cast<std::size_t>(bis)] <= platz_.allein + toleranz)
                hoehe += b.zeilen[static_cast<std::size_t>(bis++)];
            von = std::max(bis, von + 1);
        }
        return std::max(1, seiten);
    }

    bool leer() const { return seiten_.empty() || seiten_.back().empty(); }
    double frei() const { return (leer() ? platz_.allein : platz_.zusammen) - belegt_; }
    void neueSeite()
    {
        if (!leer())
            seiten_.emplace_back();
        belegt_ = 0;
    }
    void setze(const Stueck& s, double hoehe)
    {
        if (seiten_.empty())
            seiten_.emplace_back();
        seiten_.back().push_back(s);
        belegt_ += hoehe;
    }

    // Measures that add up to the page exactly fit it.
    static constexpr double toleranz = 0.01;
    Platz platz_;
    std::vector<Seite> seiten_;
    double belegt_ = 0;
};

} // namespace

std::vector<Seite> lege(const std::vector<Block>& bloecke, const Platz& platz)
{
    Leger leger(platz);
    for (std::size_t i = 0; i < bloecke.size(); ++i)
        leger.lege(bloecke[i], static_cast<int>(i));
    return leger.seiten();
}

} // namespace blockfolge
