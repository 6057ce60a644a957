/*
 * Checks how the school's templates and the course defaults are copied into chosen elements and
 * courses. The fixture fills the templates of the current version, with a different blocked cell
 * for elements and for courses, so that a mix-up would show. What is already placed in the plan
 * limits what may be overwritten.
 */
#include "Einstellungsschule.h"

#include "Vorgabenkopie.h"

namespace {

class VorgabenkopieTest : public Einstellungsschule {
protected:
    Lehrer* l = nullptr;
    Raum* r = nullptr;
    void SetUp() override
    {
        Einstellungsschule::SetUp();
        aufbau([&] {
            l = element<Lehrer>("L");
            r = element<Raum>("R");
            schule->aktuelleLehrerSollStunde()->setWert(270);
            schule->aktuelleGrunddatenSperrung()->setzeWert(1, 1, 1);
            schule->aktuelleKursSperrung()->setzeWert(1, 2, 2);
        });
    }
};

TEST_F(VorgabenkopieTest, ElementsTakeTheTemplateAndRoomsNeverATargetLoad)
{
    Kurs* k = nullptr;
    aufbau([&] {
        // This block is missing from the template and must vanish, while the lesson in period 3 of
        // day 3 must survive the same copy.
        l->aktuelleSperrung()->setzeWert(1, 4, 4);
        k = kurs({l}, {});
        setzung(k, 1, 3, 3);
    });
    Vorgabenkopie::inElemente(ctx, *schule, {l, r}, true, true);
    EXPECT_EQ(l->aktuelleSollStunde()->wert(), 270);
    EXPECT_EQ(l->aktuelleSperrung()->wertAnTag(1, 1), 1);
    EXPECT_EQ(l->aktuelleSperrung()->wertAnTag(4, 4), 0) << "the teacher's own block gives way";
    // A value of 1 is a block and values from 2 mark a lesson, so the copy may replace the one but
    // not the other.
    EXPECT_GE(l->aktuelleSperrung()->wertAnTag(3, 3), 2) << "the lesson stays marked";
    EXPECT_EQ(r->aktuelleSperrung()->wertAnTag(1, 1), 1);
    EXPECT_EQ(ctx.undoName(), QStringLiteral("Kopieren in Grunddaten"));

    Vorgabenkopie::inElemente(ctx, *schule, {}, true, true);
    EXPECT_EQ(ctx.undoName(), QStringLiteral("Kopieren in Grunddaten"));
    // An empty choice would leave a step of the same name, so the name alone proves nothing. Only
    // after one undo does "Aufbau" show that there was a single step.
    ctx.undo();
    EXPECT_EQ(ctx.undoName(), QStringLiteral("Aufbau")) << "nothing chosen, no step";
}

TEST_F(VorgabenkopieTest, CoursesKeepMorePlacedLessonsAndTheirPlanningFlag)
{
    Kurs *vier = nullptr, *zwei = nullptr, *anderswo = nullptr, *ungesetzt = nullptr;
    aufbau([&] {
        vier = kurs({l}, {}, 5);
        for (int t = 1; t <= 4; ++t)
            setzung(vier, 1, t, 1);
        zwei = kurs({l}, {}, 5);
        setzung(zwei, 1, 1, 2);
        setzung(zwei, 1, 2, 2);
        anderswo = kurs({}, {}, 5);
        setzung(anderswo, 2, 1, 1); // a lesson in another version only
        ungesetzt = kurs({}, {}, 5);
    });
    Kursfelder felder;
    felder.stunden = felder.verplanen = felder.farbe = felder.sperrung = felder.faktor = true;
    Kursvorgaben v;
    v.stunden = 3;
    v.faktor = 2;
    v.nichtVerplanen = true;
    v.farbe = QColor(0x12, 0x34, 0x56);
    Vorgabenkopie::inKurse(ctx, *schule, {vier, zwei, anderswo, ungesetzt}, felder, v);

    // Four lessons are placed and the default is 3, so the course keeps its old 5 and is not cut
    // to 4. With two lessons placed, `zwei` takes the 3.
    EXPECT_EQ(vier->aktuelleStunde()->wert(), 5);
    EXPECT_EQ(zwei->aktuelleStunde()->wert(), 3);
    EXPECT_FALSE(vier->nichtVerplanen());
    // For this flag a lesson in any version counts, even though the current version holds none for
    // this course.
    EXPECT_FALSE(anderswo->nichtVerplanen());
    EXPECT_TRUE(ungesetzt->nichtVerplanen());
    EXPECT_EQ(zwei->faktor(), 2);
    EXPECT_EQ(zwei->farbe(), QStringLiteral("#123456"));
    EXPECT_EQ(ungesetzt->aktuelleSperrung()->wertAnTag(2, 2), 1);
    EXPECT_EQ(ctx.undoName(), QStringLiteral("Kopieren in Kurse"));
}

} // namespace
