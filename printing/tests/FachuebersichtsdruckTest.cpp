/*
 * Checks how the subject overview is divided into pages, sorted and printed. The paging test feeds
 * bare lesson counts through plane() with a fixed line height, so the expected ranges follow from
 * arithmetic alone. The fixture tests build the overview from school records through erstelle, one
 * comparing the order of the lines, the other reading the text of the PDF.
 */
#include "Druckschule.h"
#include "Fachuebersichtsdruck.h"
#include "FestesTextmass.h"
#include "Pdftext.h"

namespace {

std::vector<Listenseite> plane(std::vector<int> lektionen)
{
    std::vector<Fachuebersichtsdruck::Fach> faecher;
    for (int n : lektionen)
        faecher.push_back({QStringLiteral("M Mathematik"), std::vector<Fachuebersichtsdruck::Zeile>(static_cast<std::size_t>(n))});
    Fachuebersichtsdruck d(festeGrundlage(), {}, {}, std::move(faecher));
    // 60 lines; a page's first lesson on line 6.
    d.plane(QRectF(0, 0, 500, 720));
    return d.seitenplan();
}

} // namespace

TEST(Fachuebersichtsseiten, GanzeFaecherOderGeschnitten)
{
    // Each page runs from its first to its last {subject, lesson}, both counted from 0 and
    // inclusive. A subject without lessons ends at lesson -1.
    struct Fall {
        const char* was;
        std::vector<int> lektionen;
        std::vector<Listenseite> seiten;
    };
    const std::vector<Fall> faelle = {
        {"drei auf einer Seite", {10, 10, 10}, {{{0, 0}, {2, 9}}}},
        {"der zweite passt nicht mehr", {40, 30}, {{{0, 0}, {0, 39}}, {{1, 0}, {1, 29}}}},
        // Lines 6 to 59 hold 54 lessons a page.
        {"länger als eine Seite", {120}, {{{0, 0}, {0, 53}}, {{0, 54}, {0, 107}}, {{0, 108}, {0, 119}}}},
        {"ohne Stunden", {0, 0}, {{{0, 0}, {1, -1}}}},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(plane(f.lektionen), f.seiten) << f.was;
    // More than a thousand lessons: every one printed once.
    int naechste = 0;
    // Each page must begin right after the last lesson of the one before, so a gap or a repeat
    // fails here and a lost tail in the final check.
    for (const Listenseite& s : plane({1500})) {
        EXPECT_EQ(s.von.posten, naechste);
        naechste = s.bis.posten + 1;
    }
    EXPECT_EQ(naechste, 1500);
}

class Fachschule : public Druckschule {
protected:
    Fach* mathe = nullptr;
    void SetUp() override
    {
        Druckschule::SetUp();
        mathe = schule->faecher().toVector().front();
        mathe->setInfo(QStringLiteral("Mathematik"));
        ma->setInfo(QStringLiteral("Frau Maier"));
        // Number 0 sorts 4c before 5a, while its teacher De comes after Ma, and the lesson on day
        // 2 falls between Ma's on days 1 and 3. So the three orders give three different results.
        Klasse* k4 = klasse("4c", 0);
        Kurs* k = kurs({de}, {k4}, {}, 2, 2);
        k->setFach(mathe);
        k->setAngezeigterLehrer(de);
        k->setAngezeigteKlasse(k4);
        setzung(k, 2, 5, nullptr);
    }
    std::vector<QString> tage(Fachuebersichtsoptionen::Ordnung ordnung)
    {
        Fachuebersichtsoptionen o;
        o.ordnung = ordnung;
        auto d = Fachuebersichtsdruck::erstelle(*schule, {mathe}, o, grundlage(), FestesTextmass());
        std::vector<QString> t;
        // Day and period label joined, as in "Di5.".
        for (const auto& z : d->faecher().front().zeilen)
            t.push_back(z.tag + z.stunde);
        return t;
    }
};

TEST_F(Fachschule, DreiOrdnungen)
{
    using O = Fachuebersichtsoptionen::Ordnung;
    // Ma (nr 1) teaches 5a (nr 1) on Mo 1. and Mi 2.; De (nr 2) teaches 4c (nr 0) on Di 5.
    EXPECT_EQ(tage(O::nachLehrer), (std::vector<QString>{"Mo1.", "Mi2.", "Di5."}));
    EXPECT_EQ(tage(O::nachKlasse), (std::vector<QString>{"Di5.", "Mo1.", "Mi2."}));
    EXPECT_EQ(tage(O::nachZeit), (std::vector<QString>{"Mo1.", "Di5.", "Mi2."}));
}

TEST_F(Fachschule, FachuebersichtAlsPdf)
{
    Fachuebersichtsoptionen o;
    o.mitLeName = o.mitKl = o.mitRa = true;
    auto d = Fachuebersichtsdruck::erstelle(*schule, {mathe}, o, grundlage(), Schriftmass(grundlage().schrift));
    const QStringList seiten = pdftext::seiten(pdf(*d, "fa.pdf"));
    // Must stop the test on failure, as front() below needs a page.
    ASSERT_EQ(seiten.size(), 1);
    for (const char* text : {"M Mathematik", "Frau Maier", "R101", "4c", "Seite 1"})
        EXPECT_TRUE(seiten.front().contains(QString::fromUtf8(text))) << text;
}
