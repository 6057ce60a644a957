#include "Praeferenzhilfe.h"
#include "Fensterfabrik.h"
#include "Manuellfenster.h"
#include "Manuellregistrierung.h"
#include "Planfenster.h"
#include "Uebersichtsfenster.h"

#include "Planschule.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QTest>

#include <stdexcept>

// The window over the small school; the set-up's action ends before it opens, so that every edit
// is one announced, undoable step as in the program.
class ManuellFenster : public Setzschule {
protected:
    void bereit()
    {
        setzeFuerSchule(schule, praef::planStdProTag, 6);
        action.reset();
        ctx.clearUndo();
    }
};

TEST_F(ManuellFenster, RefusesAnEmptyCourseList)
{
    bereit();
    EXPECT_THROW(Manuellfenster({}), std::invalid_argument);
    EXPECT_THROW(Manuellfenster({nullptr}), std::invalid_argument);
}

// A double click in set mode places the course in its room; the refresh shows it in the panes and
// moves the map on to the next course; undo takes it back and the window follows.
TEST_F(ManuellFenster, DoubleClickPlacesAndUndoTakesItBack)
{
    Lehrer* a = lehrer("Ma");
    Klasse* c = klasse("5a");
    Raum* r = raum("R1");
    Kurs* k = kurs({a}, {c}, {r}, 1);
    Kurs* weiter = kurs({a}, {c}, {}, 2);
    sperre(a, 3, 2);
    for (Kurs* x : {k, weiter}) {
        x->setAngezeigterLehrer(a);
        x->setAngezeigteKlasse(c);
    }
    k->setAngezeigterRaum(r);
    bereit();

    Manuellfenster fenster({k, weiter});
    EXPECT_EQ(fenster.windowTitle().left(21), QStringLiteral("Manuelles Rechnen    "));
    ASSERT_NE(fenster.raster(3), nullptr);
    EXPECT_EQ(fenster.raster(3)->element(), r);
    EXPECT_EQ(fenster.raster(4), nullptr);
    EXPECT_EQ(fenster.karte().an(3, 2).size(), 1u); // the teacher's block

    fenster.show();
    Manuellgitter* g = fenster.gitter(2);
    QTest::mouseDClick(g, Qt::LeftButton, Qt::NoModifier, g->zellRechteck(2, 4).center());
    fenster.aktualisiereJetzt();
    ASSERT_NE(k->aktuelleSetzungAnTag(2, 4), nullptr);
    EXPECT_EQ(k->aktuelleSetzungAnTag(2, 4)->raum(), r);
    EXPECT_EQ(ctx.undoName(), QStringLiteral("Setzen"));
    EXPECT_EQ(fenster.sitzung().aktuellerKurs(), weiter);
    const Planraster* lehrerPlan = fenster.raster(2);
    EXPECT_EQ(lehrerPlan->zelle(lehrerPlan->index(2, 4)).angezeigte(), k->aktuelleSetzungAnTag(2, 4));
    // The slot now holds the teacher's lesson: in the way of the next course.
    EXPECT_EQ(fenster.karte().an(2, 4).size(), 1u);

    ctx.undo();
    fenster.aktualisiereJetzt();
    EXPECT_EQ(k->aktuelleSetzungAnTag(2, 4), nullptr);
    EXPECT_TRUE(fenster.raster(2)->zelle(fenster.raster(2)->index(2, 4)).setzungen.empty());
    EXPECT_TRUE(fenster.karte().an(2, 4).empty());
}

