/*
 * Runs the import and export commands with scripted dialogs and formats in place of the real ones.
 * A command asks through Testdialoge, which notes each step in a shared Protokoll and answers from
 * it. After the file choice an import goes on from the event loop: it reads the file, hands the
 * bytes to the format and runs the steps it gets back as one action, while an export writes the
 * bytes the format returns. Tests therefore set the answers first, start the command, let the loop
 * turn for an import, and then compare the notes, the school or the files.
 */
#include "AppUmgebung.h"

#include "Austauschdialoge.h"
#include "Austauschformat.h"
#include "Datenaustausch.h"
#include "Dokument.h"
#include "Fensterkennung.h"
#include "GraphDump.h"
#include "Records.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProgressBar>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <optional>
#include <set>

namespace {

// What the commands asked, in order, and the answers the test gives.
struct Protokoll {
    // One entry for each call: \"piep\", \"frage: ...\", \"oeffnen\", \"sichern\", or \"fehler: \"
    // and \"hinweis: \" with text and info parted by a bar. Tests compare whole lists, so an extra
    // dialog fails them too.
    QStringList schritte;
    // The answer to all questions of a test until it is changed.
    bool antwort = true;
    // What both file dialogs return. Left empty, it stands for a cancelled choice.
    QString datei;
    // The last file choice asked for; empty as long as no file dialog has come up.
    std::optional<Dateiwahl> wahl;
    // Called while the file dialog would be open, so a test can look at the windows at just that
    // moment.
    std::function<void()> beiDateiwahl;
};

class Testdialoge : public Austauschdialoge {
public:
    // Keeps a reference, so the test can change the answers after the dialogs were handed over.
    explicit Testdialoge(Protokoll& p) : p_(p) {}
    void piep() override { p_.schritte << QStringLiteral("piep"); }
    void fehler(const QString& text, const QString& info) override { p_.schritte << "fehler: " + text + " | " + info; }
    void hinweis(const QString& text, const QString& info) override { p_.schritte << "hinweis: " + text + " | " + info; }
    bool frage(const QString& text, const QString&) override
    {
        // Only the question itself is noted; its second text is dropped, so no test can check it
        // here.
        p_.schritte << "frage: " + text;
        return p_.antwort;
    }
    QString oeffnen(const Dateiwahl& wahl) override { return waehle(QStringLiteral("oeffnen"), wahl); }
    QString sichern(const Dateiwahl& wahl) override { return waehle(QStringLiteral("sichern"), wahl); }

private:
    QString waehle(const QString& art, const Dateiwahl& wahl)
    {
        p_.schritte << art;
        p_.wahl = wahl;
        // The hook runs before the path is read, so it could still change the answer.
        if (p_.beiDateiwahl)
            p_.beiDateiwahl();
        return p_.datei;
    }
    Protokoll& p_;
};

// For what must not happen: as long as a started import would take to arrive.
void warte(int ms)
{
    // A running loop rather than a sleep: an import that was started by mistake gets its turn and
    // is noticed.
    QEventLoop schleife;
    QTimer::singleShot(ms, &schleife, &QEventLoop::quit);
    schleife.exec();
}

void schreibeDatei(const QString& pfad, const QByteArray& daten)
{
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(daten);
}

QByteArray lies(const QString& pfad)
{
    // An unreadable file gives empty bytes, which then fail the comparison with the expected ones.
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

const QString ungesichert =
    QStringLiteral("Es können erst Daten importiert werden, wenn die Datei vorher gesichert wurde.");

Austauschtexte texte(const QString& name, const QString& muster, const QString& endung)
{
    // The texts are built from the name, so the notes show which format spoke: \"kvl\" gives the
    // title \"kvl Fehler\" and the question \"kvl?\".
    return {name + QStringLiteral(" …"), name + QStringLiteral(" Fehler"), name + QStringLiteral("?"),
            QStringLiteral("Info"), {QStringLiteral("Titel ") + name, QStringLiteral("Nachricht ") + name, muster, endung}};
}

// A format that keeps what it was given and answers what the test sets.
struct Testimport : Importformat {
    Austauschtexte t;
    // Without a value until lies has run, which keeps \"never read\" apart from \"read an empty
    // file\". Mutable, because lies is const.
    mutable std::optional<QByteArray> daten;
    mutable Schule* schule = nullptr;
    // When set, lies refuses with it after noting the bytes, and no step is made.
    std::optional<Austauschfehler> antwort;
    // What the import does beyond its one new teacher.
    std::function<void(Schule&, Lehrer&)> zusatz;
    explicit Testimport(Austauschtexte texte) : t(std::move(texte)) {}
    const Austauschtexte& texte() const override { return t; }
    std::variant<Austauschfehler, std::unique_ptr<Importschritte>> lies(QByteArrayView d, Schule& s,
                                                                         Austauschfortschritt& f) const override
    {
        f.stufe(QStringLiteral("Liest"));
        f.stand(1, 2);
        daten = d.toByteArray();
        schule = &s;
        if (antwort)
            return *antwort;
        // Reading changes nothing in the school yet. The change waits in the returned step, which
        // uses this format and the school later, so both have to live until it has run.
        return std::make_unique<Importschritt>([this, &s] {
            auto* l = s.context()->insert<Lehrer>();
            // Eleven wide letters, so that the plan cells have to grow; a test checks that width.
            l->setKuerzel(QStringLiteral("WWWWWWWWWWW"));
            l->setSchule(&s);
            // Comes last, so it can overwrite what was just set on the teacher.
            if (zusatz)
                zusatz(s, *l);
        });
    }
};

// A change in pieces that each wait for a turn of the event loop, told by the ticks of a timer:
// they come to their end only when the loop turns between two of them. Each adds a teacher and
// counts on the progress.
struct Stueckimport : Importformat {
    // The leading colons are needed: inside the struct, the name texte means the member function
    // and hides the free one.
    Austauschtexte t = ::texte(QStringLiteral("stk"), QStringLiteral("*.stk"), {});
    static constexpr int stuecke = 12;
    // Points to the tick counter of the test. It has to be set before the import reads, as lies
    // dereferences it.
    const int* takte = nullptr;
    const Austauschtexte& texte() const override { return t; }

    struct Stuecke : Importschritte {
        Schule& s;
        Austauschfortschritt& f;
        // A reference, so that each call sees the counter as it stands now and not as it was at
        // the start.
        const int& takte;
        // No counter value equals -1, so the first piece runs without waiting for a tick.
        int zuletzt = -1;
        int fertig = 0;
        QElapsedTimer wartet;
        Stuecke(Schule& schule, Austauschfortschritt& fortschritt, const int& t) : s(schule), f(fortschritt), takte(t)
        {
            wartet.start();
        }
        // True asks for another call, false ends the import. A call without a new tick adds
        // nothing and returns true, so pieces called in a plain loop would not get on.
        bool schritt() override
        {
            // A loop that never turns ends the pieces unfinished rather than hanging the test.
            if (takte == zuletzt && wartet.elapsed() < 10000)
                return true;
            zuletzt = takte;
            wartet.restart();
            auto* l = s.context()->insert<Lehrer>();
            l->setKuerzel(QStringLiteral("S%1").arg(fertig));
            l->setSchule(&s);
            // Counts up before reporting: the teachers are named S0 to S11, while the progress
            // goes from 1 to 12. The twelfth piece makes the comparison below false and ends the
            // import.
            f.stand(++fertig, stuecke);
            return fertig < stuecke;
        }
    };

    std::variant<Austauschfehler, std::unique_ptr<Importschritte>> lies(QByteArrayView, Schule& s,
                                                                         Austauschfortschritt& f) const override
    {
        f.stufe(QStringLiteral("Stücke"));
        return std::make_unique<Stuecke>(s, f, *takte);
    }
};

// Hands out the file the test has prepared: bytes, characters the encoding lacks, or an error in
// place of a result.
struct Testexport : Exportformat {
    Austauschtexte t;
    Exportdatei datei;
    explicit Testexport(Austauschtexte texte) : t(std::move(texte)) {}
    const Austauschtexte& texte() const override { return t; }
    Exportdatei exportiere(const Schule&, Austauschfortschritt&) const override { return datei; }
};

// Gives each test a new document that was never saved, a main window and one command object over
// both. Tests of an import call sichere first, since an unsaved document is refused.
class DatenaustauschTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        // The commands work on the school of the document, so it has to be found before any of
        // them runs.
        dokument_->findeSchule();
        haupt_.setObjectName(fensterkennung::hauptfenster);
        // The main window has a title as well, so a title alone does not decide which windows an
        // import closes.
        haupt_.setWindowTitle(QStringLiteral("Schule"));
        austausch_ = new Datenaustausch(*dokument_, &haupt_);
        austausch_->setzeDialoge(std::make_unique<Testdialoge>(protokoll_));
        // The literal is split after \\x84 because a hex escape takes all hex digits that follow:
        // \\x845a would be read as one number. The bytes are not valid UTF-8, so a detour through
        // text would show.
        csv_->datei.daten = QByteArray("M\xFCller;\x84" "5a\x93;\x80\r\n");
        // The length is given because the third byte is zero; without it the array would end after
        // two bytes.
        kvlExport_->datei.daten = QByteArray("\xFE\xD4\x00kvl", 6);
    }

