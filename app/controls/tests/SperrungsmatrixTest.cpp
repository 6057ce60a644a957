/*
 * Tests the blocking matrix from the inside out: cell numbering and drag logic first, then the
 * painting of a cell, then the widget on stored grids. A drag picks its cells and the value to
 * write from the cell it starts on; the cells are then written to the grid in one undoable action,
 * with lessons left out. The fixture supplies a teacher with one grid per version and a lesson in
 * both, and clears the undo history so that tests see just their own actions. The last tests cover
 * the undo names, a matrix without a grid and the courses found for a cell.
 */
#include "Context.h"
#include "Datenmodell.h"
#include "QtUmgebung.h"
#include "Records.h"
#include "SperrKurse.h"
#include "SperrMatrixLogik.h"
#include "Sperrungsmatrix.h"
#include "SperrungsBearbeitung.h"
#include "Zelle.h"

#include <QPainter>
#include <QTest>

#include "Mauszug.h"

#include <array>

namespace {

using Werte = std::array<int, SperrMatrixLogik::zellen>;

TEST(SperrMatrixLogik, CellsArePeriodRowsByDayColumns)
{
    // Rows and columns count from 0, days and periods from 1: 15 * 7 + 6 = 111 is day 7, period
    // 16.
    EXPECT_EQ(SperrMatrixLogik::index(15, 6), 111);
    EXPECT_EQ(zelle::tag(111), 7);
    EXPECT_EQ(zelle::stunde(111), 16);
    // The two index functions take their arguments in opposite order: row 1, column 2 is day 3,
    // period 2, and both give 9.
    EXPECT_EQ(SperrMatrixLogik::index(1, 2), zelle::index(3, 2));

    const SperrMatrixLogik::Geometrie g;
    EXPECT_EQ(g.zelleBei(g.rechteck(111).center()), 111);
    // bottomRight() is still a pixel of the cell, so one step to the right is the first pixel
    // outside it.
    EXPECT_EQ(g.zelleBei(g.rechteck(0).bottomRight() + QPoint(1, 0)), -1) << "the gap between cells";
    EXPECT_EQ(g.zelleBei(QPoint(-1, 3)), -1);
    // A point outside is pulled to the nearest cell: far right gives column 6, above the top gives
    // row 0.
    EXPECT_EQ(g.naechsteZelle(QPoint(10000, -40)), 6);
}

TEST(SperrMatrixLogik, DragWritesTheOppositeOfItsFirstCellAndNeverALesson)
{
    Werte werte{};
    werte[SperrMatrixLogik::index(0, 1)] = 1;
    werte[SperrMatrixLogik::index(1, 1)] = 3;
    SperrMatrixLogik logik;

    // From a free cell over a block and a lesson: block everything but the lesson.
    logik.druck(SperrMatrixLogik::index(0, 0), 0);
    EXPECT_EQ(logik.sperrWert(), 1);
    // The selection is the rectangle between first and current cell, here rows 0 to 1 and columns
    // 0 to 1, which are cells 0, 1, 7 and 8.
    logik.ziehe(SperrMatrixLogik::index(1, 1));
    EXPECT_TRUE(logik.ausgewaehlt(SperrMatrixLogik::index(1, 0)));
    EXPECT_FALSE(logik.ausgewaehlt(SperrMatrixLogik::index(2, 0)));
    const auto zellen = logik.beende();
    EXPECT_EQ(zellen.size(), 4u);
    // The lesson in cell 8 is dropped by this separate step; beende() itself still returned it.
    // Cell 1 stays in the list although it is blocked already.
    EXPECT_EQ(SperrMatrixLogik::ohneUnterricht(zellen, [&](int i) { return werte[static_cast<std::size_t>(i)]; }),
              (std::vector<int>{0, 1, 7}));
    EXPECT_FALSE(logik.hatErsteZelle());

    // From a blocked cell: free.
    logik.druck(SperrMatrixLogik::index(0, 1), 1);
    EXPECT_EQ(logik.sperrWert(), 0);
    // A press without a drag selects the pressed cell alone.
    EXPECT_EQ(logik.beende(), std::vector<int>{1});

    // From a lesson or from outside the cells: nothing, wherever the drag goes.
    for (int start : {SperrMatrixLogik::index(1, 1), -1}) {
        logik.druck(start, start >= 0 ? 3 : 0);
        EXPECT_FALSE(logik.hatErsteZelle());
        logik.ziehe(SperrMatrixLogik::index(5, 5));
        EXPECT_TRUE(logik.beende().empty());
    }
}

TEST(SperrButtonCell, OnlyLessonCellsTakeTheCourseColour)
{
    auto bild = [](const SperrButtonCell& zelle) {
        QImage i(21, 11, QImage::Format_RGB32);
        QPainter p(&i);
        zelle.zeichne(p, QRectF(0, 0, 21, 11), Qt::yellow);
        return i;
    };
    // Indexed by the cell value: white for 0, gray for 1 and the course colour for 2. The corner
    // pixel lies outside the circle and so shows the background.
    const QRgb ecke[] = {QColor(Qt::white).rgb(), QColor(Qt::gray).rgb(), QColor(Qt::yellow).rgb()};
    SperrButtonCell zelle;
    for (int wert = 0; wert <= 2; ++wert) {
        zelle.setSperrWert(wert);
        EXPECT_EQ(bild(zelle).pixel(0, 0), ecke[wert]) << wert;
    }
    // The cell still has value 2 from the loop. Pixel (10, 5) is the exact centre of the 21 by 11
    // picture, where an open circle lets the background through.
    EXPECT_EQ(bild(zelle).pixel(10, 5), QColor(Qt::yellow).rgb()) << "an open circle";
    zelle.setSperrWert(3);
    EXPECT_EQ(bild(zelle).pixel(10, 5), QColor(Qt::black).rgb()) << "a filled circle";
    zelle.setSperrWert(5);
    EXPECT_EQ(bild(zelle).pixel(10, 5), QColor(Qt::red).rgb()) << "the filled red square";

    // A value outside 0 to 5 is kept but leaves the picture as it was.
    zelle.setSperrWert(1);
    zelle.setSperrWert(9);
    EXPECT_EQ(zelle.sperrWert(), 9);
    // Gray is the background of value 1, set just before the 9.
    EXPECT_EQ(bild(zelle).pixel(10, 5), QColor(Qt::gray).rgb());
}

class SperrungsmatrixTest : public MitEinstellungen {
protected:
    store::Context ctx{datenmodell()};
    Schule* schule = nullptr;
    Lehrer* lehrer = nullptr;
    Kurs* kurs = nullptr;
    std::vector<Sperrung*> gitter; // the teacher's, versions 1 and 2

