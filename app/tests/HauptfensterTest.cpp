/*
 * Drives the main window, the document manager and some start-up helpers through real widgets and
 * files. The fixture holds one Dokumentverwaltung; the tests that use it mostly begin with neu(),
 * change data inside an Action and then read labels, undo texts or files to see whether the change
 * arrived. A message box blocks the call that raises it, so an Antwort has to exist before that
 * call and clicks from the box's own event loop. Autosave, quitting and the return of remembered
 * windows happen later, so those tests process events until a deadline. Settings and window makers
 * go into process-wide instances and outlive the window under test.
 */
#include "AppUmgebung.h"

#include "Anwendung.h"
#include "Database.h"
#include "Dokument.h"
#include "Dokumentverwaltung.h"
#include "Einmalhinweise.h"
#include "Elementfenster.h"
#include "Fensterfabrik.h"
#include "Fensterkennung.h"
#include "Fenstermenge.h"
#include "Fortschrittsfenster.h"
#include "Hauptfenster.h"
#include "InfoFenster.h"
#include "Menues.h"
#include "Zuletztgeoeffnet.h"
#include "Records.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFontDialog>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTextDocument>
#include <QTimer>

#include <memory>
#include <sys/stat.h>

namespace {

// Answers the next message box with the button of that text and keeps its text.
class Antwort : public QObject {
public:
    // Ticks are delivered only while an event loop runs. The object is therefore made before the
    // call under test, and the loop of the blocking box lets the timer fire.
    explicit Antwort(QString knopf) : knopf_(std::move(knopf))
    {
        connect(&takt_, &QTimer::timeout, this, &Antwort::suche);
        takt_.start(20);
    }
    const QString& text() const { return text_; }

private:
    // Looks on each tick for a visible message box that has the wanted button. A box without that
    // button stays open and is looked at again 20 ms later. If no box ever matches, the text stays
    // empty, which the tests notice by searching it for an expected phrase.
    void suche()
    {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(w);
            if (!box || !box->isVisible())
                continue;
            for (QAbstractButton* b : box->buttons())
                if (b->text() == knopf_) {
                    // Text and timer are dealt with before the click, since the click ends the
                    // box. With the timer stopped, one object answers exactly one box, and a
                    // second question would need another Antwort.
                    text_ = box->text();
                    takt_.stop();
                    b->click();
                    return;
                }
        }
    }

    // Compared with the button's full text, so a mnemonic ampersand in the button would prevent a
    // match.
    QString knopf_;
    QString text_;
    QTimer takt_;
};

class HauptfensterTest : public AppTest {
protected:
    // Needs an open document, so neu() or oeffne() has to come first. The Action spans the insert
    // and the link to the school, which makes both one undo step; its name turns up again in the
    // texts of the undo and redo entries.
    Lehrer* neuerLehrer()
    {
        Dokument* d = verwaltung_.dokument();
        store::Context::Action action(d->context(), QStringLiteral("Neuer Lehrer"));
        auto* l = d->context().insert<Lehrer>();
        l->setSchule(d->schule());
        return l;
    }

    // Being a member of the derived fixture, it is destroyed before the parts of AppTest, so
    // documents and windows go while the test environment still stands.
    Dokumentverwaltung verwaltung_;
};

TEST_F(HauptfensterTest, EineNeueSchuleZeigtKnoepfeZahlenUndWiderruft)
{
    verwaltung_.neu();
    Hauptfenster* fenster = verwaltung_.hauptfenster();
    ASSERT_NE(fenster, nullptr);
    EXPECT_TRUE(fenster->isVisible());
    EXPECT_EQ(fenster->windowTitle(), QStringLiteral("Ohne Titel"));
    EXPECT_EQ(fenster->knopf(1)->text(), QStringLiteral("Lehrer"));
    EXPECT_EQ(fenster->anzahl(1)->text(), QStringLiteral("0"));
    // A progress window that is hidden but not yet deleted is accepted here; just a visible one
    // fails.
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(qobject_cast<Fortschrittsfenster*>(w) && w->isVisible()) << "das Ladeblatt ist noch da";
    QAction* widerrufen = fenster->menues()->widerrufen();
    EXPECT_FALSE(widerrufen->isEnabled()) << "ein geöffnetes Dokument hat nichts zu widerrufen";

    neuerLehrer();
    EXPECT_EQ(fenster->anzahl(1)->text(), QStringLiteral("1"));
    EXPECT_EQ(widerrufen->text(), QStringLiteral("Widerrufen: Neuer Lehrer"));
    // Undo and redo go through the menu actions and not through the context, so this covers the
    // whole way from the menu to the count label: 1, then 0, then 1 again.
    widerrufen->trigger();
    EXPECT_EQ(fenster->anzahl(1)->text(), QStringLiteral("0"));
    EXPECT_EQ(fenster->menues()->wiederholen()->text(), QStringLiteral("Wiederholen: Neuer Lehrer"));
    fenster->menues()->wiederholen()->trigger();
    EXPECT_EQ(fenster->anzahl(1)->text(), QStringLiteral("1"));
}