    // Gives the document a file in the folder of the test, which is what allows imports.
    void sichere() { dokument_->sichereUnter(datei(QStringLiteral("schule.tavo"))); }

    std::unique_ptr<Dokument> dokument_ = Dokument::neu();
    QWidget haupt_;
    Datenaustausch* austausch_ = nullptr;
    Protokoll protokoll_;
    std::shared_ptr<Testimport> kvl_ = std::make_shared<Testimport>(texte("kvl", "*.kvl", {}));
    std::shared_ptr<Testimport> txt_ = std::make_shared<Testimport>(texte("txt", "*.txt *.TXT", {}));
    std::shared_ptr<Testexport> kvlExport_ = std::make_shared<Testexport>(texte("kvl", "*.kvl", "kvl"));
    std::shared_ptr<Testexport> csv_ = std::make_shared<Testexport>(texte("csv", "*.csv", "csv"));
    OhneFortschritt stillerFortschritt_;
};

TEST_F(DatenaustauschTest, AnUnsavedDocumentRefusesBothImportsBeforeAnyQuestion)
{
    austausch_->importiere(kvl_);
    austausch_->importiere(txt_);
    // The list is complete: no question and no file dialog may appear beside the beep and the
    // error.
    EXPECT_EQ(protokoll_.schritte, QStringList({"piep", "fehler: kvl Fehler | " + ungesichert, "piep",
                                                "fehler: txt Fehler | " + ungesichert}));
}

