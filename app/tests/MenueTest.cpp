/*
 * Checks the menu bar against Menuetabelle, and the commands behind its entries against the
 * windows and data they leave behind. An entry becomes usable once Fensterfabrik has a maker for
 * its window, so tests register makers that yield a TestFenster, refresh the menus and trigger the
 * entry. Modal dialogs block the triggering call; they are answered by a zero timer armed
 * beforehand, or avoided by putting own functions into Dokumentfragen. Factory, window kinds and
 * exchange formats are process-wide registers, so tests that add a window kind or a format take it
 * out again.
 */
#include "Menuefixture.h"

#include "AndererTagDialog.h"
#include "Datenaustausch.h"
#include "Dokumentbefehle.h"
#include "Einmalhinweise.h"
#include "Elementfensterbefehl.h"
#include "Fensterarten.h"
#include "Fensterfabrik.h"
#include "Fensterkennung.h"
#include "Fenstermenge.h"
#include "Austauschregister.h"
#include "Hauptfenster.h"
#include "Kalender.h"
#include "KuerzelDialog.h"
#include "KuerzelMatrix.h"
#include "Menues.h"
#include "Menuetabelle.h"
#include "Praeferenzen.h"
#include "Records.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCalendarWidget>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTimer>

#include <memory>

namespace fk = fensterkennung;
using Befehl = Menueeintrag::Befehl;
using namespace menuetest;