TEST_F(HauptfensterTest, DerPlanversionswechselIstWiderrufbar)
{
    verwaltung_.neu();
    Hauptfenster* fenster = verwaltung_.hauptfenster();
    Schule* s = verwaltung_.schule();
    {
        // The Action ends with this block, so raising the number of versions is a finished step of
        // its own before the change of version is tested.
        store::Context::Action action(verwaltung_.dokument()->context(), QStringLiteral("Planversionen"));
        s->setMaximaleWochen(3);
    }
    ASSERT_EQ(fenster->versionWahl()->count(), 3);
    // Versions count from 1, the entries of the combo box from 0: undoing the change to version 2
    // brings back version 1, which is index 0. Version 4 lies beyond the three there are, and the
    // call for it leaves version 1 in place.
    fenster->versionsWechsel(2);
    EXPECT_EQ(s->aktuelleWoche(), 2);
    EXPECT_EQ(fenster->menues()->widerrufen()->text(), QStringLiteral("Widerrufen: Planversion wechseln"));
    fenster->menues()->widerrufen()->trigger();
    EXPECT_EQ(s->aktuelleWoche(), 1);
    EXPECT_EQ(fenster->versionWahl()->currentIndex(), 0);
    fenster->versionsWechsel(4);
    EXPECT_EQ(s->aktuelleWoche(), 1);
}

TEST_F(HauptfensterTest, FensterartUndGleichzeitigStellenDasFensterEin)
{
    // Both settings are written before neu(), so the window has to pick them up while it is being
    // built and not through a later change.
    Einstellungen& e = Einstellungen::instanz();
    e.setze(praef::kueFensterArt, 2);
    e.setze(praef::aktionenGleichzeitig, true);
    verwaltung_.neu();
    Hauptfenster* fenster = verwaltung_.hauptfenster();
    for (int art = 1; art <= Hauptfenster::elementArten; ++art)
        EXPECT_FALSE(fenster->knopf(art)->isEnabled()) << "no plan window is built yet";
    // Registering a maker does not by itself reach the buttons of a window that is already open,
    // so artWechsel() follows to work out their state again. With setting 2 the kinds 1, 2 and 5
    // are then free; with setting 0 further down, kind 6 is too.
    for (const QString& kennung : {fensterkennung::plan, fensterkennung::grunddaten})
        Fensterfabrik::instanz().registriereElementfenster(kennung, [](Element*) { return new QWidget; });
    fenster->artWechsel();
    for (int art = 1; art <= Hauptfenster::elementArten; ++art)
        EXPECT_EQ(fenster->knopf(art)->isEnabled(), art == 1 || art == 2 || art == 5) << art;
    // The tinted background belongs to the "gleichzeitig" setting. Once that is off and
    // gleichzeitigWechsel() has run, the window must be back at the application's default colour.
    EXPECT_EQ(fenster->palette().color(QPalette::Window), QColor::fromRgbF(1.0f, 0.86f, 0.86f, 1.0f));

    e.setze(praef::kueFensterArt, 0);
    e.setze(praef::aktionenGleichzeitig, false);
    fenster->artWechsel();
    fenster->gleichzeitigWechsel();
    EXPECT_TRUE(fenster->knopf(6)->isEnabled());
    EXPECT_EQ(fenster->palette().color(QPalette::Window), QPalette().color(QPalette::Window));
}

TEST_F(HauptfensterTest, EineUngesicherteSchuleGehtNichtStillVerloren)
{
    verwaltung_.neu();
    Dokument* erstes = verwaltung_.dokument();
    neuerLehrer();
    {
        // Each Antwort lives in a block of its own, so its timer is gone before the next question
        // comes up with another button to press. "Abbrechen" must keep the very same document
        // object, "Nicht sichern" must replace it.
        Antwort abbrechen(QStringLiteral("Abbrechen"));
        verwaltung_.neu();
        EXPECT_TRUE(abbrechen.text().contains(QStringLiteral("Ohne Titel")));
    }
    EXPECT_EQ(verwaltung_.dokument(), erstes);
    {
        Antwort verwerfen(QStringLiteral("Nicht sichern"));
        verwaltung_.neu();
    }
    EXPECT_NE(verwaltung_.dokument(), erstes);
    EXPECT_TRUE(verwaltung_.schule()->lehrer().empty());

    // Without changes nothing is asked.
    verwaltung_.neu();
    // No Antwort is alive at this point, so a question raised by the call above would wait for a
    // click that does not come.
    EXPECT_TRUE(verwaltung_.dokument()->ohneTitel());
}

