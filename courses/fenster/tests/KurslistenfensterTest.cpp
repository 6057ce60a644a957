/*
 * Works the course lists, the one of all courses and the one of a single element, as a planner
 * would: header clicks, cell edits, copy and paste, mouse presses, menus, drops and deletion. An
 * action goes in through the window, its view or its model, and the result is read from the
 * school's courses, the undo name and the rows. The lists mostly catch up through queued events,
 * so the tests run these between an action and a look at the rows. Columns are addressed by their
 * id, since their position is not fixed here.
 */
#include "AlleKurseFenster.h"
#include "DepFenster.h"
#include "Deputatsansicht.h"
#include "Deputatsmodell.h"
#include "Fensterschule.h"
#include "KursNummer.h"
#include "Tabellenmasse.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QMenu>
#include <QMimeData>
#include <QTest>

namespace {

class KurslistenfensterTest : public Fensterschule {
protected:
    // Translates a column id into its present position, or -1 when the list does not show it. A -1
    // passed on to the model gives an invalid index, so the ids used must be among the shown
    // columns.
    int spalteVon(const Deputatsmodell& m, int id) const
    {
        for (int c = 0; c < m.columnCount(); ++c)
            if (m.spalte(c) == id)
                return c;
        return -1;
    }
};

TEST_F(KurslistenfensterTest, HeaderClickSortsRenumbersAndAnEditUndoes)
{
    AlleKurseFenster fenster(schule);
    Deputatsmodell& m = *fenster.modell();
    ASSERT_EQ(m.rowCount(), static_cast<int>(schule->kurse().size()));
    EXPECT_EQ(fenster.windowTitle(), "alle Kurse    [Ohne Titel]");

    ASSERT_TRUE(m.klick(spalteVon(m, 4)));
    ereignisse();
    for (int z = 1; z < m.rowCount(); ++z) {
        const Lehrer* a = m.kurs(z - 1)->angezeigterLehrer();
        const Lehrer* b = m.kurs(z)->angezeigterLehrer();
        // Courses without a teacher come first, and after them the teacher numbers must not fall:
        // none, 1, 1, 3 passes, while 1, none fails because the left course has a teacher and the
        // right one has not.
        EXPECT_TRUE(!a || (b && a->nr() <= b->nr()));
        // Sorting also rewrites the course numbers, so the row at index 1 must carry number 2.
        EXPECT_EQ(m.kurs(z)->nr(), z + 1);
    }

    Kurs* k = m.kurs(0);
    const int vorher = k->aktuellerStundenWert();
    m.setData(m.index(0, spalteVon(m, 3)), vorher + 2, Qt::EditRole);
    EXPECT_EQ(ctx.undoName(), "Änderung der Stundenzahl");
    ereignisse();
    EXPECT_EQ(m.data(m.index(0, spalteVon(m, 3)), Qt::DisplayRole).toString(), QString::number(vorher + 2));
    widerrufTaste(fenster);
    ereignisse();
    EXPECT_EQ(k->aktuellerStundenWert(), vorher);
    // The same course is still in the first row, so neither the edit nor its undo moved it.
    EXPECT_EQ(m.kurs(0), k);
}

// A new course lays the rows out anew: the columns fit their contents again and the last one
// still reaches the right edge of the table, however narrow its new contents.
TEST_F(KurslistenfensterTest, ANewCourseLeavesNoBlankBesideTheLastColumn)
{
    AlleKurseFenster fenster(schule);
    fenster.resize(1400, 500);
    fenster.show();
    ereignisse();
    const QHeaderView* kopf = fenster.ansicht()->horizontalHeader();
    // The last column on screen is found through its visual position, because its logical index
    // differs once columns have been moved. Its left edge plus its width is the right edge: 1300
    // and 100 give 1400.
    const auto rechterRand = [&] { return kopf->sectionViewportPosition(kopf->logicalIndex(kopf->count() - 1)) +
                                          kopf->sectionSize(kopf->logicalIndex(kopf->count() - 1)); };
    ASSERT_GE(rechterRand(), fenster.ansicht()->viewport()->width());
    fenster.neuerKurs();
    ereignisse();
    EXPECT_EQ(ctx.undoName(), "Neuer Kurs");
    EXPECT_GE(rechterRand(), fenster.ansicht()->viewport()->width());
    // The new course may have brought up further top-level windows, which would otherwise stay
    // open into the next test. The list itself lives on the stack and is left out.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != &fenster)
            w->close();
}

TEST_F(KurslistenfensterTest, PasteInsertsCopiesAndRefusesAForeignPayload)
{
    AlleKurseFenster fenster(schule);
    Deputatsansicht& ansicht = *fenster.ansicht();
    const std::size_t anzahl = schule->kurse().size();
    ansicht.selectRow(0);
    // Selecting a row replaces the selection, so the second row has to be added through the
    // selection model to have two courses copied.
    ansicht.selectionModel()->select(ansicht.model()->index(1, 0),
                                     QItemSelectionModel::Select | QItemSelectionModel::Rows);
    ansicht.kopiere();
    EXPECT_EQ(ansicht.fuegeEin().size(), 2u);
    EXPECT_EQ(ctx.undoName(), "Kopierten Kurs einsetzen");
    EXPECT_EQ(schule->kurse().size(), anzahl + 2);
    ereignisse();
    EXPECT_EQ(fenster.modell()->rowCount(), static_cast<int>(anzahl + 2));
    // A single undo brings the count back from two more to the old one, so both copies belong to
    // one step.
    ctx.undo();
    EXPECT_EQ(schule->kurse().size(), anzahl);

    // Another document's references, and anything else under the type, paste nothing and say so.
    for (const QByteArray& fremd : {kursnummer::kodiere(QUuid::createUuid(), {schule->kurse().toVector().front()}),
                                    QByteArrayLiteral("<plist>Moid</plist>")}) {
        // The clipboard takes ownership of the data, so each round needs a new object and must not
        // delete it.
        auto* daten = new QMimeData;
        daten->setData(kursnummer::mimeTyp, fremd);
        QApplication::clipboard()->setMimeData(daten);
        // Pasting is offered for both payloads although neither can be used: the contents are
        // judged when the paste is carried out.
        EXPECT_TRUE(ansicht.kannEinfuegen());
        EXPECT_TRUE(ansicht.fuegeEin().empty());
        EXPECT_EQ(schule->kurse().size(), anzahl);
        // Taking the message out of the list makes the second round prove its own warning instead
        // of finding the first one's.
        EXPECT_EQ(hinweise.takeLast(), "Einsetzen nicht möglich.");
    }
}

TEST_F(KurslistenfensterTest, EditModePressAsksForPlacedCoursesAndRunsTheChooser)
{
    AlleKurseFenster fenster(schule);
    fenster.resize(1200, 800);
    Deputatsansicht& ansicht = *fenster.ansicht();
    Deputatsmodell& m = *fenster.modell();
    ansicht.setModus(1);
    int zeile = 0;
    // The row bound is tested first, so a list without a placed course ends the loop at the row
    // count and fails the assertion below instead of asking for a missing row.
    while (zeile < m.rowCount() && !m.kurs(zeile)->schonGesetzt())
        ++zeile;
    ASSERT_LT(zeile, m.rowCount());
    Kurs* k = m.kurs(zeile);
    const std::vector<Klasse*> vorher = nachNr(k->klassen());
    Klasse* neu = nachNr(schule->klassen()).back();
    wahl = std::vector<Element*>{neu};
    // The row may lie below the visible part, where a click at its rectangle would miss the
    // viewport, so it is scrolled into view before the position is taken.
    ansicht.scrollTo(m.index(zeile, spalteVon(m, 6)));
    const QPoint klassen = ansicht.visualRect(m.index(zeile, spalteVon(m, 6))).center();

    // "Nein": the course keeps its lessons and its classes.
    QTest::mouseClick(ansicht.viewport(), Qt::LeftButton, {}, klassen);
    ASSERT_EQ(fragen.size(), 1);
    EXPECT_TRUE(fragen[0].startsWith("Änderung nicht möglich. Der Kurs \n"));
    EXPECT_EQ(nachNr(k->klassen()), vorher);
    ereignisse();

    ja = true;
    QTest::mouseClick(ansicht.viewport(), Qt::LeftButton, {}, klassen);
    EXPECT_FALSE(k->schonGesetzt());
    EXPECT_EQ(nachNr(k->klassen()), std::vector<Klasse*>{neu});
    EXPECT_EQ(ctx.undoName(), "Klassenänderung");
    // Answering yes made two undo steps. The first undo restores the classes, the second puts the
    // course's lessons back in the plan.
    ctx.undo();
    EXPECT_EQ(nachNr(k->klassen()), vorher);
    ctx.undo();
    EXPECT_TRUE(k->schonGesetzt());
}

TEST_F(KurslistenfensterTest, DeletingClosesTheCoursesWindowsAndUndoes)
{
    AlleKurseFenster fenster(schule);
    Deputatsansicht& ansicht = *fenster.ansicht();
    Kurs* k = fenster.modell()->kurs(0);
    QPointer<QWidget> kursfenster = Fensterfabrik::instanz().kursfenster(k, nullptr);
    ASSERT_TRUE(kursfenster);
    const int zeilen = fenster.modell()->rowCount();
    ansicht.selectRow(0);
    fenster.kurseLoeschen();
    EXPECT_FALSE(k->isLive());
    EXPECT_EQ(ctx.undoName(), "Kurs löschen");
    // The row is gone as soon as the deletion returns, with no events run in between; after the
    // undo below they are run before the rows are counted.
    EXPECT_EQ(fenster.modell()->rowCount(), zeilen - 1);
    // The course's window is deleted later rather than at once, so the pending deletion is
    // delivered here before the guarded pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(kursfenster.isNull());
    ctx.undo();
    ereignisse();
    EXPECT_EQ(fenster.modell()->rowCount(), zeilen);
}

TEST_F(KurslistenfensterTest, LoadWindowListsTheElementsCoursesAndGrowsWithANewOne)
{
    Lehrer* l = nachNr(schule->lehrer()).front();
    DepFenster fenster(l);
    EXPECT_EQ(fenster.windowTitle(), QStringLiteral("Deputat %1    [Ohne Titel]").arg(l->kuerzel()));
    const int n = static_cast<int>(l->alleKurse().size());
    EXPECT_EQ(fenster.modell()->rowCount(), n);
    // The window's height follows from its number of rows, so it has to grow by the same formula
    // when a course is added.
    EXPECT_EQ(fenster.height(), listenlayout::depFensterHoehe(n, 0));
    fenster.neuerKurs();
    ereignisse();
    EXPECT_EQ(ctx.undoName(), "Neuer Kurs");
    EXPECT_EQ(fenster.modell()->rowCount(), n + 1);
    EXPECT_EQ(fenster.height(), listenlayout::depFensterHoehe(n + 1, 0));
    ctx.undo();
    ereignisse();
    EXPECT_EQ(fenster.modell()->rowCount(), n);
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != &fenster)
            w->close();
}

} // namespace

