/*
 * Checks the grid of a plan: which lessons it puts into which cell, how its size is held in range,
 * and which cells it reports after a change. A Planraster is first filled in full; later fuelle
 * gets a ChangeSet and returns the indices of the cells concerned. Gitterzelle picks the one
 * lesson to show among those of a cell.
 */
#include "Gitterzelle.h"
#include "Planraster.h"
#include "Setzschule.h"

#include "Change.h"

class PlanrasterTest : public Setzschule {
protected:
    // Ends the set-up's action; every later change is one announced action.
    template <class F>
    store::ChangeSet aendere(F aenderung)
    {
        action.reset();
        store::ChangeSet gehoert;
        auto abo = ctx.subscribe([&](const store::ChangeSet& c) { gehoert = c; });
        {
            // The scope closes the action while abo still listens, so gehoert is filled before it
            // is returned.
            store::Context::Action a(ctx, QStringLiteral("Test"));
            aenderung();
        }
        return gehoert;
    }
};

TEST_F(PlanrasterTest, TageUndStundenInsWochenrasterGeholt)
{
    Lehrer* l = lehrer("Ma");
    // Days are held within 5 to 7 and periods within 1 to 16: 9 and 40 come down to 7 and 16, -3
    // and 0 go up to 5 and 1.
    EXPECT_EQ(Planraster(l, 9, 40).tage(), 7);
    EXPECT_EQ(Planraster(l, 9, 40).stunden(), 16);
    EXPECT_EQ(Planraster(l, -3, 0).tage(), 5);
    EXPECT_EQ(Planraster(l, -3, 0).stunden(), 1);
}

TEST_F(PlanrasterTest, StundenJenseitsDesRastersUndFremdeRaeumeFehlen)
{
    Lehrer* l = lehrer("Ma");
    Raum* r1 = raum("R1");
    Raum* r2 = raum("R2", 1);
    Kurs* k = kurs({l}, {klasse("5a")}, {r1, r2}, 6);
    Setzung* innen = setzung(k, 5, 8, r1);
    setzung(k, 6, 1, r1);
    setzung(k, 1, 9, r1);
    Setzung* anderswo = setzung(k, 2, 2, r2);

    Planraster plan(l, 5, 8);
    plan.fuelle();
    int gezeigt = 0;
    for (int i = 0; i < plan.anzahl(); ++i)
        gezeigt += static_cast<int>(plan.zelle(i).setzungen.size());
    // Of the teacher's four lessons, (6, 1) lies past the fifth day and (1, 9) past the eighth
    // period; innen and anderswo remain.
    EXPECT_EQ(gezeigt, 2);
    EXPECT_EQ(plan.zelle(plan.index(5, 8)).angezeigte(), innen);
    EXPECT_EQ(plan.index(6, 1), -1);

    Planraster raumplan(r2, 5, 8);
    raumplan.fuelle();
    EXPECT_EQ(raumplan.zelle(raumplan.index(2, 2)).angezeigte(), anderswo);
    EXPECT_TRUE(raumplan.zelle(raumplan.index(5, 8)).setzungen.empty());
}

TEST_F(PlanrasterTest, NachEinerAenderungNurDieBetroffenenZellen)
{
    Lehrer* l = lehrer("Ma");
    Lehrer* fremd = lehrer("Hu", 1);
    Kurs* k = kurs({l}, {klasse("5a")}, {});
    Setzung* s = setzung(k, 1, 1);
    Setzung* t = setzung(k, 3, 3);
    Kurs* anderer = kurs({fremd}, {klasse("6a")}, {});
    Planraster plan(l, 5, 10);
    plan.fuelle();
    Planraster fremdPlan(fremd, 5, 10);
    fremdPlan.fuelle();

    const store::ChangeSet verschoben = aendere([&] { s->setTag(2); });
    EXPECT_TRUE(plan.betroffen(verschoben));
    // A moved lesson concerns two cells, the one it left, (1, 1), and the one it reached, (2, 1).
    EXPECT_EQ(plan.fuelle(&verschoben), (std::vector<int>{plan.index(1, 1), plan.index(2, 1)}));

    const store::ChangeSet fixiert = aendere([&] { t->setFixiert(true); });
    EXPECT_EQ(plan.fuelle(&fixiert), (std::vector<int>{plan.index(3, 3)}));

    const store::ChangeSet gesperrt = aendere([&] { l->sperrungInWoche(1)->setzeWert(1, 4, 4); });
    // No lesson stands at (4, 4); the teacher's block alone makes the cell change.
    EXPECT_EQ(plan.fuelle(&gesperrt), (std::vector<int>{plan.index(4, 4)}));
    EXPECT_TRUE(plan.gesperrt(plan.index(4, 4)));

    const store::ChangeSet woanders = aendere([&] { setzung(anderer, 5, 5); });
    EXPECT_FALSE(plan.betroffen(woanders));
    EXPECT_TRUE(fremdPlan.betroffen(woanders));
}

TEST_F(PlanrasterTest, DieZelleZeigtDenAngezeigtenKursIhrerKopplung)
{
    Klasse* k = klasse("5a");
    Kurs* a = kurs({lehrer("A")}, {k}, {});
    Kurs* b = kurs({lehrer("B")}, {k}, {});
    Kurs* c = kurs({lehrer("C")}, {k}, {});
    Kopplung* kop = koppeln({a, b, c});
    Gitterzelle z;
    EXPECT_EQ(z.angezeigte(), nullptr);
    z.setzungen = {setzung(a, 1, 1), setzung(b, 1, 1), setzung(c, 1, 1)};
    kop->setAngezeigterKurs(b);
    // The choice follows the coupling at each call; z is not refilled between the two settings.
    EXPECT_EQ(z.angezeigte(), z.setzungen[1]);
    kop->setAngezeigterKurs(c);
    EXPECT_EQ(z.angezeigte(), z.setzungen[2]);
    // One lesson is shown even when another course is the coupling's shown one.
    Gitterzelle allein{{z.setzungen[0]}};
    EXPECT_EQ(allein.angezeigte(), z.setzungen[0]);
}