TEST_F(HauptfensterTest, DokumenteWerdenErsetztUndFehlerGemeldet)
{
    verwaltung_.neu();
    neuerLehrer();
    const QString pfad = datei(QStringLiteral("schule.tavo"));
    verwaltung_.dokument()->sichereUnter(pfad);
    // This second teacher is added after sichereUnter(), so the file holds one teacher for now. No
    // Antwort is set up for the following neu(), because a document that has a path is saved
    // without asking; reopening then has to find two.
    neuerLehrer();
    verwaltung_.neu();
    ASSERT_TRUE(verwaltung_.dokument()->ohneTitel());

    ASSERT_TRUE(verwaltung_.oeffne(pfad));
    EXPECT_EQ(verwaltung_.hauptfenster()->windowTitle(), QStringLiteral("schule"));
    EXPECT_EQ(verwaltung_.schule()->lehrer().size(), 2u) << "die letzte Änderung wurde vor dem Schließen gesichert";

    // A file that cannot be opened leaves the open school as it was.
    Dokument* offen = verwaltung_.dokument();
    // Four ways to fail: a name that does not exist, a copy of a good school with a bad row, a
    // folder and a named pipe. The row is written by SQL, past the setters of the records. Opening
    // a pipe for reading can block until something writes to it, so it has to be recognised before
    // it is opened.
    const QString kaputt = datei(QStringLiteral("kaputt.tavo"));
    QFile::copy(pfad, kaputt);
    store::Database(kaputt, store::Database::Mode::OpenExisting).exec("INSERT INTO Setzung (id, tag) VALUES (1000000, 9)");
    QDir(datei(QString())).mkdir(QStringLiteral("ordner.tavo"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(datei(QStringLiteral("rohr.tavo"))).constData(), 0600), 0);
    for (const auto& [name, meldung] : {std::pair(QStringLiteral("gibtEsNicht.tavo"), "gibt es nicht"),
                                        std::pair(QStringLiteral("kaputt.tavo"), "ungültiger Wert 9"),
                                        std::pair(QStringLiteral("ordner.tavo"), "ist ein Ordner"),
                                        std::pair(QStringLiteral("rohr.tavo"), "keine gewöhnliche Datei")}) {
        // Made anew for each name, because an Antwort stops after its first box.
        Antwort ok(QStringLiteral("OK"));
        EXPECT_FALSE(verwaltung_.oeffne(datei(name)));
        EXPECT_TRUE(ok.text().contains(QString::fromUtf8(meldung))) << ok.text().toStdString();
        EXPECT_EQ(verwaltung_.dokument(), offen);
        EXPECT_TRUE(verwaltung_.hauptfenster()->isVisible());
    }

    verwaltung_.hauptfenster()->close();
    // Closing the window ends the document too; the manager is expected to hold neither of them
    // once the closed windows have been deleted.
    loescheGeschlossene();
    EXPECT_EQ(verwaltung_.dokument(), nullptr);
    EXPECT_EQ(verwaltung_.hauptfenster(), nullptr);
}

