// The exchange-file import over the open school and the autosave after it, as the File menu runs
// them, in a child process killed at a series of turns of its event loop: a second import is asked
// for as the first one's save begins, so that the two meet as a planner's quick second import
// makes them. Whatever turn the kill comes at, the file opens cleanly, with nothing to repair, as
// the old school or as the whole school of the first or of the second import, never in between.
#include "AppUmgebung.h"

#include "Austauschdialoge.h"
#include "Datenaustausch.h"
#include "Dokument.h"
#include "Einstellungen.h"
#include "Fensterkennung.h"
#include "GraphDump.h"
#include "KvlAbbild.h"
#include "KvlFormat.h"
#include "KvlSchreiber.h"
#include "Records.h"
#include "SchulGenerator.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QProcess>
#include <QRegularExpression>

#include <algorithm>
#include <csignal>
#include <set>

namespace {

// The menu's import loads the school as of today: so does every opening here.
const QDate ladetag = QDate::currentDate();

// The child's environment: the document, the exchange file, the turn of the event loop or the
// change of a record to die at (none: run to the end) and the file to tell how many of each the
// whole run took.
constexpr const char* dokumentVar = "TAVO_ABBRUCH_DOKUMENT";
constexpr const char* kvlVar = "TAVO_ABBRUCH_KVL";
constexpr const char* taktVar = "TAVO_ABBRUCH_TAKT";
constexpr const char* aenderungVar = "TAVO_ABBRUCH_AENDERUNG";
constexpr const char* berichtVar = "TAVO_ABBRUCH_BERICHT";

// An import stamps the time of each element's last change: the schools compare without it.
QString ohneZeit(const QString& dump)
{
    static const QRegularExpression zeit(QStringLiteral("\\d{4}-\\d\\d-\\d\\dT[0-9:.]+"));
    return QString(dump).replace(zeit, QStringLiteral("Zeit"));
}

void schreibe(const QString& pfad, const QByteArray& daten)
{
    QFile f(pfad);
    if (!f.open(QIODevice::WriteOnly) || f.write(daten) != daten.size())
        ADD_FAILURE() << "cannot write " << pfad.toStdString();
}

QByteArray lies(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class Antworten : public Austauschdialoge {
public:
    explicit Antworten(QString kvl) : kvl_(std::move(kvl)) {}
    void piep() override {}
    void fehler(const QString& text, const QString& info) override { ADD_FAILURE() << (text + info).toStdString(); }
    void hinweis(const QString&, const QString&) override {}
    bool frage(const QString&, const QString&) override { return true; }
    QString oeffnen(const Dateiwahl&) override { return kvl_; }
    QString sichern(const Dateiwahl&) override { return {}; }

private:
    QString kvl_;
};

// The points the child may die at: every timer event of its event loop is a turn (the pieces of
// the imports and of the saves, the progress, the autosave), and every change of a record inside
// the imports' pieces is counted too. The one numbered `tod` of either kind is the last.
struct Zaehler {
    int gezaehlt = 0;
    int tod = 0;
    void weiter()
    {
        if (++gezaehlt == tod)
            std::raise(SIGKILL);
    }
};

struct Takte : QObject {
    Zaehler zaehler;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Timer)
            zaehler.weiter();
        return false;
    }
};

// The format of the menu entry, counting the imports that began.
struct GezaehlterImport : KvlImport {
    mutable int begonnen = 0;
    std::variant<Austauschfehler, std::unique_ptr<Importschritte>>
    lies(QByteArrayView daten, Schule& schule, Austauschfortschritt& fortschritt) const override
    {
        ++begonnen;
        return KvlImport::lies(daten, schule, fortschritt);
    }
};

