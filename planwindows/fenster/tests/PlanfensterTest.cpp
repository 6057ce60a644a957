#include "Praeferenzhilfe.h"
#include "Blattdialog.h"
#include "Elementfenster.h"
#include "Fensterfabrik.h"
#include "Fenstergedaechtnis.h"
#include "Fensterkennung.h"
#include "Fensterliste.h"
#include "Fenstermenge.h"
#include "Konfliktblaetter.h"
#include "Planfenster.h"
#include "Planfensterregistrierung.h"
#include "Setzschule.h"
#include "Uebersichtsfenster.h"
#include "Verteilungsfenster.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>

#include <memory>

// Windows over the small school; the set-up's action ends before a window opens, so that every
// edit is one announced, undoable step as in the program.
class Fenster : public Setzschule {
protected:
    // Called after the last record is set up and before a window opens. Eight periods a day also
    // fix the row numbers the tests use.
    void bereit()
    {
        setzeFuerSchule(schule, praef::planStdProTag, 8);
        action.reset();
    }
    // The action ends when this function returns, so the change is complete before the test brings
    // a window up to date.
    template <class F>
    void aendere(F f)
    {
        store::Context::Action a(ctx, QStringLiteral("Test"));
        f();
    }
    static void tippe(QWidget* w, const QString& text)
    {
        // The key code is 0 and just the text is filled in, so the window has to recognise the key
        // by its text.
        QKeyEvent e(QEvent::KeyPress, 0, Qt::NoModifier, text);
        QApplication::sendEvent(w, &e);
    }
};

// Answers every question with the same code and counts them.
struct Antwort : Rueckfrage {
    int code;
    int gefragt = 0;
    explicit Antwort(int c) : code(c) {}
    int frage(const Blatt&) override
    {
        ++gefragt;
        return code;
    }
};

TEST_F(Fenster, ZiehenVerschiebtUndWiderrufenStelltZurueck)
{
    Lehrer* l = lehrer("Ma");
    Kurs* k = kurs({l}, {klasse("5a")}, {});
    Setzung* s = setzung(k, 1, 1);
    bereit();
    auto fenster = std::make_unique<Planfenster>(l);
    Plangitter* g = fenster->gitter();
    EXPECT_EQ(g->spalten(), 5);
    EXPECT_EQ(g->zeilen(), 8);
    // Cells count from 0, days and periods from 1: cell (0, 0) is day 1, period 1.
    EXPECT_EQ(g->ort(0, 0).setzung(), s);

    fenster->setzeModus(Plangitterfenster::schieben);
    // The target cell (2, 3) stands for day 3, period 4.
    fenster->gezogen(g->ort(0, 0), g->ort(2, 3), {});
    EXPECT_EQ(s->tag(), 3);
    EXPECT_EQ(s->stunde(), 4);
    // The lesson has already moved in the model; this brings the grid up to date.
    fenster->aktualisiereJetzt();
    EXPECT_EQ(g->ort(2, 3).setzung(), s);
    EXPECT_EQ(g->ort(0, 0).setzung(), nullptr);
    EXPECT_EQ(ctx.undoName(), QStringLiteral("Verschieben"));

    ctx.undo();
    fenster->aktualisiereJetzt();
    EXPECT_EQ(g->ort(0, 0).setzung(), s);
}

TEST_F(Fenster, ZugVonLeererZelleTutNichtsAuchMitShift)
{
    Lehrer* l = lehrer("Ma");
    Kurs* k = kurs({l}, {klasse("5a")}, {});
    // Day 2, period 2 is cell (1, 1), so both drags below start on an empty cell and end on this
    // lesson.
    Setzung* s = setzung(k, 2, 2);
    bereit();
    Planfenster fenster(l);
    Antwort ja(antwort::ja);
    fenster.setzeRueckfrage(&ja);
    Plangitter* g = fenster.gitter();
    const QString vorher = ctx.undoName();
    for (Qt::KeyboardModifiers tasten : {Qt::KeyboardModifiers{}, Qt::KeyboardModifiers{Qt::ShiftModifier}})
        fenster.gezogen(g->ort(0, 0), g->ort(1, 1), tasten);
    EXPECT_EQ(ja.gefragt, 0);
    EXPECT_EQ(s->tag(), 2);
    // An unchanged undo name shows that no new step was recorded.
    EXPECT_EQ(ctx.undoName(), vorher);
}