namespace {

TEST_F(MenueTest, DieTabelleKenntJedesFensterUndStehtGanzInDerMenueleiste)
{
    // Collects the window ids the table reaches while looking up each entry in the real menu bar.
    // The list further down then checks the other direction, that no expected window lacks an
    // entry.
    QSet<QString> kennungen;
    for (const Menueeintrag& e : Menuetabelle::eintraege()) {
        // Separators have no title to look up, and the import and export rows are placeholders
        // that the registered formats fill.
        if (e.befehl == Befehl::Trenner || e.befehl == Befehl::Importe || e.befehl == Befehl::Exporte ||
            e.befehl == Befehl::Fensterexporte)
            continue;
        EXPECT_NE(eintrag(leiste(), pfadVon(e)), nullptr) << pfadVon(e).join(u'/').toStdString();
        kennungen.insert(e.kennung);
    }
    for (const QString& k :
         {fk::uebersicht, fk::verteilung, fk::planLoeschen, fk::automatik, fk::komprimieren, fk::kombi, fk::kuerzel,
          fk::deputat, fk::statistikLe, fk::statistikKl, fk::statistikKo, fk::statistikFa, fk::statistikRa,
          fk::statistikUV, fk::einstellungen, fk::vertretungen, fk::vertretungsstunden, fk::vUebLe, fk::vUebKl,
          fk::termine})
        EXPECT_TRUE(kennungen.contains(k)) << k.toStdString();
    EXPECT_NE(eintrag(leiste(), {QStringLiteral("Hilfe"), QStringLiteral("Feedback senden …")}), nullptr);

    // Qt treats a shortcut shared by two enabled actions as ambiguous and triggers neither, so
    // each sequence may occur only once in the whole bar.
    QList<QKeySequence> kurz;
    sammleKuerzel(leiste()->actions(), kurz);
    for (const QKeySequence& k : kurz)
        EXPECT_EQ(kurz.count(k), 1) << k.toString().toStdString() << " is taken twice";
}

// The table's commands and the window kinds' own entries stand together in the order they always
// had, with the shortcuts they always had.
TEST_F(MenueTest, FensterartenUndBefehleStehenInIhrerReihe)
{
    // Writes each row as submenu, slash, title and shortcut. An entry directly in the menu
    // therefore starts with the slash, as in "/Heute Ctrl+1", one in a submenu reads "Lehrer/Plan
    // … F5", and a separator is "-". toString() gives the portable form, so the expected texts
    // hold on every platform.
    const auto menue = [](Menueeintrag::Menue m) {
        QStringList titel;
        for (const Menueeintrag& e : Menuetabelle::eintraege()) {
            if (e.menue != m)
                continue;
            QString zeile = e.befehl == Befehl::Trenner ? QStringLiteral("-") : e.untermenue + u'/' + e.titel;
            if (!e.kurz.isEmpty())
                zeile += u' ' + e.kurz.toString();
            titel << zeile;
        }
        return titel;
    };
    EXPECT_EQ(menue(Menueeintrag::Menue::Elemente),
              (QStringList{"Lehrer/Grunddaten …", "Lehrer/Deputat …", "Lehrer/Plan … F5", "Klassen/Grunddaten …",
                           "Klassen/Deputat …", "Klassen/Plan … F6", "Kopplungen/Grunddaten …", "Kopplungen/Deputat …",
                           "Fächer/Grunddaten …", "Fächer/Deputat …", "Räume/Grunddaten …", "Räume/Deputat …",
                           "Räume/Plan … F7", "UV-Tabellen/Grunddaten …", "UV-Tabellen/Tabelle …"}));
    EXPECT_EQ(menue(Menueeintrag::Menue::Planung),
              (QStringList{"/Übersicht Lehrer", "/Übersicht Klassen", "/Übersicht Räume", "/Stundenverteilung",
                           "/Manuelles Rechnen", "-", "/Automatisch setzen …", "/Komprimieren …", "/Pläne löschen …", "-",
                           "Prüfen/Konsistenz", "Prüfen/Lehrer doppelt in Kopplungen", "Prüfen/Brücken",
                           "Prüfen/Fehlende Räume", "Prüfen/Verschiedene Räume", "Prüfen/Fehlende Stunden",
                           "Prüfen/Einzelstunden", "-", "/Kombinationen von Kopplungen …"}));
    EXPECT_EQ(menue(Menueeintrag::Menue::Daten),
              (QStringList{"/Kürzel …", "/Kurse … Ctrl+Shift+K", "Statistik/Lehrer", "Statistik/Klassen", "Statistik/Kopplungen",
                           "Statistik/Fächer", "Statistik/Räume", "Statistik/UV-Tabellen", "-",
                           "/Nicht benutzte Räume aus Kursen löschen …", "-", "/Einstellungen … Ctrl+,"}));
    EXPECT_EQ(menue(Menueeintrag::Menue::Vertretung),
              (QStringList{"/Heute Ctrl+1", "/Morgen Ctrl+2", "/Anderer Tag … Ctrl+3", "-", "/Vertretungsstunden", "/Übersicht Lehrer",
                           "/Übersicht Klassen", "-", "/Gemeinsame Termine …"}));
}

// A notice that sends the planner to a menu entry names the path the menu bar has.
TEST_F(MenueTest, EinmalhinweiseNennenWegeDerMenueleiste)
{
    // Matches a line that ends in a menu path, such as "unter Daten - Kürzel.", and captures the
    // path without the full stop.
    const QRegularExpression weg(QStringLiteral("unter (.+ - .+)\\.$"));
    int wege = 0;
    for (const Einmalhinweis& h : Einmalhinweise::alle())
        for (const QString& zeile : h.zeilen) {
            const QRegularExpressionMatch treffer = weg.match(zeile);
            if (!treffer.hasMatch())
                continue;
            ++wege;
            QStringList pfad = treffer.captured(1).split(QStringLiteral(" - "));
            QAction* a = eintrag(leiste(), pfad);
            // Notices may leave out the ellipsis that the menu title carries, so the last part is
            // tried once more with it.
            if (!a) {
                pfad.last() += QStringLiteral(" …");
                a = eintrag(leiste(), pfad);
            }
            EXPECT_NE(a, nullptr) << h.nr << ": " << zeile.toStdString();
        }
    // Without this the test would also pass if the pattern no longer matched any line.
    EXPECT_GE(wege, 1);
}

TEST_F(MenueTest, EinEintragIstFreiGenauWennSeinFensterGebautIst)
{
    QAction* termine = eintrag(leiste(), {QStringLiteral("Vertretung"), QStringLiteral("Gemeinsame Termine …")});
    ASSERT_NE(termine, nullptr);
    EXPECT_FALSE(termine->isEnabled()) << "no subsystem has built the window yet";

    registriere(fk::termine);
    // The state of an entry is worked out in aktualisiere(); registering the maker alone leaves
    // the existing action as it was.
    menues()->aktualisiere();
    EXPECT_TRUE(termine->isEnabled());
    termine->trigger();
    ASSERT_EQ(fenster(fk::termine).size(), 1u);
    EXPECT_TRUE(fenster(fk::termine).front()->isVisible());

    // Goes over the whole table with just one window registered by this test, so both free and
    // greyed entries are compared. Rows without an action of their own, such as separators, are
    // skipped.
    for (const Menueeintrag& e : Menuetabelle::eintraege()) {
        QAction* a = eintrag(leiste(), pfadVon(e));
        if (!a)
            continue;
        // Three rules decide: an ordinary row needs a maker for its school window, an element row
        // depends on its kind and number, and deleting unused rooms opens no window, so it is free
        // without a maker.
        bool gebaut = Fensterfabrik::instanz().hatSchulfenster(e.kennung);
        if (e.befehl == Befehl::Elementfenster)
            gebaut = Elementfensterbefehl::verfuegbar(e.angaben.art, e.nummer);
        else if (e.befehl == Befehl::RaeumeLoeschen)
            gebaut = true;
        EXPECT_EQ(a->isEnabled(), gebaut) << pfadVon(e).join(u'/').toStdString();
    }
}

TEST_F(MenueTest, EintraegeOeffnenIhrFensterMitDenRichtigenAngaben)
{
    struct Fall {
        // The defaults let a row leave out what its command does not set. Those values are
        // compared too, so "Kurse …" must arrive with kind 0 and an invalid date.
        Fall(QStringList p, QString k, int a = 0, int pa = 0, QDate d = {})
            : pfad(std::move(p)), kennung(std::move(k)), art(a), pruefArt(pa), datum(d)
        {
        }
        QStringList pfad;
        QString kennung;
        int art;
        int pruefArt;
        QDate datum;
    };
    const QDate heute = Kalender::heute();
    const std::vector<Fall> faelle = {
        {{"Planung", "Übersicht Lehrer"}, fk::uebersicht, 1},
        {{"Planung", "Übersicht Räume"}, fk::uebersicht, 5},
        {{"Vertretung", "Heute"}, fk::vertretungen, 0, 0, heute},
        {{"Vertretung", "Morgen"}, fk::vertretungen, 0, 0, heute.addDays(1)},
        {{"Daten", "Kurse …"}, fk::deputat},
        {{"Daten", "Statistik", "UV-Tabellen"}, fk::statistikUV},
    };
    // All makers are registered before the first entry is triggered. An id that occurs twice in
    // the table is simply registered again.
    for (const Fall& f : faelle)
        registriere(f.kennung);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.pfad.join(u'/').toStdString());
        // Counted anew for each row because windows from earlier rows stay open: the second
        // overview entry has to raise the count from 1 to 2 and not bring the first window
        // forward.
        const std::size_t vorher = fenster(f.kennung).size();
        QAction* a = ausgeloest(f.pfad);
        ASSERT_NE(a, nullptr);
        EXPECT_TRUE(a->isEnabled());
        const std::vector<TestFenster*> offen = fenster(f.kennung);
        ASSERT_EQ(offen.size(), vorher + 1) << "every call opens a new window";
        // Relies on fenster() listing the newest window last.
        const TestFenster* neu = offen.back();
        EXPECT_TRUE(neu->isVisible());
        EXPECT_EQ(neu->angaben.art, f.art);
        EXPECT_EQ(neu->angaben.pruefArt, f.pruefArt);
        EXPECT_EQ(neu->angaben.datum, f.datum);
    }
}

