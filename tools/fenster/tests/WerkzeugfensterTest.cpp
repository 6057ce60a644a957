/*
 * Drives the planning windows without a user and checks the effect on the plan, the texts and the
 * undo stack. Dialogs that would wait for input are replaced by functions, runs are carried to
 * their end by direct calls, and aktualisiereJetzt() brings about at once the refresh that follows
 * a change. Records are changed inside named actions, so a test can tell its own undo steps from
 * those a window makes.
 */
#include "AutomatikFenster.h"
#include "Einstellungen.h"
#include "Fensterkennung.h"
#include "Schulfenster.h"
#include "Werkzeugregistrierung.h"
#include "KombiFenster.h"
#include "KombiLoesBogen.h"
#include "KomprimierDialog.h"
#include "Komprimierung.h"
#include "PlanLoeschFenster.h"
#include "PruefenFenster.h"
#include "RechenBogen.h"
#include "Sperrungsmatrix.h"
#include "Werkzeugschule.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QTableWidget>

namespace {

// Two courses that share neither teacher nor class, x with A and 5a, y with B and 5b, so that
// blocking or filtering by one teacher touches one course and leaves the other as a control.
class WerkzeugfensterTest : public Werkzeugschule {
protected:
    Lehrer* a = nullptr;
    Lehrer* b = nullptr;
    Kurs* x = nullptr;
    Kurs* y = nullptr;

    void SetUp() override
    {
        Werkzeugschule::SetUp();
        a = lehrer("A", 1);
        b = lehrer("B", 2);
        x = kursMit(a, klasse("5a", 1), 3, 1, 3);
        y = kursMit(b, klasse("5b", 2), 2, 1, 2);
        x->setNr(1);
        y->setNr(2);
        fertig();
    }

