/*
 * Checks how a timetable cell is filled and painted, in three layers that build on each other.
 * Feldwahl decides from plan type, coupling switch, lesson and room flag which fields appear;
 * Zellinhalt turns that choice into three texts and a font; Zellzeichner places and paints them.
 * The painting tests draw into a small QImage and compare grey values at chosen pixels, so they
 * depend on brightness and position, not on exact glyphs. Courses and lessons come from the
 * Setzschule fixture.
 */
#include "Feldwahl.h"
#include "Setzschule.h"
#include "Zellinhalt.h"
#include "Zellzeichner.h"

#include <QImage>
#include <QPainter>

class Zellzeichnen : public Setzschule {};

TEST_F(Zellzeichnen, FelderNachPlanartUndKopplungsschalter)
{
    Kurs* einzeln = kurs({lehrer("Ma")}, {klasse("5a")}, {});
    Kurs* gekoppelt = kurs({lehrer("Hu")}, {klasse("5b")}, {});
    koppeln({gekoppelt});
    Setzung* e = setzung(einzeln, 1, 1);
    Setzung* g = setzung(gekoppelt, 1, 2);
    struct Fall {
        int art;
        bool schalter;
        Setzung* s;
        bool raum;
        std::array<bool, 5> felder; // teacher, subject, class, coupling, room
    };
    // Type 1 leaves out the teacher, type 2 the class and type 5 the room, even when the room flag
    // is set. With the switch on, a coupled lesson shows its coupling instead of the class, or
    // instead of the teacher in type 2. The uncoupled lesson e keeps its class despite the switch.
    const std::vector<Fall> faelle = {
        {1, true, g, true, {false, true, false, true, true}},  {1, false, g, false, {false, true, true, false, false}},
        {1, true, e, true, {false, true, true, false, true}},  {2, true, g, false, {false, true, false, true, false}},
        {2, false, e, true, {true, true, false, false, true}}, {5, true, g, true, {true, true, false, true, false}},
        {5, false, e, false, {true, false, true, false, false}},
    };
    for (const Fall& f : faelle) {
        const Feldwahl w = Feldwahl::fuer(f.art, f.schalter, *f.s, f.raum);
        EXPECT_TRUE(w.gueltig);
        EXPECT_EQ((std::array<bool, 5>{w.lehrer, w.fach, w.klasse, w.kopplung, w.raum}), f.felder) << f.art;
    }
    EXPECT_FALSE(Feldwahl::fuer(3, false, *e, true).gueltig);
}

TEST(Zellzeichner, TexteNebeneinanderStehenBeiEinsUndVielfachenVonBreitePlusDrei)
{
    Zellstil stil;
    stil.spaltenBreite = 20;
    stil.zeilenHoehe = 12;
    // Only the first text is inset by 1. Later ones start at n * (20 + 3), so the second is at 23
    // and the third at 46, not at 24 and 47.
    EXPECT_EQ(Zellzeichner::textStelle(0, stil), QPointF(1, 0));
    EXPECT_EQ(Zellzeichner::textStelle(1, stil), QPointF(23, 0));
    EXPECT_EQ(Zellzeichner::textStelle(2, stil), QPointF(46, 0));
    stil.untereinander = true;
    // Stacked texts all keep x = 1 and move down by the line height: 2 * 12 = 24.
    EXPECT_EQ(Zellzeichner::textStelle(2, stil), QPointF(1, 24));
}

TEST_F(Zellzeichnen, HervorgehobenDunkelGesperrtGetoentAufJedemMaler)
{
    QImage bild(40, 20, QImage::Format_ARGB32);
    QPainter maler(&bild);
    // Each call paints over the same image, so the three values compare only because the whole
    // cell is filled anew. A higher qGray means lighter.
    const auto hell = [&](bool gesperrt, bool hervor) {
        Zellzeichner::zeichneLeer(maler, QRectF(0, 0, 40, 20), gesperrt, hervor);
        return qGray(bild.pixel(5, 5));
    };
    const int frei = hell(false, false), gesperrt = hell(true, false), frei_hervor = hell(false, true);
    EXPECT_GT(frei, gesperrt);
    EXPECT_LT(frei_hervor, gesperrt);

    Kurs* k = kurs({lehrer("Ma")}, {klasse("5a")}, {});
    k->setFarbe(QStringLiteral("#ffffff"));
    Setzung* s = setzung(k, 1, 1);
    Zellstil stil;
    stil.spaltenBreite = 15;
    stil.zeilenHoehe = 12;
    Zellzeichner::zeichneSetzung(maler, QRectF(0, 0, 40, 20), *s, Feldwahl::fuer(2, false, *s, false), stil, true);
    // The bottom right corner lies away from the short texts, so it shows the background alone:
    // the white course colour is darkened when highlighted and stays at 255 otherwise.
    EXPECT_LT(qGray(bild.pixel(39, 19)), 200);
    Zellzeichner::zeichneSetzung(maler, QRectF(0, 0, 40, 20), *s, Feldwahl::fuer(2, false, *s, false), stil, false);
    EXPECT_EQ(qGray(bild.pixel(39, 19)), 255);
}