// A file that another running program holds is opened for reading only, or not at all.
TEST_F(HauptfensterTest, EineAnderswoGeoeffneteDateiWirdNurGelesen)
{
    verwaltung_.neu();
    neuerLehrer();
    const QString pfad = datei(QStringLiteral("geteilt.tavo"));
    verwaltung_.dokument()->sichereUnter(pfad);

    // A second manager in the same process plays the other program. The first one keeps its
    // document open until the end of the test, so the file stays held throughout.
    Dokumentverwaltung zweite;
    {
        Antwort abbrechen(QStringLiteral("Abbrechen"));
        EXPECT_FALSE(zweite.oeffne(pfad));
        EXPECT_TRUE(abbrechen.text().contains(QStringLiteral("in einem anderen Programm geöffnet")))
            << abbrechen.text().toStdString();
    }
    EXPECT_EQ(zweite.dokument(), nullptr);
    {
        Antwort lesen(QStringLiteral("Nur zum Lesen öffnen"));
        ASSERT_TRUE(zweite.oeffne(pfad));
    }
    ASSERT_TRUE(zweite.dokument()->nurLesen());
    EXPECT_TRUE(zweite.hauptfenster()->windowTitle().contains(QStringLiteral("nur zum Lesen")));
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray vorher = f.readAll();
    {
        // A document opened for reading only still takes changes in memory; what must not change
        // is the file.
        store::Context::Action action(zweite.dokument()->context(), QStringLiteral("Neuer Lehrer"));
        zweite.dokument()->context().insert<Lehrer>()->setSchule(zweite.schule());
    }
    // Waits four autosave intervals while processing events, since a timer would not fire without
    // them. Only after that does an unchanged file show that no autosave took place, and the
    // change must still be pending.
    QDeadlineTimer frist(4 * Dokument::autosaveMs);
    while (!frist.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    f.seek(0);
    EXPECT_EQ(f.readAll(), vorher) << "kein Autosave in eine Datei, die ein anderer hält";
    EXPECT_TRUE(zweite.dokument()->hatAenderungen());
}

TEST_F(HauptfensterTest, GleichnamigeZuletztGeoeffneteZeigenIhrenOrdner)
{
    // The folder is added just where a file name occurs more than once: both "schule.tavo" get
    // theirs, "plan.tavo" stays bare.
    EXPECT_EQ(Zuletztgeoeffnet::anzeigeNamen({QStringLiteral("/a/schule.tavo"), QStringLiteral("/b/plan.tavo"),
                                              QStringLiteral("/c/schule.tavo")}),
              (QStringList{QStringLiteral("schule.tavo – /a"), QStringLiteral("plan.tavo"),
                           QStringLiteral("schule.tavo – /c")}));
}

// The quit command remembers the open windows and saves; the next opening brings them back.
TEST_F(HauptfensterTest, BeendenMerktDieFensterFuerDasNaechsteOeffnen)
{
    Fensterfabrik::instanz().registriereElementfenster(fensterkennung::grunddaten,
                                                       [](Element*) { return new QWidget; });
    verwaltung_.neu();
    Lehrer* lehrer = neuerLehrer();
    const QString pfad = datei(QStringLiteral("beenden.tavo"));
    // With a path and everything saved, beende() has nothing to ask, so no Antwort is needed. The
    // unusual geometry set next is what the reopened window is recognised by.
    verwaltung_.dokument()->sichereUnter(pfad);
    Elementfenster::grdatFenster(lehrer)->setGeometry(30, 40, 250, 150);
    bool endet = false;
    // Connected before beende(), so the signal is caught whether it comes during the call or later
    // from the event loop.
    QObject::connect(&verwaltung_, &Dokumentverwaltung::programmEndet, [&endet] { endet = true; });

    verwaltung_.beende();
    EXPECT_EQ(verwaltung_.dokument(), nullptr);
    QDeadlineTimer frist(2000);
    while (!endet && !frist.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_TRUE(endet);

    // A fresh manager has nothing but the file to go by. The teacher is looked up again, because
    // the earlier pointer belonged to the document that was closed.
    Dokumentverwaltung wieder;
    ASSERT_TRUE(wieder.oeffne(pfad));
    Lehrer* gemerkt = *wieder.schule()->lehrer().begin();
    Fenstermenge& menge = wieder.dokument()->context().service<Fenstermenge>();
    // The windows may come back only after oeffne() has returned, so the deadline is set anew and
    // events are processed until the first one shows up.
    frist.setRemainingTime(2000);
    while (menge.fensterVon(gemerkt).empty() && !frist.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_EQ(menge.fensterVon(gemerkt).size(), 1u);
    EXPECT_EQ(menge.fensterVon(gemerkt).front().fenster->geometry(), QRect(30, 40, 250, 150));
}

TEST_F(HauptfensterTest, DasInfoBlattZaehltDieDatenDerSchule)
{
    verwaltung_.neu();
    neuerLehrer();
    std::map<QString, int> zahlen;
    for (const auto& [text, zahl] : InfoFenster::zeilen(verwaltung_.schule()))
        zahlen[text] = zahl;
    // Checked before the single values, because operator[] adds a missing label with the value 0
    // and would make an absent row look like a correct zero.
    EXPECT_EQ(zahlen.size(), 19u);
    EXPECT_EQ(zahlen[QStringLiteral("Lehrer")], 1);
    EXPECT_EQ(zahlen[QStringLiteral("Automatiktabellen")], 4);
    EXPECT_EQ(zahlen[QStringLiteral("Zeiten")], 16);
    EXPECT_EQ(zahlen[QStringLiteral("Stundenzahlen")], 0) << "die schulweiten Vorlagen zählen nicht";
    EXPECT_EQ(zahlen[QStringLiteral("Sperrungen")], 0);
    EXPECT_EQ(zahlen[QStringLiteral("Planversionen")], 1);
}

TEST_F(HauptfensterTest, EinmalhinweiseBisZumAngekreuzten)
{
    Einstellungen& e = Einstellungen::instanz();
    // Runs the notices with a callback that ticks just the one numbered `ankreuzen`, and returns
    // the numbers shown. The notices seen here start at 2, so 0 ticks none.
    const auto zeige = [](int ankreuzen) {
        std::vector<int> gezeigt;
        Einmalhinweise::zeigeFaellige([&](const Einmalhinweis& h) {
            gezeigt.push_back(h.nr);
            return h.nr == ankreuzen;
        });
        return gezeigt;
    };
    e.setze(praef::meldung, 0);
    EXPECT_EQ(zeige(0), (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(e.lies(praef::meldung), 1);

    // Stored 4 means 5 to 10 are due. Ticking 7 does not end the round, 8 to 10 are still shown,
    // but 7 is what gets stored, so the next round starts at 8.
    e.setze(praef::meldung, 4);
    EXPECT_EQ(zeige(7), (std::vector<int>{5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(e.lies(praef::meldung), 7);
    EXPECT_EQ(zeige(0), (std::vector<int>{8, 9, 10}));

    QTextDocument dargestellt;
    // Rendered as HTML and read back as plain text: an unescaped <DIV> would be taken for markup
    // and vanish from the result.
    dargestellt.setHtml(Einmalhinweise::informativerText(Einmalhinweise::alle()[1]));
    EXPECT_TRUE(dargestellt.toPlainText().contains(QStringLiteral("mit <DIV>-Tags."))) << "kein Rich Text";

    for (const Einmalhinweis& h : Einmalhinweise::alle())
        for (const QString& zeile : h.zeilen) {
            EXPECT_FALSE(zeile.contains(QStringLiteral("cmd-Taste"))) << h.nr;
            EXPECT_FALSE(zeile.contains(QStringLiteral("Contents - Resources"))) << h.nr;
        }
}

TEST(Abschied, JedenEinundsiebzigstenLauf)
{
    // Due at multiples of 71, such as 71, 142 and 213. Zero is a multiple as well but must not
    // count.
    for (const auto& [laeufe, faellig] : {std::pair(0, false), std::pair(70, false), std::pair(71, true),
                                          std::pair(72, false), std::pair(142, true), std::pair(213, true)})
        EXPECT_EQ(Anwendung::abschiedFaellig(laeufe), faellig) << laeufe;
}

// From the program's start on, Qt's own dialogs speak German: the standard buttons of every
// dialog, and the labels of the font and folder dialogs.
TEST_F(AppTest, QtsEigeneDialogeSprechenDeutsch)
{
    // Made before any dialog, because the button and label texts are fetched when the widgets are
    // built.
    Anwendung anwendung;
    QDialogButtonBox knoepfe(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Yes |
                             QDialogButtonBox::No | QDialogButtonBox::Close);
    using B = QDialogButtonBox;
    for (const auto& [knopf, text] : {std::pair(B::Ok, "OK"), std::pair(B::Cancel, "Abbrechen"), std::pair(B::Yes, "Ja"),
                                      std::pair(B::No, "Nein"), std::pair(B::Close, "Schließen")})
        EXPECT_EQ(knoepfe.button(knopf)->text().remove(u'&'), QString::fromUtf8(text));

    // Strips the mnemonic ampersands, whose place in the word does not matter here.
    const auto beschriftungen = [](const QWidget& dialog) {
        QStringList texte;
        for (const QLabel* l : dialog.findChildren<QLabel*>())
            texte << l->text().remove(u'&');
        return texte;
    };
    QFontDialog schrift;
    // A native dialog would have no QLabel children to search.
    schrift.setOption(QFontDialog::DontUseNativeDialog);
    EXPECT_TRUE(beschriftungen(schrift).contains(QStringLiteral("Schriftart")))
        << beschriftungen(schrift).join(u'|').toStdString();
    QFileDialog ordner;
    ordner.setOption(QFileDialog::DontUseNativeDialog);
    ordner.setFileMode(QFileDialog::Directory);
    EXPECT_TRUE(beschriftungen(ordner).contains(QStringLiteral("Suchen in:")))
        << beschriftungen(ordner).join(u'|').toStdString();
}

} // namespace

TEST(Fortschrittsfenster, TitelNenntDenAnlass)
{
    // The caller owns the sheet that laden() returns; the unique_ptr deletes it.
    std::unique_ptr<Fortschrittsfenster> blatt(Fortschrittsfenster::laden(nullptr));
    EXPECT_EQ(blatt->windowTitle(), QStringLiteral("Fortschritt"));
}