TEST_F(Fenster, UebersichtFixiertPerDoppelklickUndFolgtDenLehrern)
{
    Lehrer* a = lehrer("A");
    Lehrer* b = lehrer("B", 1);
    Kurs* k = kurs({a, b}, {klasse("5a")}, {});
    Setzung* s = setzung(k, 1, 2);
    bereit();
    Uebersichtsfenster fenster(schule, 1);
    Plangitter* g = fenster.gitter();
    ASSERT_EQ(g->spalten(), 2);
    // The overview stacks the days: five days of eight periods make 40 rows.
    EXPECT_EQ(g->zeilen(), 5 * 8);
    // Both teachers' columns show the shared lesson, at row day 1, period 2.
    EXPECT_EQ(g->ort(0, 1).setzung(), s);
    EXPECT_EQ(g->ort(1, 1).setzung(), s);

    // In show mode a double click opens the course window, stepping through the column's element.
    std::vector<std::pair<Kurs*, store::Record*>> kursfenster;
    Fensterfabrik::instanz().registriereKursfenster([&](Kurs* kurs, store::Record* element) -> QWidget* {
        kursfenster.emplace_back(kurs, element);
        return nullptr;
    });
    fenster.setzeModus(Plangitterfenster::zeigen);
    fenster.doppelklick(g->ort(1, 1), {});
    // Row 2 is period 3, which is empty, so this double click must add nothing to the list.
    fenster.doppelklick(g->ort(1, 2), {});
    Fensterfabrik::instanz().vergissAlle();
    EXPECT_EQ(kursfenster, (std::vector<std::pair<Kurs*, store::Record*>>{{k, b}}));

    fenster.setzeModus(Plangitterfenster::fixieren);
    fenster.doppelklick(g->ort(1, 1), {});
    EXPECT_TRUE(s->fixiert());
    ctx.undo();
    EXPECT_FALSE(s->fixiert());

    Lehrer* neu = nullptr;
    aendere([&] {
        neu = ctx.insert<Lehrer>();
        neu->setSchule(schule);
        neu->setKuerzel(QStringLiteral("C"));
        // Number 2 places the new teacher behind A and B, hence in the third column.
        neu->setNr(2);
    });
    fenster.aktualisiereJetzt();
    ASSERT_EQ(g->spalten(), 3);
    EXPECT_EQ(fenster.spalten()[2]->element(), neu);
    // With A gone, B moves from column 1 to column 0.
    aendere([&] { ctx.remove(a); });
    fenster.aktualisiereJetzt();
    ASSERT_EQ(g->spalten(), 2);
    EXPECT_EQ(fenster.spalten()[0]->element(), b);
}

TEST_F(Fenster, TastenWaehlenModusUndKopplungsanzeige)
{
    Lehrer* l = lehrer("Ma");
    bereit();
    Planfenster fenster(l);
    // Keys count from 1 and the modes from 0, so "4" selects mode 3, fixieren.
    tippe(&fenster, QStringLiteral("4"));
    EXPECT_EQ(fenster.modus(), Plangitterfenster::fixieren);
    tippe(&fenster, QStringLiteral("7"));
    EXPECT_TRUE(fenster.zeigKopplung());
    // A key without a meaning leaves the mode alone.
    tippe(&fenster, QStringLiteral("x"));
    EXPECT_EQ(fenster.modus(), Plangitterfenster::fixieren);
    tippe(&fenster, QStringLiteral("6"));
    EXPECT_FALSE(fenster.zeigKopplung());
}

