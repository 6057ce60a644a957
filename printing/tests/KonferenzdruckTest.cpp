#include "Druckschule.h"
#include "FestesTextmass.h"
#include "Konferenzdruck.h"
#include "Pdftext.h"

namespace {

Konferenzdruck::Block block(std::vector<int> kurseJeLehrer)
{
    Konferenzdruck::Block b{QStringLiteral("Fachkonferenz M"), {}};
    for (int n : kurseJeLehrer)
        b.lehrer.push_back({QStringLiteral("Ma"), QStringList(n, QStringLiteral("[1 (1) M 5a]"))});
    return b;
}

} // namespace

TEST(Konferenzseiten, EineKapazitaetUndGanzeBloecke)
{
    struct Fall {
        const char* was;
        std::vector<Konferenzdruck::Block> bloecke;
        bool einzeln;
        std::vector<Konferenzdruck::Seite> seiten;
    };
    const std::vector<int> zehn(10, 0);
    const std::vector<Fall> faelle = {
        // From line 4, a block of ten teachers takes 12 lines: four fit, the fifth's teachers not.
        {"vier und einer", {block(zehn), block(zehn), block(zehn), block(zehn), block(zehn)}, false, {{0, 3}, {4, 4}}},
        {"einzeln", {block(zehn), block({}), block(zehn)}, true, {{0, 0}, {1, 1}, {2, 2}}},
        // Eight entries fill one line exactly, nine take two: the first block ends on line 9, and the
        // 50 teachers of the next still fit below it.
        {"volle Zeilen", {block({8, 9}), block(std::vector<int>(50, 0))}, false, {{0, 1}}},
        {"einer zu viel", {block({8, 9}), block(std::vector<int>(51, 0))}, false, {{0, 0}, {1, 1}}},
        // A block taller than a page: 55 teacher lines below its title, the other 45 on the next
        // page under the title again; the next block then on a page of its own.
        {"hoeher als eine Seite", {block(std::vector<int>(100, 0)), block(zehn)}, false,
         {{0, 0, 0, 55}, {0, 0, 55, -1}, {1, 1}}},
        // One teacher with more entries than a page holds: his lines go on too.
        {"ein Lehrer", {block({8 * 70})}, false, {{0, 0, 0, 55}, {0, 0, 55, -1}}},
    };
    for (const Fall& f : faelle) {
        Konferenzoptionen o;
        o.einzeln = f.einzeln;
        Konferenzdruck d(festeGrundlage(), o, 100, 50, f.bloecke);
        d.plane(QRectF(0, 0, 500, 720));
        EXPECT_EQ(d.kurseJeZeile(), 8) << f.was;
        EXPECT_EQ(d.seitenplan(), f.seiten) << f.was;
    }
    // Measured to the printable area's right edge: a left margin of 3.5 cm leaves room for six.
    Druckgrundlage rand = festeGrundlage();
    rand.linkerRand = 3.5;
    Konferenzdruck d(rand, {}, 100, 50, {block({1})});
    d.plane(QRectF(0, 0, 500, 720));
    EXPECT_EQ(d.kurseJeZeile(), 6);
}

TEST_F(Druckschule, KonferenzlistenAlsPdf)
{
    Fach* mathe = schule->faecher().toVector().front();
    mathe->link(Fach::Key::lehrer, ma);
    mathe->link(Fach::Key::lehrer, de);
    Konferenzoptionen o;
    auto fa = Konferenzdruck::erstelle(*schule, Element::FachArt, {mathe}, o, grundlage(), Schriftmass(grundlage().schrift));
    QString t = pdftext::seiten(pdf(*fa, "fa.pdf")).join(QString());
    EXPECT_TRUE(t.contains(QStringLiteral("Fachkonferenz M")));
    EXPECT_TRUE(t.contains(QStringLiteral("De"))) << "a teacher of the subject without courses in it";
    EXPECT_TRUE(t.contains(QStringLiteral("(3) M 5a]")));
    o.nurEingesetzte = true;
    fa = Konferenzdruck::erstelle(*schule, Element::FachArt, {mathe}, o, grundlage(), Schriftmass(grundlage().schrift));
    t = pdftext::seiten(pdf(*fa, "fa2.pdf")).join(QString());
    EXPECT_FALSE(t.contains(QStringLiteral("De")));
    auto kl = Konferenzdruck::erstelle(*schule, Element::KlasseArt, {k5a}, {}, grundlage(), Schriftmass(grundlage().schrift));
    t = pdftext::seiten(pdf(*kl, "kl.pdf")).join(QString());
    EXPECT_TRUE(t.contains(QStringLiteral("Klassenkonferenz 5a")));
    EXPECT_TRUE(t.contains(QStringLiteral("Ma")));
}

// The widest teacher name keeps a blank's room to his first entry.
TEST_F(Druckschule, LehrernameVorDemErstenEintragFrei)
{
    ma->setInfo(QStringLiteral("Mathematiklehrerin"));
    const Schriftmass mass(grundlage().schrift);
    auto kl = Konferenzdruck::erstelle(*schule, Element::KlasseArt, {k5a}, {}, grundlage(), mass);
    const std::vector<pdftext::Wort> woerter = pdftext::woerter(pdf(*kl, "name.pdf"));
    const auto name = std::find_if(woerter.begin(), woerter.end(),
                                   [](const auto& w) { return w.text == QStringLiteral("Mathematiklehrerin"); });
    ASSERT_NE(name, woerter.end()) << "the name runs into the entry";
    const auto eintrag = std::find_if(woerter.begin(), woerter.end(), [&](const auto& w) {
        return std::abs(w.y - name->y) < 2 && w.text.startsWith(QLatin1Char('['));
    });
    ASSERT_NE(eintrag, woerter.end());
    EXPECT_GE(eintrag->x - name->xMax, mass.breite(QStringLiteral(" ")) - 0.3);
}
