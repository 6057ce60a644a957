/*
 * Takes a school document through its life: creation, changes, saving, reopening, conversion to a
 * later format and the refusal of files it cannot accept. The tests share small helpers that build
 * a loaded school and add a teacher as an undoable step; most then save to a test file and open it
 * again to see what really reached it. Refused files come from a table of small functions, most of
 * which damage a copy of a good school, and one parameterised test runs over the table. Saving may
 * also happen by itself in the event loop, so some tests wait for it instead of calling it.
 */
#include "AppUmgebung.h"

#include "Database.h"
#include "Dateiformat.h"
#include "Dokument.h"
#include "Einstellungen.h"
#include "Reaktionen.h"
#include "Records.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include <functional>

namespace {

// Builds the document in three steps: create, find its school, load its data for the day heute.
// The first test relies on none of these leaving an undo step or an unsaved change behind.
std::unique_ptr<Dokument> neueSchule(const store::Model& model = datenmodell())
{
    auto dokument = Dokument::neu(model);
    dokument->findeSchule();
    dokument->ladeDaten(heute);
    return dokument;
}

// The action ends when the function returns, so each call is a finished change that makes the
// document unsaved and undoable. Calling it inside another open action would nest the two.
Lehrer* neuerLehrer(Dokument& dokument, const QString& kuerzel)
{
    store::Context::Action action(dokument.context(), QStringLiteral("Neuer Lehrer"));
    auto* l = dokument.context().insert<Lehrer>();
    // The tests count teachers through the school's lehrer(), so a teacher without this link would
    // not be counted.
    l->setSchule(dokument.schule());
    l->setKuerzel(kuerzel);
    return l;
}

// The same records in a later format: a file of today's format is an older one to it.
const store::Model& spaeteresModell()
{
    // Static because a reference is returned. Only the version differs, by one, so opening today's
    // file with this model forces a conversion while the records themselves stay the same.
    static const store::Model model(datenmodell().version() + 1, datenmodell().entities(), {},
                                    [](store::Context& c) { c.service<Reaktionen>(); });
    return model;
}

class DokumentTest : public AppTest {};

TEST_F(DokumentTest, EinNeuesDokumentHatEineSchuleUndNichtsZuWiderrufen)
{
    auto dokument = neueSchule();
    const Schule* s = dokument->schule();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(dokument->ohneTitel());
    EXPECT_EQ(dokument->anzeigeName(), QStringLiteral("Ohne Titel"));
    // These counts pin what a new school is filled with; a change to the defaults has to be made
    // here too. The 265 versions are counted again after reopening a saved file.
    EXPECT_EQ(s->automatik().size(), 4u);
    EXPECT_EQ(s->versionen().size(), 265u);
    EXPECT_EQ(s->zeiten().size(), 16u);
    EXPECT_FALSE(s->wertFormat().isEmpty());
    EXPECT_GT(s->planHoehe(), 0.0);
    // The school and its defaults were just inserted, yet the user must not be able to undo them
    // or be asked to save them.
    EXPECT_FALSE(dokument->context().canUndo());
    EXPECT_FALSE(dokument->hatAenderungen());

    neuerLehrer(*dokument, QStringLiteral("Mül"));
    EXPECT_TRUE(dokument->hatAenderungen());
    EXPECT_TRUE(dokument->context().canUndo());
}

// The rules of the school follow the user's preferences while the document is open: those at
// opening, and each change after.
TEST_F(DokumentTest, DieRegelnDerSchuleFolgenDenEinstellungen)
{
    Einstellungen& e = Einstellungen::instanz();
    // Set before the document exists, so the values checked first can only come from opening, not
    // from a later change.
    e.setze(praef::kursStunden, 5);
    e.setze(praef::aktionenGleichzeitig, false);
    auto dokument = neueSchule();
    const Schule* s = dokument->schule();
    EXPECT_EQ(s->regeln().kurs.stunden, 5);
    EXPECT_FALSE(s->gleichzeitig());

    e.setze(praef::aktionenGleichzeitig, true);
    e.setze(praef::planStdProTag, 7);
    // Runs the pending events before looking, so that changes delivered through the event loop
    // have arrived. Two preferences changed in a row must both get through.
    QCoreApplication::processEvents();
    EXPECT_TRUE(s->gleichzeitig());
    EXPECT_EQ(s->regeln().planStdProTag, 7);
    // Switching back shows that the school keeps following, not just once and not only towards
    // true.
    e.setze(praef::aktionenGleichzeitig, false);
    QCoreApplication::processEvents();
    EXPECT_FALSE(s->gleichzeitig());
}

TEST_F(DokumentTest, VonZweiSchulenGiltDieLetzte)
{
    // Created without the helper, because the two schools are inserted by hand in one action. That
    // action is closed before findeSchule() is asked.
    auto dokument = Dokument::neu();
    Schule* erste = nullptr;
    Schule* zweite = nullptr;
    {
        store::Context::Action action(dokument->context(), QStringLiteral("Schulen"));
        erste = dokument->context().insert<Schule>();
        zweite = dokument->context().insert<Schule>();
    }
    EXPECT_EQ(dokument->findeSchule(), zweite);
    // The school that is passed over stays in the document; choosing the last one does not delete
    // the first.
    EXPECT_TRUE(erste->isLive());
}

TEST_F(DokumentTest, GesichertUndWiedergeoeffnetSamtAutosave)
{
    const QString pfad = datei(QStringLiteral("schule.tavo"));
    {
        // The document is destroyed at the end of this block, so what is read afterwards comes
        // from the file alone.
        auto dokument = neueSchule();
        neuerLehrer(*dokument, QStringLiteral("Mül"));
        dokument->sichereUnter(pfad);
        EXPECT_FALSE(dokument->ohneTitel());
        EXPECT_EQ(dokument->anzeigeName(), QStringLiteral("schule"));
        EXPECT_FALSE(dokument->hatAenderungen());

        neuerLehrer(*dokument, QStringLiteral("Sch"));
        EXPECT_TRUE(dokument->hatAenderungen());
        // Nobody calls a save for the second teacher; the wait ends when the document has saved by
        // itself. The two teachers found after reopening prove that this save reached the file.
        EXPECT_TRUE(warteBis([&] { return !dokument->hatAenderungen(); }));
    }
    auto wieder = Dokument::oeffne(pfad);
    wieder->findeSchule();
    wieder->ladeDaten(heute);
    EXPECT_EQ(wieder->schule()->lehrer().size(), 2u);
    EXPECT_EQ(wieder->schule()->versionen().size(), 265u);
    // The file already has today's format, so opening it makes no backup.
    EXPECT_TRUE(wieder->sicherungskopie().isEmpty());
}

TEST_F(DokumentTest, EinFehlgeschlagenesSichernVerliertNichts)
{
    auto dokument = neueSchule();
    neuerLehrer(*dokument, QStringLiteral("Mül"));
    try {
        dokument->sichereUnter(QStringLiteral("/gibt/es/nicht/schule.tavo"));
        // Reached only if no exception came, which would mean that the failure went unreported.
        FAIL() << "gesichert in einen Ordner, den es nicht gibt";
    } catch (const store::FileError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("konnte nicht gesichert werden"))) << e.message().toStdString();
    }
    // The failed path must not stick: the document stays untitled and changed, so the next attempt
    // with a good path still writes the teacher.
    EXPECT_TRUE(dokument->ohneTitel());
    EXPECT_TRUE(dokument->hatAenderungen());

    const QString pfad = datei(QStringLiteral("danach.tavo"));
    dokument->sichereUnter(pfad);
    auto wieder = Dokument::oeffne(pfad);
    EXPECT_EQ(wieder->findeSchule()->lehrer().size(), 1u);
}