TEST_F(Fenster, SchrittUeberDieLehrerMitUmlaufUndOhneRaum)
{
    Lehrer* a = lehrer("A");
    Lehrer* b = lehrer("B", 1);
    Lehrer* c = lehrer("C", 2);
    Kurs* k = kurs({c}, {klasse("5a")}, {raum("R1")});
    // The course has a room but this lesson is given none, which makes C the one teacher with a
    // lesson lacking a room.
    setzung(k, 1, 1);
    // The first flag chooses the direction: forwards from the last teacher comes the first, and
    // backwards from the first comes the last.
    EXPECT_EQ(Planfenster::nachbar(c, true, false), a);
    EXPECT_EQ(Planfenster::nachbar(a, false, false), c);
    // With the second flag the step passes over B, who has no lesson without a room, and lands on
    // C.
    EXPECT_EQ(Planfenster::nachbar(a, true, true), c);
    // Nobody else lacks a room: the plain next one.
    EXPECT_EQ(Planfenster::nachbar(c, true, true), a);
    EXPECT_EQ(Planfenster::nachbar(b, true, false), c);
}

TEST_F(Fenster, BeteiligtSindDieKlassenGeplanterKurseNachNummer)
{
    Lehrer* l = lehrer("Ma");
    // 6a has the lower number although it is created later, so it must come first in the result.
    Klasse* k5 = klasse("5a", 1);
    Klasse* k6 = klasse("6a", 0);
    Klasse* k7 = klasse("7a", 2);
    kurs({l}, {k5}, {});
    // 5a takes part in two courses but may appear just once.
    kurs({l}, {k6, k5}, {});
    // This course is not to be planned, which keeps 7a out of the list.
    kurs({l}, {k7}, {})->setNichtVerplanen(true);
    EXPECT_EQ(Planfenster::beteiligte(l), (std::vector<Planelement*>{k6, k5}));
    EXPECT_EQ(Planfenster::beteiligte(k5), (std::vector<Planelement*>{l}));
}

// The plan window is as wide as its grid and period heads, in both toolbar layouts: the toolbars
// make do with that width, so that "Alle" fits as many plans side by side as the grid allows.
TEST_F(Fenster, PlanfensterIstSoBreitWieSeinGitter)
{
    Lehrer* l = lehrer("Ma");
    // Cells wide enough that the grid, not the smallest window, sets the width.
    schule->setPlanBreite(40);
    bereit();
    const int vorher = Einstellungen::instanz().lies(praef::werkzeugDarstellung);
    for (int symbole : {0, 1}) {
        // The window takes this preference when it opens, so it is set before the window is made.
        Einstellungen::instanz().setze(praef::werkzeugDarstellung, symbole);
        Planfenster plan(l);
        plan.show();
        const QSize z = plan.gitter()->zellGroesse();
        const int tw = plan.gitter()->kopfGroesse().width();
        const int rahmen = 2 * plan.gitter()->frameWidth();
        // Five cells with a line each, a closing line, the period heads and the frame. With cells
        // of 80, heads of 30 and a frame of 2 in total, that is 5 * 81 + 1 + 30 + 2 = 438.
        const int breite = std::max(5 * (z.width() + 1) + 1 + tw + rahmen, symbole ? 354 : 350);
        // Makes sure the grid decides the maximum above; otherwise the comparisons below would
        // test just the smallest width.
        ASSERT_GT(breite, 400);
        EXPECT_EQ(plan.width(), breite) << symbole;
        EXPECT_EQ(plan.gitter()->width(), breite) << "no margin beside the grid";
        EXPECT_EQ(plan.gitter()->size(), plan.gitter()->ganzeGroesse()) << "every period in view, nothing to scroll";
        // Made smaller and large again, the window shows no scroll bar.
        const QSize ganz = plan.size();
        plan.resize(plan.minimumSize());
        // The events are handled after each resize, so that the layout and scroll bars have
        // settled before they are checked.
        QApplication::processEvents();
        plan.resize(ganz);
        QApplication::processEvents();
        EXPECT_FALSE(plan.gitter()->horizontalScrollBar()->isVisible()) << symbole;
        EXPECT_FALSE(plan.gitter()->verticalScrollBar()->isVisible()) << symbole;
        EXPECT_LE(plan.minimumWidth(), breite) << symbole;
    }
    // The settings are shared with other tests, so the former value is put back.
    Einstellungen::instanz().setze(praef::werkzeugDarstellung, vorher);
}

