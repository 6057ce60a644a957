/*
 * Covers the search that reorders couplings within their columns until no row holds a teacher
 * twice, the editable grid kept in the school's records, and the copy that links the two. The
 * grid's couplings become plain indices for the search, and an arrangement of indices is read back
 * into couplings. Cells run row by row in all three, so a cell's position is row times columns
 * plus column. The search tests need no school; the grid tests share one with two couplings.
 */
#include "Kombiauftrag.h"
#include "Kombiraster.h"
#include "Kombisuche.h"
#include "Werkzeugschule.h"

namespace {

// `lehrer` is indexed by coupling, `zellen` by cell. Leaving out `fixiert` means that no cell is
// fixed.
Kombisuche::Eingabe eingabe(int zeilen, int spalten, std::vector<int> zellen, std::vector<std::vector<int>> lehrer,
                            std::vector<bool> fixiert = {})
{
    Kombisuche::Eingabe e;
    e.zeilen = zeilen;
    e.spalten = spalten;
    e.zellen = std::move(zellen);
    e.lehrer = std::move(lehrer);
    // The size comes from e.zellen because the parameter `zellen` has already been moved from.
    e.fixiert = fixiert.empty() ? std::vector<bool>(e.zellen.size(), false) : std::move(fixiert);
    return e;
}

// Runs the search to its end, as the stop flag stays false, and returns the number of solutions.
// The caller keeps the search object and can still read its solution afterwards.
std::int64_t suche(Kombisuche& s)
{
    std::atomic<bool> stopp{false};
    s.suche(stopp, {});
    return s.anzahl();
}

TEST(KombisucheTest, AConflictFreeStartIsTheFirstSolutionFoundAndAStopEndsTheSearch)
{
    Kombisuche s(eingabe(2, 2, {0, 1, 2, 3}, {{0}, {1}, {2}, {3}}));
    std::atomic<bool> stopp{false};
    // The start already fits and is reported first. The callback raises the flag that the search
    // itself watches, so the count stays at 1 although the other orders of these four separate
    // teachers would fit too.
    s.suche(stopp, [&](std::int64_t n) {
        if (n == 1)
            stopp = true;
    });
    EXPECT_EQ(s.anzahl(), 1);
    EXPECT_EQ(s.loesung(), (std::vector<int>{0, 1, 2, 3}));
}

TEST(KombisucheTest, CouplingsSharingATeacherEndInDifferentRows)
{
    // Couplings 0 and 1 share teacher 7; they start in one row.
    Kombisuche s(eingabe(2, 2, {0, 1, 2, 3}, {{7}, {7}, {2}, {3}}));
    // Two columns of two cells give four arrangements. Swapping either column alone separates 0
    // and 1; swapping neither or both leaves them side by side, so two remain.
    EXPECT_EQ(suche(s), 2) << "both columns' swaps that separate them";
    const auto& l = s.loesung();
    // The first two entries are row 0. Exactly one of couplings 0 and 1 must be there, so the two
    // searches have to differ.
    EXPECT_NE(std::find(l.begin(), l.begin() + 2, 0) != l.begin() + 2, std::find(l.begin(), l.begin() + 2, 1) != l.begin() + 2);
}

TEST(KombisucheTest, FixedCellsStayAndAllFixedTriesOneArrangement)
{
    // With every cell fixed only the start is tried: it counts 0 here because teacher 7 stands
    // twice in row 0, and 1 below where all teachers differ.
    Kombisuche fest(eingabe(2, 2, {0, 1, 2, 3}, {{7}, {7}, {2}, {3}}, {true, true, true, true}));
    EXPECT_EQ(suche(fest), 0);
    Kombisuche passt(eingabe(2, 2, {0, 1, 2, 3}, {{0}, {1}, {2}, {3}}, {true, true, true, true}));
    EXPECT_EQ(suche(passt), 1);
    // With column 0 fixed only column 1 may change.
    Kombisuche halb(eingabe(2, 2, {0, 1, 2, 3}, {{7}, {7}, {2}, {3}}, {true, false, true, false}));
    EXPECT_EQ(suche(halb), 1);
    // Cells 1 and 3 form column 1. Their swap moves coupling 1 into row 1, away from coupling 0.
    EXPECT_EQ(halb.loesung(), (std::vector<int>{0, 3, 2, 1}));
}

TEST(KombisucheTest, RunsOfEmptyCellsAreTriedOnceAndAStopBeforeTheFirstFindsNone)
{
    // Treating the two empty cells as different would give 3! = 6 orders instead of 3. Empty cells
    // need no entry in the teacher list.
    Kombisuche leer(eingabe(3, 1, {0, Kombisuche::leer, Kombisuche::leer}, {{0}}));
    // Coupling 0 in row 0 with the two empty cells tried once below it, then in row 1 and in row 2.
    EXPECT_EQ(suche(leer), 3);
    Kombisuche gestoppt(eingabe(2, 2, {0, 1, 2, 3}, {{0}, {1}, {2}, {3}}));
    std::atomic<bool> stopp{true};
    gestoppt.suche(stopp, {});
    // The start would fit, but the flag is already up, so not even that is recorded.
    EXPECT_TRUE(gestoppt.loesung().empty());
}

// Eight rows of two columns where every coupling of column 1 shares a teacher with every row:
// no arrangement fits, and the search goes through every order of column 0.
TEST(KombisucheTest, ALongSearchShowsTheArrangementItTries)
{
    std::vector<int> zellen;
    std::vector<std::vector<int>> lehrer;
    for (int zeile = 0; zeile < 8; ++zeile) {
        // Row `zeile` starts with coupling `zeile` in column 0 and 8 + `zeile` in column 1.
        zellen.push_back(zeile);
        zellen.push_back(8 + zeile);
    }
    for (int i = 0; i < 8; ++i)
        lehrer.push_back({i});
    for (int i = 0; i < 8; ++i)
        lehrer.push_back({0, 1, 2, 3, 4, 5, 6, 7});
    Kombisuche s(eingabe(8, 2, zellen, lehrer));
    // Before a search there is no arrangement to show, and the result is empty, not the start.
    EXPECT_TRUE(s.stand().empty());
    EXPECT_EQ(suche(s), 0);
    const std::vector<int> stand = s.stand();
    ASSERT_EQ(stand.size(), zellen.size());
    for (int zeile = 0; zeile < 8; ++zeile) {
        // Only the range is checked, since column 0 may stand in any of its 8! = 40320 orders when
        // the state is read.
        const int vorn = stand[static_cast<std::size_t>(2 * zeile)];
        EXPECT_TRUE(vorn >= 0 && vorn < 8) << "a coupling stays in its column";
        EXPECT_EQ(stand[static_cast<std::size_t>(2 * zeile + 1)], 8 + zeile) << "column 1 never fits";
    }
}

// K1 has teacher A in both its courses and so conflicts with itself; K2 has teacher B once. Both
// belong to class 5a, so filling a column from that class has two couplings to place.
class KombirasterTest : public Werkzeugschule {
protected:
    Lehrer* a = nullptr;
    Kopplung* k1 = nullptr;
    Kopplung* k2 = nullptr;
    Klasse* klasse5 = nullptr;

