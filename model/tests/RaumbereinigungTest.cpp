/*
 * Checks the clean-up that takes from each course the allowed rooms its lessons do not use in the
 * edited plan version. Tests build courses and lessons inside the action opened by Setzschule,
 * close it with aufbauFertig and then run the clean-up. Its effect is read from the rooms left and
 * from the name of the latest undo step.
 */
#include "Setzschule.h"

#include "Raumbereinigung.h"

#include <set>

namespace {

class RaumbereinigungTest : public Setzschule {
protected:
    void SetUp() override
    {
        Setzschule::SetUp();
        a = raum("A", 1);
        b = raum("B", 2);
        c = raum("C", 3);
        l = lehrer("Mü");
        k5 = klasse("5a");
    }

    // The set-up becomes one finished step, so that what follows is a step of its own.
    void aufbauFertig() { action.reset(); }

    // Returned as a set, so that the order of a course's rooms plays no part in the comparisons.
    static std::set<Raum*> raeume(const Kurs* k)
    {
        const std::vector<Raum*> v = k->raeume().toVector();
        return {v.begin(), v.end()};
    }

    Raum* a = nullptr;
    Raum* b = nullptr;
    Raum* c = nullptr;
    Lehrer* l = nullptr;
    Klasse* k5 = nullptr;
};

TEST_F(RaumbereinigungTest, NurDieRaeumeDerBearbeitetenVersionBleibenInEinemSchritt)
{
    // The qualified name is needed because the local variable kurs already hides the helper of the
    // same name here.
    Kurs* kurs = Setzschule::kurs({l}, {k5}, {a, b, c});
    setzung(kurs, 1, 1, b);
    setzung(kurs, 2, 1, b);
    setzung(kurs, 3, 1, c, 2); // another plan version
    Kurs* ohneStunden = Setzschule::kurs({l}, {k5}, {a});
    Kurs* ganzBenutzt = Setzschule::kurs({l}, {k5}, {a, c});
    setzung(ganzBenutzt, 1, 2, a);
    setzung(ganzBenutzt, 1, 3, c);
    aufbauFertig();

    // Two rooms go from kurs (a is unused, c is used only in version 2) and one from ohneStunden,
    // which makes 3; ganzBenutzt uses both of its rooms and loses none.
    EXPECT_EQ(Raumbereinigung::nichtbenutzteRaeumeLoeschen(schule), 3);
    EXPECT_EQ(raeume(kurs), (std::set<Raum*>{b}));
    EXPECT_TRUE(raeume(ohneStunden).empty()) << "a course without lessons in the edited version loses all";
    EXPECT_EQ(raeume(ganzBenutzt), (std::set<Raum*>{a, c}));
    EXPECT_EQ(ctx.undoName(), Raumbereinigung::aktionsname);

    ctx.undo();
    EXPECT_EQ(raeume(kurs), (std::set<Raum*>{a, b, c}));
    EXPECT_EQ(raeume(ohneStunden), (std::set<Raum*>{a}));
    EXPECT_EQ(ctx.undoName(), QStringLiteral("Test")) << "the clean-up was one undo step";

    // With the other version edited, its room is the one that stays.
    {
        // The inner block ends this action before the clean-up begins.
        store::Context::Action wechsel(ctx, QStringLiteral("Planversion wechseln"));
        schule->setAktuelleWoche(2);
    }
    Raumbereinigung::nichtbenutzteRaeumeLoeschen(schule);
    EXPECT_EQ(raeume(kurs), (std::set<Raum*>{c}));
}

TEST_F(RaumbereinigungTest, OhneUnbenutzteRaeumeEntstehtKeinSchritt)
{
    Kurs* kurs = Setzschule::kurs({l}, {k5}, {b});
    setzung(kurs, 1, 1, b);
    setzung(kurs, 1, 2, a); // a room the course is not allowed: never added
    aufbauFertig();

    EXPECT_EQ(Raumbereinigung::nichtbenutzteRaeumeLoeschen(schule), 0);
    EXPECT_EQ(raeume(kurs), (std::set<Raum*>{b}));
    // With nothing to remove no step is recorded, so the set-up is still the latest one.
    EXPECT_EQ(ctx.undoName(), QStringLiteral("Test"));
}

} // namespace
