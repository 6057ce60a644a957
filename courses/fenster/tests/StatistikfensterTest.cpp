/*
 * Opens the statistics window in three of its kinds and compares its table with the school's data,
 * its row of totals with the columns above, and a double click with the window it opens. Edits are
 * made on the course directly, so the window has to pick them up from the change; the tests ask
 * for that refresh at once instead of waiting for events. The totals are separate labels outside
 * the table, which is why their places and alignment are checked against the header.
 */
#include "Fensterkennung.h"
#include "Fensterschule.h"
#include "Fenstermenge.h"
#include "Kursbearbeitung.h"
#include "Statistikfenster.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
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
    // The totals are indexed like the columns, so field 4 is the sum of the figures in column 4.
    const QString summeVorher = static_cast<QLabel*>(fenster.summenFelder()[4])->text();
    const QString stundenVorher = m.index(0, 4).data().toString();

    Kurs* k = l->alleKurse().front();
    kursbearbeitung::setzeStundenzahl(*k, k->aktuellerStundenWert() + 3, false);
    fenster.aktualisiereJetzt();
    EXPECT_NE(m.index(0, 4).data().toString(), stundenVorher);
    EXPECT_NE(static_cast<QLabel*>(fenster.summenFelder()[4])->text(), summeVorher);
    ctx.undo();
    fenster.aktualisiereJetzt();
    EXPECT_EQ(m.index(0, 4).data().toString(), stundenVorher);
    EXPECT_EQ(static_cast<QLabel*>(fenster.summenFelder()[4])->text(), summeVorher);
}

// Each total starts where its column starts on screen and is aligned like the column's figures,
// also after a column is moved, widened or scrolled sideways.
TEST_F(StatistikfensterTest, TotalsStandUnderTheirColumnsAsShown)
{
    Statistikfenster fenster(schule, *Statistikart::zu(fensterkennung::statistikFa));
    fenster.resize(500, 400);
    fenster.show();
    QTableView* tabelle = fenster.tabelle();
    QHeaderView* kopf = tabelle->horizontalHeader();
    ASSERT_EQ(fenster.summenFelder().size(), 7u);
    // Label and header have different parents, so both left edges are converted to window
    // coordinates before they are compared.
    const auto linkerRand = [&](int spalte) {
        const QWidget* feld = fenster.summenFelder()[static_cast<std::size_t>(spalte)];
        return feld->mapTo(&fenster, QPoint(0, 0)).x();
    };
    const auto spaltenRand = [&](int spalte) {
        return kopf->mapTo(&fenster, QPoint(kopf->sectionViewportPosition(spalte), 0)).x();
    };
    // The steps build on one another: the columns are first as opened, then one is moved, another
    // widened, and the table is scrolled with both still in effect. Column numbers are logical, so
    // column 3 keeps its number and its total after it moves to the far left.
    for (const auto& schritt : std::vector<std::function<void()>>{
             [] {}, [&] { kopf->moveSection(3, 0); }, [&] { kopf->resizeSection(1, 160); },
             [&] { tabelle->horizontalScrollBar()->setValue(tabelle->horizontalScrollBar()->maximum()); }}) {
        // The edges are read right after the step with no events run, so the totals must follow
        // the header's signals directly.
        schritt();
        for (int spalte = 0; spalte < 6; ++spalte)
            EXPECT_EQ(linkerRand(spalte), spaltenRand(spalte)) << spalte;
    }
    // Without a scroll range the last step would have moved nothing and proved nothing.
    EXPECT_GT(tabelle->horizontalScrollBar()->maximum(), 0) << "the table is wider than the window";
    const auto* summe = static_cast<QLabel*>(fenster.summenFelder()[2]);
    EXPECT_EQ(summe->width(), kopf->sectionSize(2));
    EXPECT_TRUE(summe->alignment() & Qt::AlignRight);
    // The role also carries vertical flags, which the mask removes so that the horizontal part can
    // be compared by itself.
    EXPECT_EQ(tabelle->model()->index(0, 2).data(Qt::TextAlignmentRole).toInt() & Qt::AlignHorizontal_Mask,
              Qt::AlignRight);
    EXPECT_TRUE(static_cast<QLabel*>(fenster.summenFelder()[0])->alignment() & Qt::AlignLeft);
}

TEST_F(StatistikfensterTest, AltDoubleClickOnATableOpensItsTableWindow)
{
    Statistikfenster fenster(schule, *Statistikart::zu(fensterkennung::statistikUV));
    ASSERT_GT(fenster.tabelle()->model()->rowCount(), 0);
    UV* uv = nachNr(schule->uvs()).front();
    fenster.doppelklick(0, true);
    // The kind of table decides which window is expected: one with subjects is registered under a
    // different id from one with teachers.
    const QString kennung = uv->fachorientiert() ? fensterkennung::uvTabelle : fensterkennung::lkTabelle;
    QWidget* tabelle = ctx.service<Fenstermenge>().letztesFenster(uv, kennung);
    EXPECT_TRUE(tabelle);
    // The opened window does not belong to the statistics window under test, so it is deleted
    // here.
    delete tabelle;
    EXPECT_EQ(Statistikart::zu(QStringLiteral("Fremd")), nullptr);
}

} // namespace