    Kopplung* kopplung(const char* name, std::initializer_list<Kurs*> kurse)
    {
        Kopplung* k = koppeln(kurse);
        k->setKuerzel(QString::fromUtf8(name));
        return k;
    }

    void SetUp() override
    {
        Werkzeugschule::SetUp();
        a = lehrer("A", 1);
        klasse5 = klasse("5a", 1);
        k1 = kopplung("K1", {kurs({a}, {klasse5}, {}), kurs({a}, {klasse5}, {})});
        k2 = kopplung("K2", {kurs({lehrer("B", 2)}, {klasse5}, {})});
        fertig();
    }
};

TEST_F(KombirasterTest, ConflictsCountTeachersTwiceInARow)
{
    Kombiraster r(schule, 2, 2);
    r.trageEin(0, 0, k1);
    EXPECT_EQ(r.konflikte(0), 1) << "two courses of one coupling with one teacher";
    r.trageEin(1, 0, k2);
    r.trageEin(1, 1, k2);
    // K2 stands in both columns of row 1, which puts teacher B there twice.
    EXPECT_EQ(r.konflikte(1), 1);
    ASSERT_EQ(r.konfliktListe(0).size(), 1u);
    EXPECT_EQ(r.konfliktListe(0).front().info(), QStringLiteral("A[K1]"));
    // Asking again after reading row 0's list must give the same count, so results may not add up
    // between calls.
    EXPECT_EQ(r.konflikte(1), 1);
    EXPECT_EQ(r.konflikte(0) + r.konflikte(1), 2);
    Kombiraster leer(schule, 3, 2);
    // Row 2 never received an entry, so it has no conflict.
    EXPECT_EQ(leer.konflikte(2), 0);
}

TEST_F(KombirasterTest, EditsAreStepsAndMovingOntoAFixedCouplingRemovesIt)
{
    Kombiraster r(schule, 2, 2);
    r.trageEin(0, 0, k1);
    r.trageEin(1, 1, k2);
    r.schalteFixierung(1, 1);
    EXPECT_TRUE(r.zelle(1, 1).fixiert);
    // Entering the same coupling again is enough to clear the flag, so the next switch sets it
    // once more.
    r.trageEin(1, 1, k2);
    EXPECT_FALSE(r.zelle(1, 1).fixiert) << "entering a coupling unfixes the cell";
    EXPECT_EQ(ctx.undoName(), QStringLiteral("Kopplung eintragen"));
    r.schalteFixierung(1, 1);
    // The target's flag does not protect it from being replaced; a flag on the source, tested
    // last, does stop the move.
    r.verschiebe(0, 0, 1, 1);
    EXPECT_EQ(r.zelle(1, 1).kopplung, k1);
    EXPECT_EQ(r.zelle(0, 0).kopplung, nullptr);
    EXPECT_EQ(ctx.undoName(), QStringLiteral("Kopplung verschieben"));
    ctx.undo();
    // Undo restores the records, and the grid has to read them again before its cells can be
    // relied on.
    r.lies();
    EXPECT_EQ(r.zelle(1, 1).kopplung, k2);
    r.verschiebe(1, 1, 0, 1);
    EXPECT_EQ(r.zelle(1, 1).kopplung, k2) << "a fixed coupling does not move";
}

TEST_F(KombirasterTest, ColumnsFillFromAClassAndFixAndDeleteAsOne)
{
    Kombiraster r(schule, 1, 2);
    r.fuelleSpalte(0, klasse5);
    EXPECT_NE(r.zelle(0, 0).kopplung, nullptr) << "one row: the second coupling is dropped";
    EXPECT_EQ(ctx.undoName(), QStringLiteral("Kopplungen für Klasse 5a eintragen"));
    r.fixiereSpalte(0, true);
    EXPECT_TRUE(r.zelle(0, 0).fixiert);
    // Unlike entering a single coupling, filling a column leaves the flag as it was.
    r.fuelleSpalte(0, klasse5);
    EXPECT_TRUE(r.zelle(0, 0).fixiert) << "filling keeps the fixed flags";
    r.loescheSpalte(0);
    EXPECT_EQ(r.zelle(0, 0).kopplung, nullptr);
    // Deleting takes the fixed cell too, and its record goes with it instead of staying behind
    // empty.
    EXPECT_TRUE(schule->kombis().empty());
}

TEST_F(KombirasterTest, ASmallerGridDropsTheRecordsOutsideAndASolutionReplacesAll)
{
    {
        // The block ends this grid's life before the smaller one is built, so what the latter
        // shows comes from the school's records.
        Kombiraster gross(schule, 3, 3);
        gross.trageEin(2, 2, k1);
        gross.trageEin(0, 0, k2);
        gross.schalteFixierung(0, 0);
    }
    Kombiraster klein(schule, 2, 2);
    // Cell (2, 2) lies outside two rows and columns, so its record is deleted and the one at (0,
    // 0) remains.
    EXPECT_EQ(schule->kombis().size(), 1u);
    klein.schreibeLoesung({k2, nullptr, k1, nullptr});
    EXPECT_EQ(klein.zelle(0, 0).kopplung, k2);
    // The solution sets couplings only; the flag set in the larger grid is still there.
    EXPECT_TRUE(klein.zelle(0, 0).fixiert);
    EXPECT_EQ(klein.zelle(1, 0).kopplung, k1);
    EXPECT_EQ(ctx.undoName(), QStringLiteral("Kopplungsparallelisierung lösen"));
}

// The search's copy: one index per coupling wherever it stands, each teacher numbered once, and an
// arrangement found read back into the couplings.
TEST_F(KombirasterTest, TheSearchCopiesTheGridInNumbersAndReadsItsArrangementBack)
{
    Kombiraster r(schule, 2, 2);
    r.trageEin(0, 0, k1);
    r.trageEin(1, 1, k1);
    r.trageEin(0, 1, k2);
    r.schalteFixierung(0, 1);
    const Kombiauftrag auftrag(r);
    const Kombisuche::Eingabe& e = auftrag.eingabe();
    // Indices follow first appearance row by row: K1 gets 0, K2 gets 1, the cell at (1, 0) is
    // empty, and K1 at (1, 1) gets 0 again.
    EXPECT_EQ(e.zellen, (std::vector<int>{0, 1, Kombisuche::leer, 0}));
    EXPECT_EQ(e.fixiert, (std::vector<bool>{false, true, false, false}));
    EXPECT_EQ(e.lehrer, (std::vector<std::vector<int>>{{0}, {1}})) << "teacher A once for K1's two courses";
    EXPECT_EQ(auftrag.anordnung({1, Kombisuche::leer, 0, 0}), (std::vector<Kopplung*>{k2, nullptr, k1, k1}));
}

} // namespace
