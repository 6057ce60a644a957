#include "Elementschule.h"

#include <QImage>

namespace {

class KopplungTest : public Elementschule {
protected:
    // Whether any pixel of the picture is clearly red (text drawn red).
    static bool hatRot(const QImage& bild)
    {
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x) {
                const QColor c = bild.pixelColor(x, y);
                if (c.red() > 200 && c.green() < 80 && c.blue() < 80)
                    return true;
            }
        return false;
    }
    // The rightmost column holding something darker than the translucent white ground.
    static int rechtsterText(const QImage& bild)
    {
        int rechts = -1;
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x)
                if (bild.pixelColor(x, y).lightness() < 128)
                    rechts = std::max(rechts, x);
        return rechts;
    }
};

TEST_F(KopplungTest, AngezeigterKursBleibtEinerDerKurse)
{
    Kurs* k3 = kurs(3, {}, {}, 1);
    Kurs* k1 = kurs(1, {}, {}, 1);
    Kurs* k2 = kurs(2, {}, {}, 1);
    Kopplung* ko = kopplung("K1", {k3});
    EXPECT_EQ(ko->angezeigterKurs(), k3);
    k1->setKopplung(ko);
    k2->setKopplung(ko);
    EXPECT_EQ(ko->angezeigterKurs(), k3);

    k3->setKopplung(nullptr);
    EXPECT_EQ(ko->angezeigterKurs(), k1);
    ctx.remove(k1);
    EXPECT_EQ(ko->angezeigterKurs(), k2);
    k2->setKopplung(nullptr);
    EXPECT_EQ(ko->angezeigterKurs(), nullptr);
}

TEST_F(KopplungTest, AngezeigterKursFolgtRueckgaengig)
{
    action.reset();
    Kurs *a = nullptr, *b = nullptr;
    Kopplung* ko = nullptr;
    {
        store::Context::Action aufbau(ctx, "Aufbau");
        a = kurs(1, {}, {}, 1);
        b = kurs(2, {}, {}, 1);
        ko = kopplung("K1", {a, b});
    }
    {
        store::Context::Action entfernen(ctx, "Kurs entfernen");
        a->setKopplung(nullptr);
    }
    EXPECT_EQ(ko->angezeigterKurs(), b);
    ctx.undo();
    EXPECT_EQ(ko->angezeigterKurs(), a);
    ctx.redo();
    EXPECT_EQ(ko->angezeigterKurs(), b);
}

TEST_F(KopplungTest, DoppelteLehrerUndFaecher)
{
    Lehrer* a = lehrer("A", 1);
    Lehrer* b = lehrer("B", 0);
    Lehrer* c = lehrer("C", 2);
    Fach* de = fach("De", 1);
    Fach* ma = fach("Ma", 0);
    Kopplung* ko = kopplung("K1", {kurs(0, {a, b}, {}, 1, de), kurs(1, {a, c}, {}, 1, ma), kurs(2, {a, b}, {}, 1, de),
                                   kurs(3, {}, {}, 1)});
    EXPECT_EQ(ko->doppelteLehrer(), (std::vector<Lehrer*>{b, a}));
    EXPECT_EQ(ko->alleFaecher(), (std::vector<Fach*>{ma, de}));
    EXPECT_EQ(ko->kursZahl(), 4);
    EXPECT_TRUE(kopplung("K2", {})->doppelteLehrer().empty());
}

TEST_F(KopplungTest, GanzGesetztUndKombibild)
{
    gui();
    setze(praef::kombiFaecher, false);
    Kopplung* leer = kopplung("K1", {});
    EXPECT_TRUE(leer->ganzGesetzt());
    EXPECT_FALSE(hatRot(leer->kombiImage(QSize(80, 20), false)));

    Kurs* k = kurs(0, {}, {}, 1, fach("Mathe"));
    Kopplung* ko = kopplung("K2", {k});
    EXPECT_FALSE(ko->ganzGesetzt());
    EXPECT_TRUE(hatRot(ko->kombiImage(QSize(80, 20), false)));
    setzung(k, 1, 1);
    EXPECT_TRUE(ko->ganzGesetzt());
    const QImage ohneFaecher = ko->kombiImage(QSize(200, 20), false);
    EXPECT_FALSE(hatRot(ohneFaecher));
    EXPECT_EQ(ohneFaecher.pixelColor(0, 0), QColor(255, 255, 255, 153));

    setze(praef::kombiFaecher, true);
    EXPECT_GT(rechtsterText(ko->kombiImage(QSize(200, 20), false)), rechtsterText(ohneFaecher));
}

TEST_F(KopplungTest, FixierteKopplungWirdUnterstrichen)
{
    gui();
    schule->setPlanHoehe(16);
    Kopplung* ko = kopplung("K", {});
    auto dunkleZeilen = [](const QImage& bild) {
        int zeilen = 0;
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x)
                if (bild.pixelColor(x, y).lightness() < 128) {
                    ++zeilen;
                    break;
                }
        return zeilen;
    };
    EXPECT_GT(dunkleZeilen(ko->kombiImage(QSize(60, 20), true)), dunkleZeilen(ko->kombiImage(QSize(60, 20), false)));
}

} // namespace