TEST_F(DatenaustauschTest, DecliningTheQuestionLeavesEveryWindowOpen)
{
    sichere();
    QWidget plan;
    plan.setWindowTitle(QStringLiteral("Plan 5a"));
    plan.show();
    protokoll_.antwort = false;
    austausch_->importiere(kvl_);
    // No \"oeffnen\" follows, so a no ends the command before the file choice.
    EXPECT_EQ(protokoll_.schritte, QStringList{"frage: kvl?"});
    EXPECT_TRUE(plan.isVisible());
}

TEST_F(DatenaustauschTest, AcceptingClosesTheOtherTitledWindowsBeforeTheFileChoice)
{
    sichere();
    haupt_.show();
    QWidget plan;
    plan.setWindowTitle(QStringLiteral("Plan 5a"));
    // Has no title and must stay open, just like the main window.
    QWidget ohneTitel;
    // The windows have to be shown first, as the check below goes by their visibility.
    for (QWidget* w : {&plan, &ohneTitel})
        w->show();
    bool geschlossenVorDerWahl = false;
    // Looks during the file choice. A check after the command could not tell whether the window
    // was closed before or after it.
    protokoll_.beiDateiwahl = [&] {
        geschlossenVorDerWahl = !plan.isVisible() && ohneTitel.isVisible() && haupt_.isVisible();
    };
    austausch_->importiere(txt_);

    EXPECT_EQ(protokoll_.schritte, QStringList({"frage: txt?", "oeffnen"}));
    EXPECT_TRUE(geschlossenVorDerWahl);
    ASSERT_TRUE(protokoll_.wahl);
    EXPECT_EQ(protokoll_.wahl->muster, QStringLiteral("*.txt *.TXT"));
    // Twice the delay of an import, so one that had been started in spite of the cancelled choice
    // would have arrived by then.
    warte(2 * Datenaustausch::importVerzoegerungMs);
    EXPECT_FALSE(txt_->daten) << "a cancelled file choice imports nothing";
}

