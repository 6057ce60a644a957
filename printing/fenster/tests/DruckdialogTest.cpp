/*
 * Drives the print dialogs as a planner would: a test builds one, directly or through
 * Fensterfabrik, sets its elements, kind and options, and reads back the list, the preferences,
 * the planned page count or the PDF. Many expectations rest on the five teachers of the fixture,
 * and on the school having no classes, subjects or rooms unless a test adds them. Dialogs and
 * tests share the settings singleton, so an option a print depends on is written before its dialog
 * is built. Tests that ask the factory for a window call registriereDruckfenster() first.
 */
#include "Druck.h"
#include "Druckoptionen.h"
#include "Druckeinrichtung.h"
#include "Druckvorschau.h"
#include "Druckfensterregistrierung.h"
#include "Deputatdialog.h"
#include "Druckliste.h"
#include "Fragenbeantworter.h"
#include "Fensterfabrik.h"
#include "Fensterkennung.h"
#include "Infoblase.h"
#include "Kombidialog.h"
#include "Kombiuebersichtsdialog.h"
#include "Kopplungsplandialog.h"
#include "Kuerzeldialog.h"
#include "Reststundendialog.h"
#include "Schriften.h"
#include "Setzschule.h"
#include "Verteilungsdialog.h"
#include "Wochenplandialog.h"
#include "Zeilenoptionen.h"
#include "Zeilenzug.h"

#include <QApplication>
#include <QCheckBox>
#include <QDeadlineTimer>
#include <QScrollArea>
#include <QScrollBar>
#include <QFontDialog>
#include <QFontInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QMessageBox>
#include <QMimeData>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <memory>

namespace {

// The teachers are made out of order, B with number 2 before A with number 1, so a list that
// begins with A has been sorted by number and does not merely repeat the order of creation.
class Dialoge : public Setzschule {
protected:
    void SetUp() override
    {
        Setzschule::SetUp();
        b = lehrer("B", 2);
        a = lehrer("A", 1);
        c = lehrer("C", 3);
        dd = lehrer("D", 4);
        ee = lehrer("E", 5);
        // Ends the action under which the teachers were made. A test that adds records opens its
        // own, through this member or in a scope, and ends it before it builds its dialogs.
        action.reset();
    }
    Lehrer* a = nullptr;
    Lehrer* b = nullptr;
    Lehrer* c = nullptr;
    Lehrer* dd = nullptr;
    Lehrer* ee = nullptr;
};

// Turns elements into their short names, keeping order and duplicates, so that one comparison
// checks both the choice and the order and a failure prints letters instead of pointers.
std::vector<QString> kuerzel(const std::vector<Element*>& e)
{
    std::vector<QString> k;
    for (const Element* x : e)
        k.push_back(x->kuerzel());
    return k;
}

} // namespace

TEST_F(Dialoge, VomMenueAlleVomPlanfensterEinElement)
{
    registriereDruckfenster();
    Fensterangaben vomPlan;
    // An element in the window's data stands for a call from that element's plan window; the
    // dialog then lists B alone and not all five teachers.
    vomPlan.element = b;
    std::unique_ptr<QWidget> fenster(Fensterfabrik::instanz().schulfenster(fensterkennung::lePlnDruck, schule, vomPlan));
    auto* d = dynamic_cast<Wochenplandialog*>(fenster.get());
    // ASSERT and not EXPECT, because the lines below dereference the pointer.
    ASSERT_TRUE(d);
    EXPECT_EQ(kuerzel(d->elemente()), (std::vector<QString>{QStringLiteral("B")}));
    EXPECT_TRUE(d->windowTitle().startsWith(QStringLiteral("Lehrerpläne drucken    [")));

    // No element means a call from the menu, which lists all teachers of kind 1.
    Wochenplandialog menue(schule, 1, nullptr, zeilenoptionen(fensterkennung::lePlnDruck));
    EXPECT_EQ(kuerzel(menue.elemente()).size(), 5u);
    EXPECT_EQ(kuerzel(menue.elemente()).front(), QStringLiteral("A")) << "by number";
    EXPECT_TRUE(menue.druckbar());
    // An emptied list takes away what makes this dialog printable; the deputation dialog further
    // down differs for one of its kinds.
    menue.setzeElemente({});
    EXPECT_FALSE(menue.druckbar());
}