TEST_F(MenueTest, DieKombinationKommtNachVornStattZweimalAufzugehen)
{
    Fensterfabrik::instanz().registriereSchulfenster(fk::kombi, [](Schule*, const Fensterangaben& a) {
        auto* f = new TestFenster(fk::kombi, a);
        f->setWindowTitle(QStringLiteral("Kombinationen von Kopplungen    [Ohne Titel]"));
        return f;
    });
    const Dokumentbefehle& befehle = menues()->befehle();
    // A QPointer turns null when the widget is deleted, which the end of the test needs to tell a
    // closed window from a deleted one.
    QPointer<QWidget> erstes = befehle.kombination();
    ASSERT_NE(erstes, nullptr);
    // The menu entry and the direct call have to arrive at the same window, so the count stays at
    // 1 whichever way is taken.
    ausgeloest({"Planung", "Kombinationen von Kopplungen …"});
    EXPECT_EQ(fenster(fk::kombi).size(), 1u);
    EXPECT_EQ(befehle.kombination(), erstes.data());

    erstes->close();
    // Closing only hides the window or marks it for deletion; it has to be really gone before the
    // next call, otherwise that call could still find it.
    loescheGeschlossene();
    ASSERT_TRUE(erstes.isNull());
    EXPECT_NE(befehle.kombination(), nullptr) << "once closed, a new one opens";
    EXPECT_EQ(fenster(fk::kombi).size(), 1u);
}

