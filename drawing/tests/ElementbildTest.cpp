/*
 * Checks the share picture of prozentImage() by single pixels: lessons are set up through
 * Elementschule, and the colours at chosen rows show where green gives way to grey. One test
 * covers a partial share, the other the transparent and the full picture.
 */
#include "Elementbild.h"
#include "Elementschule.h"

#include <QImage>

namespace {

class ElementbildTest : public Elementschule {};

// Green from the bottom up to the share of lessons placed, grey above, over every version.
TEST_F(ElementbildTest, ProzentbildZeigtGesetzteStundenAllerVersionen)
{
    Lehrer* l = lehrer("Mü");
    Kurs* k = kurs(0, {l}, {}, 6, nullptr, 4);
    for (int i = 0; i < 3; ++i)
        setzung(k, 1, i + 1, 1);
    setzung(k, 1, 1, 2);
    setzung(k, 2, 1, 2);
    // Its 9 must not enter the share, or the border would lie below the half.
    kurs(1, {l}, {}, 9)->setNichtVerplanen(true);

    // Five lessons are placed, and green begins at row 10 of 20, half the height; in the taller
    // picture that is row 11 of 22.
    const QImage bild = prozentImage(*l);
    ASSERT_EQ(bild.size(), QSize(5, 20));
    EXPECT_EQ(bild.pixelColor(2, 19), QColor(0, 255, 0));
    EXPECT_EQ(bild.pixelColor(2, 10), QColor(0, 255, 0));
    EXPECT_EQ(bild.pixelColor(2, 9), QColor(128, 128, 128));
    EXPECT_EQ(bild.pixelColor(2, 0), QColor(128, 128, 128));
    const QImage hoch = prozentImage(*l, QSize(10, 22));
    ASSERT_EQ(hoch.size(), QSize(10, 22));
    EXPECT_EQ(hoch.pixelColor(5, 11), QColor(0, 255, 0));
    EXPECT_EQ(hoch.pixelColor(5, 10), QColor(128, 128, 128));
}

TEST_F(ElementbildTest, ProzentbildLeerOhneGewuenschteStundenUndVollBeiUeberplanung)
{
    Lehrer* leer = lehrer("A");
    Raum* r = raum("R");
    UV* uv = element<UV>("U", 0);
    for (const Element* e : std::initializer_list<const Element*>{leer, r, uv})
        EXPECT_EQ(prozentImage(*e).pixelColor(2, 10).alpha(), 0) << e->kuerzel().toStdString();

    Lehrer* l = lehrer("B");
    // Two lessons placed where 1 is wanted: the fill stops at full height.
    Kurs* k = kurs(0, {l}, {}, 1);
    setzung(k, 1, 1);
    setzung(k, 1, 2);
    const QImage bild = prozentImage(*l);
    EXPECT_EQ(bild.pixelColor(2, 0), QColor(0, 255, 0));
    EXPECT_EQ(bild.pixelColor(2, 19), QColor(0, 255, 0));
}

} // namespace
