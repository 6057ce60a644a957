/*
 * Tests how the plan checks appear in the planning menu, which windows they open and under which
 * numbers those windows are remembered. The fixture registers the real tools, while the windows
 * opened are test windows that record the details they were given. Registration is repeated before
 * each test, which works because the same checks replace their rows.
 */
#include "Menuefixture.h"

#include "Fensterarten.h"
#include "Fenstertyp.h"
#include "Planpruefung.h"
#include "Werkzeugregistrierung.h"

#include <set>
#include <stdexcept>

using namespace menuetest;
namespace fk = fensterkennung;

namespace {

// The main window's menus with the checks registered as the program registers them.
class Pruefmenue : public MenueTest {
protected:
    // The tools are registered before the base class sets up, so their entries are there when it
    // does its work.
    void SetUp() override
    {
        registriereWerkzeugfenster();
        MenueTest::SetUp();
    }
};

Fensterangaben mitPruefArt(int p)
{
    Fensterangaben f;
    f.pruefArt = p;
    return f;
}

TEST_F(Pruefmenue, JedePruefungStehtInIhrerReiheImMenueUndOeffnetIhrFenster)
{
    const QStringList titel = {"Konsistenz",         "Lehrer doppelt in Kopplungen", "Brücken",      "Fehlende Räume",
                               "Verschiedene Räume", "Fehlende Stunden",             "Einzelstunden"};
    QStringList imMenue;
    for (const Menueeintrag& e : Menuetabelle::eintraege())
        if (e.kennung == fk::pruefen) {
            imMenue << e.titel;
            // The title has just been appended, so the size is its position counted from 1:
            // "Brücken" comes third and must carry check 3.
            EXPECT_EQ(e.angaben.pruefArt, imMenue.size());
        }
    EXPECT_EQ(imMenue, titel);

    // Until a maker for the check windows is registered the entries are disabled, as the next test
    // shows.
    registriere(fk::pruefen);
    for (qsizetype i = 0; i < titel.size(); ++i) {
        QAction* a = ausgeloest({"Planung", "Prüfen", titel[i]});
        ASSERT_NE(a, nullptr) << titel[i].toStdString();
        EXPECT_TRUE(a->isEnabled());
        const std::vector<TestFenster*> offen = fenster(fk::pruefen);
        ASSERT_EQ(offen.size(), static_cast<std::size_t>(i + 1)) << "every call opens a new window";
        EXPECT_TRUE(offen.back()->isVisible());
        // The index counts from 0 and the checks from 1, so the window opened last must carry i +
        // 1.
        EXPECT_EQ(offen.back()->angaben.pruefArt, i + 1);
    }
}

TEST_F(Pruefmenue, ZweiPruefungenGebenZweiFenster)
{
    QMenu* planung = untermenue(leiste()->actions(), QStringLiteral("Planung"));
    QAction* pruefen = untermenue(planung->actions(), QStringLiteral("Prüfen"))->menuAction();
    EXPECT_FALSE(pruefen->isEnabled()) << "a submenu of disabled entries is disabled itself";
    registriere(fk::pruefen);
    menues()->aktualisiere();
    EXPECT_TRUE(pruefen->isEnabled());
    const QStringList bruecken = {"Planung", "Prüfen", "Brücken"};
    // The same entry is triggered twice on purpose: a second call must not just bring the first
    // window to the front.
    ausgeloest(bruecken);
    ausgeloest(bruecken);
    const std::vector<TestFenster*> offen = fenster(fk::pruefen);
    ASSERT_EQ(offen.size(), 2u);
    EXPECT_NE(offen[0], offen[1]);
    EXPECT_EQ(offen[1]->angaben.pruefArt, 3);
}

// A check window is remembered under a number of the school's windows; those numbers are stored.
TEST_F(Pruefmenue, PruefungenBehaltenIhreFensternummern)
{
    // The first and last check map to 32 and 38. Check 8 does not exist and yields 0, for which
    // there is no way back to test.
    for (const auto& [pruefArt, art] : {std::pair{1, 32}, std::pair{7, 38}, std::pair{8, 0}}) {
        EXPECT_EQ(Fenstertyp::schulArt(fk::pruefen, mitPruefArt(pruefArt)), art) << pruefArt;
        if (art == 0)
            continue;
        const auto zurueck = Fenstertyp::schulFenster(art);
        // The way back from the stored number must give details that lead to the same number
        // again.
        ASSERT_TRUE(zurueck);
        EXPECT_EQ(Fenstertyp::schulArt(zurueck->kennung, zurueck->angaben), art);
    }
}

// An eighth check numbered on after the seven would take the combination window's 39.
TEST_F(Pruefmenue, EinePruefungAufEinerVergebenenNummerWirdAbgelehnt)
{
    // The number of rows is the measure for the whole test: a refused registration must leave none
    // behind.
    const std::size_t vorher = Fensterarten::alle().size();
    // A new check number, but a window number already taken by another kind of window.
    Pruefart achte = Planpruefung::arten().back();
    achte.nummer = 8;
    achte.fensterArt = 39;
    EXPECT_THROW(registrierePruefarten({achte}), std::logic_error);
    // The opposite case: the check number is known, but it comes with another window number than
    // the one it has.
    Pruefart andereNummer = Planpruefung::arten().front();
    andereNummer.fensterArt = 45;
    EXPECT_THROW(registrierePruefarten({andereNummer}), std::logic_error) << "check 1 is stored as 32";
    // The same check twice in one list is refused even though each copy alone would be accepted.
    EXPECT_THROW(registrierePruefarten({Planpruefung::arten()[2], Planpruefung::arten()[2]}), std::logic_error);
    EXPECT_EQ(Fensterarten::alle().size(), vorher);
    EXPECT_EQ(Fenstertyp::schulArt(fk::pruefen, mitPruefArt(8)), 0);
    EXPECT_EQ(Fenstertyp::schulArt(fk::kombi, {}), 39);
    registrierePruefarten(Planpruefung::arten());
    EXPECT_EQ(Fensterarten::alle().size(), vorher) << "the same checks again replace their rows";
}

} // namespace
