/*
 * Runs the class rules one after another on a single school: setting and clearing the second class
 * teacher, making a course from the class, and deleting a course shared by 5a and 5b. Later checks
 * build on the state left by earlier ones.
 */
#include "Grunddatenschule.h"
#include "Klassendaten.h"

namespace {

using KlassendatenTest = Grunddatenschule;

TEST_F(KlassendatenTest, ClassTeachersAndCourses)
{
    Klasse* k5a = klasse("5a");
    Klasse* k5b = klasse("5b", 1);
    Lehrer* mue = lehrer("Mü");
    Raum* r = raum("R5a");
    k5a->setRaum(r);
    Kurs* geteilt = kurs({mue}, {k5a, k5b}, {});
    setzung(geteilt, 1, 1, nullptr, 2);
    fertig();

    klassendaten::setzeKlassenlehrer(*k5a, 2, mue);
    EXPECT_EQ(k5a->klassenlehrer2(), mue);
    EXPECT_EQ(ctx.undoName(), QStringLiteral("Klassenlehrer 2 ändern"));
    klassendaten::setzeKlassenlehrer(*k5a, 2, nullptr);
    EXPECT_EQ(k5a->klassenlehrer2(), nullptr) << "ohne";

    Kurs* neu = klassendaten::neuerKurs(*k5a);
    EXPECT_TRUE(neu->klassen().contains(k5a));
    EXPECT_TRUE(neu->raeume().contains(r)) << "the class's home room";

    klassendaten::loescheKurse(*k5a, {geteilt});
    EXPECT_FALSE(geteilt->isLive()) << "a shared course goes for every class";
    EXPECT_FALSE(k5b->besetztInWoche(2, 1, 1));
    EXPECT_EQ(ctx.undoName(), QStringLiteral("Kurse löschen"));
    // One undo takes back the deletion alone, and 5b has its lesson of week 2 again.
    ctx.undo();
    EXPECT_TRUE(k5b->besetztInWoche(2, 1, 1));
}

} // namespace
