#include "Vertretungsbilder.h"
#include "Vertretungsschule.h"

#include <QImage>

namespace {

using store::Context;

class VertretungsbilderTest : public Vertretungsschule {};

TEST_F(VertretungsbilderTest, FehlbildZeigtAbwesenheitUnterDenMarkenDesTages)
{
    {
        Context::Action aufbau(ctx, "Aufbau");
        Sperrung* g = ctx.insert<Sperrung>();
        g->setWoche(1);
        g->setWert(QByteArray(112, '\0'));
        g->setPlanelement(a);
        g->setzeWert(1, 1, 2);
        Kurs* c = kurs({a}, {k5a});
        c->setFarbe(QStringLiteral("#0000ff"));
        setzung(c, 1, 3, r1);
    }
    Fehl* f = fehltUndErzeugt(a, stunde(1));
    const QImage bild = Vertretungsbilder::fehlBild(*f, true);
    ASSERT_EQ(bild.size(), QSize(208, 21));
    // Absence bar at y 2..4 from the bottom: red where absent, grey elsewhere.
    EXPECT_EQ(bild.pixelColor(6, 17).red(), 255);
    const QRgb grau = qRgb(128, 128, 128);
    EXPECT_EQ(bild.pixelColor(6 + 13, 17).rgb(), grau);
    // Period 1 is free: white behind a black line at y 14; period 2 blocked: a grey square.
    EXPECT_EQ(bild.pixelColor(6, 6).rgb(), qRgb(0, 0, 0));
    EXPECT_EQ(bild.pixelColor(6, 3).rgb(), qRgb(255, 255, 255));
    EXPECT_EQ(bild.pixelColor(6 + 13, 5).rgb(), grau);
    // Period 3 holds a lesson: the course's colour below the circle.
    const QColor kurs = bild.pixelColor(6 + 26, 13);
    EXPECT_GT(kurs.blue(), 200);
    EXPECT_LT(kurs.red(), 150);
}

// The link dot: blue where a lesson was brought here, red where this one was moved away, green
// with both links, nothing without links.
TEST_F(VertretungsbilderTest, VerbindungspunktNachVerlegung)
{
    Context::Action aktion(ctx, "Test");
    Kurs* c = kurs({a}, {k5a}, 2);
    Vertretung* v = Vertretung::erzeuge(schule, setzung(c, 1, 3, r1), montag);
    Vertretung* verlegt = Vertretung::erzeuge(schule, setzung(c, 1, 5, r1), montag);
    Vertretung* frueher = Vertretung::erzeuge(schule, setzung(c, 2, 1, r1), montag.addDays(1));
    const auto punkt = [](const Vertretung* x) { return Vertretungsbilder::vertretungBild(*x).pixelColor(5, 5); };
    EXPECT_EQ(punkt(v).alpha(), 0);
    verlegt->setVon(v);
    EXPECT_EQ(punkt(v), QColor(Qt::blue));
    EXPECT_EQ(punkt(verlegt), QColor(Qt::red));
    v->setVon(frueher);
    EXPECT_EQ(punkt(v), QColor(Qt::green));
    EXPECT_EQ(Vertretungsbilder::vertretungBild(*v).size(), QSize(10, 10));
}

} // namespace