TEST_F(DatenaustauschTest, TheFormatGetsTheFileOnceTheEventLoopHasTurned)
{
    sichere();
    // Nine bytes with a zero and 0xFF among them, to show that the file reaches the format
    // unchanged. The literal is split because D and a are hex digits and would be drawn into the
    // escape.
    const QByteArray kvl("\xFE\xD4\x00\xFF" "Daten", 9);
    protokoll_.datei = datei(QStringLiteral("Daten.kvl"));
    schreibeDatei(protokoll_.datei, kvl);
    austausch_->importiere(kvl_);
    EXPECT_FALSE(kvl_->daten) << "the import waits until the file dialog is gone";

    // Read while the import is still waiting, so it is the width before the new teacher.
    const double breite = dokument_->schule()->planBreite();
    // The Edit menu follows this signal; its last word must be that nothing can be undone.
    std::optional<bool> zuletztWiderrufbar;
    // Overwritten at each signal, so what remains is the state at the last one. If the undo list
    // were emptied after that signal, the menu would keep offering a step that is gone.
    QObject::connect(dokument_.get(), &Dokument::geaendert,
                     [&] { zuletztWiderrufbar = dokument_->context().canUndo(); });
    ASSERT_TRUE(warteBis([&] { return kvl_->daten.has_value(); }));
    EXPECT_EQ(kvl_->daten, kvl);
    EXPECT_EQ(kvl_->schule, dokument_->schule());
    EXPECT_TRUE(protokoll_.schritte.filter(QStringLiteral("fehler")).isEmpty());
    EXPECT_GT(dokument_->schule()->planBreite(), breite) << "plan cells fit the new abbreviations";
    EXPECT_FALSE(dokument_->context().canUndo());
    EXPECT_EQ(zuletztWiderrufbar, std::optional<bool>(false)) << "the Edit menu offers nothing to undo";
}

// The pieces of the import run from the event loop under the progress window over all windows,
// which moves meanwhile, and everything they change is heard as one action.
TEST_F(DatenaustauschTest, TheWindowsImportInPiecesBetweenTurnsOfTheEventLoopAsOneAction)
{
    sichere();
    protokoll_.datei = datei(QStringLiteral("Daten.stk"));
    schreibeDatei(protokoll_.datei, "stk");
    store::Context& context = dokument_->context();
    const std::size_t lehrerVorher = dokument_->schule()->lehrer().size();
    int takte = 0;
    bool immerModal = true;
    std::set<int> staende;
    QTimer takt;
    // An interval of 0 fires whenever the event loop turns, so the count stands for turns of the
    // loop.
    takt.setInterval(0);
    QObject::connect(&takt, &QTimer::timeout, [&] {
        // Ticks before and after the action do not count; the progress window need not be there
        // then.
        if (!context.inAction())
            return;
        ++takte;
        const QWidget* fortschritt = QApplication::activeModalWidget();
        // Once false it stays false: a single tick without the modal window is enough to fail the
        // test.
        immerModal = immerModal && fortschritt && fortschritt->windowModality() == Qt::ApplicationModal;
        // The set keeps different positions of the bar, so two entries already prove that it
        // moved.
        if (const auto* balken = fortschritt ? fortschritt->findChild<QProgressBar*>() : nullptr)
            staende.insert(balken->value());
    });
    // Each announcement's name and the teachers it brought.
    std::vector<std::pair<QString, std::ptrdiff_t>> gehoert;
    const auto abo = context.subscribe([&](const store::ChangeSet& c) {
        // Adds one entry for each announcement. A list of length 1 at the end therefore means that
        // all pieces were told together, and the count shows that none was left out.
        gehoert.emplace_back(c.name(), std::count_if(c.inserted().begin(), c.inserted().end(),
                                                     [](const store::Record* r) { return r->is<Lehrer>(); }));
    });
    auto format = std::make_shared<Stueckimport>();
    format->takte = &takte;
    takt.start();
    austausch_->importiere(format);
    // The first new teacher is there while pieces are still running, so the end of the action has
    // to be waited for as well.
    ASSERT_TRUE(warteBis([&] { return dokument_->schule()->lehrer().size() > lehrerVorher && !context.inAction(); }));

    EXPECT_EQ(dokument_->schule()->lehrer().size(), lehrerVorher + Stueckimport::stuecke)
        << "every piece came after a turn of the event loop";
    EXPECT_GE(takte, Stueckimport::stuecke);
    EXPECT_TRUE(immerModal);
    EXPECT_GE(staende.size(), 2u) << "the progress moved while the pieces ran";
    ASSERT_EQ(gehoert.size(), 1u);
    EXPECT_EQ(gehoert[0].first, QStringLiteral("stk …"));
    EXPECT_EQ(gehoert[0].second, Stueckimport::stuecke);
    EXPECT_FALSE(context.canUndo());
    EXPECT_TRUE(protokoll_.schritte.filter(QStringLiteral("fehler")).isEmpty());
}