TEST_F(ManuellFenster, KeysChooseTheModeAndTheConflictMenuLeadsToACourse)
{
    Lehrer* a = lehrer("Ma");
    Kurs* k = kurs({a}, {}, {});
    Kurs* anderer = kurs({a}, {}, {});
    k->setAngezeigterLehrer(a);
    setzung(anderer, 1, 1);
    bereit();
    Manuellfenster fenster({k});
    QTest::keyClicks(&fenster, QStringLiteral("4"));
    EXPECT_EQ(fenster.modus(), Manuellfenster::fixieren);
    QTest::keyClicks(&fenster, QStringLiteral("2"));
    std::vector<QString> gezeigt;
    fenster.setzeMenuewahl([&](const std::vector<QString>& titel, QPoint) {
        gezeigt = titel;
        return 0;
    });
    fenster.kontextmenue(1, 1, 1, {});
    ASSERT_EQ(gezeigt.size(), 1u);
    EXPECT_EQ(fenster.sitzung().aktuellerKurs(), anderer);
    EXPECT_EQ(fenster.sitzung().kurse().size(), 2u);
}

TEST_F(ManuellFenster, DraggingInMoveModeMovesALessonOfTheCurrentCourse)
{
    Lehrer* a = lehrer("Ma");
    Kurs* k = kurs({a}, {}, {});
    Setzung* s = setzung(k, 1, 1);
    k->setAngezeigterLehrer(a);
    bereit();
    Manuellfenster fenster({k});
    fenster.show();
    fenster.setzeModus(Manuellfenster::schieben);
    Manuellgitter* g = fenster.gitter(1);
    QTest::mousePress(g, Qt::LeftButton, Qt::NoModifier, g->zellRechteck(1, 1).center());
    QTest::mouseMove(g, g->zellRechteck(4, 5).center());
    EXPECT_EQ(fenster.gitter(3)->markiert(), (std::vector<std::pair<int, int>>{{4, 5}}));
    QTest::mouseRelease(g, Qt::LeftButton, Qt::NoModifier, g->zellRechteck(4, 5).center());
    EXPECT_TRUE(fenster.gitter(3)->markiert().empty());
    EXPECT_EQ(std::make_pair(s->tag(), s->stunde()), std::make_pair(4, 5));
    ctx.undo();
    EXPECT_EQ(std::make_pair(s->tag(), s->stunde()), std::make_pair(1, 1));
}

// Control-click in move mode marks, in every pane, the lessons that could move to the slot; the
// marks go when the button is released.
TEST_F(ManuellFenster, ControlClickInMoveModeMarksTheLessonsThatCouldMoveThere)
{
    Lehrer* a = lehrer("Ma");
    Klasse* c = klasse("5a");
    Kurs* k = kurs({a}, {c}, {});
    setzung(k, 1, 1);
    setzung(kurs({a}, {}, {}), 2, 2);
    // Its second teacher is blocked at the target.
    Lehrer* b = lehrer("Be");
    setzung(kurs({a, b}, {}, {}), 3, 3);
    sperre(b, 4, 4);
    k->setAngezeigterLehrer(a);
    k->setAngezeigteKlasse(c);
    bereit();
    Manuellfenster fenster({k});
    fenster.show();
    fenster.setzeModus(Manuellfenster::schieben);
    Manuellgitter* g = fenster.gitter(2);
    QTest::mousePress(g, Qt::LeftButton, Qt::ControlModifier, g->zellRechteck(4, 4).center());
    const std::vector<std::pair<int, int>> erwartet{{1, 1}, {2, 2}};
    EXPECT_EQ(g->markiert(), erwartet);
    EXPECT_EQ(fenster.gitter(1)->markiert(), erwartet);
    QTest::mouseRelease(g, Qt::LeftButton, Qt::ControlModifier, g->zellRechteck(4, 4).center());
    EXPECT_TRUE(fenster.gitter(1)->markiert().empty());
    EXPECT_NE(k->aktuelleSetzungAnTag(1, 1), nullptr);
}

