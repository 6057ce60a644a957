/*
 * Opens statistics windows for teachers, subjects and tables and checks their rows, the totals
 * beneath the columns and the window a double click opens. Statistikart::zu finds the kind of
 * statistics by a window identifier and gives null for an unknown one, so its result may be
 * dereferenced only for known identifiers. After an edit or an undo the test calls
 * aktualisiereJetzt before it reads the table and totals again.
 */
#include "Fensterkennung.h"
#include "Fensterschule.h"
#include "Fenstermenge.h"
#include "Kursbearbeitung.h"
#include "Statistikfenster.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>

namespace {

class StatistikfensterTest : public Fensterschule {};

TEST_F(StatistikfensterTest, TeacherRowsAndTotalsFollowAnEditAndItsUndo)
{
    Statistikfenster fenster(schule, *Statistikart::zu(fensterkennung::statistikLe));
    EXPECT_EQ(fenster.windowTitle(), "UV-Statistik für Lehrer    [Ohne Titel]");
    QAbstractItemModel& m = *fenster.tabelle()->model();
    ASSERT_EQ(m.rowCount(), static_cast<int>(schule->lehrer().size()));
    Lehrer* l = nachNr(schule->lehrer()).front();
    EXPECT_EQ(m.index(0, 0).data().toString(), l->kuerzel());
    const QString summeVorher = static_cast<QLabel*>(fenster.summenFelder()[4])->text();
    const QString stundenVorher = m.index(0, 4).data().toString();

    Kurs* k = l->alleKurse().front();
    // Adding 3 to the present hours makes sure that the value really changes, whatever the
    // generated course had.
    kursbearbeitung::setzeStundenzahl(*k, k->aktuellerStundenWert() + 3, false);
    fenster.aktualisiereJetzt();
    EXPECT_NE(m.index(0, 4).data().toString(), stundenVorher);
    EXPECT_NE(static_cast<QLabel*>(fenster.summenFelder()[4])->text(), summeVorher);
    ctx.undo();
    fenster.aktualisiereJetzt();
    EXPECT_EQ(m.index(0, 4).data().toString(), stundenVorher);
    EXPECT_EQ(static_cast<QLabel*>(fenster.summenFelder()[4])->text(), summeVorher);
}

TEST_F(StatistikfensterTest, TotalsStayUnderTheirMovedColumns)
{
    Statistikfenster fenster(schule, *Statistikart::zu(fensterkennung::statistikFa));
    QHeaderView* kopf = fenster.tabelle()->horizontalHeader();
    ASSERT_EQ(fenster.summenFelder().size(), 7u);
    EXPECT_EQ(fenster.summenFelder()[0]->x(), 20);
    kopf->moveSection(3, 0);
    // Totals are indexed by the column's fixed number, not by its place on screen. With column 3
    // in front, its total stands at 20 and that of column 0 follows after the width and a gap of
    // 3: a width of 60 would put it at 83.
    EXPECT_EQ(fenster.summenFelder()[3]->x(), 20);
    EXPECT_EQ(fenster.summenFelder()[0]->x(), 20 + kopf->sectionSize(3) + 3);
}

TEST_F(StatistikfensterTest, AltDoubleClickOnATableOpensItsTableWindow)
{
    Statistikfenster fenster(schule, *Statistikart::zu(fensterkennung::statistikUV));
    ASSERT_GT(fenster.tabelle()->model()->rowCount(), 0);
    UV* uv = nachNr(schule->uvs()).front();
    fenster.doppelklick(0, true);
    // The orientation of the table decides which of the two kinds of window has to open.
    const QString kennung = uv->fachorientiert() ? fensterkennung::uvTabelle : fensterkennung::lkTabelle;
    QWidget* tabelle = ctx.service<Fenstermenge>().letztesFenster(uv, kennung);
    EXPECT_TRUE(tabelle);
    // The test deletes the opened window itself, while the school it shows still exists.
    delete tabelle;
    EXPECT_EQ(Statistikart::zu(QStringLiteral("Fremd")), nullptr);
}

} // namespace