TEST_F(MenueTest, AndererTagOeffnetDenGewaehltenTagOderNichts)
{
    registriere(fk::vertretungen);
    // The question captures this variable by reference, so emptying it later makes the same
    // command object receive a cancelled answer.
    std::optional<QDate> antwort = QDate(2024, 5, 13);
    Dokumentfragen fragen;
    fragen.andererTag = [&] { return antwort; };
    const Dokumentbefehle befehle(dokument(), verwaltung_.hauptfenster(), fragen);

    auto* tag = dynamic_cast<TestFenster*>(befehle.andererTag());
    ASSERT_NE(tag, nullptr);
    EXPECT_EQ(tag->kennung, fk::vertretungen);
    EXPECT_EQ(tag->angaben.datum, QDate(2024, 5, 13));
    antwort.reset();
    // No day means no window: the command returns null, and the window from the first answer
    // remains the only one.
    EXPECT_EQ(befehle.andererTag(), nullptr);
    EXPECT_EQ(fenster(fk::vertretungen).size(), 1u);
}

// The dialog itself: application-modal, preset to today, and gone once answered.
TEST_F(MenueTest, DerTagesdialogGibtDenGewaehltenTagNurNachOk)
{
    const QDate gewaehlt = Kalender::heute().addDays(9);
    for (const bool ok : {true, false}) {
        bool modal = false;
        bool heuteVorgewaehlt = false;
        // Armed before frage(), which blocks; the timer fires inside the dialog's own event loop.
        // The results go into outer variables, because the ASSERT in the lambda leaves only the
        // lambda and not the test.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<AndererTagDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            modal = dialog->windowModality() == Qt::ApplicationModal;
            heuteVorgewaehlt = dialog->datum() == Kalender::heute();
            // The day is chosen in both rounds, so the round with "Abbrechen" shows that a
            // selection already made is discarded.
            dialog->kalender()->setSelectedDate(gewaehlt);
            for (QAbstractButton* b : dialog->findChildren<QPushButton*>())
                if (b->text() == (ok ? QStringLiteral("OK") : QStringLiteral("Abbrechen")))
                    b->click();
        });
        const std::optional<QDate> tag = AndererTagDialog::frage(verwaltung_.hauptfenster());
        EXPECT_TRUE(modal);
        EXPECT_TRUE(heuteVorgewaehlt);
        EXPECT_EQ(tag, ok ? std::optional<QDate>(gewaehlt) : std::nullopt);
        // The list of top-level widgets includes hidden ones, so the dialog must have been
        // destroyed and not merely closed.
        for (QWidget* w : QApplication::topLevelWidgets())
            EXPECT_EQ(qobject_cast<AndererTagDialog*>(w), nullptr) << "the dialog stays behind";
    }
}

TEST_F(MenueTest, KomprimierenLaeuftAnwendungsmodalUndSchliesstDanach)
{
    // Shared with the maker, which outlives this test in the factory.
    auto dialog = std::make_shared<QPointer<QDialog>>();
    Fensterfabrik::instanz().registriereSchulfenster(fk::komprimieren, [dialog](Schule*, const Fensterangaben&) {
        *dialog = new QDialog;
        return dialog->data();
    });
    bool modal = false;
    // The dialog does not exist yet when the timer is armed. Its pointer is read when the timer
    // fires, by which time the menu entry has had the factory make it; accepting it lets the
    // blocked trigger return.
    QTimer::singleShot(0, [&] {
        QDialog* d = *dialog;
        modal = d && QApplication::activeModalWidget() == d && d->windowModality() == Qt::ApplicationModal;
        if (d)
            d->accept();
    });
    ausgeloest({"Planung", "Komprimieren …"});
    EXPECT_TRUE(modal);
    // The dialog may only be marked for deletion after its run, so pending deletions are carried
    // out before the pointer is checked.
    loescheGeschlossene();
    EXPECT_TRUE(dialog->isNull()) << "closed when the modal run is over";
}

