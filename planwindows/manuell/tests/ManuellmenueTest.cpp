/*
 * Checks the menus built from a Manuellsitzung by comparing their entries as plain lists of
 * strings. titel() folds the mark of an entry into its text as a leading "*", so one comparison
 * covers order, wording and mark. After a change to the session or to the records the menu is
 * built afresh, so the checks see the new state.
 */
#include "Manuellmenues.h"

#include "Manuellsitzung.h"
#include "Planschule.h"

namespace {
QStringList titel(const std::vector<Manuellpunkt>& menue)
{
    QStringList t;
    for (const Manuellpunkt& p : menue)
        t << (p.markiert ? QStringLiteral("*") : QString()) + p.titel;
    return t;
}
} // namespace

TEST_F(Planschule, ManualCourseMenuListsTheCoursesWithTheirRest)
{
    Kurs* k1 = kurs({lehrer("A")}, {}, {}, 2);
    Kurs* k2 = kurs({lehrer("B")}, {}, {}, 1);
    Manuellsitzung m({k1, k2});
    const auto menue = manuellmenue::kurse(m);
    EXPECT_EQ(titel(menue), (QStringList{QStringLiteral("*") + k1->restZeile(), k2->restZeile()}));
    // The entry carries the course itself, so a choice need not be resolved from its title.
    EXPECT_EQ(menue[1].kurs, k2);
    // The expected text below is read after this placement, so the new menu has to show the rest
    // as it is now.
    Antworten keine;
    m.setze(1, 1, keine, stand());
    EXPECT_EQ(manuellmenue::kurse(m)[0].titel, k1->restZeile());
}

TEST_F(Planschule, ManualElementMenusBracketWhatOnlyAPartnerHas)
{
    Raum* r1 = raum("R1");
    Raum* r2 = raum("R2");
    Raum* r3 = raum("R3");
    Lehrer* a = lehrer("A");
    Lehrer* b = lehrer("B");
    Kurs* k = kurs({a}, {}, {r1, r2});
    Kurs* partner = kurs({b}, {}, {r3});
    aufbau([&] {
        k->setAngezeigterRaum(r1);
        k->setAngezeigterLehrer(a);
        auto* f1 = ctx.insert<Fach>();
        f1->setKuerzel(QStringLiteral("M"));
        auto* f2 = ctx.insert<Fach>();
        f2->setKuerzel(QStringLiteral("D"));
        k->setFach(f1);
        partner->setFach(f2);
    });
    // Without a coupling the menu is empty and lacks even its "ohne" entry.
    EXPECT_TRUE(manuellmenue::kopplung(Manuellsitzung({k})).empty());
    EXPECT_EQ(titel(manuellmenue::raeume(Manuellsitzung({k}))), (QStringList{"ohne", "*R1", "R2"}));

    koppeln({k, partner});
    Manuellsitzung m({k});
    EXPECT_EQ(titel(manuellmenue::raeume(m)), (QStringList{"ohne", "*R1", "R2", "[R3]"}));
    EXPECT_EQ(titel(manuellmenue::lehrer(m)), (QStringList{"*A", "[B]"}));
    EXPECT_EQ(titel(manuellmenue::faecher(m)), (QStringList{"M", "[D]"}));
    // The class menu has no "ohne" entry to fall back on: neither course has a class, so it is
    // empty.
    EXPECT_TRUE(manuellmenue::klassen(m).empty());
    EXPECT_EQ(titel(manuellmenue::kopplung(m)), (QStringList{"ohne", "*" + k->restZeile(), partner->restZeile()}));
    // This changes the choice in the session and not the coupling, so the menu still exists and
    // its mark moves to "ohne" at index 0.
    m.ohneKopplung();
    EXPECT_TRUE(manuellmenue::kopplung(m)[0].markiert);
    m.waehleRaum(nullptr);
    EXPECT_TRUE(manuellmenue::raeume(m)[0].markiert);
}