// A dialog made from its row keeps its boxes and remark under that row's group, and under no other.
TEST_F(Dialoge, JederDialogSpeichertUnterDerGruppeSeinerZeile)
{
    for (const Druckart& art : druckarten()) {
        // A row without an option group has no prefix to compare the fields with.
        if (!art.optionen)
            continue;
        Fensterangaben angaben;
        angaben.art = art.startArt;
        std::unique_ptr<QWidget> dialog(art.dialog(schule, angaben));
        // The object name of a field is its preference key. For the teachers' plans such a key
        // reads druckLePlnKoStattKl, so the group's prefix has to be the beginning of it.
        const QString gruppe = QStringLiteral("druck") + QString::fromLatin1(art.optionen->kurz);
        int eigene = 0;
        for (const QWidget* feld : dialog->findChildren<QWidget*>()) {
            // Looks only at boxes and line edits that carry a print key; other child widgets, and
            // fields named differently, say nothing about the group.
            if (!(qobject_cast<const QCheckBox*>(feld) || qobject_cast<const QLineEdit*>(feld))
                || !feld->objectName().startsWith(QStringLiteral("druck")))
                continue;
            EXPECT_TRUE(feld->objectName().startsWith(gruppe))
                << art.kennung->toStdString() << ": " << feld->objectName().toStdString();
            ++eigene;
        }
        // Without this count a dialog whose fields had lost their names would pass, since the loop
        // would have compared nothing.
        EXPECT_GT(eigene, 0) << art.kennung->toStdString();
    }
}

// Follows three linked options through two clicks. Start: mitKo on. Clicking koStattKl gives
// koStattKl on, mitKl on, mitKo off. Clicking mitKl then gives mitKl off and koStattKl off, while
// mitKo stays off: the second click does not restore what the first one cleared.
TEST_F(Dialoge, KopplungStattKlasseNimmtKlasseMitUndKopplungWeg)
{
    const Druckoptionen le(praef::druck::lePln);
    const auto koStatt = le.schluessel(praef::druck::koStattKl);
    const auto mitKl = le.schluessel(praef::druck::mitKl);
    const auto mitKo = le.schluessel(praef::druck::mitKo);
    // The key is spelled out because it is what stored settings are found by; a new spelling would
    // lose the values saved under this one.
    EXPECT_EQ(koStatt.schluessel(), QStringLiteral("druckLePlnKoStattKl")) << "the name older files hold";
    // Switched on beforehand, so that finding it off later proves the click cleared it.
    Einstellungen::instanz().setze(mitKo, true);
    Wochenplandialog d(schule, 1, nullptr, zeilenoptionen(fensterkennung::lePlnDruck));
    d.optionsFeld(koStatt)->click();
    EXPECT_TRUE(le.lies(praef::druck::koStattKl));
    EXPECT_TRUE(le.lies(praef::druck::mitKl));
    EXPECT_FALSE(le.lies(praef::druck::mitKo));
    EXPECT_TRUE(d.optionsFeld(mitKl)->isChecked()) << "the box follows its preference";
    // The first click has left this box checked, so this one unchecks it.
    d.optionsFeld(mitKl)->click();
    EXPECT_FALSE(le.lies(praef::druck::koStattKl));
    EXPECT_FALSE(le.lies(praef::druck::mitKo));
}

TEST_F(Dialoge, PdfAusDemDialog)
{
    QTemporaryDir ordner;
    Einstellungen::instanz().setze(Druckoptionen(praef::druck::lePln).schluessel(praef::druck::allePlaene), true);
    Wochenplandialog d(schule, 1, nullptr, zeilenoptionen(fensterkennung::lePlnDruck));
    const QString pfad = ordner.filePath(QStringLiteral("plaene.pdf"));
    ASSERT_TRUE(d.sichereAlsPdf(pfad));
    // QFile::size() is 0 for a file that does not exist, so this covers both a missing and an
    // empty PDF.
    EXPECT_GT(QFile(pfad).size(), 0);
    // Every teacher's plan of the periods a day shown (10 unless the planner set others).
    EXPECT_EQ(d.erstelleDruck()->plane(QRectF(0, 0, 567, 814)), 2);
}