namespace {

TEST_F(KurslistenfensterTest, ContextMenuChoosesTheShownTeacherItselfAmongEqualAbbreviations)
{
    AlleKurseFenster fenster(schule);
    Deputatsmodell& m = *fenster.modell();
    Kurs* k = m.kurs(0);
    std::vector<Lehrer*> zwei = nachNr(schule->lehrer());
    {
        // The preparation is one action of its own, so the undo further down takes back the menu's
        // choice and leaves the equal abbreviations in place.
        store::Context::Action a(ctx, QStringLiteral("Test"));
        for (Lehrer* l : {zwei[0], zwei[1]}) {
            l->setKuerzel(QStringLiteral("Gleich"));
            // The course may already have one of the two teachers, who is then not linked a second
            // time.
            if (!k->lehrer().contains(l))
                k->link(Kurs::Key::lehrer, l);
        }
        k->setAngezeigterLehrer(zwei[0]);
    }
    const auto menue = fenster.ansicht()->kontextMenue(0, spalteVon(m, 4));
    ASSERT_TRUE(menue);
    EXPECT_EQ(menue->title(), "Deputat Contextmenu");
    QAction* zweiter = nullptr;
    for (QAction* a : menue->actions())
        if (a->text() == "Gleich" && !a->isChecked())
            zweiter = a;
    ASSERT_TRUE(zweiter);
    zweiter->trigger();
    EXPECT_EQ(k->angezeigterLehrer(), zwei[1]);
    ctx.undo();
    EXPECT_EQ(k->angezeigterLehrer(), zwei[0]);
    // Not every column has a menu: for this one the result is null, which a caller must expect.
    EXPECT_FALSE(fenster.ansicht()->kontextMenue(0, spalteVon(m, 5)));
}

} // namespace