// Refused when it is read, or once its pieces have run for a value no file may hold: either way
// the school and what can be undone stay as they were.
TEST_F(DatenaustauschTest, AFileRefusedThroughTheWindowsChangesNothing)
{
    sichere();
    protokoll_.datei = datei(QStringLiteral("Daten.kvl"));
    schreibeDatei(protokoll_.datei, "kvl");
    {
        // An own step that can be undone. A finished import empties the undo list, so finding
        // \"Vorher\" there afterwards shows that the refused one did not touch it.
        store::Context::Action vorher(dokument_->context(), QStringLiteral("Vorher"));
        dokument_->context().insert<Lehrer>()->setSchule(dokument_->schule());
    }
    const QString stand = graphDump(dokument_->context());
    struct Fall {
        const char* name;
        std::optional<Austauschfehler> antwort;
        std::function<void(Schule&, Lehrer&)> zusatz;
        QString meldung;
    };
    // The first case stops in lies, before anything is changed. In the second the step runs and
    // adds its teacher, and only then is the value turned down, so the change has to be taken
    // back.
    const std::vector<Fall> faelle{
        {"refused when read", Austauschfehler{QStringLiteral("kvl Fehler"), QStringLiteral("Zu alt.")}, {},
         QStringLiteral("Zu alt.")},
        {"a value no file may hold", std::nullopt, [](Schule&, Lehrer& l) { l.setVStunden1(2147483647); },
         QStringLiteral("Es wurde nichts importiert.")},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // Both rounds share one format, so both fields are set anew each time; otherwise the
        // refusal of the first would carry over into the second.
        kvl_->antwort = fall.antwort;
        kvl_->zusatz = fall.zusatz;
        protokoll_.schritte.clear();
        austausch_->importiere(kvl_);
        // The import runs later from the event loop, so the error message is the sign that it is
        // over. The notes were cleared above, so a message of the previous round cannot end the
        // wait.
        ASSERT_TRUE(warteBis([&] { return !protokoll_.schritte.filter(QStringLiteral("fehler: ")).isEmpty(); }));
        EXPECT_TRUE(protokoll_.schritte.last().startsWith(QStringLiteral("fehler: kvl Fehler | ")));
        EXPECT_TRUE(protokoll_.schritte.last().endsWith(fall.meldung)) << protokoll_.schritte.last().toStdString();
        // The dump covers the whole content, so a teacher left over from the refused import would
        // show up here.
        EXPECT_EQ(graphDump(dokument_->context()), stand);
        EXPECT_EQ(dokument_->context().undoName(), QStringLiteral("Vorher"));
        EXPECT_FALSE(dokument_->context().inAction());
    }
}

TEST_F(DatenaustauschTest, TheImportEndsAsTheNextOpeningWouldLoadTheSchool)
{
    sichere();
    // The import and the reopening below use the same day, so nothing that depends on the date can
    // make the two dumps differ.
    dokument_->ladeDaten(QDate(2024, 3, 6));
    // A lesson of a plan version the school did not have raises it; the new teacher is numbered
    // beyond the school's.
    kvl_->zusatz = [](Schule& s, Lehrer& l) {
        l.setNr(40);
        // Makes the school reach plan version 2, for which the import then has to supply the
        // period titles checked below.
        s.speichereMaximaleWochen(2);
    };
    // Calls the document directly, without dialogs or event loop. The result is an optional error,
    // so false means success.
    ASSERT_FALSE(dokument_->importiere(*kvl_, "x", stillerFortschritt_, QDate(2024, 3, 6)));
    EXPECT_FALSE(dokument_->context().canUndo());
    ASSERT_TRUE(dokument_->schule()->zeitInWoche(2, 16)) << "period titles for every plan version";
    // The number 40 has become 0: the only teacher of the school is numbered from the start again.
    EXPECT_EQ(kvl_->schule->lehrer().toVector().front()->nr(), 0);

    dokument_->sichere();
    const QString pfad = dokument_->pfad();
    // Taken from the document in memory before it is closed, to be compared with what the next
    // opening makes of the file.
    const QString geladen = graphDump(dokument_->context());
    dokument_.reset();
    dokument_ = Dokument::oeffne(pfad);
    dokument_->findeSchule();
    // Taken before loading, where repairs happen. An unchanged number means that the import had
    // already left nothing to repair.
    const auto revision = dokument_->context().revision();
    dokument_->ladeDaten(QDate(2024, 3, 6));
    EXPECT_EQ(dokument_->context().revision(), revision) << "the next opening repairs nothing";
    EXPECT_EQ(graphDump(dokument_->context()), geladen);
}