// The preview draws a page when it comes into view: the first at once, the next only when the
// planner scrolls to it.
TEST_F(Dialoge, VorschauZeichnetSeitenErstWennSieZuSehenSind)
{
    // With this option the five teachers fill two pages, which gives the preview one page that is
    // out of sight at first.
    Einstellungen::instanz().setze(Druckoptionen(praef::druck::lePln).schluessel(praef::druck::allePlaene), true);
    Wochenplandialog d(schule, 1, nullptr, zeilenoptionen(fensterkennung::lePlnDruck));
    Druckvorschau vorschau(d.erstelleDruck(), Druckeinrichtung::drucker());
    ASSERT_EQ(vorschau.seiten(), 2);
    // Planning has already happened, since the number of pages is known, but nothing is drawn
    // before the window is shown.
    EXPECT_EQ(vorschau.gezeichnet(), 0);
    // The size matters: in a window high enough for both pages the second would be drawn at once
    // and the count of 1 below would fail.
    vorschau.resize(900, 700);
    vorschau.show();
    // Drawing happens in the event loop, so this keeps processing events until n pages are drawn
    // or 30 seconds have passed. Running out of time is no failure here; the comparison after the
    // call reports it.
    const auto warteAuf = [](int n, const Druckvorschau& v) {
        QDeadlineTimer frist(30000);
        while (v.gezeichnet() < n && !frist.hasExpired())
            QApplication::processEvents(QEventLoop::AllEvents, 50);
    };
    warteAuf(1, vorschau);
    // One more round of events gives a second page the chance to be drawn too early. Without it
    // the check could pass merely because it came too soon.
    QApplication::processEvents();
    EXPECT_EQ(vorschau.gezeichnet(), 1);
    auto* flaeche = vorschau.findChild<QScrollArea*>();
    ASSERT_TRUE(flaeche);
    // The end of the scroll range brings page 2 into view; aktuelleSeite() counts from 1.
    flaeche->verticalScrollBar()->setValue(flaeche->verticalScrollBar()->maximum());
    warteAuf(2, vorschau);
    EXPECT_EQ(vorschau.gezeichnet(), 2);
    EXPECT_EQ(vorschau.aktuelleSeite(), 2);
}

// The print takes the school's name as a value: the dialog hands over what the preferences hold.
TEST_F(Dialoge, KopfNenntDieSchuleAusDenEinstellungen)
{
    Einstellungen::instanz().setze(praef::schulName, QStringLiteral("Gymnasium Süd"));
    const Reststundendialog d(schule, 1, zeilenoptionen(fensterkennung::restDruck));
    EXPECT_EQ(d.grundlage().schulName, QStringLiteral("Gymnasium Süd"));
    EXPECT_TRUE(d.grundlage().kopfName().endsWith(QStringLiteral("   Gymnasium Süd")));
    Einstellungen::instanz().setze(praef::schulName, QString());
    // A cleared name arrives as an empty one; no substitute text takes its place.
    EXPECT_TRUE(Reststundendialog(schule, 1, zeilenoptionen(fensterkennung::restDruck)).grundlage().schulName.isEmpty());
}