    // Runs the change as one undo step named "Test". The step ends when the action goes out of
    // scope, so windows are refreshed after this call, not inside the change.
    void aendere(const std::function<void()>& aenderung)
    {
        store::Context::Action schritt(ctx, QStringLiteral("Test"));
        aenderung();
    }
};

TEST_F(WerkzeugfensterTest, AutomaticPlacementRunsOnTheSelectedCoursesAsOneUndoStep)
{
    AutomatikFenster fenster(schule, {x, y});
    EXPECT_EQ(fenster.windowTitle(), QStringLiteral("Automatisches Rechnen    [Ohne Titel]"));
    ASSERT_EQ(fenster.liste()->rowCount(), 2);
    fenster.liste()->selectAll();
    // A new number for y makes the list refill, which must not lose the selection of the two rows.
    aendere([&] { y->setNr(5); });
    fenster.aktualisiereJetzt();
    EXPECT_EQ(fenster.liste()->selectionModel()->selectedRows().size(), 2) << "a refill keeps every selected row";
    // Only the row of x stays selected. That is why y must still have no lesson after the run.
    fenster.liste()->selectRow(0);
    // Stands in for showing the sheet modally: the run is finished at once and the result code
    // returned as if "OK" had been pressed.
    fenster.setLauf([](RechenBogen& bogen) {
        bogen.laufeZuEnde();
        return int(QDialog::Accepted);
    });
    fenster.rechne();
    EXPECT_EQ(x->anzahlAktuelleSetzungen(), 3);
    EXPECT_EQ(y->anzahlAktuelleSetzungen(), 0);
    EXPECT_EQ(ctx.undoName(), QStringLiteral("Automatisches Rechnen"));
    // A single undo has to take back the three lessons, not just the last one.
    ctx.undo();
    EXPECT_EQ(x->anzahlAktuelleSetzungen(), 0);
}

TEST_F(WerkzeugfensterTest, ShowingTheIncompleteCoursesReplacesTheList)
{
    // Teacher B is blocked in all 7 times 16 slots, so y cannot be placed and must be the one
    // course left incomplete.
    aendere([&] {
        for (int tag = 1; tag <= 7; ++tag)
            for (int stunde = 1; stunde <= 16; ++stunde)
                sperre(b, tag, stunde);
    });
    AutomatikFenster fenster(schule, {x, y});
    fenster.liste()->selectAll();
    fenster.setLauf([](RechenBogen& bogen) {
        bogen.laufeZuEnde();
        // The code of the "Zeigen" button, on which the window replaces its list of x and y by the
        // incomplete courses.
        return RechenBogen::zeigen;
    });
    fenster.rechne();
    fenster.aktualisiereJetzt();
    EXPECT_EQ(fenster.auswahl().kurse(), std::vector<Kurs*>{y});
}

// Lessons placed after the periods shown add a line to the closing message; the sheet shows it whole.
TEST_F(WerkzeugfensterTest, TheRunSheetShowsItsWholeClosingMessage)
{
    // A is blocked in period 1 on every day, while the rule set below shows just one period a day.
    // The three lessons of x must therefore land after the shown part, which brings out the second
    // line of the message.
    aendere([&] {
        for (int tag = 1; tag <= 7; ++tag)
            sperre(a, tag, 1);
    });
    setzeRegel(schule, &Regeln::planStdProTag, 1);
    RechenBogen bogen(schule, {x}, {}, nullptr);
    bogen.show();
    bogen.laufeZuEnde();
    // The new text and the resizing leave layout requests in the queue; without an event loop they
    // must be delivered by hand before sizes are measured.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QLabel* meldung = nullptr;
    // The sheet has more than one label, so the message is found by its beginning: no course is
    // left incomplete.
    for (QLabel* l : bogen.findChildren<QLabel*>())
        if (l->text().startsWith(QStringLiteral("0 Kurse")))
            meldung = l;
    ASSERT_TRUE(meldung);
    EXPECT_TRUE(meldung->text().endsWith(
        QStringLiteral("3 gesetzte Stunden liegen nach der 1. Stunde und werden nicht angezeigt.")));
    // The label must be as wide as its text asks for and must not run past the right edge of the
    // sheet.
    EXPECT_GE(meldung->width(), meldung->sizeHint().width());
    EXPECT_LE(meldung->geometry().right(), bogen.width());
}

TEST_F(WerkzeugfensterTest, FilterNarrowsByElementAndWidensToTheWholeSchool)
{
    // The window starts with x alone, yet filtering by B finds y: the filter searches the school,
    // not the courses handed over.
    AutomatikFenster fenster(schule, {x});
    fenster.setAuswahlDialog([this](const std::vector<Element*>&, Element*) { return std::optional<Element*>(b); });
    fenster.schalteFilter(true);
    fenster.waehleFilterElement();
    EXPECT_EQ(fenster.auswahl().kurse(), std::vector<Kurs*>{y});
    fenster.schalteFilter(false);
    EXPECT_EQ(fenster.auswahl().kurse(), (std::vector<Kurs*>{x, y}));
    // The optional holds a value, and that value is null, which is not the same as an empty
    // optional. Here it picks the courses that have no element of the chosen kind.
    fenster.setAuswahlDialog([](const std::vector<Element*>&, Element*) { return std::optional<Element*>(nullptr); });
    fenster.waehleArt(5);
    fenster.schalteFilter(true);
    fenster.waehleFilterElement();
    EXPECT_EQ(fenster.auswahl().kurse().size(), 2u) << "no course has a room";
}

TEST_F(WerkzeugfensterTest, DeletingPlansOfATeacherRangeWithUndo)
{
    aendere([&] {
        setzung(x, 1, 1);
        setzung(y, 2, 1);
    });
    PlanLoeschFenster fenster(schule);
    fenster.waehleArt(1);
    // The range is now A to A. Setting the lower bound to B would turn it round, so the upper one
    // has to follow.
    fenster.waehleGrenze(false, a);
    // A lower bound beyond the upper one takes the upper one along: the range is B alone.
    fenster.waehleGrenze(true, b);
    // One lesson deleted, that of y; the lesson of x shows that A is no longer in the range.
    EXPECT_EQ(fenster.loesche(), 1);
    EXPECT_EQ(x->anzahlAktuelleSetzungen(), 1);
    EXPECT_EQ(y->anzahlAktuelleSetzungen(), 0);
    ctx.undo();
    EXPECT_EQ(y->anzahlAktuelleSetzungen(), 1);
}

TEST_F(WerkzeugfensterTest, CheckWindowWritesItsFindingsAndStopsWhenClosed)
{
    PruefenFenster fenster(schule, 6);
    // The start timer has not fired, as no event loop runs; laufeZuEnde() therefore starts the
    // check itself.
    fenster.laufeZuEnde();
    EXPECT_TRUE(fenster.ergebnis().startsWith(QStringLiteral("Prüfung auf noch nicht gesetzte Stunden")));
    EXPECT_TRUE(fenster.ergebnis().contains(QStringLiteral("nicht ganz gesetzt")));
    EXPECT_FALSE(fenster.laeuft());
    EXPECT_EQ(fenster.fensterangaben().pruefArt, 6);

    // A second run from a window that already shows a result. No round is taken before close(), so
    // it is closed in mid-run.
    fenster.starte();
    EXPECT_TRUE(fenster.laeuft());
    fenster.close();
    EXPECT_FALSE(fenster.laeuft());
}

// Thousands of findings written at once froze the window; each turn writes a bounded batch, and the
// result ends as the run in one go writes it.
TEST_F(WerkzeugfensterTest, CheckWindowWritesManyFindingsABatchATurn)
{
    // Three lessons of x in each of 5 times 10 slots make 150 lessons, which give check 1 far more
    // findings than two batches can hold.
    aendere([&] {
        for (int tag = 1; tag <= 5; ++tag)
            for (int stunde = 1; stunde <= 10; ++stunde) {
                for (int mal = 0; mal < 3; ++mal)
                    setzung(x, tag, stunde);
            }
    });
    // The reference result, written by a run in one go; the window stepped by hand below must end
    // with the same text.
    PruefenFenster imGanzen(schule, 1);
    imGanzen.laufeZuEnde();
    const qsizetype alle = imGanzen.ergebnis().count(QLatin1Char('\n'));
    ASSERT_GT(alle, 2 * PruefenFenster::zeilenJeSchritt);

    PruefenFenster fenster(schule, 1);
    fenster.starte();
    int schritte = 0;
    // Line breaks are counted before and after each turn, so the difference is what that turn
    // wrote. The loop ends when the window drops its check.
    for (qsizetype vorher = fenster.ergebnis().count(QLatin1Char('\n')); fenster.laeuft(); ++schritte) {
        fenster.arbeite();
        const qsizetype jetzt = fenster.ergebnis().count(QLatin1Char('\n'));
        EXPECT_LE(jetzt - vorher, PruefenFenster::zeilenJeSchritt + 1) << "turn " << schritte;
        vorher = jetzt;
    }
    // With more than 400 lines and at most 200 a turn, two turns cannot be enough: 401 lines would
    // already need 200, 200 and 1.
    EXPECT_GE(schritte, 3);
    EXPECT_EQ(fenster.ergebnis(), imGanzen.ergebnis());
}

TEST_F(WerkzeugfensterTest, CompressionRunsEveryClassOnceAndCannotBeClosedMeanwhile)
{
    Klasse* k = x->klassen().toVector().front();
    aendere([&] {
        setzung(x, 1, 3);
        setzung(x, 2, 1);
    });
    KomprimierDialog dialog(schule);
    ASSERT_EQ(dialog.klasse(), k);
    dialog.starte();
    // Rejecting the dialog during the run must have no effect; the next line finds it still
    // running.
    dialog.reject();
    EXPECT_TRUE(dialog.laeuft());
    dialog.laufeZuEnde();
    EXPECT_FALSE(dialog.laeuft());
    EXPECT_EQ(dialog.klasse(), k) << "the job ends with the class it began at";
    // Monday 3 moves up to 2; the lesson moved is not moved again, and Tuesday's may not join Monday.
    EXPECT_EQ(Komprimierung::hohlstunden(k->aktuelleSperrung()->zellwerte()), 1);
    // One undo brings the lesson back to Monday 3, where it stood before the run.
    ctx.undo();
    EXPECT_TRUE(x->besetztAnTag(1, 3));
}

// Both couplings hold a course of teacher A, so they clash in one row and fit only in different
// rows. The grid of 2 by 2 gives the solver the second row it needs.
TEST_F(WerkzeugfensterTest, CombinationsAreEnteredByModeAndTheSolverSeparatesSharedTeachers)
{
    Kopplung* k1 = nullptr;
    Kopplung* k2 = nullptr;
    aendere([&] {
        k1 = koppeln({x});
        k2 = koppeln({kursMit(a, klasse("6a", 3), 1, 1, 1)});
        k2->setKuerzel(QStringLiteral("K2"));
    });
    Einstellungen::instanz().setze(praef::kombiZeilen, 2);
    Einstellungen::instanz().setze(praef::kombiSpalten, 2);
    Kombi* stehtSchon = nullptr;
    // A record placed beforehand at row 1, column 1, the last cell of the 2 by 2 grid, to show
    // that opening the window does not cut it off.
    aendere([&] {
        stehtSchon = ctx.insert<Kombi>();
        stehtSchon->setSchule(schule);
        stehtSchon->setZeile(1);
        stehtSchon->setSpalte(1);
        stehtSchon->setKopplung(k2);
    });
    KombiFenster fenster(schule);
    EXPECT_TRUE(stehtSchon->isLive()) << "opening keeps the records inside the stored grid size";
    EXPECT_EQ(fenster.raster().zelle(1, 1).kopplung, k2);
    aendere([&] { ctx.remove(stehtSchon); });
    fenster.aktualisiereJetzt();
    // The replaced selection returns the front of this list. Erasing the first entry between the
    // two clicks makes the second click enter k2 beside k1 in row 0.
    std::vector<Element*> angeboten = {k1, k2};
    fenster.setModus(KombiFenster::Setzen);
    fenster.setAuswahl([&](const std::vector<Element*>&) { return angeboten.front(); });
    fenster.klick({KombiGitter::Bereich::Raster, 0, 0});
    angeboten.erase(angeboten.begin());
    fenster.klick({KombiGitter::Bereich::Raster, 0, 1});
    EXPECT_EQ(fenster.raster().konflikte(0), 1) << "teacher A in both couplings of row 0";
    EXPECT_NE(fenster.menue({KombiGitter::Bereich::Konflikt, 0, -1}, false), nullptr);

    {
        // The window gives out its grid as const, but the solver sheet takes one it can change.
        // The block ends the sheet's life before the window is refreshed.
        KombiLoesBogen bogen(const_cast<Kombiraster&>(fenster.raster()));
        bogen.starte();
        bogen.warteAufEnde();
        EXPECT_GE(bogen.anzahl(), 1);
        EXPECT_EQ(bogen.zustand(), KombiLoesBogen::Zustand::Beendet);
    }
    fenster.aktualisiereJetzt();
    // Both rows are free of conflicts, so the couplings no longer share one.
    EXPECT_EQ(fenster.raster().konflikte(0), 0);
    EXPECT_EQ(fenster.raster().konflikte(1), 0);
    EXPECT_EQ(ctx.undoName(), QStringLiteral("Kopplungsparallelisierung lösen"));

    fenster.setModus(KombiFenster::Loeschen);
    // A double click on the title of column 1 in delete mode; the undo name shows that a deletion
    // was recorded.
    fenster.doppelklick({KombiGitter::Bereich::Titel, -1, 1});
    EXPECT_EQ(ctx.undoName(), QStringLiteral("Kopplungen löschen"));
    ctx.undo();
}

// Making the grid smaller deletes the records outside it as one step; undoing that step brings
// them back, and the window's refill must not delete them again: undo goes further back and redo
// takes the step again.
TEST_F(WerkzeugfensterTest, UndoingTheCombinationsCutByASmallerGridIsNotTrapped)
{
    Kopplung* k1 = nullptr;
    aendere([&] { k1 = koppeln({x}); });
    Einstellungen::instanz().setze(praef::kombiZeilen, 2);
    Einstellungen::instanz().setze(praef::kombiSpalten, 1);
    KombiFenster fenster(schule);
    fenster.setModus(KombiFenster::Setzen);
    fenster.setAuswahl([&](const std::vector<Element*>&) { return k1; });
    // The record goes into row 1, the row that is lost when the setting drops from two rows to
    // one.
    fenster.klick({KombiGitter::Bereich::Raster, 1, 0});
    ASSERT_EQ(schule->kombis().size(), 1);
    fenster.aktualisiereJetzt();

    Einstellungen::instanz().setze(praef::kombiZeilen, 1);
    // The setting alone is no change to the records. This unrelated one gives the window a reason
    // to refill, and the refill then cuts the grid.
    aendere([&] { y->setNr(7); });
    fenster.aktualisiereJetzt();
    ASSERT_EQ(schule->kombis().size(), 0);
    ASSERT_EQ(ctx.undoName(), QStringLiteral("Kombinationen anpassen"));

    ctx.undo();
    fenster.aktualisiereJetzt();
    EXPECT_EQ(schule->kombis().size(), 1) << "the refill after undo leaves the restored records";
    EXPECT_TRUE(ctx.canRedo());
    // The cut is undone, so the step on top is the renumbering of y. A refill that deleted again
    // would have put its own step there and made redo impossible.
    EXPECT_EQ(ctx.undoName(), QStringLiteral("Test"));
    ctx.redo();
    fenster.aktualisiereJetzt();
    EXPECT_EQ(schule->kombis().size(), 0);
    EXPECT_EQ(ctx.undoName(), QStringLiteral("Kombinationen anpassen"));
}

// In set mode a row without teacher conflicts offers the days and, under each, the periods where
// every unplaced course of the row may go; one choice places one lesson of each as one step.
TEST_F(WerkzeugfensterTest, TheConflictColumnPlacesARowsOpenCoursesAtAChosenPeriod)
{
    aendere([&] {
        koppeln({x});
        // Blocks A on Monday in period 1, so that the first period offered for Monday differs from
        // the first period of the day.
        sperre(a, 1, 1);
    });
    Einstellungen::instanz().setze(praef::kombiZeilen, 1);
    Einstellungen::instanz().setze(praef::kombiSpalten, 1);
    setzeRegel(schule, &Regeln::planStdProTag, 8);
    KombiFenster fenster(schule);
    fenster.setModus(KombiFenster::Setzen);
    fenster.setAuswahl([&](const std::vector<Element*>&) -> Element* { return x->kopplung(); });
    fenster.klick({KombiGitter::Bereich::Raster, 0, 0});
    // Column -1 stands for the conflict column, which belongs to the row as a whole and not to one
    // of its cells.
    const auto menue = fenster.menue({KombiGitter::Bereich::Konflikt, 0, -1}, false);
    ASSERT_NE(menue, nullptr);
    EXPECT_EQ(menue->title(), QStringLiteral("Kombi Tagemenu"));
    const QList<QAction*> tagEintraege = menue->actions();
    ASSERT_GE(tagEintraege.size(), 5);
    EXPECT_EQ(tagEintraege.front()->text(), QStringLiteral("Montag"));
    QMenu* montag = tagEintraege.front()->menu();
    ASSERT_NE(montag, nullptr);
    ASSERT_FALSE(montag->actions().isEmpty());
    // Period 1 is blocked for the course's teacher: the first offer is period 2.
    montag->actions().front()->trigger();
    // Index 1 is Monday. Exactly one lesson is placed although x has three, because one choice
    // places one lesson for each course.
    EXPECT_EQ(tage(x)[1], std::vector<int>{2});
    EXPECT_EQ(x->anzahlAktuelleSetzungen(), 1);
    EXPECT_EQ(ctx.undoName(), QStringLiteral("Kurse setzen"));
    ctx.undo();
    EXPECT_EQ(x->anzahlAktuelleSetzungen(), 0);
}

// Opens the window by its identifier, as the program does, to test the maker's choice between the
// courses handed over and the whole school.
TEST_F(WerkzeugfensterTest, AutomaticPlacementOpensForTheCoursesHandedOverElseForAll)
{
    registriereWerkzeugfenster();
    Fensterangaben angaben;
    angaben.kurse = {y};
    auto* fuerY = qobject_cast<AutomatikFenster*>(oeffneSchulfenster(schule, fensterkennung::automatik, angaben));
    ASSERT_NE(fuerY, nullptr);
    EXPECT_EQ(fuerY->auswahl().kurse(), std::vector<Kurs*>{y});
    // Without details the course list is empty, which the maker takes as the whole school: x and
    // y.
    auto* alle = qobject_cast<AutomatikFenster*>(oeffneSchulfenster(schule, fensterkennung::automatik));
    ASSERT_NE(alle, nullptr);
    EXPECT_EQ(alle->auswahl().kurse().size(), 2u);
    // The windows were made by the registered maker and not on the stack, so the test has to close
    // them itself.
    fuerY->close();
    alle->close();
}

} // namespace