// A sheet's window says what it asks about, not the program's name.
TEST(Blattdialog, TitelNenntDenAnlass)
{
    Blatt blatt;
    blatt.art = Blattart::kopplung;
    EXPECT_EQ(Blattdialog(blatt, nullptr).windowTitle(), QStringLiteral("Gekoppelte Stunde"));
    blatt.art = Blattart::schwacheKonflikte;
    EXPECT_EQ(Blattdialog(blatt, nullptr).windowTitle(), QStringLiteral("Konflikte"));
    // A title of its own takes the place of the one chosen by the kind of sheet.
    blatt.titel = QStringLiteral("Manuelles Rechnen");
    EXPECT_EQ(Blattdialog(blatt, nullptr).windowTitle(), QStringLiteral("Manuelles Rechnen"));
}

TEST(Blattdialog, EscapeHandeltNieStattDesPlaners)
{
    Blatt tausch;
    // The flag on a button does not decide what Escape answers: here the flagged "Nein" is the
    // answer, but in the second sheet "Verdrängen" is flagged and Escape still gives "Abbrechen".
    tausch.knoepfe = {{QStringLiteral("Nein"), antwort::nein, true}, {QStringLiteral("Ja"), antwort::ja, false}};
    EXPECT_EQ(Blattdialog::fluchtcode(tausch), antwort::nein);
    Blatt schwach;
    schwach.knoepfe = {{QStringLiteral("Verdrängen"), antwort::setzen, true},
                       {QStringLiteral("Abbrechen"), antwort::abbrechen, false}};
    EXPECT_EQ(Blattdialog::fluchtcode(schwach), antwort::abbrechen);
    Blattdialog d(tausch, nullptr);
    // Nothing else may change the school while an edit waits for its answer.
    EXPECT_EQ(d.windowModality(), Qt::ApplicationModal);
    // Rejecting the dialog must leave the escape code in result(), so that the caller reads it
    // like a pressed button.
    d.reject();
    EXPECT_EQ(d.result(), antwort::nein);
}

TEST_F(Fenster, VerteilungFolgtArtHaelfteUndPlan)
{
    // B is created first but has the higher number; the rows must follow the numbers.
    Lehrer* b = lehrer("B", 1);
    Lehrer* a = lehrer("A", 0);
    Kurs* k = kurs({a}, {klasse("5a")}, {raum("R1")});
    bereit();
    Verteilungsfenster fenster(schule);
    ASSERT_EQ(fenster.elemente(), (std::vector<Planelement*>{a, b}));
    // Column 0 holds the short name, so the day number is the column number as it stands.
    const auto bild = [&](int zeile, int tag) {
        return fenster.tabelle()->item(zeile, tag)->data(Qt::DecorationRole).value<QPixmap>().toImage();
    };
    // Taken while the plan is still empty, this picture serves as the blank one for both
    // comparisons below.
    const QImage vorher = bild(0, 1);
    aendere([&] { setzung(k, 1, 2); });
    fenster.aktualisiereJetzt();
    EXPECT_NE(bild(0, 1), vorher);
    // The lesson is in period 2, so the second half of the day must look blank again. No update
    // call is needed, as setzeVormittag redraws at once.
    fenster.setzeVormittag(false);
    EXPECT_EQ(bild(0, 1), vorher);

    // The school has one class so far, so one row is expected.
    fenster.setzeArt(2);
    EXPECT_EQ(fenster.tabelle()->rowCount(), 1);
    // Adding an element of the kind on show must rebuild the rows, not just redraw pictures.
    aendere([&] {
        Klasse* neu = ctx.insert<Klasse>();
        neu->setSchule(schule);
        neu->setNr(0);
    });
    fenster.aktualisiereJetzt();
    EXPECT_EQ(fenster.tabelle()->rowCount(), 2);
}

