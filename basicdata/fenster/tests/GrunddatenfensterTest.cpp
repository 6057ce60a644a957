/*
 * Drives the basic-data windows through their widgets and checks the model, the name of the undo
 * step and the display after undo. Model values are read directly, while checks on a changed
 * display first call aktualisiereJetzt, which brings the window up to date within the test.
 * Windows are built on the stack or fetched from the factory, whose registrations are renewed for
 * each test.
 */
#include "FachGrunddatenfenster.h"
#include "Fensterfabrik.h"
#include "Fensterkennung.h"
#include "Elementfenster.h"
#include "Fenstermenge.h"
#include "Grunddatenregistrierung.h"
#include "Grunddatenschule.h"
#include "KlassenGrunddatenfenster.h"
#include "KopplungsGrunddatenfenster.h"
#include "LehrerGrunddatenfenster.h"
#include "Mauszug.h"
#include "Sperrungsmatrix.h"
#include "UVGrunddatenfenster.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Each window kind with one typical edit, its undo, and what every window shares.
class GrunddatenfensterTest : public Grunddatenschule {
protected:
    // The factory is one shared instance, so registrations left by other tests are dropped before
    // the basic-data windows are registered.
    void SetUp() override
    {
        Grunddatenschule::SetUp();
        Fensterfabrik::instanz().vergissAlle();
        registriereGrunddatenfenster();
    }
    // Also releases openers registered by a test: the one in the class-window test holds a
    // reference to a local vector that is gone once the test returns.
    void TearDown() override { Fensterfabrik::instanz().vergissAlle(); }

    // Compares the whole label and returns the first match, or null when there is none; a caller
    // that uses the result directly relies on the label being present.
    static QPushButton* knopf(QWidget* fenster, const QString& text)
    {
        for (QPushButton* k : fenster->findChildren<QPushButton*>())
            if (k->text() == text)
                return k;
        return nullptr;
    }
};

TEST_F(GrunddatenfensterTest, TeacherGridDragUndoAndVersionChange)
{
    Lehrer* mue = lehrer("Mü");
    fertig();
    LehrerGrunddatenfenster fenster(mue);
    EXPECT_EQ(fenster.windowTitle(), QStringLiteral("Grunddaten Mü    [Ohne Titel]"));
    ASSERT_TRUE(fenster.matrix());
    // The drag ends at cell (2, 2), whose value becomes 1, blocked; after the undo the refreshed
    // matrix shows 0 there again.
    zieheMaus(*fenster.matrix(), zelle::index(1, 1), zelle::index(2, 2));
    EXPECT_EQ(mue->sperrungInWoche(1)->wertAnTag(2, 2), 1);
    EXPECT_EQ(ctx.undoName(), QStringLiteral("Lehrersperrung ändern"));
    ctx.undo();
    fenster.aktualisiereJetzt();
    EXPECT_EQ(fenster.matrix()->wert(zelle::index(2, 2)), 0);

    // Each version has its own grid, so after the switch to version 2 the matrix must hold that
    // version's object and not just other values.
    aktion([&] { schule->setAktuelleWoche(2); });
    fenster.aktualisiereJetzt();
    EXPECT_EQ(fenster.matrix()->sperrung(), mue->sperrungInWoche(2));
    EXPECT_FALSE(knopf(&fenster, QStringLiteral("Plan"))->isEnabled()) << "no plan window is built";
}

TEST_F(GrunddatenfensterTest, ClassWindowMakesACourseOpensItAndUndoTakesItBack)
{
    Klasse* k = klasse("5a");
    fertig();
    std::vector<std::pair<Kurs*, store::Record*>> geoeffnet;
    // Stands in for the course window: it records what was to be opened and returns null, so no
    // second window appears.
    Fensterfabrik::instanz().registriereKursfenster([&](Kurs* kurs, store::Record* element) -> QWidget* {
        geoeffnet.emplace_back(kurs, element);
        return nullptr;
    });
    KlassenGrunddatenfenster fenster(k);
    knopf(&fenster, QStringLiteral("Neuer Kurs"))->click();
    fenster.aktualisiereJetzt();
    EXPECT_EQ(fenster.kursListe()->count(), 1);
    EXPECT_EQ(ctx.undoName(), QStringLiteral("neuer Kurs"));

    // Row rectangles and the height of the viewport are needed for the clicks below, so the window
    // has to be really laid out and exposed first.
    fenster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
    QListWidget* liste = fenster.kursListe();
    // An item view takes a double click only after the press that chose the row.
    const auto doppelklick = [liste](QPoint punkt) {
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, punkt);
        QTest::mouseDClick(liste->viewport(), Qt::LeftButton, {}, punkt);
    };
    doppelklick(liste->visualItemRect(liste->item(0)).center());
    ASSERT_EQ(geoeffnet.size(), 1u) << "a double click opens the course with the class";
    EXPECT_EQ(geoeffnet[0].first, k->alleKurse().front());
    EXPECT_EQ(geoeffnet[0].second, k);
    // Three pixels above the lower edge of the viewport lies below the single row, so the click
    // meets no item and the count stays at 1.
    doppelklick(QPoint(5, liste->viewport()->height() - 3));
    EXPECT_EQ(geoeffnet.size(), 1u) << "below the rows nothing opens";
    ctx.undo();
    fenster.aktualisiereJetzt();
    EXPECT_EQ(fenster.kursListe()->count(), 0);
}

