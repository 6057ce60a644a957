/*
 * Checks what a plan cell shows and how it is painted: the choice of fields, the lesson picked
 * from a coupling, the places of the texts and the pixels that result. The fixture's helpers build
 * small sets of courses and lessons, which go to Feldwahl and Gitterzelle directly or, with a
 * Zellstil, to Zellzeichner. The painting tests draw into a QImage and compare grey values, so
 * they rest on brightness and not on exact colours.
 */
#include "Feldwahl.h"
#include "Gitterzelle.h"
#include "Setzschule.h"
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
    // The switch matters only for the coupled lesson g: with it the coupling takes the place of
    // the class (1 and 5) or of the teacher (2). The uncoupled e keeps its class under 1 although
    // the switch is on. Under 5 the room stays off even where it is asked for.
    const std::vector<Fall> faelle = {
        {1, true, g, true, {false, true, false, true, true}},  {1, false, g, false, {false, true, true, false, false}},
        {1, true, e, true, {false, true, true, false, true}},  {2, true, g, false, {false, true, false, true, false}},
        {2, false, e, true, {true, true, false, false, true}}, {5, true, g, true, {true, true, false, true, false}},
        {5, false, e, false, {true, false, true, false, false}},
    };
    for (const Fall& f : faelle) {
        const Feldwahl w = Feldwahl::fuer(f.art, f.schalter, *f.s, f.raum);
        EXPECT_TRUE(w.gueltig);
        // The members are listed by hand in the order of Fall::felder, so both must change
        // together. The outer parentheses keep the commas in the braces from splitting the macro's
        // arguments.
        EXPECT_EQ((std::array<bool, 5>{w.lehrer, w.fach, w.klasse, w.kopplung, w.raum}), f.felder) << f.art;
    }
    EXPECT_FALSE(Feldwahl::fuer(3, false, *e, true).gueltig);
}

TEST_F(Zellzeichnen, DieZelleZeigtDenAngezeigtenKursIhrerKopplung)
{
    Klasse* k = klasse("5a");
    Kurs* a = kurs({lehrer("A")}, {k}, {});
    Kurs* b = kurs({lehrer("B")}, {k}, {});
    Kurs* c = kurs({lehrer("C")}, {k}, {});
    Kopplung* kop = koppeln({a, b, c});
    Gitterzelle z;
    EXPECT_EQ(z.angezeigte(), nullptr);
    // The lessons stand in the order a, b, c, so index 1 belongs to course b and index 2 to c.
    z.setzungen = {setzung(a, 1, 1), setzung(b, 1, 1), setzung(c, 1, 1)};
    kop->setAngezeigterKurs(b);
    EXPECT_EQ(z.angezeigte(), z.setzungen[1]);
    kop->setAngezeigterKurs(c);
    EXPECT_EQ(z.angezeigte(), z.setzungen[2]);
    // One lesson is shown even when another course is the coupling's shown one.
    Gitterzelle allein{{z.setzungen[0]}};
    EXPECT_EQ(allein.angezeigte(), z.setzungen[0]);
}

TEST(Zellzeichner, TexteNebeneinanderStehenBeiEinsUndVielfachenVonBreitePlusDrei)
{
    Zellstil stil;
    // A step is the width plus 3, here 23, so text 2 starts at 46. Only text 0 is moved in, to 1;
    // the others do not add that 1. Stacked texts all keep x = 1 and go down by the line height, 2
    // * 12 = 24.
    stil.spaltenBreite = 20;
    stil.zeilenHoehe = 12;
    EXPECT_EQ(Zellzeichner::textStelle(0, stil), QPointF(1, 0));
    EXPECT_EQ(Zellzeichner::textStelle(1, stil), QPointF(23, 0));
    EXPECT_EQ(Zellzeichner::textStelle(2, stil), QPointF(46, 0));
    stil.untereinander = true;
    EXPECT_EQ(Zellzeichner::textStelle(2, stil), QPointF(1, 24));
}

TEST_F(Zellzeichnen, HervorgehobenDunkelGesperrtGetoentAufJedemMaler)
{
    QImage bild(40, 20, QImage::Format_ARGB32);
    QPainter maler(&bild);
    // All calls paint over the same image, so each must cover the sampled pixel for its value to
    // count.
    const auto hell = [&](bool gesperrt, bool hervor) {
        Zellzeichner::zeichneLeer(maler, QRectF(0, 0, 40, 20), gesperrt, hervor);
        return qGray(bild.pixel(5, 5));
    };
    const int frei = hell(false, false), gesperrt = hell(true, false), frei_hervor = hell(false, true);
    EXPECT_GT(frei, gesperrt);
    EXPECT_LT(frei_hervor, gesperrt);

    Kurs* k = kurs({lehrer("Ma")}, {klasse("5a")}, {});
    // With a white course, a grey value below 200 can only come from the highlighting.
    k->setFarbe(QStringLiteral("#ffffff"));
    Setzung* s = setzung(k, 1, 1);
    Zellstil stil;
    stil.spaltenBreite = 15;
    stil.zeilenHoehe = 12;
    Zellzeichner::zeichneSetzung(maler, QRectF(0, 0, 40, 20), *s, Feldwahl::fuer(2, false, *s, false), stil, true);
    // The bottom right pixel lies beyond the two text columns, which start at 1 and 18 and are 15
    // wide, so it shows the background.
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
    // The second column starts at 10 + 3 = 13, far too early for ten wide letters to end before
    // it.
    stil.spaltenBreite = 10;
    stil.zeilenHoehe = 14;
    QImage bild(60, 14, QImage::Format_ARGB32);
    bild.fill(Qt::white);
    QPainter maler(&bild);
    Zellzeichner::zeichneSetzung(maler, QRectF(0, 0, 60, 14), *s, Feldwahl::fuer(1, false, *s, false), stil, false);
    maler.end();
    // Without this check the test would also pass if no text were drawn at all.
    bool ersteSpalteBeschrieben = false;
    for (int x = 1; x < 12; ++x)
        for (int y = 0; y < 14; ++y)
            ersteSpalteBeschrieben |= qGray(bild.pixel(x, y)) < 128;
    EXPECT_TRUE(ersteSpalteBeschrieben);
    // The class column stays empty: the subject does not run on into it.
    for (int x = 13; x < 60; ++x)
        for (int y = 0; y < 14; ++y)
            ASSERT_GT(qGray(bild.pixel(x, y)), 200) << x << "," << y;
}
