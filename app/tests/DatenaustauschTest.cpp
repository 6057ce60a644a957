#include "AppUmgebung.h"

#include "Austauschdialoge.h"
#include "Austauschregister.h"
#include "Datenaustausch.h"
#include "Dokument.h"
#include "Fensterkennung.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTimer>
#include <QWidget>

#include <optional>

namespace {

// What the commands asked, in order, and the answers the test gives.
struct Protokoll {
    QStringList schritte;
    bool antwort = true;
    QString datei;
    std::optional<Dateiwahl> wahl;
    std::function<void()> beiDateiwahl;
};

class Testdialoge : public Austauschdialoge {
public:
    explicit Testdialoge(Protokoll& p) : p_(p) {}
    void piep() override { p_.schritte << QStringLiteral("piep"); }
    void fehler(const QString& text, const QString& info) override { p_.schritte << "fehler: " + text + " | " + info; }
    void hinweis(const QString& text, const QString& info) override { p_.schritte << "hinweis: " + text + " | " + info; }
    bool frage(const QString& text, const QString&) override
    {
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
        if (p_.beiDateiwahl)
            p_.beiDateiwahl();
        return p_.datei;
    }
    Protokoll& p_;
};

void warte(int ms)
{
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
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

const QString ungesichert =
    QStringLiteral("Es können erst Daten importiert werden, wenn die Datei vorher gesichert wurde.");

class DatenaustauschTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        dokument_->findeSchule();
        haupt_.setObjectName(fensterkennung::hauptfenster);
        haupt_.setWindowTitle(QStringLiteral("Schule"));
        austausch_ = new Datenaustausch(*dokument_, &haupt_);
        austausch_->setzeDialoge(std::make_unique<Testdialoge>(protokoll_));
        Austauschregister& r = Austauschregister::instanz();
        r.registriereKvlImporter([this](const QByteArray& d, Dokument& dok, QWidget* w) {
            EXPECT_EQ(&dok, dokument_.get());
            EXPECT_EQ(w, &haupt_);
            kvlDaten_ = d;
        });
        r.registriereSchulNetzImporter([this](const QString& t, Dokument&, QWidget*) { schulNetzText_ = t; });
        r.registriereKvlExporter([this](store::Context& ctx, QByteArray& d, QWidget*) {
            EXPECT_EQ(&ctx, &dokument_->context());
            d.append(QByteArray("\xFE\xD4\x00kvl", 6));
        });
        r.registriereSchulNetzExporter([this](store::Context&, QString& t, QWidget*) { t += exportText_; });
    }

    void TearDown() override
    {
        Austauschregister& r = Austauschregister::instanz();
        r.registriereKvlImporter({});
        r.registriereSchulNetzImporter({});
        r.registriereKvlExporter({});
        r.registriereSchulNetzExporter({});
    }

    void sichere() { dokument_->sichereUnter(datei(QStringLiteral("schule.tavo"))); }

    std::unique_ptr<Dokument> dokument_ = Dokument::neu();
    QWidget haupt_;
    Datenaustausch* austausch_ = nullptr;
    Protokoll protokoll_;
    std::optional<QByteArray> kvlDaten_;
    std::optional<QString> schulNetzText_;
    QString exportText_ = QStringLiteral("Müller;„5a“;€\r\n");
};

TEST_F(DatenaustauschTest, AnUnsavedDocumentRefusesBothImportsBeforeAnyQuestion)
{
    austausch_->importiereWinKaveloDatei();
    austausch_->importiereSchulNetzDatei();
    EXPECT_EQ(protokoll_.schritte,
              QStringList({"piep", "fehler: MacKavelo3/WinKavelo3-Daten Importfehler | " + ungesichert, "piep",
                           "fehler: schulNetz-Daten Importfehler | " + ungesichert}));
}

struct Importfall {
    void (Datenaustausch::*befehl)();
    QString frage;
    QString titel;
    QString nachricht;
    QString muster;
};

const Importfall importe[] = {
    {&Datenaustausch::importiereWinKaveloDatei, QStringLiteral("MacKavelo3/WinKavelo3-Daten importieren?"),
     QStringLiteral("Wählen Sie eine kvl-Datei"), QStringLiteral("Wählen Sie eine kvl-Datei mit Kavelo3-Daten:"),
     QStringLiteral("*.kvl")},
    {&Datenaustausch::importiereSchulNetzDatei, QStringLiteral("schulNetz-Daten importieren?"),
     QStringLiteral("Wählen Sie eine txt-Datei"), QStringLiteral("Wählen Sie eine txt-Datei mit schulNetz-Daten:"),
     QStringLiteral("*.txt *.TXT")},
};

