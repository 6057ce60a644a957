/*
 * Covers two small rules of the basic data: which axes of a table must be filled before its window
 * can open, and which record comes next or before when stepping through a kind. The first runs as
 * a table of cases on one UV record.
 */
#include "Grunddatenschritt.h"
#include "Grunddatenschule.h"
#include "UVMitglieder.h"

namespace {

using UVUndSchrittTest = Grunddatenschule;

TEST_F(UVUndSchrittTest, TableWindowNeedsBothAxesOfItsOrientation)
{
    UV* uv = einfach<UV>("UV1", 0);
    Fach* de = fach("De");
    Klasse* k = klasse("5a");
    Lehrer* l = lehrer("Mü");
    struct Fall {
        bool fachorientiert;
        std::vector<Element*> mitglieder;
        int code;
    };
    // With subjects leading, 100 means no subject and 101 no class; with teachers leading, 102
    // means no teacher. The leading axis is checked first, so an empty table gives 100 or 102.
    for (const Fall& f : {Fall{true, {}, 100}, Fall{true, {k}, 100}, Fall{true, {de}, 101}, Fall{true, {de, k}, 0},
                          Fall{false, {}, 102}, Fall{false, {l}, 101}, Fall{false, {l, k}, 0}}) {
        uv->setFachorientiert(f.fachorientiert);
        for (auto achse : {uvmitglieder::Achse::Lehrer, uvmitglieder::Achse::Klassen, uvmitglieder::Achse::Faecher}) {
            std::vector<Element*> gewaehlt;
            for (Element* e : f.mitglieder)
                for (Element* a : uvmitglieder::angebot(*schule, achse))
                    if (a == e)
                        gewaehlt.push_back(e);
            // Each axis is set in every case, even to an empty choice, which clears the members of
            // the case before.
            uvmitglieder::setze(*uv, achse, gewaehlt);
        }
        EXPECT_EQ(uvmitglieder::tabellenFehler(*uv).code, f.code);
    }
}

TEST_F(UVUndSchrittTest, NextAndPreviousWrapRoundByNumber)
{
    Raum* a = raum("A", 7);
    Raum* b = raum("B", 3);
    // By number B (3) comes before A (7), though A was made first, so the step after A wraps round
    // to B.
    EXPECT_EQ(grunddatenschritt::nachbar(*a, 1), b);
    EXPECT_EQ(grunddatenschritt::nachbar(*b, -1), a);
    EXPECT_EQ(grunddatenschritt::nachbar(*b, 1), a);
    Kopplung* einzig = einfach<Kopplung>("K", 0);
    EXPECT_EQ(grunddatenschritt::nachbar(*einzig, 1), einzig);
    EXPECT_EQ(grunddatenschritt::titel(*a, QStringLiteral("Schule")), QStringLiteral("Grunddaten A    [Schule]"));
}

} // namespace