TEST_F(Dialoge, KombinierteListeZiehenUndLoeschen)
{
    Kombiuebersichtsdialog d(schule, zeilenoptionen(fensterkennung::koUebDruck));
    EXPECT_FALSE(d.druckbar()) << "starts empty";
    d.setzeElemente({a, b, c, dd, ee});
    // ziel is the gap the rows are dropped into, counted in the list as it stands before the move:
    // 0 is above the first row, 5 below the last of five.
    struct Fall {
        int ziel;
        const char* folge;
    };
    // Rows 1 and 3 are B and D. Dropped at 5 they follow A, C, E, giving ACEBD. Dropped at 3, only
    // A and C of the remaining rows lie above the gap, so the pair goes between C and E, giving
    // ACBDE; using 3 as an index after the removal would put it behind E.
    for (const Fall& f : {Fall{0, "BDACE"}, Fall{5, "ACEBD"}, Fall{3, "ACBDE"}}) {
        d.setzeElemente({a, b, c, dd, ee});
        d.verschiebe({1, 3}, f.ziel);
        QString folge;
        for (const Element* x : d.elemente())
            folge += x->kuerzel();
        EXPECT_EQ(folge, QLatin1String(f.folge));
        // The moved rows stay selected at their new place, so a further move takes the same
        // elements.
        EXPECT_EQ(d.findChild<Druckliste*>()->selectedItems().size(), 2);
    }
    // Only row numbers of this same list, each once and within it, are taken.
    Druckliste* liste = d.findChild<Druckliste*>();
    // The payload is the row numbers as text, counted from 0 and separated by commas: "0,4" means
    // the first and last of five rows.
    QMimeData gut, doppelt;
    gut.setData(zeilenzug::mimeTyp, "0,4");
    doppelt.setData(zeilenzug::mimeTyp, "1,1");
    QObject fremd;
    // The same payload is refused from another source object, because its row numbers would refer
    // to a different list.
    EXPECT_FALSE(liste->nimmZeilen(&gut, &fremd, 0));
    EXPECT_FALSE(liste->nimmZeilen(&doppelt, liste, 0));
    // With five rows the last gap is 5, so 6 lies outside.
    EXPECT_FALSE(liste->nimmZeilen(&gut, liste, 6));
    EXPECT_TRUE(liste->nimmZeilen(&gut, liste, 2));

    // An element listed twice goes entirely when one of its rows is deleted.
    d.setzeElemente({a, b, a});
    // Row 2 is the second A. Only B is left afterwards, so the A in row 0 has gone with it.
    liste->setCurrentRow(2);
    d.loesche();
    EXPECT_EQ(kuerzel(d.elemente()), (std::vector<QString>{QStringLiteral("B")}));
}

TEST_F(Dialoge, DeputatdialogArtenUndListe)
{
    registriereDruckfenster();
    Fensterangaben angaben;
    angaben.art = 1;
    std::unique_ptr<QWidget> fenster(Fensterfabrik::instanz().schulfenster(fensterkennung::depDruck, schule, angaben));
    auto* menue = dynamic_cast<Deputatdialog*>(fenster.get());
    ASSERT_TRUE(menue);
    EXPECT_TRUE(menue->windowTitle().startsWith(QStringLiteral("Deputate drucken    [")));
    EXPECT_EQ(kuerzel(menue->elemente()), (std::vector<QString>{QStringLiteral("A"), QStringLiteral("B"),
                                                                QStringLiteral("C"), QStringLiteral("D"),
                                                                QStringLiteral("E")}));
    // The same row keeps a hand-made list; another kind lists all of its elements.
    menue->setzeElemente({c});
    // Choosing the kind that is already set must not refill the list, or the planner's own choice
    // of C would be lost.
    menue->waehleArt(1);
    EXPECT_EQ(menue->elemente().size(), 1u);
    menue->waehleArt(2);
    EXPECT_TRUE(menue->elemente().empty());
    EXPECT_FALSE(menue->druckbar()) << "a school without classes";
    // All courses: no list, yet printable; no chooser, no page per element.
    menue->waehleArt(6);
    // The list is empty here as it was for kind 2, yet the answer differs: whether this dialog can
    // print depends on the kind as well as on the list.
    EXPECT_TRUE(menue->druckbar());
    EXPECT_FALSE(menue->auswahlKnopf()->isEnabled());
    EXPECT_FALSE(menue->eineSeiteFeld()->isEnabled());
    menue->waehleArt(1);
    EXPECT_TRUE(menue->auswahlKnopf()->isEnabled());
    EXPECT_TRUE(menue->eineSeiteFeld()->isEnabled());

    Deputatdialog vomKurs(schule, 1, b, zeilenoptionen(fensterkennung::depDruck));
    EXPECT_EQ(kuerzel(vomKurs.elemente()), (std::vector<QString>{QStringLiteral("B")}));
    Deputatdialog alle(schule, 6, nullptr, zeilenoptionen(fensterkennung::depDruck));
    EXPECT_TRUE(alle.elemente().empty());
    // A print without listed elements still plans a page.
    EXPECT_EQ(alle.erstelleDruck()->plane(QRectF(0, 0, 567, 814)), 1);
}