TEST_F(DatenaustauschTest, DecliningTheQuestionLeavesEveryWindowOpen)
{
    sichere();
    QWidget plan;
    plan.setWindowTitle(QStringLiteral("Plan 5a"));
    plan.show();
    protokoll_.antwort = false;
    for (const Importfall& fall : importe) {
        protokoll_.schritte.clear();
        (austausch_->*fall.befehl)();
        EXPECT_EQ(protokoll_.schritte, QStringList{"frage: " + fall.frage});
        EXPECT_TRUE(plan.isVisible());
    }
}

TEST_F(DatenaustauschTest, AcceptingClosesTheOtherTitledWindowsBeforeTheFileChoice)
{
    sichere();
    for (const Importfall& fall : importe) {
        haupt_.show();
        QWidget plan;
        plan.setWindowTitle(QStringLiteral("Plan 5a"));
        QWidget ohneTitel;
        for (QWidget* w : {&plan, &ohneTitel})
            w->show();
        bool geschlossenVorDerWahl = false;
        protokoll_.beiDateiwahl = [&] {
            geschlossenVorDerWahl = !plan.isVisible() && ohneTitel.isVisible() && haupt_.isVisible();
        };
        protokoll_.schritte.clear();
        (austausch_->*fall.befehl)();

        EXPECT_EQ(protokoll_.schritte, QStringList({"frage: " + fall.frage, "oeffnen"}));
        EXPECT_TRUE(geschlossenVorDerWahl) << fall.muster.toStdString();
        ASSERT_TRUE(protokoll_.wahl);
        EXPECT_EQ(protokoll_.wahl->titel, fall.titel);
        EXPECT_EQ(protokoll_.wahl->nachricht, fall.nachricht);
        EXPECT_EQ(protokoll_.wahl->muster, fall.muster);
    }
    warte(2 * Datenaustausch::importVerzoegerungMs);
    EXPECT_FALSE(kvlDaten_) << "a cancelled file choice imports nothing";
    EXPECT_FALSE(schulNetzText_);
}

TEST_F(DatenaustauschTest, TheImporterGetsTheFileOnceTheEventLoopHasTurned)
{
    sichere();
    const QByteArray kvl("\xFE\xD4\x00\xFF" "Daten", 9);
    protokoll_.datei = datei(QStringLiteral("Daten.kvl"));
    schreibeDatei(protokoll_.datei, kvl);
    austausch_->importiereWinKaveloDatei();
    EXPECT_FALSE(kvlDaten_) << "the import waits until the file dialog is gone";

    protokoll_.datei = datei(QStringLiteral("Daten.TXT"));
    schreibeDatei(protokoll_.datei, "M\xFCller;\x84Gr\xFC\xDF" "e\x93;\x80\r\n");
    austausch_->importiereSchulNetzDatei();

    warte(2 * Datenaustausch::importVerzoegerungMs);
    EXPECT_EQ(kvlDaten_, kvl);
    EXPECT_EQ(schulNetzText_, QStringLiteral("Müller;„Grüße“;€\r\n"));
}

TEST_F(DatenaustauschTest, AFileThatCannotBeReadIsToldAndImportsNothing)
{
    sichere();
    protokoll_.datei = datei(QStringLiteral("fehlt.kvl"));
    austausch_->importiereWinKaveloDatei();
    protokoll_.datei = datei(QStringLiteral("ordner.txt"));
    ASSERT_TRUE(QDir().mkpath(protokoll_.datei));
    austausch_->importiereSchulNetzDatei();
    warte(2 * Datenaustausch::importVerzoegerungMs);

    EXPECT_FALSE(kvlDaten_);
    EXPECT_FALSE(schulNetzText_);
    const QStringList fehler = protokoll_.schritte.filter(QStringLiteral("fehler: "));
    ASSERT_EQ(fehler.size(), 2);
    EXPECT_TRUE(fehler[0].startsWith("fehler: MacKavelo3/WinKavelo3-Daten Importfehler | Die Datei „"));
    EXPECT_TRUE(fehler[1].startsWith("fehler: schulNetz-Daten Importfehler | Die Datei „"));
    for (const QString& f : fehler)
        EXPECT_TRUE(f.contains(QStringLiteral("konnte nicht gelesen werden"))) << f.toStdString();
}

