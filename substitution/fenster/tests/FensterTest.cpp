/*
 * Drives the windows of substitution planning through their public methods and checks the records,
 * counters and undo names they leave behind as well as the tables they show. The fixture supplies
 * a small school with one course; a test adds the absences, links or couplings it needs and undoes
 * edits through the shared context. Tests that have windows opened for them register the window
 * kinds first. Where a closed window must really be gone, they run the deferred deletes by hand,
 * because no event loop is running to do it.
 */
#include "Einstellungen.h"
#include "Vertretungsschule.h"

#include "Bereinigungsblatt.h"
#include "FehlFenster.h"
#include "Fensterkennung.h"
#include "Fenstermenge.h"
#include "Fensteroeffner.h"
#include "Legende.h"
#include "Vertretungsregistrierung.h"
#include "UebersichtFenster.h"
#include "VertretungenFenster.h"
#include "TerminFenster.h"
#include "VertretungsWahlFenster.h"
#include "ZaehlerFenster.h"
#include "Ziehrahmen.h"

#include <QApplication>
#include <QHeaderView>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

namespace {

using store::Context;

// A teaches 5a on Monday in periods 2 and 3 (factor 2); every window is worked through one
// typical edit and its undo, as the planner would.
class FensterTest : public Vertretungsschule {
protected:
    void SetUp() override
    {
        Vertretungsschule::SetUp();
        // The settings live in one shared instance, so a value left by an earlier test would
        // change which candidates and rows the windows show.
        for (const FlagSchluessel* schluessel : {&praef::vInaktivAusblenden, &praef::vwFreie, &praef::vwRand, &praef::vwVStdNr1, &praef::vwLePlanAnzeige})
            Einstellungen::instanz().setze(*schluessel, false);
        Einstellungen::instanz().setze(praef::vwElemAnzeigeArt, 0);
        Context::Action aufbau(ctx, "Aufbau");
        // The factor 2 is why one substituted lesson later counts as 2 on a substitute's counter.
        Kurs* c = kurs({a}, {k5a}, 2);
        setzung(c, 1, 2, r1);
        setzung(c, 1, 3, r1);
    }
};

TEST_F(FensterTest, TagesfensterListetSortiertUndLoescht)
{
    // All sixteen bits are set, so a is absent the whole day; only the two periods with a lesson
    // yield a substitution.
    fehltUndErzeugt(a, 0xFFFF);
    VertretungenFenster fenster(schule, montag);
    ASSERT_EQ(fenster.liste().size(), 2u);
    EXPECT_EQ(fenster.tabelle()->item(0, 0)->text(), QStringLiteral("2"));
    fenster.sortiereNachSpalte(1);
    fenster.sortiereNachSpalte(1);
    EXPECT_EQ(fenster.tabelle()->item(0, 0)->text(), QStringLiteral("3")) << "a second click sorts descending";
    // The order is descending now, so the front row is period 3 and period 2 is the one left after
    // deleting.
    fenster.markiere(fenster.liste().front());
    fenster.loescheAuswahl();
    fenster.aktualisiereJetzt();
    EXPECT_EQ(fenster.liste().size(), 1u);
    EXPECT_EQ(ctx.undoName(), QStringLiteral("Vertretung löschen"));
    ctx.undo();
    fenster.aktualisiereJetzt();
    EXPECT_EQ(fenster.liste().size(), 2u);
    EXPECT_EQ(fenster.tabelle()->item(0, 0)->text(), QStringLiteral("3")) << "a change of the school keeps the order";
    Vertretung* v = fenster.liste().front();
    // A choose-substitute window opening elsewhere selects its substitution here, in place of
    // what was selected.
    registriereVertretungsfenster();
    // A window built by hand is unknown to the window set; signing it on lets the opener reach it.
    // It lives on the stack, so it has to be signed off again below.
    ctx.service<Fenstermenge>().anmelden(schule, &fenster, QStringLiteral("Vertretungen"));
    // Selects row 0 and then opens the substitution of row 1, so the checks can tell a moved
    // selection from one that was merely added to.
    fenster.markiere(fenster.liste().front());
    QWidget* wahl = fensteroeffner::wahlfenster(fenster.liste().back());
    ASSERT_NE(wahl, nullptr);
    EXPECT_EQ(fenster.tabelle()->selectionModel()->selectedRows().size(), 1);
    EXPECT_EQ(fenster.tabelle()->selectionModel()->selectedRows().front().row(), 1);
    wahl->close();
    // Gone before the school: it follows preferences the next test writes.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ctx.service<Fenstermenge>().abmelden(&fenster);
    // Columns 2 and 3 name the absent teacher and the class, which gives one entry each; columns 7
    // and 8 have nothing to offer for this substitution.
    EXPECT_EQ(VertretungenFenster::kontextEintraege(v, 2), QStringList{QStringLiteral("A")});
    EXPECT_EQ(VertretungenFenster::kontextEintraege(v, 3), QStringList{QStringLiteral("5a")});
    EXPECT_TRUE(VertretungenFenster::kontextEintraege(v, 7).isEmpty());
    EXPECT_TRUE(VertretungenFenster::kontextEintraege(v, 8).isEmpty());
    fenster.setzeDatum(montag.addDays(1));
    EXPECT_TRUE(fenster.liste().empty());
}

// With one absence window per kind, pressing the teacher-absence button again replaces the open
// window; the switch is a declared preference, so no warning about an unknown one is printed.
TEST_F(FensterTest, EinFehlfensterJeArtErsetztDasOffene)
{
    // Static because a message handler is a plain function pointer and its lambda can capture
    // nothing. It outlives the test, hence the clearing before use.
    static QStringList warnungen;
    warnungen.clear();
    const QtMessageHandler vorher = qInstallMessageHandler([](QtMsgType typ, const QMessageLogContext&, const QString& t) {
        if (typ == QtWarningMsg)
            warnungen << t;
    });
    Einstellungen::instanz().setze(praef::vEinFehlFenster, true);
    registriereVertretungsfenster();
    VertretungenFenster fenster(schule, montag);
    fenster.oeffneFehlfenster(1);
    fenster.oeffneFehlfenster(1);
    // The replaced window is only marked for deletion when it closes; without this it could still
    // be counted below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Put back before the checks, so that no later warning lands in this test's list.
    qInstallMessageHandler(vorher);
    Fenstermenge& menge = ctx.service<Fenstermenge>();
    EXPECT_EQ(menge.alle(fensterkennung::fehl).size(), 1u);
    EXPECT_TRUE(warnungen.filter(QStringLiteral("ohne Vereinbarung")).isEmpty()) << warnungen.join(u'\n').toStdString();
    for (QWidget* w : menge.alle(fensterkennung::fehl))
        w->close();
}

// The clean-up closes every window that shows substitutions or absences, one of a current day
// too, before it deletes as one undo step; the counters stay open.
TEST_F(FensterTest, BereinigungSchliesstVertretungsfensterZuerst)
{
    fehltUndErzeugt(a, 0xFFFF);
    {
        Context::Action aktion(ctx, "Bemerkung");
        neu<VBemAllg>()->setDatum(montag);
    }
    // Two days after the records. The windows opened below show this day, which holds nothing to
    // delete, and must close all the same.
    const QDate heute = montag.addDays(2);
    registriereVertretungsfenster();
    namespace fk = fensterkennung;
    Fensterangaben angaben;
    angaben.datum = heute;
    angaben.art = 1;
    // Guarded pointers tell a closed window from a deleted one: the check wants each still there
    // but hidden, since the deferred deletes have not run yet.
    const std::vector<QPointer<QWidget>> zuSchliessen = {
        fensteroeffner::schulfenster(schule, fk::vertretungen, angaben),
        fensteroeffner::schulfenster(schule, fk::fehl, angaben),
        fensteroeffner::wahlfenster(vertretungen().front()),
        fensteroeffner::schulfenster(schule, fk::vUebLe, angaben),
    };
    QPointer<QWidget> zaehler = fensteroeffner::schulfenster(schule, fk::vertretungsstunden, angaben);

    Bereinigungsblatt blatt(schule, Bereinigung(schule, heute, 1), nullptr);
    blatt.starte();
    EXPECT_EQ(blatt.result(), QDialog::Accepted);
    for (const QPointer<QWidget>& f : zuSchliessen)
        EXPECT_TRUE(f && !f->isVisible()) << (f ? f->objectName().toStdString() : "gone");
    EXPECT_TRUE(zaehler && zaehler->isVisible());
    // Four steps match the four records: two substitutions, one absence and one general remark.
    EXPECT_EQ(blatt.fortschritt()->value(), 4);
    EXPECT_EQ(blatt.fortschritt()->maximum(), 4);
    EXPECT_TRUE(vertretungen().empty());
    EXPECT_TRUE(schule->fehle().empty());
    EXPECT_TRUE(schule->vBemAllg().empty());
    EXPECT_EQ(ctx.undoName(), QStringLiteral("Vertretungsbemerkungen, Vertretungen und Fehlzeiten löschen"));
    // A single undo has to bring back all three kinds of record.
    ctx.undo();
    EXPECT_EQ(vertretungen().size(), 2u);
    EXPECT_EQ(schule->fehle().size(), 1u);
    EXPECT_EQ(schule->vBemAllg().size(), 1u);
    zaehler->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(FensterTest, FehlfensterStundenZiehen)
{
    {
        Context::Action aktion(ctx, "Test");
        // An absence without any period, so the first press lands on a free one and the drag sets
        // instead of clearing.
        fehl(a, montag, 0);
    }
    FehlFenster fenster(schule, montag, 1);
    ASSERT_EQ(fenster.liste().size(), 1u);
    // Press on period 2, release on period 3: both become absent and get their substitutions.
    fenster.drueckeStunden(0, 4 + 13 + 5, Qt::NoModifier);
    const QWidget* rahmen = fenster.ziehrahmen();
    ASSERT_FALSE(rahmen->isHidden()) << "the dashed frame shows from the press on";
    // One period of 13 further right, from x 22 to x 35. The frame counts both end points, which
    // makes it 14 wide.
    fenster.ziehe(4 + 26 + 5);
    EXPECT_EQ(rahmen->width(), 14);
    EXPECT_EQ(rahmen->height(), 11);
    EXPECT_FALSE(fenster.ziehrahmen()->loescht()) << "from a free period the drag sets";
    fenster.ziehe(5000);
    EXPECT_LE(rahmen->geometry().right(), fenster.tabelle()->columnViewportPosition(1) + fenster.tabelle()->columnWidth(1))
        << "held within the period column";
    // Released over period 3 although the drag had gone far beyond the column: the place of
    // release decides, so only periods 2 and 3 are set.
    fenster.lasseLos(4 + 26 + 5);
    EXPECT_TRUE(rahmen->isHidden());
    EXPECT_EQ(fenster.liste().front()->maske(), stunde(2) | stunde(3));
    EXPECT_EQ(schule->vertretungenAnDatum(montag).size(), 2u);
    EXPECT_EQ(ctx.undoName(), QStringLiteral("Fehlzeit ändern"));
    // Press and release on the same period change that one alone, so period 3 stays absent.
    fenster.drueckeStunden(0, 4 + 13 + 5, Qt::NoModifier);
    EXPECT_TRUE(fenster.ziehrahmen()->loescht()) << "from an absent period the drag clears";
    fenster.lasseLos(4 + 13 + 5);
    EXPECT_EQ(fenster.liste().front()->maske(), stunde(3));
    // Unlike a drag, the click with Shift empties the whole mask at once, and with it goes the
    // last substitution.
    fenster.drueckeStunden(0, 0, Qt::ShiftModifier);
    EXPECT_TRUE(fenster.ziehrahmen()->isHidden()) << "a click with Shift drags nothing";
    EXPECT_EQ(fenster.liste().front()->maske(), 0);
    EXPECT_TRUE(schule->vertretungenAnDatum(montag).empty());
    // The undo brings back the substitution of period 3, the one period still absent before the
    // click.
    ctx.undo();
    EXPECT_EQ(schule->vertretungenAnDatum(montag).size(), 1u);
    EXPECT_EQ(FehlFenster::titelFuer(5), QStringLiteral("fehlende Räume"));
}

TEST_F(FensterTest, WahlfensterNimmtKandidatUndFrei)
{
    fehltUndErzeugt(a, stunde(3));
    Vertretung* v = vertretungen().at(0);
    VertretungsWahlFenster fenster(v);
    // The order matters, since nimmKandidat() below takes a row: row 1 is k.
    ASSERT_EQ(fenster.kandidaten(), (std::vector<Planelement*>{b, k}));
    fenster.nimmKandidat(1);
    EXPECT_EQ(v->lehrer(), k);
    EXPECT_EQ(k->vStunden1(), 2);
    fenster.aktualisiereJetzt();
    // Rows count from 0, so row 2 is period 3, the lesson being substituted.
    EXPECT_FALSE(fenster.planTabelle()->item(2, 1)->text().isEmpty()) << "the class's day shows the lesson in hand";
    EXPECT_EQ(fenster.planTabelle()->item(2, 1)->foreground().color(), QColor(Qt::red));
    // Making the lesson free takes the substitute out and his 2 off the counter; the one undo must
    // restore both together.
    fenster.setzeFrei(true);
    EXPECT_EQ(v->lehrer(), nullptr);
    EXPECT_EQ(k->vStunden1(), 0);
    ctx.undo();
    EXPECT_EQ(v->lehrer(), k);
    EXPECT_EQ(k->vStunden1(), 2);
}

// The candidates follow their settings, also when another choice window changes them.
TEST_F(FensterTest, WahlfensterFolgtDerEinstellungEinesAnderenFensters)
{
    fehltUndErzeugt(a, stunde(3));
    VertretungsWahlFenster fenster(vertretungen().at(0));
    ASSERT_EQ(fenster.kandidaten(), (std::vector<Planelement*>{b, k}));
    // No refresh is asked for here: the window has to rebuild its candidates from the change of
    // the setting alone.
    Einstellungen::instanz().setze(praef::vwElemAnzeigeArt, 3);
    EXPECT_TRUE(fenster.kandidaten().empty()) << "no teacher is on stand-by";
    Einstellungen::instanz().setze(praef::vwElemAnzeigeArt, 0);
    EXPECT_EQ(fenster.kandidaten(), (std::vector<Planelement*>{b, k}));
}

// The predefined remarks are appended after a blank and stop the automatic remark; the statt menu
// ticks the substitution's own day.
TEST_F(FensterTest, WahlfensterBemerkungenUndStattTag)
{
    {
        Context::Action aktion(ctx, "Vorgaben");
        const char* titel[] = {"Aufgaben", "Buch S. 12"};
        for (int i = 0; i < 2; ++i) {
            auto* vorgabe = neu<VBemerkung>();
            vorgabe->setBemerkung(QString::fromUtf8(titel[i]));
            // Numbered against the order of creation, "Aufgaben" 1 and "Buch S. 12" 0, so the list
            // can only come out right if it is sorted by number.
            vorgabe->setNr(1 - i);
        }
    }
    fehltUndErzeugt(a, stunde(3));
    Vertretung* v = vertretungen().at(0);
    VertretungsWahlFenster fenster(v);
    EXPECT_EQ(fenster.vorgegebeneBemerkungen(), (QStringList{"Buch S. 12", "Aufgaben"}));
    struct Fall {
        bool fuerLehrer;
        const char* bemerkung;
        const char* ergebnis;
        const char* undoName;
    };
    // The cases build on each other: the second appends to what the first left, while the third
    // starts in the still empty pupils' remark.
    for (const Fall& f : {Fall{true, "Aufgaben", "Aufgaben", "Bemerkung für Lehrer ändern"},
                          Fall{true, "Buch S. 12", "Aufgaben Buch S. 12", "Bemerkung für Lehrer ändern"},
                          Fall{false, "Aufgaben", "Aufgaben", "Bemerkung für Schüler ändern"}}) {
        fenster.fuegeBemerkungAn(f.fuerLehrer, QString::fromUtf8(f.bemerkung));
        EXPECT_EQ(f.fuerLehrer ? v->lehrerInfo() : v->klassenInfo(), QString::fromUtf8(f.ergebnis));
        EXPECT_EQ(ctx.undoName(), QString::fromUtf8(f.undoName));
    }
    EXPECT_TRUE(v->infoGeaendert());
    // Takes back the last case only, the pupils' remark; the teachers' remark was written in
    // earlier steps.
    ctx.undo();
    EXPECT_TRUE(v->klassenInfo().isEmpty());

    // The menu offers the substitute's own lessons, so a substitute is entered before it is made.
    fenster.nimmKandidat(1);
    ASSERT_EQ(v->lehrer(), k);
    std::unique_ptr<QMenu> statt(fenster.erzeugeStattMenue());
    ASSERT_TRUE(statt);
    QStringList abgehakt;
    for (const QAction* tag : statt->actions())
        if (tag->isChecked())
            abgehakt << tag->text();
    // Comparing the whole list also proves that no other day of the four weeks is ticked.
    EXPECT_EQ(abgehakt, QStringList{QLocale(QLocale::German, QLocale::Germany).toString(montag, QStringLiteral("ddd, dd. MMM"))});
}

// Stepping follows the rows of the day window as it shows them; "zu" and "von" open the linked
// substitution in place of the window.
TEST_F(FensterTest, WahlfensterSchreitetWieDasTagesfensterUndFolgtVerknuepfungen)
{
    {
        Context::Action aufbau(ctx, "Aufbau");
        // A third lesson, because with two rows a step forward and a step back would reach the
        // same one.
        setzung(*schule->kurse().begin(), 1, 4, r1);
    }
    fehltUndErzeugt(a, 0xFFFF);
    registriereVertretungsfenster();
    VertretungenFenster tag(schule, montag);
    tag.sortiereNachSpalte(1);
    tag.sortiereNachSpalte(1);
    const std::vector<Vertretung*> zeilen = tag.liste();
    ASSERT_EQ(zeilen.size(), 3u);
    ASSERT_EQ(zeilen[0]->setzung()->stunde(), 4) << "descending";
    auto& fenster = ctx.service<Fenstermenge>();
    // Finds the open choice window of a substitution, or null if there is none, so it shows both
    // that a window opened and for which record.
    const auto wahl = [&](const Vertretung* v) {
        return qobject_cast<VertretungsWahlFenster*>(fenster.letztesFenster(v, fensterkennung::vertretungswahl));
    };
    // The rows run period 4, 3, 2, so row 1 is period 3.
    tag.waehle(1);
    QPointer<VertretungsWahlFenster> erstes = wahl(zeilen[1]);
    ASSERT_TRUE(erstes);
    // Stepping closes the old window but leaves its deletion pending; running it turns the guarded
    // pointers null.
    const auto aufraeumen = [] { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); };
    erstes->schritt(1);
    aufraeumen();
    QPointer<VertretungsWahlFenster> zweites = wahl(zeilen[2]);
    ASSERT_TRUE(zweites) << "the next row as shown: period 2, not period 4";
    EXPECT_FALSE(erstes) << "the stepped-from window closes";
    zweites->schritt(1);
    aufraeumen();
    QPointer<VertretungsWahlFenster> drittes = wahl(zeilen[0]);
    ASSERT_TRUE(drittes) << "round to the first row";

    {
        Context::Action aktion(ctx, "Verknüpfen");
        // Only one direction is set. Following "von" from the other end further down shows that
        // the link can also be walked backwards.
        zeilen[0]->setZu(zeilen[2]);
    }
    drittes->folgeVerknuepfung(true);
    aufraeumen();
    QPointer<VertretungsWahlFenster> verknuepft = wahl(zeilen[2]);
    ASSERT_TRUE(verknuepft && verknuepft->isVisible());
    EXPECT_FALSE(drittes) << "the window is replaced, not joined by a second one";
    verknuepft->folgeVerknuepfung(false);
    aufraeumen();
    EXPECT_FALSE(verknuepft);
    ASSERT_TRUE(wahl(zeilen[0]));
    wahl(zeilen[0])->close();
    aufraeumen();
}

// Of a coupling's lessons in one period the plan pane shows the coupling's displayed course.
TEST_F(FensterTest, PlanZeigtDenAngezeigtenKursDerKopplung)
{
    Kurs* zweiter = nullptr;
    {
        Context::Action aufbau(ctx, "Aufbau");
        // Coupled lessons share a period, so the class has two lessons in period 3 and the pane
        // must choose between them.
        Kopplung* ko = element<Kopplung>("K1", 1);
        zweiter = kurs({b}, {k5a});
        zweiter->setFach(element<Fach>("E", 2));
        setzung(zweiter, 1, 3, r2);
        // Goes over all courses, so the one from the fixture joins the coupling as well.
        for (Kurs* x : schule->kurse())
            x->setKopplung(ko);
        ko->setAngezeigterKurs(zweiter);
    }
    fehltUndErzeugt(a, stunde(3));
    Vertretung* v = nullptr;
    // Picks a substitution of the course that is not displayed; with one of the displayed course
    // the check below would prove nothing.
    for (Vertretung* x : vertretungen())
        if (x->setzung()->kurs() != zweiter)
            v = x;
    ASSERT_NE(v, nullptr);
    VertretungsWahlFenster fenster(v);
    EXPECT_TRUE(fenster.planTabelle()->item(2, 1)->text().contains(QStringLiteral("E"))) << "the class's plan";
}

// The column heads of the counters read whole, every control of the absence window lies inside it,
// and its legend explains the marks over each absence strip.
TEST_F(FensterTest, KoepfeSteuerelementeUndLegendeDerFehlzeitenSindGanz)
{
    ZaehlerFenster zaehler(schule);
    zaehler.show();
    const QHeaderView* kopf = zaehler.tabelle()->horizontalHeader();
    // The last column is left out because it stretches to fill the window, so its width says
    // nothing about its head.
    for (int spalte : {0, 1})
        EXPECT_GE(kopf->sectionSize(spalte), kopf->sectionSizeHint(spalte)) << spalte;

    FehlFenster fehl(schule, montag, 1);
    fehl.show();
    // Lets the layout settle; before that the controls have no final positions to measure.
    QApplication::processEvents();
    // Direct children are enough, as deeper ones are clipped by their parent. Their positions are
    // mapped to the window because each is relative to the central widget.
    for (QWidget* w : fehl.centralWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!w->isVisible())
            continue;
        const QRect r(w->mapTo(&fehl, QPoint(0, 0)), w->size());
        EXPECT_TRUE(fehl.rect().contains(r)) << w->metaObject()->className() << " reaches to " << r.right()
                                             << " in a window " << fehl.width() << " wide";
    }
    const QString legende = legende::fehlfenster();
    for (const char* marke : {"fehlt in dieser Stunde", "fehlt nicht", "frei", "gesperrt", "Stunde eines Kurses",
                              "gekoppelten Kurses", "fixierte Stunde", "Kursfarben"})
        EXPECT_TRUE(legende.contains(QString::fromUtf8(marke))) << marke;
}

