/*
 * Checks the pictures PlanelementBild draws for a teacher: the distribution of a day, its print,
 * the substitution day, the head and, through Kursbilder, the table cell. The fixture gives
 * teacher B a plain and a coupled course, and alleWerte() lays out six period states in a row.
 * marke() turns the pixels of one box back into a named mark, so most tests compare a list of
 * expected marks with the boxes at their known offsets. The head and table tests look at the
 * ground colour and for red text instead.
 */
#include "Bildfarben.h"
#include "Praeferenzhilfe.h"
#include "Elementschule.h"
#include "Kursbilder.h"
#include "PlanelementBild.h"

#include <QImage>
#include <QPainter>

namespace {

const QDate mittwoch(2026, 3, 4);

// The order must match the names in operator<<, which uses the value as index.
enum class Marke { Leer, Strich, Grau, Ring, Punkt, RotRahmen, RotKasten, Gruen, RotPunkt, MagentaPunkt };

std::ostream& operator<<(std::ostream& os, Marke m)
{
    static const char* namen[] = {"Leer", "Strich", "Grau", "Ring", "Punkt", "RotRahmen", "RotKasten", "Gruen",
                                  "RotPunkt", "MagentaPunkt"};
    return os << namen[static_cast<int>(m)];
}

// An alpha above 100 lets translucent pixels count too, which deckend() with its limit of 200
// leaves out.
bool dunkel(const QColor& c) { return c.alpha() > 100 && c.lightness() < 170; }
bool roetlich(const QColor& c) { return c.alpha() > 100 && c.red() > c.green() + 60; }

// What a mark box shows; (x0, y0) is the box's upper-left pixel in the picture, s its side.
Marke marke(const QImage& bild, int x0, int y0, int s)
{
    // The filled marks are told by their centre first, and only a box with none of those colours
    // there is searched for a frame or ring. For s = 7 the centre lies 3 pixels in from x0 and y0.
    const QColor mitte = bild.pixelColor(x0 + s / 2, y0 + s / 2);
    // One pixel below the top edge: a dot reaches up to it, a short dash does not, though both are
    // black at the centre.
    const QColor oben = bild.pixelColor(x0 + s / 2, y0 + 1);
    if (deckend(mitte) && mitte.green() > 200 && mitte.red() < 90)
        return Marke::Gruen;
    if (deckend(mitte) && mitte.red() > 200 && mitte.blue() > 200 && mitte.green() < 90)
        return Marke::MagentaPunkt;
    // A filled box covers its corner, a round dot leaves it bare.
    if (rot(mitte))
        return rot(bild.pixelColor(x0, y0)) ? Marke::RotKasten : Marke::RotPunkt;
    if (deckend(mitte) && std::abs(mitte.red() - 128) < 20 && mitte.red() == mitte.blue())
        return Marke::Grau;
    if (schwarz(mitte))
        return schwarz(oben) ? Marke::Punkt : Marke::Strich;
    // The frame is tested before the ring, since its red sides could also count as dark at the
    // middle of an edge. Reddish is enough here, as a thin line may blend with the ground.
    if (roetlich(bild.pixelColor(x0, y0)))
        return Marke::RotRahmen;
    // The middles of the four sides, where a ring comes closest to the edge; one dark pixel among
    // them is enough.
    for (QPoint rand : {QPoint(x0 + s / 2, y0), QPoint(x0 + s / 2, y0 + s - 1), QPoint(x0, y0 + s / 2),
                        QPoint(x0 + s - 1, y0 + s / 2)})
        if (dunkel(bild.pixelColor(rand)))
            return Marke::Ring;
    return Marke::Leer;
}

// Equal to within the rounding of translucent pixels.
bool etwa(const QColor& c, const QColor& erwartet)
{
    // A colour of alpha 153 stored premultiplied loses some precision, so each channel may be off
    // by 2.
    return std::abs(c.red() - erwartet.red()) <= 2 && std::abs(c.green() - erwartet.green()) <= 2 &&
           std::abs(c.blue() - erwartet.blue()) <= 2 && std::abs(c.alpha() - erwartet.alpha()) <= 2;
}

bool hatRot(const QImage& bild)
{
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (rot(bild.pixelColor(x, y)))
                return true;
    return false;
}

class PlanelementBildTest : public Elementschule {
protected:
    Lehrer* b = nullptr;
    Kurs* kursB = nullptr;
    Kurs* koppelB = nullptr;

    void SetUp() override
    {
        // The base comes first, as the settings below belong to the school it provides.
        Elementschule::SetUp();
        setzeFuerSchule(schule, praef::aktionenGleichzeitig, false);
        setzeFuerSchule(schule, praef::planStdProTag, 10);
        // Ties the week of mittwoch to plan version 1: the year is kept modulo 5, so 2026 gives 1,
        // and the week number is 10. The substitution test works on this date.
        Version* v = ctx.insert<Version>();
        v->setSchule(schule);
        v->setJahr(mittwoch.year() % 5);
        v->setNr(mittwoch.weekNumber());
        v->setPlanVersion(1);
        b = lehrer("B");
        kursB = kurs(0, {b}, {}, 16);
        koppelB = kurs(1, {b}, {}, 16);
        kopplung("K1", {koppelB});
    }