TEST_F(DatenaustauschTest, ExportsWriteTheirFilesWithTheirExtension)
{
    austausch_->exportiereWinKaveloDatei();
    protokoll_.datei = datei(QStringLiteral("Daten"));
    austausch_->exportiereWinKaveloDatei();
    EXPECT_EQ(protokoll_.wahl->endung, QStringLiteral("kvl"));
    austausch_->exportiereSchulNetzDatei();
    EXPECT_EQ(protokoll_.wahl->endung, QStringLiteral("csv"));

    EXPECT_EQ(protokoll_.schritte,
              QStringList({"frage: Als MacKavelo3/WinKavelo3-Daten exportieren? Der Kalender wird (noch) nicht übernommen.",
                           "sichern", "frage: Als MacKavelo3/WinKavelo3-Daten exportieren? Der Kalender wird (noch) nicht übernommen.",
                           "sichern", "frage: Als schulNetz-Daten exportieren?", "sichern"}));
    EXPECT_EQ(lies(datei(QStringLiteral("Daten.kvl"))), QByteArray("\xFE\xD4\x00kvl", 6));
    EXPECT_EQ(lies(datei(QStringLiteral("Daten.csv"))), QByteArray("M\xFCller;\x84" "5a\x93;\x80\r\n"));
}

TEST_F(DatenaustauschTest, ADeclinedExportAsksForNoFile)
{
    protokoll_.antwort = false;
    protokoll_.datei = datei(QStringLiteral("Daten.csv"));
    austausch_->exportiereSchulNetzDatei();
    EXPECT_EQ(protokoll_.schritte, QStringList{"frage: Als schulNetz-Daten exportieren?"});
    EXPECT_FALSE(QFile::exists(protokoll_.datei));
}

TEST_F(DatenaustauschTest, AFailedWriteIsToldNotPassedOver)
{
    schreibeDatei(datei(QStringLiteral("kein-ordner")), "x");
    protokoll_.datei = datei(QStringLiteral("kein-ordner/Daten.kvl"));
    austausch_->exportiereWinKaveloDatei();
    protokoll_.datei = datei(QStringLiteral("kein-ordner/Daten.csv"));
    austausch_->exportiereSchulNetzDatei();

    const QStringList fehler = protokoll_.schritte.filter(QStringLiteral("fehler: "));
    ASSERT_EQ(fehler.size(), 2);
    EXPECT_TRUE(fehler[0].startsWith("fehler: MacKavelo3/WinKavelo3-Daten Exportfehler | Die Datei „"));
    EXPECT_TRUE(fehler[1].startsWith("fehler: schulNetz-Daten Exportfehler | Die Datei „"));
    EXPECT_TRUE(fehler[1].contains(QStringLiteral("konnte nicht geschrieben werden")));
    EXPECT_TRUE(protokoll_.schritte.filter(QStringLiteral("hinweis")).isEmpty());
}

TEST_F(DatenaustauschTest, CharactersWindows1252LacksAreToldAfterTheWrite)
{
    exportText_ = QStringLiteral("Žák→Łódź\r\n");
    protokoll_.datei = datei(QStringLiteral("Daten.csv"));
    austausch_->exportiereSchulNetzDatei();
    EXPECT_EQ(lies(protokoll_.datei), QByteArray("\x8E\xE1k??\xF3" "d?\r\n"));
    ASSERT_EQ(protokoll_.schritte.size(), 3);
    EXPECT_TRUE(protokoll_.schritte[2].startsWith("hinweis: Nicht alle Zeichen konnten übernommen werden. | "
                                                   "Die Zeichen „→Łź“"))
        << protokoll_.schritte[2].toStdString();
}

TEST_F(DatenaustauschTest, OnlyRegisteredReadersAndWritersCanBeUsed)
{
    const auto formate = {Austauschformat::Kvl, Austauschformat::SchulNetz};
    for (const Austauschformat f : formate) {
        EXPECT_TRUE(Datenaustausch::kannImportieren(f));
        EXPECT_TRUE(Datenaustausch::kannExportieren(f));
    }
    TearDown();
    for (const Austauschformat f : formate) {
        EXPECT_FALSE(Datenaustausch::kannImportieren(f));
        EXPECT_FALSE(Datenaustausch::kannExportieren(f));
    }
}

} // namespace