// The file is written on another thread while the window's thread goes on: a save held up by
// another connection's lock goes through once a timer of the window's thread lets go of it. A save
// that the file refuses keeps every change and says why, and the next one writes them.
TEST_F(DokumentTest, BeimSichernLaeuftDieEreignisschleifeWeiter)
{
    const QString pfad = datei(QStringLiteral("schule.tavo"));
    auto dokument = neueSchule();
    dokument->sichereUnter(pfad);
    {
        neuerLehrer(*dokument, QStringLiteral("Mül"));
        store::Database fremd(pfad, store::Database::Mode::OpenExisting);
        // Takes SQLite's write lock, so the document's own connection cannot write until the
        // COMMIT.
        fremd.exec("BEGIN IMMEDIATE");
        // The timer can fire only when the event loop turns, which here happens inside sichere().
        // If saving blocked this thread, the COMMIT would never run and the save could not
        // succeed. The lambda holds a reference to fremd, so it must run before the block ends.
        QTimer::singleShot(0, dokument.get(), [&fremd] { fremd.exec("COMMIT"); });
        dokument->sichere();
        EXPECT_FALSE(dokument->hatAenderungen());
    }
    {
        neuerLehrer(*dokument, QStringLiteral("Sch"));
        store::Database fremd(pfad, store::Database::Mode::OpenExisting);
        // With its table renamed, the new teacher has nowhere to go and the save fails in the
        // middle of its work.
        fremd.exec("ALTER TABLE " + store::Database::quoted(Lehrer::entity().name()) +
                   " RENAME TO weg");
        try {
            dokument->sichere();
            FAIL() << "gesichert in eine Tabelle, die es nicht gibt";
        } catch (const store::FileError& e) {
            EXPECT_TRUE(e.message().contains(QStringLiteral("konnte nicht gesichert werden"))) << e.message().toStdString();
        }
        EXPECT_TRUE(dokument->hatAenderungen());
        // The old name has to be back before the next save, which then writes the teacher kept
        // from the failed one.
        fremd.exec("ALTER TABLE weg RENAME TO " + store::Database::quoted(Lehrer::entity().name()));
    }
    dokument->sichere();
    EXPECT_FALSE(dokument->hatAenderungen());
    dokument->gibDateiFrei();
    auto wieder = Dokument::oeffne(pfad);
    EXPECT_EQ(wieder->findeSchule()->lehrer().size(), 2u);
}