TEST_F(Dialoge, DeputatdruckNimmtDieSeitenwahlBeimStart)
{
    Deputatdialog d(schule, 1, nullptr, zeilenoptionen(fensterkennung::depDruck));
    d.eineSeiteFeld()->setChecked(true);
    // The print is created while the box is checked and planned after it is cleared. Five pages
    // for five teachers show that it holds its own copy of the choice and does not ask the dialog
    // again.
    std::unique_ptr<Druck> druck = d.erstelleDruck();
    d.eineSeiteFeld()->setChecked(false);
    EXPECT_EQ(druck->plane(QRectF(0, 0, 567, 814)), 5) << "one teacher a page, as chosen when the print started";
}

TEST_F(Dialoge, ListendialogeVomMenueUndAusIhrenFenstern)
{
    registriereDruckfenster();
    // Records are inserted within an action; setSchule() ties both to the school whose list the
    // dialog shows.
    action.emplace(ctx, "Tabellen");
    UV* erste = ctx.insert<UV>();
    UV* zweite = ctx.insert<UV>();
    for (UV* uv : {erste, zweite})
        uv->setSchule(schule);
    action.reset();
    Fensterfabrik& f = Fensterfabrik::instanz();
    // Empty window data means a call from the menu, so both records are listed; with zweite as the
    // element, further down, it is the only one.
    std::unique_ptr<QWidget> alle(f.schulfenster(fensterkennung::uvDruck, schule, {}));
    EXPECT_EQ(dynamic_cast<Druckdialog*>(alle.get())->elemente().size(), 2u);
    Fensterangaben vomFenster;
    vomFenster.element = zweite;
    std::unique_ptr<QWidget> eine(f.schulfenster(fensterkennung::uvDruck, schule, vomFenster));
    EXPECT_EQ(dynamic_cast<Druckdialog*>(eine.get())->elemente(), std::vector<Element*>{zweite});
    for (const QString* k : {&fensterkennung::faUebDruck, &fensterkennung::uvDruck, &fensterkennung::depDruck}) {
        std::unique_ptr<QWidget> w(f.schulfenster(*k, schule, {}));
        EXPECT_TRUE(w->windowTitle().contains(QStringLiteral(" drucken    ["))) << k->toStdString();
    }
}

TEST_F(Dialoge, ReststundenArtWechseln)
{
    // Kind 4 is accepted but mapped to 3. The list is empty because the school has no subjects.
    Reststundendialog d(schule, 4, zeilenoptionen(fensterkennung::restDruck));
    EXPECT_EQ(d.art(), 3) << "the subjects' statistics window opens the subjects";
    EXPECT_TRUE(d.elemente().empty());
    // The local name hides the fixture's lehrer(), so no teacher can be made by that call further
    // down in this test.
    Reststundendialog lehrer(schule, 1, zeilenoptionen(fensterkennung::restDruck));
    lehrer.setzeElemente({c});
    lehrer.waehleArt(1);
    EXPECT_EQ(lehrer.elemente().size(), 1u) << "the kind already listed keeps the list";
    // Leaving kind 1 and coming back fills the list anew: five teachers instead of the one chosen
    // by hand.
    lehrer.waehleArt(2);
    EXPECT_EQ(lehrer.art(), 2);
    lehrer.waehleArt(1);
    EXPECT_EQ(lehrer.elemente().size(), 5u);
}

TEST_F(Dialoge, KuerzelNurMitGewaehlterGruppe)
{
    Kuerzeldialog d(schule, zeilenoptionen(fensterkennung::kuerzelDruck));
    EXPECT_TRUE(d.druckbar()) << "the teachers' box starts on";
    // Clears the one group that was on. With no group left there is nothing to print, and
    // switching on a different one is enough to allow it again.
    d.optionsFeld(praef::druckKueMitLe)->click();
    EXPECT_FALSE(d.druckbar());
    d.optionsFeld(Druckoptionen(praef::druck::kue).schluessel(praef::druck::mitRa))->click();
    EXPECT_TRUE(d.druckbar());
}