namespace {

TEST_F(KurslistenfensterTest, DroppingClassesOnAPlacedCourseAsksAndRoomsDoNot)
{
    AlleKurseFenster fenster(schule);
    Kurs* quelle = nullptr;
    Kurs* ziel = nullptr;
    for (Kurs* k : nachNr(schule->kurse())) {
        // The source is the first course with both classes and rooms. Because of the else, the
        // target is a later and therefore different course; it is placed and has exactly one
        // class, so an added class would show in the count.
        if (!quelle && !k->klassen().empty() && !k->raeume().empty())
            quelle = k;
        else if (quelle && !ziel && k->schonGesetzt() && k->klassen().size() == 1)
            ziel = k;
    }
    ASSERT_TRUE(quelle && ziel);
    const std::size_t raeume = ziel->raeume().size();
    fenster.ansicht()->legeAb(kursbearbeitung::Zugart::Raeume, *quelle, *ziel);
    EXPECT_TRUE(fragen.isEmpty());
    // The source's rooms may already be among the target's, so the count may stay the same but
    // must not shrink.
    EXPECT_GE(ziel->raeume().size(), raeume);
    fenster.ansicht()->legeAb(kursbearbeitung::Zugart::Klassen, *quelle, *ziel);
    // The fixture answers no by default, so the question leaves the target's single class and its
    // placed lessons alone.
    ASSERT_EQ(fragen.size(), 1);
    EXPECT_EQ(ziel->klassen().size(), 1u);
    EXPECT_TRUE(ziel->schonGesetzt());
}

} // namespace