// Inside an action held open across turns of the event loop (an import) nothing is saved, whatever
// asks for it (the end of the program too): the file keeps the school before the action, and the
// save follows once the action is over.
TEST_F(DokumentTest, InEinerOffenenAktionWirdNichtGesichert)
{
    const QString pfad = datei(QStringLiteral("schule.tavo"));
    auto dokument = neueSchule();
    dokument->sichereUnter(pfad);
    // Reference for the comparison inside the action: the file as saved before the import starts.
    const QByteArray vorher = inhalt(pfad);
    {
        store::Context::Action offen(dokument->context(), QStringLiteral("Import"));
        // Inserted directly instead of through neuerLehrer(), which would open a second action
        // inside this one.
        auto* l = dokument->context().insert<Lehrer>();
        l->setSchule(dokument->schule());
        // Returns without an exception and without writing; the unchanged bytes show it.
        dokument->sichere();
        EXPECT_EQ(inhalt(pfad), vorher);
    }
    EXPECT_TRUE(dokument->hatAenderungen());
    // No further save is requested here: the one put off during the action must follow by itself.
    EXPECT_TRUE(warteBis([&] { return !dokument->hatAenderungen(); }));
    dokument->gibDateiFrei();
    EXPECT_EQ(Dokument::oeffne(pfad)->findeSchule()->lehrer().size(), 1u);
}

