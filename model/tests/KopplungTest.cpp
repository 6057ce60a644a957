/*
 * Checks what a coupling derives from its courses: the course it displays, the teachers and
 * subjects they share, and whether they are fully placed. The displayed course has to follow
 * courses that join, leave or are deleted, and also undo and redo.
 */
#include "Elementschule.h"

namespace {

class KopplungTest : public Elementschule {};

TEST_F(KopplungTest, AngezeigterKursBleibtEinerDerKurse)
{
    Kurs* k3 = kurs(3, {}, {}, 1);
    Kurs* k1 = kurs(1, {}, {}, 1);
    Kurs* k2 = kurs(2, {}, {}, 1);
    Kopplung* ko = kopplung("K1", {k3});
    EXPECT_EQ(ko->angezeigterKurs(), k3);
    k1->setKopplung(ko);
    k2->setKopplung(ko);
    // Courses that join later do not displace the displayed one, even with a lower nr. Only when
    // it leaves does another remaining course follow.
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
    // Ends the action the fixture holds open, so that each block below becomes an undo step of its
    // own.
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
    // A is in three courses, B in two and C in one, so C is missing; B comes first by its nr 0.
    EXPECT_EQ(ko->doppelteLehrer(), (std::vector<Lehrer*>{b, a}));
    EXPECT_EQ(ko->alleFaecher(), (std::vector<Fach*>{ma, de}));
    EXPECT_EQ(ko->kursZahl(), 4);
    EXPECT_TRUE(kopplung("K2", {})->doppelteLehrer().empty());
}

TEST_F(KopplungTest, GanzGesetztErstWennJederKursGesetztIst)
{
    // A coupling without courses counts as fully placed.
    EXPECT_TRUE(kopplung("K1", {})->ganzGesetzt());
    Kurs* k = kurs(0, {}, {}, 1, fach("Mathe"));
    Kopplung* ko = kopplung("K2", {k});
    EXPECT_FALSE(ko->ganzGesetzt());
    setzung(k, 1, 1);
    EXPECT_TRUE(ko->ganzGesetzt());
}

} // namespace
