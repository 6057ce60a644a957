/*
 * Tests the window that lists the abbreviations of one kind of element: creating and naming an
 * entry by keyboard, and deleting one by button. Keys are sent to the real cell editor, so the
 * duplicate check while typing and the later commit are both covered.
 */
#include "Fensterkennung.h"
#include "Grunddatenschule.h"
#include "KuerzelFenster.h"
#include "Kuerzelliste.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace {

using KuerzelFensterTest = Grunddatenschule;

TEST_F(KuerzelFensterTest, NewElementIsEditedInTheFirstRowAndUndoRemovesIt)
{
    raum("R1");
    fertig();
    // Row 4 is the kind of the rooms, so the list starts with R1 as its only entry.
    KuerzelFenster fenster(schule, 4);
    fenster.show();
    EXPECT_EQ(fenster.windowTitle(), QStringLiteral("Kürzelverwaltung    [Ohne Titel]"));
    EXPECT_EQ(fenster.fensterangaben().zeile, 4);
    fenster.neu();
    EXPECT_EQ(fenster.liste()->rowCount(), 2);
    // The editor opens from a timer, so that the new row is drawn first.
    ASSERT_TRUE(QTest::qWaitFor([&] { return fenster.tabelle()->findChild<QLineEdit*>() != nullptr; }, 10000))
        << "the abbreviation is being edited";
    auto* feld = fenster.tabelle()->findChild<QLineEdit*>();
    EXPECT_EQ(feld->selectedText(), QStringLiteral("???"));

    QTest::keyClicks(feld, QStringLiteral("R1"));
    EXPECT_TRUE(fenster.meldung()->isVisibleTo(&fenster));
    EXPECT_EQ(fenster.meldung()->text(), QStringLiteral("Kürzel R1 ist schon vergeben."));
    QTest::keyClick(feld, Qt::Key_Backspace);
    EXPECT_FALSE(fenster.meldung()->isVisibleTo(&fenster));
    QTest::keyClicks(feld, QStringLiteral("2"));
    QTest::keyClick(feld, Qt::Key_Return);
    QApplication::processEvents(); // the view commits the edit in a later turn
    EXPECT_EQ(fenster.liste()->element(0)->kuerzel(), QStringLiteral("R2"));

    // Naming and creating are two steps: the first undo takes back "R2", the second the element
    // itself, which leaves R1.
    ctx.undo();
    ctx.undo();
    EXPECT_EQ(fenster.liste()->rowCount(), 1);
}

TEST_F(KuerzelFensterTest, DeleteButtonFollowsTheSelection)
{
    lehrer("A");
    lehrer("B", 1);
    fertig();
    KuerzelFenster fenster(schule, 0);
    QPushButton* loeschen = nullptr;
    for (QPushButton* k : fenster.findChildren<QPushButton*>())
        if (k->text() == QStringLiteral("Lehrer löschen"))
            loeschen = k;
    ASSERT_TRUE(loeschen);
    EXPECT_FALSE(loeschen->isEnabled());
    fenster.tabelle()->selectRow(1);
    EXPECT_TRUE(loeschen->isEnabled());
    // The deletion takes the selected row with it, so nothing is selected afterwards and the
    // button is disabled again.
    loeschen->click();
    EXPECT_EQ(fenster.liste()->rowCount(), 1);
    EXPECT_FALSE(loeschen->isEnabled());
    fenster.zeigeArt(3);
    EXPECT_EQ(fenster.fensterangaben().zeile, 3);
}

} // namespace