const QString notizen = QStringLiteral("Notizen");

// The program with one more element window, declared by its row alone: a subject's notes, in a
// column of their own.
class NeuesElementfenster : public MenueTest {
protected:
    // The row has to be registered before the base class sets up, because the menus are built
    // there and read the table of window kinds.
    void SetUp() override
    {
        Fensterarten::registriere(Fensterart::element(notizen, 6, macher())
                                      .imElementmenue(3, QStringLiteral("Notizen …"), {{Element::FachArt, Qt::Key_F8}}));
        MenueTest::SetUp();
    }
    // Runs in the opposite order: windows and menus go first, then the row they were built from is
    // forgotten, so later tests see the usual table.
    void TearDown() override
    {
        MenueTest::TearDown();
        Fensterarten::vergiss(notizen);
    }

    // Used twice, for the row and for the factory, since the declared row alone gives a menu entry
    // but does not enable it.
    static Fensterfabrik::Elementmacher macher()
    {
        return [](Element*) -> QWidget* { return new TestFenster(notizen, {}); };
    }

    Fach* fach(const QString& kuerzel, int nr)
    {
        // Makes each subject a finished undo step, so both are complete before the chooser is
        // opened.
        store::Context::Action action(dokument().context(), QStringLiteral("Fach anlegen"));
        auto* f = dokument().context().insert<Fach>();
        f->setSchule(schule());
        f->setKuerzel(kuerzel);
        f->setNr(nr);
        return f;
    }
};

// Clicks the element's cell in the chooser the main window shows once the menu entry has asked.
void waehleSpaeter(const Element* element)
{
    // Fires once the chooser runs its event loop, so this has to be called before the menu entry
    // is triggered.
    QTimer::singleShot(0, [element] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* wahl = qobject_cast<KuerzelDialog*>(w);
            if (!wahl || !wahl->isVisible())
                continue;
            // The cell is found by its element and not by a fixed position, so the order in the
            // matrix does not matter. zelleAn() can yield null for a place without an element. The
            // click goes to the centre of the cell and so passes through the matrix's own mouse
            // handling.
            const KuerzelListe& liste = wahl->matrix()->liste();
            for (int zeile = 0; zeile < liste.zeilen(); ++zeile)
                for (int spalte = 0; spalte < liste.spalten(); ++spalte)
                    if (const KuerzelZelle* z = liste.zelleAn(zeile, spalte); z && z->element == element)
                        QTest::mouseClick(wahl->matrix(), Qt::LeftButton, {},
                                          wahl->matrix()->zellRechteck(zeile, spalte).center());
        }
    });
}

TEST_F(NeuesElementfenster, StehtImElementmenueUndOeffnetSeinFenster)
{
    QStringList faecher;
    for (const Menueeintrag& e : Menuetabelle::eintraege())
        if (e.menue == Menueeintrag::Menue::Elemente && e.untermenue == QStringLiteral("Fächer"))
            faecher << e.titel;
    EXPECT_EQ(faecher, (QStringList{"Grunddaten …", "Deputat …", "Notizen …"}));
    // The row names only Element::FachArt, so no other submenu may receive the entry.
    EXPECT_EQ(eintrag(leiste(), {"Elemente", "Lehrer", "Notizen …"}), nullptr) << "only the kinds of its row";

    QAction* a = eintrag(leiste(), {"Elemente", "Fächer", "Notizen …"});
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->shortcut(), QKeySequence(Qt::Key_F8));
    menues()->aktualisiere();
    EXPECT_FALSE(a->isEnabled()) << "its window is not built yet";
    // Having an entry and having a window are separate steps. The entry came with the row; only
    // the maker in the factory, followed by a refresh, frees it.
    Fensterfabrik::instanz().registriereElementfenster(notizen, macher());
    menues()->aktualisiere();
    EXPECT_TRUE(a->isEnabled());

    // A second subject makes the choice meaningful: the window must belong to the one clicked, not
    // to the first in the list.
    fach(QStringLiteral("D"), 1);
    Fach* mathe = fach(QStringLiteral("M"), 2);
    waehleSpaeter(mathe);
    a->trigger();
    const std::vector<Fenstermenge::Eintrag> offen = menge().fensterVon(mathe);
    ASSERT_EQ(offen.size(), 1u);
    EXPECT_EQ(offen.front().kennung, notizen);
    EXPECT_TRUE(offen.front().fenster->isVisible());
}