// The child: two imports of the same file as a planner asks for them, the second as the first
// one's save begins, then on until everything is saved; it tells how many turns and changes that
// took.
void importiereZweimal()
{
    Takte takte;
    takte.zaehler.tod = qEnvironmentVariableIntValue(taktVar);
    Zaehler aenderungen{0, qEnvironmentVariableIntValue(aenderungVar)};
    Einstellungen::instanz().speichere(praef::speichernZeigen, true);
    std::unique_ptr<Dokument> dokument = Dokument::oeffne(qEnvironmentVariable(dokumentVar));
    dokument->findeSchule();
    dokument->ladeDaten(ladetag);
    const auto hoerer = dokument->context().listen([&aenderungen](const store::Change&) { aenderungen.weiter(); });
    QMainWindow haupt;
    haupt.setObjectName(fensterkennung::hauptfenster);
    auto* austausch = new Datenaustausch(*dokument, &haupt);
    austausch->setzeDialoge(std::make_unique<Antworten>(qEnvironmentVariable(kvlVar)));
    const auto format = std::make_shared<GezaehlterImport>();
    int gefragt = 0;
    QObject::connect(dokument.get(), &Dokument::sichertGleich, [&] {
        if (gefragt == 1) {
            ++gefragt;
            austausch->importiere(format);
        }
    });
    qApp->installEventFilter(&takte);
    ++gefragt;
    austausch->importiere(format);
    const store::Context& context = dokument->context();
    const auto fertig = [&] {
        return format->begonnen == 2 && !context.inAction() && !context.canUndo() && !dokument->hatAenderungen();
    };
    const QDeadlineTimer frist(120000);
    while (!fertig() && !frist.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    ASSERT_TRUE(fertig());
    qApp->removeEventFilter(&takte);
    if (const QString bericht = qEnvironmentVariable(berichtVar); !bericht.isEmpty())
        schreibe(bericht, QByteArray::number(takte.zaehler.gezaehlt) + ' ' + QByteArray::number(aenderungen.gezaehlt));
}

class ImportAbbruch : public AppTest {
protected:
    // The school opened and saved as the program leaves it, and a file of another school.
    void SetUp() override
    {
        AppTest::SetUp();
        const SchulGroesse alt{.lehrer = 30, .klassen = 12, .raeume = 16, .faecher = 14, .kurse = 300,
                               .kopplungen = 8, .uvs = 3, .wochen = 2, .fehlTage = 40, .fehlProTag = 3};
        SchulGroesse neu = alt;
        neu.lehrer += 2;
        neu.fehlTage += 3;
        dokument_ = datei(QStringLiteral("alt.tavo"));
        kvl_ = datei(QStringLiteral("neu.kvl"));
        {
            store::Context context(datenmodell());
            SchulGenerator::erzeuge(context, alt);
            store::DocumentFile::saveAs(dokument_, context);
        }
        {
            store::Context context(datenmodell());
            schreibe(kvl_, KvlSchreiber::schreibe(KvlAbbild::von(*SchulGenerator::erzeuge(context, neu))));
        }
        auto geoeffnet = Dokument::oeffne(dokument_);
        geoeffnet->findeSchule();
        geoeffnet->ladeDaten(ladetag);
        geoeffnet->sichere();
    }

    // The child run until its turn or change `tod` (none: to its end); true when it was killed.
    bool kind(const QString& pfad, const char* art, int tod, const QString& bericht = {})
    {
        QProcess p;
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        umgebung.insert(dokumentVar, pfad);
        umgebung.insert(kvlVar, kvl_);
        umgebung.insert(art, QString::number(tod));
        umgebung.insert(berichtVar, bericht);
        p.setProcessEnvironment(umgebung);
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=ImportAbbruch.Kind")});
        EXPECT_TRUE(p.waitForFinished(180000)) << "the child hangs";
        if (p.exitStatus() == QProcess::CrashExit)
            return true;
        EXPECT_EQ(p.exitCode(), 0) << "the child failed:\n" << p.readAll().toStdString();
        return false;
    }

    // The school a file opens as, after the load and repair passes, which must change nothing.
    static QString geoeffnet(const QString& pfad)
    {
        std::unique_ptr<Dokument> d;
        try {
            d = Dokument::oeffne(pfad);
        } catch (const store::FileError& e) {
            ADD_FAILURE() << "the file does not open: " << e.message().toStdString();
            return {};
        }
        d->findeSchule();
        const auto revision = d->context().revision();
        d->ladeDaten(ladetag);
        EXPECT_EQ(d->context().revision(), revision) << "the opening repairs";
        return ohneZeit(graphDump(d->context()));
    }

    QString dokument_;
    QString kvl_;
};

TEST_F(ImportAbbruch, Kind)
{
    if (qEnvironmentVariableIsEmpty(dokumentVar))
        GTEST_SKIP() << "the child of the kill test";
    importiereZweimal();
}

TEST_F(ImportAbbruch, JederAbbruchHinterlaesstDieAlteOderEineGanzImportierteSchule)
{
    // The schools the child goes through, one import after the other.
    std::vector<QString> schulen{geoeffnet(dokument_)};
    {
        const QString pfad = datei(QStringLiteral("vorlage.tavo"));
        ASSERT_TRUE(QFile::copy(dokument_, pfad));
        auto d = Dokument::oeffne(pfad);
        d->findeSchule();
        d->ladeDaten(ladetag);
        OhneFortschritt still;
        for (int i = 0; i < 2; ++i) {
            ASSERT_FALSE(d->importiere(KvlImport(), lies(kvl_), still, ladetag));
            schulen.push_back(ohneZeit(graphDump(d->context())));
        }
    }
    const QString ganz = datei(QStringLiteral("ganz.tavo"));
    const QString bericht = datei(QStringLiteral("bericht.txt"));
    ASSERT_TRUE(QFile::copy(dokument_, ganz));
    ASSERT_FALSE(kind(ganz, taktVar, 0, bericht));
    ASSERT_EQ(geoeffnet(ganz), schulen.back()) << "the undisturbed run saves the second import";
    const QList<QByteArray> gezaehlt = lies(bericht).split(' ');
    ASSERT_EQ(gezaehlt.size(), 2);

    // Turns spread over the whole run, changes over the imports' pieces.
    const std::pair<const char*, int> arten[] = {{taktVar, 12}, {aenderungVar, 4}};
    std::set<std::size_t> gesehen;
    for (std::size_t a = 0; a < std::size(arten); ++a) {
        const auto [art, abbrueche] = arten[a];
        const int anzahl = gezaehlt[static_cast<qsizetype>(a)].toInt();
        ASSERT_GT(anzahl, abbrueche);
        for (int k = 0; k < abbrueche; ++k) {
            const int tod = 1 + k * (anzahl - 1) / (abbrueche - 1);
            SCOPED_TRACE(std::string(art) + " " + std::to_string(tod) + " of " + std::to_string(anzahl));
            const QString pfad = datei(QStringLiteral("probe.tavo"));
            QFile::remove(pfad);
            ASSERT_TRUE(QFile::copy(dokument_, pfad));
            kind(pfad, art, tod);
            const QString stand = geoeffnet(pfad);
            const auto welche = std::find(schulen.begin(), schulen.end(), stand);
            EXPECT_NE(welche, schulen.end())
                << "a school in between: " << stand.count(QLatin1Char('\n')) + 1 << " records (old "
                << schulen.front().count(QLatin1Char('\n')) + 1 << ", imported "
                << schulen.back().count(QLatin1Char('\n')) + 1 << ")";
            gesehen.insert(static_cast<std::size_t>(welche - schulen.begin()));
        }
    }
    EXPECT_GE(gesehen.size(), 2u) << "the kills came before and after a save";
}

} // namespace