TEST_F(DokumentTest, EineAeltereDateiWirdNachEinerSicherungskopieUmgestellt)
{
    const QString pfad = datei(QStringLiteral("alt.tavo"));
    {
        auto dokument = neueSchule();
        neuerLehrer(*dokument, QStringLiteral("Mül"));
        dokument->sichereUnter(pfad);
    }
    const QByteArray vorher = inhalt(pfad);
    // The same file judged by two models: older than the one a version ahead, current for today's.
    EXPECT_TRUE(Dateiformat::wirdUmgestellt(pfad, spaeteresModell()));
    EXPECT_FALSE(Dateiformat::wirdUmgestellt(pfad, datenmodell()));

    auto dokument = Dokument::oeffne(pfad, spaeteresModell());
    ASSERT_FALSE(dokument->sicherungskopie().isEmpty());
    // The backup must equal the file byte for byte as it was before conversion, so it has to be
    // taken before the first write.
    EXPECT_EQ(inhalt(dokument->sicherungskopie()), vorher);
    EXPECT_EQ(dokument->findeSchule()->lehrer().size(), 1u);
    // The conversion is stored in the file, so a second opening with the later model has nothing
    // left to convert.
    EXPECT_FALSE(Dateiformat::wirdUmgestellt(pfad, spaeteresModell()));
}

// Out of the school's versions, however far, a lesson is removed on loading, never numbered.
TEST_F(DokumentTest, EineLektionWeitAusserhalbDerVersionenWirdBeimLadenEntfernt)
{
    const QString pfad = datei(QStringLiteral("fern.tavo"));
    neueSchule()->sichereUnter(pfad);
    // Written by SQL past the document. The weeks are the largest and smallest 32-bit integers,
    // where even adding or subtracting one can overflow. The temporary connection closes at the
    // end of the statement, before the document opens the file.
    store::Database(pfad, store::Database::Mode::OpenExisting)
        .exec("INSERT INTO Setzung (id, woche, tag, stunde, schule) SELECT 999999, 2147483647, 7, 16, id FROM Schule;"
              "INSERT INTO Setzung (id, woche, tag, stunde, schule) SELECT 999998, -2147483648, 1, 1, id FROM Schule");
    auto dokument = Dokument::oeffne(pfad);
    dokument->findeSchule();
    // Opening accepts both lessons, unlike a day out of range, which is refused; only ladeDaten()
    // removes them.
    EXPECT_EQ(dokument->schule()->setzungen().size(), 2u);
    dokument->ladeDaten(heute);
    EXPECT_TRUE(dokument->schule()->setzungen().empty());
}

// One refused file. The name also becomes part of the test's name, so it must be unique and
// consist of letters, digits or underscores. mache writes the file at pfad and may use the good
// school at vorlage; meldung is a part of the expected message, not the whole.
struct Abgelehnt {
    const char* name;
    std::function<void(const QString& pfad, const QString& vorlage)> mache;
    const char* meldung;
};

// GoogleTest finds this by argument type and prints the name; otherwise it would show the bytes of
// the struct.
void PrintTo(const Abgelehnt& fall, std::ostream* os)
{
    *os << fall.name;
}

class AbgelehnteDatei : public AppTest, public ::testing::WithParamInterface<Abgelehnt> {};

// Each file is refused with its German message, and neither it nor its folder is written.
TEST_P(AbgelehnteDatei, WirdMitDeutscherMeldungAbgelehntUndNichtGeschrieben)
{
    const QString vorlage = datei(QStringLiteral("vorlage.tavo"));
    neueSchule()->sichereUnter(vorlage);
    const QString pfad = datei(QStringLiteral("pruefling.tavo"));
    GetParam().mache(pfad, vorlage);
    // Contents, time and folder listing are taken after the file is made and before anything looks
    // at it, so that each later difference comes from the check or the opening.
    const QByteArray vorher = inhalt(pfad);
    const QDateTime geaendert = QFileInfo(pfad).lastModified();
    const QStringList dateien = QDir(QFileInfo(pfad).path()).entryList(QDir::Files);

    // Asked before opening, this must answer no even for damaged or newer files, and must not
    // write either.
    EXPECT_FALSE(Dateiformat::wirdUmgestellt(pfad, datenmodell()));
    try {
        Dokument::oeffne(pfad);
        FAIL() << "geöffnet";
    } catch (const store::FileError& e) {
        EXPECT_TRUE(e.message().contains(QString::fromUtf8(GetParam().meldung))) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains(QStringLiteral("pruefling.tavo")));
        // Words typical of SQLite's own English errors, which must not show through in the German
        // message.
        for (const char* englisch : {"unexpected", "malformed", "database", "column"})
            EXPECT_FALSE(e.message().contains(QLatin1String(englisch))) << e.message().toStdString();
    }
    EXPECT_EQ(inhalt(pfad), vorher);
    // The time catches a rewrite with equal bytes; the listing below catches backups or journals
    // left beside the file.
    EXPECT_EQ(QFileInfo(pfad).lastModified(), geaendert);
    EXPECT_EQ(QDir(QFileInfo(pfad).path()).entryList(QDir::Files), dateien);
}

