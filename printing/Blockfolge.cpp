#include "Blockfolge.h"

#include <algorithm>
#include <cmath>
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
        if (ganz + vorweg(b) <= frei() + toleranz) {
            setze(alles, ganz + vorweg(b));
            return;
        }
        if (b.folge == Folge::fuellend) {
            teile(b, nr, 1);
            return;
        }
        if (ganz <= platz_.allein + toleranz) {
            neueSeite();
            setze(alles, ganz);
            return;
        }
        const bool oben = b.folge == Folge::ganzOderOben || platz_.geteiltOben;
        if (oben)
            neueSeite();
        teile(b, nr, oben && b.folge == Folge::ganz ? seitenAllein(b) : 1);
    }

    std::vector<Seite> seiten() { return std::move(seiten_); }

private:
    // A block taller than a page, or one that fills pages: as many rows as fit under its head where
    // it stands, the rest on the next pages; spread evenly over `seiten` pages where that many are
    // known to hold it. A row of lines taller than a page fills what is left of the page and goes
    // on on the next.
    void teile(const Block& b, int nr, int seiten)
    {
        const int n = static_cast<int>(b.zeilen.size());
        if (n == 0) {
            // A head taller than a page still gets one.
            neueSeite();
            setze({nr, 0, 0}, b.kopf);
            return;
        }
        int ab = 0; // the lines of row `von` laid on the pages before
        for (int von = 0; von < n;) {
            const int je = (n - von + seiten - 1) / seiten;
            const auto rest = [&](int i) { return b.zeilen[static_cast<std::size_t>(i)] - (i == von ? ab * b.linie : 0); };
            int bis = von;
            double hoehe = b.kopf + (von == 0 && ab == 0 ? vorweg(b) : 0);
            while (bis < n && bis - von < je && hoehe + rest(bis) <= frei() + toleranz)
                hoehe += rest(bis++);
            int bisLinie = 0;
            if (bis < n && bis - von < je) {
                const int erste = bis == von ? ab : 0;
                if (const int linien = teilLinien(b, bis, erste, hoehe); linien > 0) {
                    bisLinie = erste + linien;
                    hoehe += linien * b.linie;
                    ++bis;
                }
            }
            if (bis == von && !leer()) {
                neueSeite();
                continue;
            }
            if (bis == von)
                hoehe += rest(bis++);
            setze({nr, von, bis, ab, bisLinie}, hoehe);
            ab = bisLinie;
            von = bisLinie > 0 ? bis - 1 : bis;
            seiten = std::max(1, seiten - 1);
            if (von < n)
                neueSeite();
        }
    }

    // The lines of row `zeile` from line `ab` on that fit below `belegt` on this page, where the
    // row is split by lines and too tall for a page of its own; at least one under the head of an
    // empty page, so that the row moves on. 0 where the lines left would all fit: they go whole.
    int teilLinien(const Block& b, int zeile, int ab, double belegt) const
    {
        const double rest = b.zeilen[static_cast<std::size_t>(zeile)] - ab * b.linie;
        if (b.linie <= 0 || b.kopf + rest <= platz_.allein + toleranz)
            return 0;
        const int passen = static_cast<int>(std::floor((frei() - belegt + toleranz) / b.linie));
        const int linien = leer() && belegt <= b.kopf ? std::max(1, passen) : std::max(0, passen);
        return linien < static_cast<int>(std::lround(rest / b.linie)) ? linien : 0;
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
    double vorweg(const Block& b) const { return leer() ? 0 : b.vorweg; }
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
