// How the course lists behave under the planner's hands: the rows stay where they are while he
// edits, the selection and the place survive every refresh, and typed text survives a toolbar
// button.
#include "AlleKurseFenster.h"
#include "Deputatsansicht.h"
#include "Deputatsmodell.h"
#include "Fensterschule.h"
#include "Zeilenwahl.h"

#include <QAction>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QToolBar>

namespace {

class ListenverhaltenTest : public Fensterschule {
protected:
    // Gives the present position of the column with this id, or -1 when it is not shown.
    static int spalteVon(const Deputatsmodell& m, int id)
    {
        for (int c = 0; c < m.columnCount(); ++c)
            if (m.spalte(c) == id)
                return c;
        return -1;
    }
    // Searches the first toolbar found in the window by the button's text and returns null when no
    // button has it, so a renamed button shows up in the caller's assertion.
    static QAction* knopf(QMainWindow& fenster, const QString& text)
    {
        for (QAction* a : fenster.findChild<QToolBar*>()->actions())
            if (a->text() == text)
                return a;
        return nullptr;
    }
};

TEST_F(ListenverhaltenTest, AnEditedRowStaysInPlaceUntilTheNextHeaderClickOrVersionChange)
{
    AlleKurseFenster fenster(schule);
    Deputatsmodell& m = *fenster.modell();
    const int stunden = spalteVon(m, 3);
    ASSERT_TRUE(m.klick(stunden)); // ascending by lessons per week
    ereignisse();
    Kurs* erster = m.kurs(0);
    // Nine more lessons would normally carry the smallest value well down an ascending list, say
    // from 2 to 11, so a sort after the edit could not go unnoticed.
    m.setData(m.index(0, stunden), erster->aktuellerStundenWert() + 9, Qt::EditRole);
    ereignisse();
    EXPECT_EQ(m.kurs(0), erster) << "an edit must not sort";

    // Another plan version sorts again by the clicked column.
    {
        store::Context::Action a(ctx, QStringLiteral("Version"));
        // Switching between 1 and 2 makes sure that the version really changes, whichever one is
        // current.
        schule->setAktuelleWoche(schule->aktuelleWoche() == 1 ? 2 : 1);
    }
    ereignisse();
    for (int z = 1; z < m.rowCount(); ++z)
        EXPECT_LE(m.kurs(z - 1)->aktuellerStundenWert(), m.kurs(z)->aktuellerStundenWert());

    // And so does the next click, descending now.
    ASSERT_TRUE(m.klick(stunden));
    ereignisse();
    // Comparing the two ends is enough to tell descending from ascending unless all the values are
    // equal.
    EXPECT_GE(m.kurs(0)->aktuellerStundenWert(), m.kurs(m.rowCount() - 1)->aktuellerStundenWert());
}

TEST_F(ListenverhaltenTest, SelectionCurrentRowAndScrollPositionSurviveRefreshesAndSorts)
{
    AlleKurseFenster fenster(schule);
    fenster.resize(700, 300);
    fenster.show();
    Deputatsansicht& ansicht = *fenster.ansicht();
    Deputatsmodell& m = *fenster.modell();
    // Every other row, so the selection is many ranges.
    std::vector<int> zeilen;
    // Rows 1, 3, 5 and so on are taken, so row 3, made current below, is one of the selected rows.
    for (int z = 1; z < m.rowCount(); z += 2)
        zeilen.push_back(z);
    zeilenwahl::setze(ansicht, zeilen);
    const std::vector<Kurs*> gewaehlt = ansicht.gewaehlteKurse();
    ASSERT_EQ(gewaehlt.size(), zeilen.size());
    // Without this flag, making a row current could also alter the selection that was just set up.
    ansicht.selectionModel()->setCurrentIndex(m.index(3, 0), QItemSelectionModel::NoUpdate);
    Kurs* aktuell = m.kurs(3);
    // The scroll position is set last, because a change of the current row can scroll the view by
    // itself. The small window gives the bar a range to move in.
    ansicht.verticalScrollBar()->setValue(ansicht.verticalScrollBar()->maximum() / 2);
    const int oben = ansicht.verticalScrollBar()->value();

    // The selected courses are compared as sets, since a sort changes the order in which they are
    // returned. Both lists are sorted by pointer for that; the current course and the scroll value
    // must match exactly.
    const auto pruefe = [&](const char* wann) {
        std::vector<Kurs*> jetzt = ansicht.gewaehlteKurse();
        std::vector<Kurs*> soll = gewaehlt;
        std::sort(jetzt.begin(), jetzt.end());
        std::sort(soll.begin(), soll.end());
        EXPECT_EQ(jetzt, soll) << wann;
        EXPECT_EQ(m.kurs(ansicht.currentIndex().row()), aktuell) << wann;
        EXPECT_EQ(ansicht.verticalScrollBar()->value(), oben) << wann;
    };
    // A header click through the header itself, a change of one course, a new course elsewhere.
    emit ansicht.horizontalHeader()->sectionClicked(spalteVon(m, 4));
    // No events are run before this check, so the selection has to be right as soon as the
    // header's signal returns.
    pruefe("after a header click");
    m.setData(m.index(0, spalteVon(m, 9)), QStringLiteral("neu"), Qt::EditRole);
    ereignisse();
    pruefe("after an edit");
    {
        store::Context::Action a(ctx, QStringLiteral("Neuer Kurs"));
        // The course is inserted behind the window's back, so the list learns of it through the
        // change alone and not through a command of its own.
        Kurs* k = ctx.insert<Kurs>();
        k->setNr(999);
    }
    ereignisse();
    pruefe("after a new course");
}

TEST_F(ListenverhaltenTest, TextTypedIntoACellIsKeptWhenAToolbarButtonIsPressedBeforeReturn)
{
    AlleKurseFenster fenster(schule);
    fenster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
    Deputatsansicht& ansicht = *fenster.ansicht();
    Deputatsmodell& m = *fenster.modell();
    const QModelIndex info = m.index(0, spalteVon(m, 9));
    Kurs* kurs = m.kurs(0);
    // The course was fetched beforehand because the new course may shift the rows, and row 0 need
    // not be the same course afterwards.
    ansicht.setCurrentIndex(info);
    ansicht.edit(info);
    auto* editor = qobject_cast<QLineEdit*>(ansicht.indexWidget(info));
    ASSERT_NE(editor, nullptr);
    editor->setFocus();
    // The text stands in the editor alone at this point; the course still has its old entry until
    // the editor is committed.
    editor->setText(QStringLiteral("getippt"));
    QAction* neu = knopf(fenster, QStringLiteral("Neuer Kurs"));
    ASSERT_NE(neu, nullptr);
    // Triggering the action does not move the keyboard focus, so the editor is not closed by
    // losing it. The text survives only if the command itself commits the open editor first.
    neu->trigger();
    ereignisse();
    EXPECT_EQ(kurs->info(), QStringLiteral("getippt"));
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != &fenster)
            w->close();
}

} // namespace