class Raumfrage : public MenueTest {
protected:
    // A course with rooms A and B whose one lesson of the edited version stands in A.
    Kurs* kursMitZweiRaeumen()
    {
        store::Context& ctx = dokument().context();
        // Everything below is one undo step. Its name serves the tests as a marker: as long as it
        // is on top, no later command has changed anything.
        store::Context::Action action(ctx, QStringLiteral("Kurs anlegen"));
        auto* kurs = ctx.insert<Kurs>();
        kurs->setSchule(schule());
        for (Raum** r : {&raumA, &raumB}) {
            *r = ctx.insert<Raum>();
            (*r)->setSchule(schule());
            kurs->link(Kurs::Key::raeume, *r);
        }
        auto* s = ctx.insert<Setzung>();
        s->setKurs(kurs);
        s->setSchule(schule());
        // Placed in the version being edited, so room A counts as used there and room B does not.
        s->setWoche(schule()->aktuelleWoche());
        s->setTag(1);
        s->setStunde(1);
        s->setRaum(raumA);
        return kurs;
    }

    // Filled by kursMitZweiRaeumen() and null until then; the context holds the rooms.
    Raum* raumA = nullptr;
    Raum* raumB = nullptr;
};

TEST_F(Raumfrage, AbgelehntBleibtAllesAngenommenEinSchritt)
{
    Kurs* kurs = kursMitZweiRaeumen();
    // Read by reference each time the question is put, so the same command object is refused first
    // and allowed afterwards.
    bool antwort = false;
    Dokumentfragen fragen;
    fragen.raeumeLoeschen = [&] { return antwort; };
    const Dokumentbefehle befehle(dokument(), verwaltung_.hauptfenster(), fragen);

    EXPECT_FALSE(befehle.nichtbenutzteRaeumeLoeschen());
    EXPECT_EQ(kurs->raeume().size(), 2u);
    // The topmost undo step is still the one that made the course, so refusing has not even left
    // an empty step behind.
    EXPECT_EQ(dokument().context().undoName(), QStringLiteral("Kurs anlegen"));

    antwort = true;
    EXPECT_TRUE(befehle.nichtbenutzteRaeumeLoeschen());
    // Room A stays because the lesson stands in it; only B goes, as one step that the menu offers
    // to undo.
    EXPECT_EQ(kurs->raeume().toVector(), std::vector<Raum*>{raumA});
    EXPECT_EQ(verwaltung_.hauptfenster()->menues()->widerrufen()->text(),
              QStringLiteral("Widerrufen: Nicht benutzte Räume löschen"));
}

// The program's own question: its texts, and "Abbrechen" changes nothing.
TEST_F(Raumfrage, DieFrageNenntWasGeloeschtWird)
{
    Kurs* kurs = kursMitZweiRaeumen();
    QString text, info, standard;
    // Armed before the entry is triggered, as the box blocks. Texts and default button are stored
    // first and checked after the box has closed.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        text = box->text();
        info = box->informativeText();
        // A message box need not have a default button; an empty text then fails the comparison
        // below instead of a null pointer being used.
        standard = box->defaultButton() ? box->defaultButton()->text() : QString();
        for (QAbstractButton* b : box->buttons())
            if (b->text() == QStringLiteral("Abbrechen"))
                b->click();
    });
    ausgeloest({"Daten", "Nicht benutzte Räume aus Kursen löschen …"});
    EXPECT_EQ(text, QStringLiteral("Löschen der nicht benutzten Räume aus allen Kursen"));
    EXPECT_EQ(info, QStringLiteral("Sollen diese Räume aus den Kursen entfernt werden?"));
    EXPECT_EQ(standard, QStringLiteral("Ok"));
    EXPECT_EQ(kurs->raeume().size(), 2u);
    EXPECT_EQ(dokument().context().undoName(), QStringLiteral("Kurs anlegen"));
}

} // namespace