// A copy of the template school changed by SQL, as with an SQLite shell.
std::function<void(const QString&, const QString&)> mitSql(const std::string& sql)
{
    // The SQL is captured by value, because the function runs long after the string passed in is
    // gone. Working on a copy keeps the template intact.
    return [sql](const QString& pfad, const QString& vorlage) {
        QFile::copy(vorlage, pfad);
        store::Database(pfad, store::Database::Mode::OpenExisting).exec(sql);
    };
}

// A page of the first index filled with zeros: SQLite's own check finds it.
void nullseiteImIndex(const QString& pfad, const QString& vorlage)
{
    QFile::copy(vorlage, pfad);
    std::int64_t seite = 0, groesse = 0;
    {
        // The connection is closed at the end of this block, before the page is overwritten
        // directly in the file.
        store::Database db(pfad, store::Database::Mode::OpenExisting);
        seite = db.queryInt("SELECT rootpage FROM sqlite_master WHERE type = 'index' ORDER BY name LIMIT 1");
        groesse = db.queryInt("PRAGMA page_size");
    }
    QFile f(pfad);
    // ReadWrite keeps the existing contents; WriteOnly alone would empty the file first.
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    // SQLite numbers its pages from 1: with pages of 4096 bytes, page 3 starts at byte 8192.
    f.seek((seite - 1) * groesse);
    f.write(QByteArray(groesse, '\0'));
}

// Completed by the cases with one row of values. It names no school, so these lessons belong to
// none, and their values must be checked all the same.
const char* const lektion = "INSERT INTO Setzung (id, woche, tag, stunde) VALUES ";