TEST_F(DatenaustauschTest, AValueNoFileMayHoldRefusesTheWholeImport)
{
    sichere();
    // 2147483647 is the largest 32-bit integer. The setter takes it; it is refused only when the
    // import is checked as a whole.
    kvl_->zusatz = [](Schule&, Lehrer& l) { l.setVStunden1(2147483647); };
    const QString vorher = graphDump(dokument_->context());
    const std::optional<Austauschfehler> fehler = dokument_->importiere(*kvl_, "x", stillerFortschritt_, QDate::currentDate());
    ASSERT_TRUE(fehler);
    EXPECT_EQ(fehler->titel, QStringLiteral("kvl Fehler"));
    // The message names value, field and table, so the user can find the entry in the source of
    // the data.
    EXPECT_TRUE(fehler->text.contains(QStringLiteral("ungültiger Wert 2147483647 im Feld „vStunden1“ der Tabelle „Lehrer“")))
        << fehler->text.toStdString();
    EXPECT_TRUE(fehler->text.endsWith(QStringLiteral("Es wurde nichts importiert.")));
    EXPECT_EQ(graphDump(dokument_->context()), vorher);
}

TEST_F(DatenaustauschTest, ARefusedFileIsToldInTheFormatsWords)
{
    sichere();
    // The title differs from the format's usual \"kvl Fehler\", which shows that the title of the
    // refusal itself is used.
    kvl_->antwort = Austauschfehler{QStringLiteral("Falsche Dateiversion"), QStringLiteral("Die Kavelodatei ist zu alt.")};
    protokoll_.datei = datei(QStringLiteral("Alt.kvl"));
    schreibeDatei(protokoll_.datei, "alt");
    austausch_->importiere(kvl_);
    // The question and the file choice are noted before importiere returns, so the list is not
    // empty and last() is allowed.
    ASSERT_TRUE(warteBis([&] { return protokoll_.schritte.last().startsWith(QStringLiteral("fehler: ")); }));
    EXPECT_EQ(protokoll_.schritte.last(), QStringLiteral("fehler: Falsche Dateiversion | Die Kavelodatei ist zu alt."));
}

TEST_F(DatenaustauschTest, AFileThatCannotBeReadIsToldAndImportsNothing)
{
    sichere();
    protokoll_.datei = datei(QStringLiteral("ordner.txt"));
    // A folder in place of the file: it exists but cannot be opened for reading, whatever rights
    // the user of the tests has.
    ASSERT_TRUE(QDir().mkpath(protokoll_.datei));
    austausch_->importiere(txt_);
    warte(2 * Datenaustausch::importVerzoegerungMs);

    EXPECT_FALSE(txt_->daten);
    const QStringList fehler = protokoll_.schritte.filter(QStringLiteral("fehler: "));
    ASSERT_EQ(fehler.size(), 1);
    EXPECT_TRUE(fehler[0].startsWith("fehler: txt Fehler | Die Datei „"));
    EXPECT_TRUE(fehler[0].contains(QStringLiteral("konnte nicht gelesen werden")));
}