TEST_F(Dialoge, StundenverteilungBeginntMitAllenDerArt)
{
    Verteilungsdialog lehrer(schule, 1, zeilenoptionen(fensterkennung::vertDruck));
    EXPECT_EQ(lehrer.elemente().size(), 5u);
    lehrer.setzeElemente({a});
    lehrer.waehleArt(1);
    EXPECT_EQ(lehrer.elemente().size(), 1u);
    // A real change of kind drops the hand-made choice of A, whereas choosing kind 1 again above
    // kept it.
    lehrer.waehleArt(2);
    lehrer.waehleArt(1);
    EXPECT_EQ(lehrer.elemente().size(), 5u) << "a switch of kind chooses every element again";
    Verteilungsdialog raeume(schule, 5, zeilenoptionen(fensterkennung::vertDruck));
    // Here the kind passed in is kept as it is, unlike kind 4 in the dialog for the remaining
    // hours.
    EXPECT_EQ(raeume.art(), 5);
    EXPECT_TRUE(raeume.elemente().empty());
}

TEST_F(Dialoge, KombinationenDruckenOhneZuAendern)
{
    action.emplace(ctx, "Kombis");
    Kopplung* k1 = koppeln({kurs({a}, {}, {}), kurs({a}, {}, {})});
    // With the grid set to 2 by 2 below, the record at row 0, column 0 lies inside and the one at
    // row 30, column 9 outside. Printing must skip the second without deleting it, hence the count
    // of 2 afterwards.
    for (const auto& [zeile, spalte] : {std::pair{0, 0}, std::pair{30, 9}}) {
        Kombi* k = ctx.insert<Kombi>();
        k->setSchule(schule);
        k->setZeile(zeile);
        k->setSpalte(spalte);
        k->setKopplung(k1);
    }
    action.reset();
    Einstellungen::instanz().setze(praef::kombiZeilen, 2);
    Einstellungen::instanz().setze(praef::kombiSpalten, 2);
    Einstellungen::instanz().setze(Druckoptionen(praef::druck::kombi).schluessel(praef::druck::mitKonfl), true);
    Kombidialog d(schule, zeilenoptionen(fensterkennung::kombiDruck));
    EXPECT_TRUE(d.druckbar());
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("kombi.pdf"));
    ASSERT_TRUE(d.sichereAlsPdf(pfad));
    EXPECT_EQ(schule->kombis().size(), 2u) << "the record outside the grid stays";
    QProcess p;
    // Needs pdftotext on the search path; "-" sends the text to standard output. If the program
    // cannot start, the text stays empty and both checks below fail.
    p.start(QStringLiteral("pdftotext"), {pfad, QStringLiteral("-")});
    p.waitForFinished();
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(text.contains(QStringLiteral("A[K1]"))) << "two courses of one coupling";
    EXPECT_TRUE(text.contains(QStringLiteral("Zeile 1:")));
}

// A stored family this machine lacks: the font dialog opens on the family the print really uses,
// and a change of the size alone keeps the stored family.
TEST_F(Dialoge, DruckschriftOeffnetAufDerGedrucktenSchrift)
{
    {
        store::Context::Action schritt(ctx, "Schrift");
        schule->setDruckSchrift(QFont(QStringLiteral("Helvetica"), 10).toString());
    }
    // QFontInfo names the family the system really picks for the request, so the expectation holds
    // whether Helvetica is installed or replaced.
    const QString gedruckt = QFontInfo(QFont(QStringLiteral("Helvetica"), 10)).family();
    Wochenplandialog d(schule, 1, nullptr, zeilenoptionen(fensterkennung::lePlnDruck));
    QString geoeffnet;
    // Clicking the button blocks in the modal font dialog, so the answer has to come from a timer.
    // The function tries again every 10 ms until that dialog is the active modal widget; it is a
    // std::function because it passes itself on to the next timer.
    std::function<void()> antworte = [&] {
        auto* fd = qobject_cast<QFontDialog*>(QApplication::activeModalWidget());
        if (!fd) {
            QTimer::singleShot(10, antworte);
            return;
        }
        geoeffnet = fd->currentFont().family();
        QFont f = fd->currentFont();
        // Changes the size and leaves the family as the dialog showed it, which may be the
        // replacement. The stored font must still say Helvetica afterwards.
        f.setPointSize(14);
        fd->setCurrentFont(f);
        fd->accept();
    };
    // Queued before the click, since the code after the click runs only once the dialog has
    // closed.
    QTimer::singleShot(0, antworte);
    for (QPushButton* k : d.findChildren<QPushButton*>())
        if (k->text() == QStringLiteral("Druckschrift…"))
            k->click();
    EXPECT_EQ(geoeffnet, gedruckt);
    const QFont neu = Schriften::schrift(schule->druckSchrift());
    EXPECT_EQ(neu.family(), QStringLiteral("Helvetica"));
    EXPECT_EQ(neu.pointSize(), 14);
}