TEST_F(Fenster, SetzmenueSetztMitKopplungUndMitAltAllein)
{
    Klasse* kl = klasse("5a");
    Lehrer* a = lehrer("A");
    Kurs* k1 = kurs({a}, {kl}, {}, 2);
    Kurs* k2 = kurs({lehrer("B", 1)}, {kl}, {}, 2);
    koppeln({k1, k2});
    bereit();
    Planfenster fenster(a);
    fenster.setzeModus(Plangitterfenster::setzen);
    // Stands in for the planner's choice: the first active entry that sets k1, or null for a menu
    // closed without choosing. The pointer leads into the menu passed in.
    fenster.setzeMenuewahl([&](const Menue& m, QPoint) -> const Menuepunkt* {
        for (const Menuepunkt& p : m.punkte)
            if (p.kurs == k1 && p.befehl == Menuebefehl::kursSetzen && p.aktiv)
                return &p;
        return nullptr;
    });
    Plangitter* g = fenster.gitter();
    fenster.gedrueckt(g->ort(0, 0), {}, {});
    EXPECT_EQ(k1->aktuelleSetzungen().size(), 1u);
    EXPECT_EQ(k2->aktuelleSetzungen().size(), 1u);
    EXPECT_EQ(ctx.undoName(), QStringLiteral("Kurs setzen"));
    // One undo takes back both lessons, so the coupled setting was a single step.
    ctx.undo();
    EXPECT_TRUE(k2->aktuelleSetzungen().empty());

    // Alt sets the chosen course alone; its coupled partner stays unplaced.
    fenster.gedrueckt(g->ort(1, 1), Qt::AltModifier, {});
    EXPECT_EQ(k1->aktuelleSetzungen().size(), 1u);
    EXPECT_TRUE(k2->aktuelleSetzungen().empty());
}

TEST_F(Fenster, OffenePlaeneUndUebersichtenKommenBeimNaechstenOeffnenWieder)
{
    Lehrer* l = lehrer("Ma");
    bereit();
    registrierePlanfenster();
    QWidget* plan = Elementfenster::planFenster(l);
    ASSERT_TRUE(qobject_cast<Planfenster*>(plan));
    Fensterangaben raeume;
    raeume.art = 5;
    QWidget* uebersicht = Fensterfabrik::instanz().schulfenster(fensterkennung::uebersicht, schule, raeume);
    // The factory just builds the overview, so the test itself enters it in the set of open
    // windows that is searched later.
    ctx.service<Fenstermenge>().anmelden(schule, uebersicht, fensterkennung::uebersicht);
    // The open windows are written to the records' own lists, and this has to happen before they
    // are closed.
    Fenstergedaechtnis::merkeAlle(schule);
    EXPECT_EQ(Fensterliste::lies(l->fenster()).front().art, 3);
    EXPECT_EQ(Fensterliste::lies(schule->fenster()).front().art, 19);
    plan->close();
    uebersicht->close();
    // No event loop runs here, so pending deletions are carried out by hand; the windows found
    // afterwards must then be new ones.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    Fenstergedaechtnis::stelleAlleWiederHer(schule);
    EXPECT_TRUE(qobject_cast<Planfenster*>(ctx.service<Fenstermenge>().letztesFenster(l, fensterkennung::plan)));
    auto* wieder = qobject_cast<Uebersichtsfenster*>(
        ctx.service<Fenstermenge>().letztesFenster(schule, fensterkennung::uebersicht));
    ASSERT_TRUE(wieder);
    // The kind has to survive saving and reopening as well as the window itself.
    EXPECT_EQ(wieder->art(), 5);
    for (QWidget* f : ctx.service<Fenstermenge>().alle())
        f->close();
    Fensterfabrik::instanz().vergissAlle();
}