TEST_F(Zellzeichnen, EinLangerTextEndetAnSeinerSpalte)
{
    Kurs* k = kurs({lehrer("Ma")}, {}, {});
    Fach* f = ctx.insert<Fach>();
    f->setSchule(schule);
    f->setKuerzel(QStringLiteral("WWWWWWWWWW"));
    k->setFach(f);
    k->setFarbe(QStringLiteral("#ffffff"));
    Setzung* s = setzung(k, 1, 1);
    Zellstil stil;
    // With a width of 10 the second text starts at 1 * (10 + 3) = 13, which is where the scan for
    // stray ink begins.
    stil.spaltenBreite = 10;
    stil.zeilenHoehe = 14;
    QImage bild(60, 14, QImage::Format_ARGB32);
    bild.fill(Qt::white);
    QPainter maler(&bild);
    Zellzeichner::zeichneSetzung(maler, QRectF(0, 0, 60, 14), *s, Feldwahl::fuer(1, false, *s, false), stil, false);
    maler.end();
    bool ersteSpalteBeschrieben = false;
    // Finding dark pixels here first keeps the check of the empty columns from passing just
    // because nothing was drawn.
    for (int x = 1; x < 12; ++x)
        for (int y = 0; y < 14; ++y)
            ersteSpalteBeschrieben |= qGray(bild.pixel(x, y)) < 128;
    EXPECT_TRUE(ersteSpalteBeschrieben);
    // The class column stays empty: the subject does not run on into it.
    for (int x = 13; x < 60; ++x)
        for (int y = 0; y < 14; ++y)
            ASSERT_GT(qGray(bild.pixel(x, y)), 200) << x << "," << y;
}

// Teacher A, subject D, class 5a, room R1.
class Zellinhalte : public Setzschule {
protected:
    Lehrer* a = nullptr;
    Klasse* k5a = nullptr;
    Raum* r1 = nullptr;
    Fach* d = nullptr;
    Kurs* k = nullptr;

    void SetUp() override
    {
        Setzschule::SetUp();
        a = lehrer("A", 1);
        k5a = klasse("5a", 1);
        r1 = raum("R1", 1);
        d = ctx.insert<Fach>();
        d->setKuerzel(QStringLiteral("D"));
        k = kurs({a}, {k5a}, {r1});
        k->setFach(d);
    }
};

TEST_F(Zellinhalte, CellTextsTakeThreeSlotsInTheFixedOrder)
{
    Setzung* s = setzung(k, 1, 1, r1);
    Kurs* ohneKlasse = kurs({a}, {}, {});
    Setzung* t = setzung(ohneKlasse, 1, 2);
    Fach* ohneKuerzel = ctx.insert<Fach>();
    ohneKlasse->setFach(ohneKuerzel);
    using Texte = std::array<QString, 3>;
    struct Fall {
        Setzung* setzung;
        bool le, fa, kl, ko, ra;
        Texte erwartet;
    } faelle[] = {
        {s, true, true, true, false, true, {"A", "D", "R1"}}, // the room replaces the class
        {s, false, false, false, false, true, {"R1", "", ""}},
        {s, false, true, true, true, false, {"D", "5a", ""}}, // no coupling: an empty third text
        {t, false, false, true, false, true, {"", "", ""}},   // neither class nor room
        {t, false, true, true, false, false, {"", "", ""}},   // a subject without abbreviation takes no slot
        {t, true, true, false, false, false, {"A", "", ""}},
    };
    // The braces fill Feldwahl in the order teacher, subject, class, coupling, room, valid;
    // swapping two flags would still compile.
    for (const Fall& f : faelle)
        EXPECT_EQ(Zellinhalt(*f.setzung, {f.le, f.fa, f.kl, f.ko, f.ra, true}, Zellstil()).texte(), f.erwartet)
            << f.le << f.fa << f.kl << f.ko << f.ra;
}

TEST_F(Zellinhalte, BoldForCoupledOrSharedCoursesUnderlinedWhenFixed)
{
    koppeln({k});
    Setzung* s = setzung(k, 1, 1, r1, 1, true);
    const Feldwahl alle{true, true, true, true, true, true};
    Zellstil stil;
    stil.gekoppelteFett = true;
    const Zellinhalt fest(*s, alle, stil);
    EXPECT_TRUE(fest.fett());
    EXPECT_TRUE(fest.unterstrichen());
    EXPECT_TRUE(fest.schrift(QFont()).bold());
    EXPECT_TRUE(fest.schrift(QFont()).underline());

    stil.gekoppelteFett = false;
    // The course is still coupled, so bold depends on the style switch as well as on the coupling.
    EXPECT_FALSE(Zellinhalt(*s, alle, stil).fett());
    // A second class makes the course a shared one. As gekoppelteFett is off by now, only
    // mehrereFett can account for the bold font.
    k->link(Kurs::Key::klassen, klasse("5b", 2));
    stil.mehrereFett = true;
    EXPECT_TRUE(Zellinhalt(*s, alle, stil).fett());
}