TEST_F(Dialoge, InformationZuDenOptionen)
{
    Kopplungsplandialog d(schule, 2, zeilenoptionen(fensterkennung::koKlPlnDruck));
    // The dialog has to be visible first: a widget inside a hidden window reports isVisible() as
    // false even after its own show().
    d.show();
    auto* knopf = d.findChild<QToolButton*>(QStringLiteral("info"));
    ASSERT_TRUE(knopf);
    auto* blase = d.findChild<Infoblase*>();
    ASSERT_TRUE(blase);
    EXPECT_FALSE(blase->isVisible());
    knopf->click();
    EXPECT_TRUE(blase->isVisible());
    EXPECT_TRUE(blase->text().contains(QStringLiteral("„Kopplung nennen“")));
    Verteilungsdialog ohne(schule, 1, zeilenoptionen(fensterkennung::vertDruck));
    EXPECT_FALSE(ohne.findChild<QToolButton*>(QStringLiteral("info"))) << "the lesson distribution has none";
}

// A timetable's lessons after its last period are told before print, preview and PDF, in the
// settings' words; cancelling prints nothing, a range that reaches them asks nothing.
TEST_F(Dialoge, StundenNachDemZeitraumWerdenVorDemDruckGenannt)
{
    {
        store::Context::Action schritt(ctx, "Test");
        // Teacher a has lessons in periods 11, 13 and 9, teacher b one in period 12. Beyond period
        // 10 that makes 2 for a; b's lesson must not be counted, because the dialog lists only a.
        Kurs* k = kurs({a}, {klasse("5a")}, {});
        setzung(k, 1, 11);
        setzung(k, 2, 13);
        setzung(k, 3, 9);
        setzung(kurs({b}, {klasse("5b")}, {}), 1, 12);
    }
    Wochenplandialog d(schule, 1, a, zeilenoptionen(fensterkennung::lePlnDruck));
    // The expected sentences name the 10th period, so the range has to start with the school's own
    // number of periods.
    ASSERT_EQ(d.bereich().bisStunde, schule->regeln().planStdProTag);
    QPushButton* vorschau = nullptr;
    for (QPushButton* k : d.findChildren<QPushButton*>())
        if (k->text() == QStringLiteral("Vorschau…"))
            vorschau = k;
    ASSERT_TRUE(vorschau);
    // The first line of each question, then "Vorschau" where the preview opened.
    const auto klicke = [&](const QString& antwort) {
        bool geoeffnet = false;
        QStringList gesehen = beantworte(antwort, [&] { vorschau->click(); }, [&](QWidget* aktiv) {
            if (auto* v = qobject_cast<Druckvorschau*>(aktiv)) {
                geoeffnet = true;
                v->reject();
            }
        });
        for (QString& text : gesehen)
            text = text.section(QLatin1Char('\n'), 0, 0);
        if (geoeffnet)
            gesehen << QStringLiteral("Vorschau");
        return gesehen;
    };
    const QString zwei = QStringLiteral("2 Stunden liegen nach der 10. Stunde und werden nicht angezeigt.");
    EXPECT_EQ(klicke(QStringLiteral("Abbrechen")), QStringList{zwei});
    EXPECT_EQ(klicke(QStringLiteral("Trotzdem drucken")), (QStringList{zwei, QStringLiteral("Vorschau")}));
    // The last number is the last period. With 11 only the lesson in period 13 is left out, which
    // also checks the singular wording.
    d.setzeBereich({1, 5, 1, 11});
    EXPECT_EQ(klicke(QStringLiteral("Abbrechen")),
              QStringList{QStringLiteral("1 Stunde liegt nach der 11. Stunde und wird nicht angezeigt.")});
    // Period 16 takes in all lessons of a, so no question comes and the preview opens although the
    // answer held ready is to cancel.
    d.setzeBereich({1, 5, 1, 16});
    EXPECT_EQ(klicke(QStringLiteral("Abbrechen")), QStringList{QStringLiteral("Vorschau")});
}