// The print command names the kind it prints, and stays disabled while that printing is not built.
TEST_F(Fenster, DruckenOeffnetDenDruckdialogSeinerArt)
{
    Lehrer* l = lehrer("Ma");
    bereit();
    // Finds the command by its text; null means that the window has none.
    const auto drucken = [](QWidget& f) -> QAction* {
        for (QAction* a : f.findChildren<QAction*>())
            if (a->text() == QStringLiteral("Drucken"))
                return a;
        return nullptr;
    };
    {
        // No maker for a print dialog is registered yet, so the command is there but disabled.
        Planfenster ohne(l);
        ASSERT_TRUE(drucken(ohne));
        EXPECT_FALSE(drucken(ohne)->isEnabled());
    }
    namespace fk = fensterkennung;
    using Geoeffnet = std::vector<std::pair<QString, int>>;
    Geoeffnet geoeffnet;
    for (const QString& kennung : {fk::lePlnDruck, fk::raUebDruck, fk::vertDruck}) {
        // The id is copied because the loop variable is gone when the maker runs; the list is
        // shared so that the calls can be compared.
        const auto macher = [&geoeffnet, kennung](Schule*, const Fensterangaben& a) {
            geoeffnet.emplace_back(kennung, a.art);
            auto* dialog = new QWidget;
            // Closing the dialogs at the end of the test then also frees them.
            dialog->setAttribute(Qt::WA_DeleteOnClose);
            return dialog;
        };
        Fensterfabrik::instanz().registriereSchulfenster(kennung, macher);
    }
    Planfenster plan(l);
    Uebersichtsfenster raeume(schule, 5);
    Verteilungsfenster verteilung(schule);
    // Changed after the print button was built, to show that the kind is read when the command
    // runs.
    verteilung.setzeArt(2);
    for (QWidget* f : std::initializer_list<QWidget*>{&plan, &raeume, &verteilung})
        drucken(*f)->trigger();
    // The overview passes no details, so its kind arrives as 0 and the id alone names the rooms;
    // the other two pass the kind they show.
    EXPECT_EQ(geoeffnet, (Geoeffnet{{fk::lePlnDruck, 1}, {fk::raUebDruck, 0}, {fk::vertDruck, 2}}));
    for (QWidget* f : ctx.service<Fenstermenge>().alle())
        f->close();
    Fensterfabrik::instanz().vergissAlle();
}

TEST_F(Fenster, DerPlanZeigtDieBearbeiteteVersionUndFolgtIhremWechsel)
{
    Lehrer* l = lehrer("Ma");
    Kurs* k = kurs({l}, {klasse("5a")}, {});
    // Both versions start in the same cell, so only the version shown tells the two lessons apart.
    Setzung* eins = setzung(k, 1, 1, nullptr, 1);
    Setzung* zwei = setzung(k, 1, 1, nullptr, 2);
    bereit();
    Planfenster fenster(l);
    Plangitter* g = fenster.gitter();
    // A move in version 2 leaves version 1's plan as it is.
    aendere([&] { zwei->setTag(3); });
    fenster.aktualisiereJetzt();
    EXPECT_EQ(g->ort(0, 0).setzung(), eins);
    EXPECT_EQ(g->ort(2, 0).setzung(), nullptr);
    // No lesson moves here; the change of version alone has to exchange what the grid shows.
    aendere([&] { schule->setAktuelleWoche(2); });
    fenster.aktualisiereJetzt();
    EXPECT_EQ(g->ort(0, 0).setzung(), nullptr);
    EXPECT_EQ(g->ort(2, 0).setzung(), zwei);
}

// The first entry of a menu (or of its submenus) that does what is asked.
static const Menuepunkt* ersterPunkt(const std::vector<Menuepunkt>& punkte, Menuebefehl befehl, const void* objekt)
{
    for (const Menuepunkt& p : punkte) {
        if (p.befehl == befehl && p.aktiv &&
            (!objekt || objekt == p.raum || objekt == p.setzung || objekt == p.kurs || objekt == p.element))
            return &p;
        if (const Menuepunkt* unter = ersterPunkt(p.untermenue, befehl, objekt))
            return unter;
    }
    return nullptr;
}