namespace {

// The smallest format the register takes: it has a menu title and empty other texts. lies()
// ignores the data and returns a step that does nothing.
struct LeererImport : Importformat {
    Austauschtexte t{QStringLiteral("Testformat (tst) …"), {}, {}, {}, {}};
    const Austauschtexte& texte() const override { return t; }
    std::variant<Austauschfehler, std::unique_ptr<Importschritte>> lies(QByteArrayView, Schule&,
                                                                         Austauschfortschritt&) const override
    {
        return std::make_unique<Importschritt>([] {});
    }
};

TEST_F(MenueTest, JedesRegistrierteFormatHatSeinenEintragUnterImportieren)
{
    Austauschregister::instanz().registriere(std::make_shared<const LeererImport>());
    // A new set of menus is built, because the fixture's own menu bar was filled before this
    // format was registered.
    auto* menues = new Dokumentmenues(verwaltung_.hauptfenster(), dokument());
    QMenu datei;
    menues->fuelle(Menueeintrag::Menue::Datei, &datei);
    // Cleared right after filling, ahead of the checks, so a failing ASSERT cannot leave the
    // format behind for other tests. The entry already made has to outlast its removal from the
    // register.
    Austauschregister::instanz().vergissAlle();
    QMenu* importieren = untermenue(datei.actions(), QStringLiteral("Importieren"));
    ASSERT_NE(importieren, nullptr);
    menues->aktualisiere();
    EXPECT_TRUE(importieren->menuAction()->isEnabled());
    ASSERT_FALSE(importieren->actions().isEmpty());
    EXPECT_EQ(importieren->actions().constFirst()->text(), QStringLiteral("Testformat (tst) …"));
}

// Two formats of one window share its entry; a format another window publishes has none.
TEST_F(MenueTest, FormateEinesFenstersTeilenSichSeinenEintragUnterExportieren)
{
    using Ziel = Fensterexport::Ziel;
    Austauschregister& r = Austauschregister::instanz();
    // Two formats with the same window and the same title "A …" must end up as one entry. The
    // third names another window and has no menu title, so it gets none.
    r.registriere(Fensterexport{QStringLiteral("A als CSV"), QStringLiteral("CSV"), Ziel::Datei, QStringLiteral("csv"),
                                fk::kursExport, QStringLiteral("A …")});
    r.registriere(Fensterexport{QStringLiteral("A als XML"), QStringLiteral("XML"), Ziel::Datei, QStringLiteral("xml"),
                                fk::kursExport, QStringLiteral("A …")});
    r.registriere(Fensterexport{QStringLiteral("B"), {}, Ziel::Ordner, QStringLiteral("html"), fk::vPlnDruck, {}});
    // Without a maker the entry would stay disabled, and triggering a disabled action does
    // nothing.
    registriere(fk::kursExport);
    auto* menues = new Dokumentmenues(verwaltung_.hauptfenster(), dokument());
    QMenu datei;
    menues->fuelle(Menueeintrag::Menue::Datei, &datei);
    r.vergissAlle();
    QMenu* exportieren = untermenue(datei.actions(), QStringLiteral("Exportieren"));
    ASSERT_NE(exportieren, nullptr);
    QList<QAction*> a;
    // Counted by title: two formats yielding two entries would show as 2 here.
    for (QAction* e : exportieren->actions())
        if (e->text() == QStringLiteral("A …"))
            a << e;
    ASSERT_EQ(a.size(), 1);
    EXPECT_TRUE(fenster(fk::kursExport).empty());
    // The window opens only now, not while the menu is being filled, and the window of the third
    // format stays unopened.
    a.front()->trigger();
    EXPECT_EQ(fenster(fk::kursExport).size(), 1u);
    EXPECT_TRUE(fenster(fk::vPlnDruck).empty());
}

} // namespace