    void SetUp() override
    {
        MitEinstellungen::SetUp();
        baue();
        // Without this, the set-up itself could be undone and canUndo() would say nothing about
        // the test.
        ctx.clearUndo();
    }

    void baue()
    {
        store::Context::Action a(ctx, "Aufbau");
        schule = ctx.insert<Schule>();
        schule->setMaximaleWochen(2);
        lehrer = ctx.insert<Lehrer>();
        lehrer->setSchule(schule);
        kurs = ctx.insert<Kurs>();
        kurs->setSchule(schule);
        kurs->link(Kurs::Key::lehrer, lehrer);
        for (int w = 1; w <= 2; ++w) {
            auto* g = ctx.insert<Sperrung>();
            g->setWoche(w);
            // One byte per cell, 16 periods by 7 days, with 0 for free.
            g->setWert(QByteArray(112, '\0'));
            g->setPlanelement(lehrer);
            gitter.push_back(g);
        }
        // A lesson on day 2, period 1, in both versions.
        for (int w = 1; w <= 2; ++w) {
            // The grids above were filled with zeros; the 2 that the tests find on day 2, period 1
            // comes from this lesson of a course linked to the teacher.
            auto* s = ctx.insert<Setzung>();
            s->setSchule(schule);
            s->setKurs(kurs);
            s->setWoche(w);
            s->setTag(2);
            s->setStunde(1);
        }
    }
};

TEST_F(SperrungsmatrixTest, ADragBlocksTheGridInOneUndoableAction)
{
    Sperrungsmatrix matrix;
    matrix.setSperrung(gitter[0]);
    matrix.show();
    EXPECT_EQ(matrix.wert(zelle::index(2, 1)), 2) << "the lesson";
    int meldungen = 0;
    QObject::connect(&matrix, &Sperrungsmatrix::sperrungsAenderung, [&] { ++meldungen; });

    // Days 1 to 3, periods 1 and 2: the lesson cell stays.
    zieheMaus(matrix, zelle::index(1, 1), zelle::index(3, 2));
    EXPECT_EQ(meldungen, 1);
    EXPECT_EQ(ctx.undoName(), QStringLiteral("Lehrersperrung ändern"));
    for (int tag = 1; tag <= 3; ++tag)
        for (int stunde = 1; stunde <= 2; ++stunde)
            EXPECT_EQ(gitter[0]->wertAnTag(tag, stunde), tag == 2 && stunde == 1 ? 2 : 1) << tag << stunde;
    EXPECT_EQ(gitter[0]->wertAnTag(4, 1), 0);
    EXPECT_EQ(gitter[1]->wertAnTag(1, 1), 0) << "other versions only with aktionenGleichzeitig";
    EXPECT_EQ(matrix.wert(zelle::index(3, 2)), 1);

    // One undo takes back the whole drag, as the cells were written in a single action.
    ctx.undo();
    EXPECT_EQ(gitter[0]->wertAnTag(1, 1), 0);
    EXPECT_EQ(matrix.wert(zelle::index(1, 1)), 0) << "the matrix follows undo";

    // A drag from the lesson writes nothing.
    zieheMaus(matrix, zelle::index(2, 1), zelle::index(4, 4));
    EXPECT_EQ(meldungen, 1);
    EXPECT_FALSE(ctx.canUndo());
}

TEST_F(SperrungsmatrixTest, WithActionsForAllVersionsEveryGridOfTheOwnerIsWritten)
{
    {
        store::Context::Action a(ctx, "Sperre");
        // The value comes first, then day and period: a block on day 3, period 1.
        gitter[1]->setzeWert(1, 3, 1);
    }
    // Blocking day 1 to 3 of period 1 as shown in version 1 blocks them in version 2 as well;
    // its own block stays and the lesson cells stay lessons.
    ASSERT_TRUE(sperrungsbearbeitung::schreibe(*gitter[0], {zelle::index(1, 1), zelle::index(2, 1), zelle::index(3, 1)},
                                               1, true, QStringLiteral("Lehrersperrung ändern")));
    for (Sperrung* g : gitter) {
        EXPECT_EQ(g->wertAnTag(1, 1), 1);
        EXPECT_EQ(g->wertAnTag(2, 1), 2);
        EXPECT_EQ(g->wertAnTag(3, 1), 1);
    }
    // Takes back the write to both grids but not the earlier action, so version 2 is free again on
    // day 1 and keeps its own block on day 3.
    ctx.undo();
    EXPECT_EQ(gitter[1]->wertAnTag(1, 1), 0);
    EXPECT_EQ(gitter[1]->wertAnTag(3, 1), 1);
}

TEST_F(SperrungsmatrixTest, TheUndoNameFollowsTheOwner)
{
    // Stays open to the end of the test, because all the grids and owners below are inserted
    // within it.
    store::Context::Action a(ctx, "Besitzer");
    auto neuesGitter = [&]() { return ctx.insert<Sperrung>(); };
    Sperrung* g = neuesGitter();
    g->setPlanelement(ctx.insert<Klasse>());
    EXPECT_EQ(sperrungsbearbeitung::aktionsName(*g), QStringLiteral("Klassensperrung ändern"));
    g = neuesGitter();
    g->setPlanelement(ctx.insert<Raum>());
    EXPECT_EQ(sperrungsbearbeitung::aktionsName(*g), QStringLiteral("Raumsperrung ändern"));
    g = neuesGitter();
    g->setKurs(kurs);
    EXPECT_EQ(sperrungsbearbeitung::aktionsName(*g), QStringLiteral("Kurssperrung ändern"));
    g = neuesGitter();
    // The school can own two kinds of template grid, and the relation that is set decides the
    // name: this one for basic data, setKursSchule for courses.
    g->setGrunddatenSchule(schule);
    EXPECT_EQ(sperrungsbearbeitung::aktionsName(*g), QStringLiteral("Sperrung für Grunddaten ändern"));
    EXPECT_EQ(sperrungsbearbeitung::alleGitter(*g), std::vector<Sperrung*>{g});
    g = neuesGitter();
    g->setKursSchule(schule);
    EXPECT_EQ(sperrungsbearbeitung::aktionsName(*g), QStringLiteral("Sperrung für Kurse ändern"));
}

TEST_F(SperrungsmatrixTest, WithoutAGridTheMatrixEditsItsOwnValues)
{
    Sperrungsmatrix matrix;
    matrix.show();
    int meldungen = 0;
    QObject::connect(&matrix, &Sperrungsmatrix::sperrungsAenderung, [&] { ++meldungen; });
    // A drag up and to the left, from cell 111 to cell 103. It covers the same rectangle as the
    // reverse would: cells 103, 104, 110 and 111.
    zieheMaus(matrix, zelle::index(7, 16), zelle::index(6, 15));
    EXPECT_EQ(meldungen, 1);
    EXPECT_EQ(matrix.wert(111), 1);
    EXPECT_EQ(matrix.wert(zelle::index(6, 15)), 1);
    EXPECT_EQ(matrix.wert(zelle::index(5, 15)), 0);

    // A click between the cells leaves no first cell and writes nothing.
    const QRect erste = matrix.geometrie().rechteck(0);
    QTest::mouseClick(&matrix, Qt::LeftButton, {}, QPoint(erste.right() + 1, erste.center().y()));
    EXPECT_FALSE(matrix.logik().hatErsteZelle());
    EXPECT_EQ(meldungen, 1);
}

TEST_F(SperrungsmatrixTest, TheCourseMenuListsTheCoupledCourses)
{
    Kurs* partner = nullptr;
    {
        store::Context::Action a(ctx, "Kopplung");
        auto* kopplung = ctx.insert<Kopplung>();
        kopplung->setSchule(schule);
        partner = ctx.insert<Kurs>();
        partner->setSchule(schule);
        kurs->setKopplung(kopplung);
        partner->setKopplung(kopplung);
    }
    // Sorted by address, so that the comparison does not depend on the order in which the courses
    // are found.
    auto menge = [](std::vector<Kurs*> k) {
        std::sort(k.begin(), k.end());
        return k;
    };
    const std::vector<Kurs*> beide = menge({kurs, partner});
    // For a course the cell does not matter: day 5, period 5 has no lesson. For a teacher the
    // lesson in the cell decides, and its coupled courses come with it.
    EXPECT_EQ(menge(sperrkurse::kurseFuerMenue(kurs, 5, 5)), beide) << "a course's own matrix, any cell";
    EXPECT_EQ(menge(sperrkurse::kurseFuerMenue(lehrer, 2, 1)), beide) << "the teacher's lesson there";
    EXPECT_TRUE(sperrkurse::kurseFuerMenue(lehrer, 3, 1).empty()) << "a free cell of a teacher";
    EXPECT_TRUE(sperrkurse::kurseFuerMenue(nullptr, 2, 1).empty()) << "the school's templates";
    EXPECT_TRUE(sperrkurse::kurseFuerMenue(schule, 2, 1).empty());
    EXPECT_EQ(sperrkurse::kursFuerFarbe(lehrer, 2, 1), kurs);
    // The colour comes from one course: a course's own matrix uses that course, not the one
    // coupled to it.
    EXPECT_EQ(sperrkurse::kursFuerFarbe(partner, 7, 16), partner);
    EXPECT_EQ(sperrkurse::kursFuerFarbe(lehrer, 3, 1), nullptr);
}

} // namespace