TEST_F(Fenster, RaummenueKontextmenueUndKonfliktfreieQuellen)
{
    Klasse* kl = klasse("5a");
    Raum* r1 = raum("R1");
    Raum* r2 = raum("R2", 1);
    Kurs* a = kurs({lehrer("A")}, {kl}, {r1, r2});
    Kurs* b = kurs({lehrer("B", 1)}, {kl}, {r1});
    Kopplung* kop = koppeln({a, b});
    // The two coupled lessons share a cell, and the coupling decides which one the grid shows
    // there; it starts with a.
    kop->setAngezeigterKurs(a);
    Setzung* sa = setzung(a, 1, 1, r1);
    Setzung* sb = setzung(b, 1, 1);
    Kurs* c = kurs({lehrer("C", 2)}, {kl}, {});
    Setzung* sc = setzung(c, 4, 4);
    bereit();
    Planfenster fenster(kl);
    Plangitter* g = fenster.gitter();
    const void* gesucht = nullptr;
    Menuebefehl befehl = Menuebefehl::keiner;
    fenster.setzeMenuewahl([&](const Menue& m, QPoint) { return ersterPunkt(m.punkte, befehl, gesucht); });

    // Set mode on a lesson: the room menu gives the course's lessons the chosen room.
    fenster.setzeModus(Plangitterfenster::setzen);
    befehl = Menuebefehl::raumSetzen;
    gesucht = r2;
    fenster.gedrueckt(g->ort(0, 0), {}, {});
    EXPECT_EQ(sa->raum(), r2);
    EXPECT_EQ(ctx.undoName(), QStringLiteral("Raum setzen"));

    // Show mode, context menu: the coupling shows the chosen course.
    fenster.setzeModus(Plangitterfenster::zeigen);
    befehl = Menuebefehl::anzeigeWaehlen;
    gesucht = sb;
    // The room has just changed, so the grid is brought up to date before the next menu is opened
    // on it.
    fenster.aktualisiereJetzt();
    fenster.kontextmenue(g->ort(0, 0), {}, {});
    EXPECT_EQ(kop->angezeigterKurs(), b);
    fenster.aktualisiereJetzt();
    EXPECT_EQ(g->ort(0, 0).setzung(), sb);
    ctx.undo();
    EXPECT_EQ(kop->angezeigterKurs(), a);

    // Move mode with Ctrl: the lessons that could come here without conflict light up; the
    // release clears them, and nothing moved.
    fenster.setzeModus(Plangitterfenster::schieben);
    fenster.aktualisiereJetzt();
    // The click is on the empty day 3, period 3; the lesson of course c stands at day 4, period 4,
    // which is cell (3, 3).
    fenster.gedrueckt(g->ort(2, 2), Qt::ControlModifier, {});
    EXPECT_TRUE(g->hervorgehoben(g->ort(3, 3)));
    EXPECT_EQ(sc->tag(), 4);
    // Sends the grid's own release signal in place of a real mouse release.
    emit g->losgelassen(g->ort(2, 2));
    EXPECT_TRUE(g->auswahl().empty());
}

TEST_F(Fenster, UebersichtNimmtEinenZugNurInDerEigenenSpalte)
{
    Lehrer* a = lehrer("A");
    Lehrer* b = lehrer("B", 1);
    Kurs* k = kurs({a}, {klasse("5a")}, {});
    kurs({b}, {klasse("6a")}, {});
    Setzung* s = setzung(k, 1, 1);
    bereit();
    Uebersichtsfenster fenster(schule, 1);
    Plangitter* g = fenster.gitter();
    // Column 1 belongs to B, so a lesson of A's column may not be dropped there; the second drag
    // stays in column 0 and goes to period 4.
    fenster.gezogen(g->ort(0, 0), g->ort(1, 3), {});
    EXPECT_EQ(s->stunde(), 1);
    fenster.gezogen(g->ort(0, 0), g->ort(0, 3), {});
    EXPECT_EQ(s->stunde(), 4);

    // A click on a column's head marks it; a click between two heads leaves the mark.
    g->resize(400, 300);
    const QSize zelle = g->zellGroesse(), kopf = g->kopfGroesse();
    const auto klick = [&](int x) {
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, QPoint(x, kopf.height() / 2));
    };
    // Three pixels into the second head. With heads of 50 and cells of 60, x is 50 + 1 + 60 + 1 +
    // 3 = 115, and column 1 begins at 112.
    klick(kopf.width() + 1 + zelle.width() + 1 + 3);
    EXPECT_EQ(g->markierterKopf(), 1);
    // With the same numbers x is 111, the line between the two heads.
    klick(kopf.width() + 1 + zelle.width());
    EXPECT_EQ(g->markierterKopf(), 1);
}