TEST_F(DatenaustauschTest, ExportsWriteTheirFilesWithTheirExtension)
{
    // No path is set yet, so this first export is a cancelled one. It leaves a question and a file
    // choice in the notes, and no file.
    austausch_->exportiere(kvlExport_);
    // The name comes without an extension; the files read below show that each export adds its
    // own, Daten.kvl and Daten.csv. The document was never saved, which exports do not mind.
    protokoll_.datei = datei(QStringLiteral("Daten"));
    austausch_->exportiere(kvlExport_);
    EXPECT_EQ(protokoll_.wahl->endung, QStringLiteral("kvl"));
    austausch_->exportiere(csv_);

    EXPECT_EQ(protokoll_.schritte,
              QStringList({"frage: kvl?", "sichern", "frage: kvl?", "sichern", "frage: csv?", "sichern"}));
    EXPECT_EQ(lies(datei(QStringLiteral("Daten.kvl"))), QByteArray("\xFE\xD4\x00kvl", 6));
    EXPECT_EQ(lies(datei(QStringLiteral("Daten.csv"))), QByteArray("M\xFCller;\x84" "5a\x93;\x80\r\n"));
}

TEST_F(DatenaustauschTest, ADeclinedExportAsksForNoFile)
{
    protokoll_.antwort = false;
    // A path is ready, so a command that went on in spite of the no would leave a file behind.
    protokoll_.datei = datei(QStringLiteral("Daten.csv"));
    austausch_->exportiere(csv_);
    EXPECT_EQ(protokoll_.schritte, QStringList{"frage: csv?"});
    EXPECT_FALSE(QFile::exists(protokoll_.datei));
}

TEST_F(DatenaustauschTest, AFailedWriteOrAFileThatCannotBeMadeIsToldNotPassedOver)
{
    // A plain file takes the place of the folder in the path, so nothing can be created below it,
    // whatever the rights of the user.
    schreibeDatei(datei(QStringLiteral("kein-ordner")), "x");
    protokoll_.datei = datei(QStringLiteral("kein-ordner/Daten.kvl"));
    austausch_->exportiere(kvlExport_);
    protokoll_.datei = datei(QStringLiteral("Daten.csv"));
    // Here the format itself fails. Its own words are shown, and no empty file may be left at the
    // chosen path.
    csv_->datei.fehler = Austauschfehler{QStringLiteral("csv Fehler"), QStringLiteral("Zu viele Kurse.")};
    austausch_->exportiere(csv_);

    const QStringList fehler = protokoll_.schritte.filter(QStringLiteral("fehler: "));
    ASSERT_EQ(fehler.size(), 2);
    EXPECT_TRUE(fehler[0].startsWith("fehler: kvl Fehler | Die Datei „"));
    EXPECT_TRUE(fehler[0].contains(QStringLiteral("konnte nicht geschrieben werden")));
    EXPECT_EQ(fehler[1], QStringLiteral("fehler: csv Fehler | Zu viele Kurse."));
    EXPECT_FALSE(QFile::exists(protokoll_.datei));
    EXPECT_TRUE(protokoll_.schritte.filter(QStringLiteral("hinweis")).isEmpty());
}

TEST_F(DatenaustauschTest, CharactersTheEncodingLacksAreToldWithABeepAfterTheWrite)
{
    // None of these three characters exists in Windows-1252, the encoding named for this format,
    // which sets none of its own.
    csv_->datei.fehlendeZeichen = QStringLiteral("→Łź");
    kvlExport_->datei.fehlendeZeichen = QStringLiteral("Ł");
    kvlExport_->datei.kodierung = QStringLiteral("Mac OS Roman");
    for (const auto& [format, name, kodierung] :
         {std::tuple(csv_, QStringLiteral("Daten.csv"), QStringLiteral("Windows-1252 nicht")),
          std::tuple(kvlExport_, QStringLiteral("Daten.kvl"), QStringLiteral("Mac OS Roman nicht"))}) {
        protokoll_.schritte.clear();
        protokoll_.datei = datei(name);
        austausch_->exportiere(format);
        // Question, file choice, beep and notice, in this order. The size is asserted first
        // because the entries are then read by index.
        ASSERT_EQ(protokoll_.schritte.size(), 4) << protokoll_.schritte.join('\n').toStdString();
        EXPECT_EQ(protokoll_.schritte[2], QStringLiteral("piep"));
        EXPECT_TRUE(protokoll_.schritte[3].startsWith("hinweis: Nicht alle Zeichen konnten übernommen werden. | "
                                                       "Die Zeichen „" + format->datei.fehlendeZeichen + "“"))
            << protokoll_.schritte[3].toStdString();
        EXPECT_TRUE(protokoll_.schritte[3].contains(kodierung));
    }
}

} // namespace