// The cases cover bad record numbers, values out of range or of the wrong type, foreign schema
// entries, damage, a newer format and files that are no document. The value 1099511627776 is 2 to
// the power of 40: cut to 32 bits it would become 0, so it must be checked before it is narrowed.
INSTANTIATE_TEST_SUITE_P(
    Dateien, AbgelehnteDatei,
    ::testing::Values(
        Abgelehnt{"nummerWeitJenseitsDerZeilen", mitSql("UPDATE Schule SET id = 4611686018427387905"),
                  "ungültige Nummer 4611686018427387905 in der Tabelle „Schule“"},
        Abgelehnt{"nummerNull", mitSql("UPDATE Zeit SET id = 0 WHERE nr = 3"), "ungültige Nummer 0"},
        Abgelehnt{"nummerNegativ", mitSql("UPDATE Zeit SET id = -5 WHERE nr = 3"), "ungültige Nummer -5"},
        Abgelehnt{"nummerZweimal",
                  mitSql("INSERT INTO Lehrer (id, kuerzel) SELECT id, 'Mül' FROM Schule"), "doppelte Nummer"},
        Abgelehnt{"planversionenOhneEnde", mitSql("UPDATE Schule SET maximaleWochen = 1000000"),
                  "ungültiger Wert 1000000 im Feld „maximaleWochen“ der Tabelle „Schule“"},
        Abgelehnt{"planversionenGroesstesInt", mitSql("UPDATE Schule SET maximaleWochen = 2147483647"),
                  "ungültiger Wert 2147483647"},
        Abgelehnt{"tagNahe2hoch31", mitSql(std::string(lektion) + "(999999, 1, 2147483647, 1)"),
                  "ungültiger Wert 2147483647 im Feld „tag“ der Tabelle „Setzung“ (erlaubt: 1 bis 7)"},
        Abgelehnt{"stundeNahe2hoch31", mitSql(std::string(lektion) + "(999999, 1, 1, -2147483648)"),
                  "im Feld „stunde“ der Tabelle „Setzung“"},
        Abgelehnt{"stundenzahlNahe2hoch31", mitSql("INSERT INTO Stunde (id, wert, woche) VALUES (999999, 2147483647, 1)"),
                  "im Feld „wert“ der Tabelle „Stunde“"},
        Abgelehnt{"zahlJenseitsVonInt", mitSql("UPDATE Schule SET aktuelleWoche = 1099511627776"),
                  "im Feld „aktuelleWoche“"},
        Abgelehnt{"fremderTrigger",
                  mitSql("CREATE TRIGGER weg AFTER UPDATE ON Schule BEGIN DELETE FROM Kurs; END"),
                  "fremder Eintrag in der Datei: Auslöser (Trigger) „weg“"},
        Abgelehnt{"fremderEindeutigerIndex", mitSql("CREATE UNIQUE INDEX einmal ON Zeit (nr)"),
                  "fremder Eintrag in der Datei: Index „einmal“"},
        Abgelehnt{"fremdeSicht", mitSql("CREATE VIEW sicht AS SELECT * FROM Zeit"), "Sicht (View) „sicht“"},
        Abgelehnt{"fremdeTabelleMitSteuerzeichen", mitSql("CREATE TABLE \"x\x01y\" (a)"), "Tabelle „x\\u0001y“"},
        Abgelehnt{"fremdeSpalte", mitSql("ALTER TABLE Zeit ADD COLUMN extra INTEGER NOT NULL DEFAULT 0"),
                  "unbekannte Spalte „extra“ in der Tabelle „Zeit“"},
        Abgelehnt{"zerstoerteIndexseite", nullseiteImIndex, "beschädigt"},
        Abgelehnt{"textStattZahl", mitSql("UPDATE Zeit SET nr = 'drei' WHERE nr = 3"),
                  "ein Eintrag der falschen Art im Feld „nr“ der Tabelle „Zeit“"},
        Abgelehnt{"neuer",
                  [](const QString& pfad, const QString& vorlage) {
                      QFile::copy(vorlage, pfad);
                      // 99 counts as newer only while the model's own version is below it.
                      store::Database(pfad, store::Database::Mode::OpenExisting).exec("PRAGMA user_version = 99");
                  },
                  "neueren Programmversion"},
        Abgelehnt{"beschaedigt",
                  [](const QString& pfad, const QString& vorlage) {
                      QByteArray bytes = inhalt(vorlage);
                      // The first 100 bytes are SQLite's file header and stay, so the file still
                      // looks like a database and is reported as damaged, not as foreign. The rest
                      // becomes a fixed pattern: byte 100 is 0x5A ^ 0x64 = 0x3E.
                      for (qsizetype i = 100; i < bytes.size(); ++i)
                          bytes[i] = static_cast<char>(0x5A ^ i);
                      QFile f(pfad);
                      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                      f.write(bytes);
                  },
                  "beschädigt"},
        Abgelehnt{"fremdeSqliteDatei",
                  [](const QString& pfad, const QString&) {
                      // A sound SQLite database, but with someone else's table; it must be told
                      // apart from a damaged document. The template is not used.
                      store::Database(pfad, store::Database::Mode::Create)
                          .exec("CREATE TABLE kunden (name TEXT); INSERT INTO kunden VALUES ('Meier')");
                  },
                  "kein Stundenplan-Dokument"},
        Abgelehnt{"text",
                  [](const QString& pfad, const QString&) {
                      QFile f(pfad);
                      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                      // Plain text without an SQLite header gets the same message as the foreign
                      // database.
                      f.write("Lehrer;Klasse\nMül;5a\n");
                  },
                  "kein Stundenplan-Dokument"}),
    [](const ::testing::TestParamInfo<Abgelehnt>& fall) { return std::string(fall.param.name); });

} // namespace