    Bildstil stil() const { return Bildstil::fuer(schule, QFont(QStringLiteral("Sans"), 10)); }

    // The cells of day 3 from period `ab` on: lesson, coupled lesson, fixed, fixed coupled,
    // blocked, free.
    void alleWerte(int ab)
    {
        setzung(kursB, 3, ab);
        setzung(koppelB, 3, ab + 1);
        setzung(kursB, 3, ab + 2, 1, true);
        setzung(koppelB, 3, ab + 3, 1, true);
        // Period ab + 4 is blocked, and ab + 5 is left untouched as the free one.
        b->sperrungInWoche(1)->setzeWert(1, 3, ab + 4);
    }
};

TEST_F(PlanelementBildTest, VerteilungsbildZeigtJedeHaelfteDesTages)
{
    // From period 9 on, the six states fill periods 9 to 14; 15 and 16 stay free, hence the three
    // dashes at the end of the expected list.
    alleWerte(9);
    PlanelementBild bild(*b);
    const QImage nachmittag = bild.bildFuerVerteilung(false, 3, false);
    ASSERT_EQ(nachmittag.size(), QSize(76, 17));
    const Marke erwartet[] = {Marke::Ring,  Marke::Punkt,  Marke::RotRahmen, Marke::RotKasten,
                              Marke::Grau, Marke::Strich, Marke::Strich,    Marke::Strich};
    // Cells are 9 pixels apart, so period 9 has its box at x = 2 and period 16 at x = 65.
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(marke(nachmittag, 9 * k + 2, 5, 7), erwartet[k]) << "Stunde " << k + 9;
    // The other half of the same day must stay free of the afternoon's marks.
    const QImage vormittag = bild.bildFuerVerteilung(true, 3, false);
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(marke(vormittag, 9 * k + 2, 5, 7), Marke::Strich) << "Stunde " << k + 1;
    EXPECT_EQ(vormittag.pixelColor(0, 0), QColor(255, 255, 255, 153));
}

TEST_F(PlanelementBildTest, DruckbildZeigtSperrungNurAufWunsch)
{
    alleWerte(1);
    PlanelementBild bild(*b);
    const auto druck = [&](bool mitSperrung) {
        QImage druckbild(160, 12, QImage::Format_ARGB32_Premultiplied);
        druckbild.fill(Qt::transparent);
        QPainter maler(&druckbild);
        bild.zeichneDruckFuerVerteilung(maler, 3, QSizeF(160, 12), mitSperrung, false);
        return druckbild;
    };
    // The same day twice: period 5 is grey with blocks shown and a dash without them.
    const QImage mit = druck(true);
    const QImage ohne = druck(false);
    const Marke erwartet[] = {Marke::Ring,      Marke::Punkt, Marke::RotRahmen,
                              Marke::RotKasten, Marke::Grau,  Marke::Strich};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(marke(mit, 10 * i + 2, 0, 10), erwartet[i]) << "Stunde " << i + 1;
    EXPECT_EQ(marke(ohne, 10 * 4 + 2, 0, 10), Marke::Strich);
    // Period 16, the last of the 16 slots of 10 pixels each.
    EXPECT_EQ(marke(ohne, 10 * 15 + 2, 0, 10), Marke::Strich);
    EXPECT_EQ(ohne.pixelColor(1, 11).alpha(), 0);
}

TEST_F(PlanelementBildTest, KursfarbeNurInBelegtenZellen)
{
    alleWerte(1);
    // Only the plain course is coloured; its lesson is in period 1, so the pixel at (1, 1), above
    // the mark box, shows the cell's ground.
    kursB->setFarbe(QStringLiteral("#0000ff"));
    const QImage bild = PlanelementBild(*b).bildFuerVerteilung(true, 3, true);
    const QColor unterricht = bild.pixelColor(1, 1);
    EXPECT_GT(unterricht.blue(), unterricht.red() + 50);
    // Period 5 starts at x = 36. The comparison includes alpha, so the ground must be opaque white
    // here, unlike the translucent one of the picture without course colours.
    EXPECT_EQ(bild.pixelColor(9 * 4 + 1, 1), QColor(Qt::white)); // blocked
    EXPECT_EQ(bild.pixelColor(9 * 5 + 1, 1), QColor(Qt::white)); // free
}

// Period by period: a fixed lesson as a ring, a fixed coupled one as a dot, a block, a lesson
// freed by a substitution, a stand-by lesson, the substituted period, and a period in which B
// already substitutes (also over a freed lesson).
TEST_F(PlanelementBildTest, VertretungsbildDesTages)
{
    const int tag = mittwoch.dayOfWeek();
    Lehrer* a = lehrer("A");
    Kurs* kursA = kurs(2, {a}, {}, 16);
    Fach* bereitschaft = fach("Bt");
    bereitschaft->setIstBereitschaft(true);
    Kurs* bereit = kurs(3, {b}, {}, 2, bereitschaft);

    // Enters a substitution on mittwoch for the given lesson. B with `frei` false takes over a
    // lesson of A; with `frei` true B's own lesson falls away; a null teacher leaves the
    // substitute open.
    auto vertretung = [&](Setzung* s, Lehrer* l, bool frei) {
        Vertretung* v = ctx.insert<Vertretung>();
        v->setSchule(schule);
        v->setDatum(mittwoch);
        v->setSetzung(s);
        v->setLehrer(l);
        v->setFrei(frei);
        return v;
    };
    setzung(kursB, tag, 2, 1, true);
    setzung(koppelB, tag, 3, 1, true);
    b->sperrungInWoche(1)->setzeWert(1, tag, 4);
    vertretung(setzung(kursA, tag, 5), b, false);
    vertretung(setzung(kursB, tag, 6), b, true);
    setzung(bereit, tag, 7);
    Vertretung* gezeigt = vertretung(setzung(kursA, tag, 8), nullptr, false);
    // Period 9 has both a freed lesson of B and one B takes over; the expected green says that the
    // second wins.
    vertretung(setzung(kursB, tag, 9), b, true);
    vertretung(setzung(kursA, tag, 9), b, false);

    const QImage bild = PlanelementBild(*b).bildFuerVertretung(*gezeigt, false);
    // 16 periods of 9 pixels and one closing column give 145.
    ASSERT_EQ(bild.size(), QSize(145, 17));
    const Marke erwartet[] = {Marke::Strich, Marke::Ring, Marke::Punkt, Marke::Grau, Marke::Gruen,
                              Marke::RotPunkt, Marke::MagentaPunkt, Marke::Strich, Marke::Gruen, Marke::Strich};
    for (int i = 1; i <= 10; ++i) {
        if (i == 8)
            continue; // the red bar runs through it
        // The boxes start one pixel further left than in the distribution picture: period 1 at x =
        // 1, period 2 at x = 10.
        EXPECT_EQ(marke(bild, 9 * i - 8, 5, 7), erwartet[i - 1]) << "Stunde " << i;
    }
    // x = 67 is the middle of period 8; top, middle and bottom row prove that the bar spans the
    // full height.
    for (int y : {0, 8, 16})
        EXPECT_TRUE(rot(bild.pixelColor(9 * 8 - 5, y))) << y;
    // The same place in period 7: the bar keeps to its own cell.
    EXPECT_FALSE(rot(bild.pixelColor(9 * 7 - 5, 0)));
}

TEST_F(PlanelementBildTest, KopfbildZeigtOffeneStundenUndLueckenRot)
{
    Lehrer* l = lehrer("L");
    Kurs* k = kurs(5, {l}, {}, 2);
    // Both lessons of the course are placed in neighbouring periods, so nothing is open and there
    // is no gap.
    setzung(k, 1, 1);
    setzung(k, 1, 2);
    const QImage fertig = PlanelementBild(*l).peImage(QSize(120, 20), stil());
    EXPECT_TRUE(etwa(fertig.pixelColor(119, 19), QColor(212, 212, 212, 153)));
    EXPECT_FALSE(hatRot(fertig));

    setzung(k, 1, 3);
    EXPECT_FALSE(hatRot(PlanelementBild(*l).peImage(QSize(120, 20), stil()))) << "[-1] stays in the text colour";

    // Period 4 stays empty between 3 and 5, which makes the gap.
    setzung(k, 1, 5);
    EXPECT_TRUE(hatRot(PlanelementBild(*l).peImage(QSize(120, 20), stil()))) << "one gap";
}

TEST_F(PlanelementBildTest, TabellenbildMitRestwertRotNurWennWirklichNegativ)
{
    schule->setTeiler(10000);
    Lehrer* l = lehrer("L");
    soll(l, 20000);
    // 20000 less 20004 over the divisor 10000 is -0.0004, too little to count as negative. The
    // further 100 below make it -0.0104, and that turns red.
    kurs(5, {l}, {}, 20004);
    const QImage knapp = Kursbilder::uvImage(*l, QSize(80, 20), stil());
    EXPECT_TRUE(etwa(knapp.pixelColor(79, 19), QColor(212, 212, 212, 153)));
    EXPECT_FALSE(hatRot(knapp));
    kurs(6, {l}, {}, 100);
    EXPECT_TRUE(hatRot(Kursbilder::uvImage(*l, QSize(80, 20), stil())));
    EXPECT_FALSE(hatRot(Kursbilder::uvImage(*fach("De"), QSize(80, 20), stil())));
}

} // namespace