// A pane becomes current by a click anywhere on it: its frame and its title as well as its grid.
TEST_F(ManuellFenster, AClickOnAPanesFrameOrTitleMakesItCurrent)
{
    Kurs* k = kurs({lehrer("Ma")}, {klasse("5a")}, {}, 1);
    bereit();
    Manuellfenster fenster({k});
    fenster.show();
    ASSERT_EQ(fenster.aktuelleNr(), 1);
    QTest::mouseClick(fenster.titel(2), Qt::LeftButton);
    EXPECT_EQ(fenster.aktuelleNr(), 2);
    QTest::mouseClick(fenster.bereich(3), Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    EXPECT_EQ(fenster.aktuelleNr(), 3);
    QTest::mouseClick(fenster.gitter(1), Qt::LeftButton);
    EXPECT_EQ(fenster.aktuelleNr(), 1);
}

// "Manuell" of a plan window and of an overview, in the text and the symbol toolbar: the courses
// of the selected lessons go to the manual window, the overview's by number; with no lesson
// selected the planner is told to choose a course first and no window opens.
TEST_F(ManuellFenster, PlanAndOverviewHandTheSelectedCoursesToTheManualWindow)
{
    struct Merker : Rueckfrage {
        std::vector<Blatt> blaetter;
        int frage(const Blatt& blatt) override
        {
            blaetter.push_back(blatt);
            return antwort::ok;
        }
    };
    const auto manuellfenster = [] {
        std::vector<Manuellfenster*> offen;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* m = qobject_cast<Manuellfenster*>(w); m && m->isVisible())
                offen.push_back(m);
        return offen;
    };
    Lehrer* a = lehrer("Ma");
    Kurs* spaeter = kurs({a}, {}, {}, 2, 5);
    Kurs* frueher = kurs({a}, {}, {}, 2, 3);
    setzung(spaeter, 1, 1);
    setzung(frueher, 2, 1);
    bereit();
    registriereManuellfenster();
    const int vorher = Einstellungen::instanz().lies(praef::werkzeugDarstellung);
    for (int symbole : {0, 1}) {
        Einstellungen::instanz().setze(praef::werkzeugDarstellung, symbole);
        Planfenster plan(a);
        Uebersichtsfenster uebersicht(schule, 1);
        const std::pair<Plangitterfenster*, const Planraster*> faelle[] = {
            {&plan, &plan.raster()}, {&uebersicht, uebersicht.spalten().front().get()}};
        for (const auto& [fenster, raster] : faelle) {
            QAction* manuell = nullptr;
            for (QAction* x : fenster->findChildren<QAction*>())
                if (x->text() == QStringLiteral("Manuell"))
                    manuell = x;
            ASSERT_NE(manuell, nullptr) << symbole;
            ASSERT_TRUE(manuell->isEnabled());
            Merker merker;
            fenster->setzeRueckfrage(&merker);
            fenster->gitter()->hebeHervor(fenster->gitter()->ortVon(raster, 3, 1)); // an empty cell
            manuell->trigger();
            ASSERT_EQ(merker.blaetter.size(), 1u);
            EXPECT_EQ(merker.blaetter[0].ueberschrift, QStringLiteral("Aufruf des Manuellfensters nicht möglich."));
            EXPECT_EQ(merker.blaetter[0].kursZeile, QStringLiteral("Erst muss ein Kurs ausgewählt werden."));
            ASSERT_EQ(merker.blaetter[0].knoepfe.size(), 1u);
            EXPECT_EQ(merker.blaetter[0].knoepfe[0].titel, QStringLiteral("Ok"));
            EXPECT_TRUE(manuellfenster().empty());

            for (int tag : {1, 2})
                fenster->gitter()->hebeHervor(fenster->gitter()->ortVon(raster, tag, 1));
            manuell->trigger();
            EXPECT_EQ(merker.blaetter.size(), 1u);
            const std::vector<Manuellfenster*> offen = manuellfenster();
            ASSERT_EQ(offen.size(), 1u);
            const std::vector<Kurs*> erwartet = fenster == &plan ? std::vector<Kurs*>{spaeter, frueher}
                                                                 : std::vector<Kurs*>{frueher, spaeter};
            EXPECT_EQ(offen[0]->sitzung().kurse(), erwartet) << symbole;
            delete offen[0];
            fenster->setzeRueckfrage(nullptr);
        }
    }
    Einstellungen::instanz().setze(praef::werkzeugDarstellung, vorher);
    Fensterfabrik::instanz().vergissAlle();
}