TEST_F(FensterTest, ZaehlerUndUebersicht)
{
    fehltUndErzeugt(a, stunde(3), montag);
    {
        Context::Action aktion(ctx, "Test");
        // Enters k without the planner's checks, which puts the lesson's factor of 2 on both of
        // his counters.
        vertretungen().at(0)->trageLehrerEinOhnePruefung(k);
    }
    ZaehlerFenster zaehler(schule);
    // Only counter 1 goes to 0; counter 2 keeps its 2.
    zaehler.ruecksetzen(1);
    EXPECT_EQ(k->vStunden1(), 0);
    EXPECT_EQ(k->vStunden2(), 2);
    ctx.undo();
    EXPECT_EQ(k->vStunden1(), 2);
    // Typed counters: a number is taken, anything else is refused with a message.
    zaehler.tabelle()->item(2, 1)->setText(QStringLiteral("3"));
    EXPECT_EQ(k->vStunden1(), 3);
    // The first text is no number at all, the second is a number but far above the largest counter
    // kept.
    for (const char* text : {"zwei", "1e300"}) {
        QString meldung;
        // The message box blocks inside setText(), so it has to be answered from its own event
        // loop. The timer is set beforehand and fires once that loop runs.
        QTimer::singleShot(0, &zaehler, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                meldung = box->text();
                box->accept();
            }
        });
        zaehler.tabelle()->item(2, 1)->setText(QString::fromUtf8(text));
        EXPECT_EQ(k->vStunden1(), 3) << text;
        EXPECT_TRUE(meldung.contains(QStringLiteral("keine gültige Zahl"))) << text;
    }

    UebersichtFenster uebersicht(schule, Vertretungsuebersicht::Art::Lehrer);
    uebersicht.setzeBereich(montag, montag);
    uebersicht.rechne();
    // One substitution gives two rows, one for the absent teacher and one for the substitute; the
    // second reads "vertritt".
    ASSERT_EQ(uebersicht.zeilen().size(), 2u);
    EXPECT_EQ(uebersicht.tabelle()->item(1, 3)->text(), QStringLiteral("vertritt"));
}

} // namespace

namespace {
TEST_F(FensterTest, TermineSuchenUndDrucktext)
{
    TerminFenster fenster(schule);
    EXPECT_FALSE(fenster.suchenKnopf()->isEnabled()) << "no teacher chosen yet";
    fenster.setzeLehrer({a, k});
    // Choosing teachers is enough to enable the search, before any range is set.
    EXPECT_TRUE(fenster.suchenKnopf()->isEnabled());
    fenster.setzeBereich(montag, montag);
    fenster.suche();
    EXPECT_EQ(fenster.termine().size(), 16u) << "this school keeps no grids: every period is free";
    const QString text = fenster.drucktext();
    // Every name is followed by a blank, the last one too, and the expected text includes it.
    EXPECT_TRUE(text.startsWith(QStringLiteral("Gemeinsame Termine für\nLehrer: A K \n\nTermine:\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("\t1. Stunde\n")));
}
} // namespace