TEST_F(GrunddatenfensterTest, SubjectFlagAndCouplingInfo)
{
    Fach* de = fach("De");
    auto* ko = einfach<Kopplung>("K1", 0);
    fertig();
    FachGrunddatenfenster fachFenster(de);
    auto* standard = fachFenster.findChildren<QCheckBox*>().at(0);
    standard->click();
    EXPECT_TRUE(de->istStandard());
    EXPECT_EQ(ctx.undoName(), QStringLiteral("Standardeinstellung ändern"));
    ctx.undo();
    fachFenster.aktualisiereJetzt();
    EXPECT_FALSE(standard->isChecked());

    KopplungsGrunddatenfenster kopplungsFenster(ko);
    kopplungsFenster.infoFeld()->setText(QStringLiteral("Religion"));
    // setText does not emit editingFinished, the signal that stores the text, so the test sends it
    // itself.
    emit kopplungsFenster.infoFeld()->editingFinished();
    EXPECT_EQ(ko->info(), QStringLiteral("Religion"));
    EXPECT_EQ(ctx.undoName(), QStringLiteral("Kopplungsinfo ändern"));
    // The window is never shown, so isVisible would be false for every button; isVisibleTo tells
    // whether this one would appear along with its window.
    EXPECT_EQ(knopf(&kopplungsFenster, QStringLiteral("Drucken …"))->isVisibleTo(&kopplungsFenster), false);
    ctx.undo();
    kopplungsFenster.aktualisiereJetzt();
    EXPECT_EQ(kopplungsFenster.infoFeld()->text(), QString());
}

TEST_F(GrunddatenfensterTest, TableOrientationAndRoomGridWidth)
{
    UV* uv = einfach<UV>("UV1", 0);
    Raum* r = raum("R1");
    fertig();
    UVGrunddatenfenster uvFenster(uv);
    auto* art = uvFenster.findChild<QComboBox*>();
    // Picks the orientation not in force, so the test works from either start. setCurrentIndex
    // does not emit activated, which is why the signal follows by hand.
    art->setCurrentIndex(uv->fachorientiert() ? 0 : 1);
    emit art->activated(art->currentIndex());
    // Holds the orientation after the edit; the undo must lead to the opposite one.
    const bool geaendert = uv->fachorientiert();
    ctx.undo();
    EXPECT_NE(uv->fachorientiert(), geaendert);

    auto* raumFenster = static_cast<Grunddatenfenster*>(Fensterfabrik::instanz().elementfenster(fensterkennung::grunddaten, r));
    ASSERT_TRUE(raumFenster->matrix());
    EXPECT_EQ(raumFenster->matrix()->parentWidget()->width(), 188);

    QTemporaryDir ordner;
    QPrinter drucker(QPrinter::ScreenResolution);
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setOutputFileName(ordner.filePath(QStringLiteral("raum.pdf")));
    // Printing goes to a PDF in a temporary directory that disappears with `ordner`; a size above
    // 1000 bytes is the sign that something was drawn.
    raumFenster->druckeAuf(drucker);
    EXPECT_GT(QFileInfo(drucker.outputFileName()).size(), 1000) << "the window as shown";
    // This window came from the factory as a pointer and has to be deleted by hand, unlike those
    // on the stack.
    delete raumFenster;
}

// A room shows the lessons held in it of the courses that allow it, and follows when a course
// comes to allow it; its info is edited as every element's.
TEST_F(GrunddatenfensterTest, RoomGridFollowsTheCoursesThatAllowIt)
{
    Raum* r = raum("R1");
    // The course allows no room at first although its lesson is placed in R1. Cell (3, 4)
    // therefore shows 0 and turns to 2, a lesson, once the room is linked; the placement itself
    // does not change.
    Kurs* k = kurs({}, {}, {});
    setzung(k, 3, 4, r);
    fertig();
    Grunddatenfenster fenster(r);
    EXPECT_EQ(fenster.matrix()->wert(zelle::index(3, 4)), 0);
    aktion([&] { k->link(Kurs::Key::raeume, r); });
    fenster.aktualisiereJetzt();
    EXPECT_EQ(fenster.matrix()->wert(zelle::index(3, 4)), 2);

    fenster.infoFeld()->setText(QStringLiteral("Chemie"));
    emit fenster.infoFeld()->editingFinished();
    EXPECT_EQ(ctx.undoName(), QStringLiteral("Rauminfo ändern"));
    ctx.undo();
    fenster.aktualisiereJetzt();
    EXPECT_EQ(fenster.infoFeld()->text(), QString());
}

TEST_F(GrunddatenfensterTest, StepToTheNextOpensItsWindowInPlaceOfThisOne)
{
    Raum* a = raum("A", 4);
    Raum* b = raum("B", 9);
    fertig();
    // The QPointer becomes null when the window is destroyed, so it can be tested afterwards
    // without touching freed memory.
    QPointer<QWidget> alt = Elementfenster::grdatFenster(b);
    ASSERT_TRUE(alt);
    // B and A are the only rooms, so a step of 1 from B must arrive at A.
    static_cast<Grunddatenfenster*>(alt.data())->schritt(1);
    // Deferred deletions are carried out by the event loop, which does not run here; without this
    // call the old window would still exist at the check.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(alt) << "closed";
    // The new window is looked up in the set of open windows by element and kind, which also shows
    // that it was entered there.
    QWidget* neu = ctx.service<Fenstermenge>().letztesFenster(a, fensterkennung::grunddaten);
    ASSERT_TRUE(neu);
    EXPECT_EQ(neu->windowTitle(), QStringLiteral("Grunddaten A    [Ohne Titel]"));
    neu->close();
}

} // namespace
