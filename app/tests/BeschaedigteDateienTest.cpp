// Damaged copies of a generated school, made from a seed: flipped bytes, cut files, zeroed pages and
// changes made with SQL in every table. Each copy is refused and left as it was, or it opens, loads,
// repairs once for good, and reopens after a save exactly as it was saved.
//
// The suite runs a short series; a longer one, by hand:
//   TAVO_MUTATIONEN=5000 TAVO_MUTATIONEN_SAAT=7 build/release/app/tavo_app_tests --gtest_filter='Beschaedigt*'
#include "AppUmgebung.h"

#include "Database.h"
#include "Dokument.h"
#include "GraphDump.h"
#include "Records.h"
#include "Reparatur.h"
#include "SchulGenerator.h"
#include "TableLayout.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <random>

namespace {

// Far above any real open; only there to tell a hang from a slow machine.
constexpr qint64 hoechstensMs = 30'000;

// A variable that is missing or holds no whole number leaves ok false, and the standard value is
// used.
int umgebungsZahl(const char* name, int standard)
{
    bool ok = false;
    const int wert = qEnvironmentVariableIntValue(name, &ok);
    return ok ? wert : standard;
}

// Returns nothing because ASSERT_TRUE needs a void function. A failure ends only this helper; the
// caller goes on.
void schreibe(const QString& pfad, const QByteArray& bytes)
{
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// Makes one damage per call from a single seeded generator. Each draw moves the generator on, so a
// seed repeats its series only as long as the number and order of the draws stay the same; one
// more draw changes all later copies.
class Mutator {
public:
    explicit Mutator(unsigned saat) : zufall_(saat)
    {
        for (const store::Entity* e : datenmodell().concreteEntities())
            tabellen_.push_back(store::TableLayout::of(*e));
    }

    // Damages the file in place and says how, for the failure message.
    std::string beschaedige(const QString& pfad)
    {
        switch (zahl(4)) {
        case 0: return kippeBytes(pfad);
        case 1: return schneide(pfad);
        case 2: return nullseite(pfad);
        default: return sql(pfad);
        }
    }

private:
    // A number from 0 to n - 1. n must be at least 1, since 0 - 1 wraps round to the largest
    // std::size_t.
    std::size_t zahl(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(zufall_); }

    std::string kippeBytes(const QString& pfad)
    {
        QByteArray b = inhalt(pfad);
        std::string wie = "Bytes gekippt:";
        // One to eight places; the count is drawn once, before the loop. The same place can come
        // up twice.
        for (std::size_t i = 0, n = 1 + zahl(8); i < n; ++i) {
            const auto stelle = static_cast<qsizetype>(zahl(static_cast<std::size_t>(b.size())));
            // Flips with a value from 1 to 255, never 0, which would leave the byte as it was:
            // 0x41 with 0x01 becomes 0x40.
            b[stelle] = static_cast<char>(b[stelle] ^ static_cast<char>(1 + zahl(255)));
            wie += " " + std::to_string(stelle);
        }
        schreibe(pfad, b);
        return wie;
    }

    std::string schneide(const QString& pfad)
    {
        QByteArray b = inhalt(pfad);
        // The new length is 0 to size - 1, so at least one byte goes and the file can end up
        // empty.
        b.truncate(static_cast<qsizetype>(zahl(static_cast<std::size_t>(b.size()))));
        schreibe(pfad, b);
        return "gekürzt auf " + std::to_string(b.size());
    }

    std::string nullseite(const QString& pfad)
    {
        QByteArray b = inhalt(pfad);
        // The default page size of SQLite. Only whole pages are counted, and there must be at
        // least one for zahl; page 0 holds the header of the database.
        const int seite = 4096;
        const auto seiten = static_cast<std::size_t>(b.size() / seite);
        const auto nr = static_cast<qsizetype>(zahl(seiten));
        b.replace(nr * seite, seite, QByteArray(seite, '\0'));
        schreibe(pfad, b);
        return "Seite " + std::to_string(nr) + " genullt";
    }

    std::string sql(const QString& pfad)
    {
        const store::TableLayout& t = tabellen_[zahl(tabellen_.size())];
        const std::string tabelle = store::Database::quoted(t.table);
        // A table without columns of its own still has its id to damage.
        const std::string spalte =
            t.columns.empty() ? std::string("id") : t.columnName(t.columns[zahl(t.columns.size())]);
        // Hits a part of the rows: the divisor is 2 to 6 and the remainder 0 or 1. With id % 3 = 1
        // these are rows 1, 4, 7 and so on.
        const std::string einige = " WHERE id % " + std::to_string(2 + zahl(5)) + " = " + std::to_string(zahl(2));
        // Values at the edges of 32 and 64 bits, such as 2 to the power of 62, and 1e300, which
        // fits no integer type.
        static const char* const zahlen[] = {"4611686018427387904", "-9223372036854775808", "2147483647",
                                             "-2147483648", "1000000000", "-1", "0", "1e300", "987654321"};
        std::string befehl;
        switch (zahl(9)) {
        case 0: befehl = "DELETE FROM " + tabelle + einige; break;
        case 1: befehl = "UPDATE " + tabelle + " SET " + spalte + " = NULL" + einige; break;
        // Either a text with a control character and a byte that is not valid UTF-8, or a blob
        // with a zero byte, whatever type the column should have.
        case 2: befehl = "UPDATE " + tabelle + " SET " + spalte + (zahl(2) ? " = 'x\x01\xff'" : " = X'00FF'") + einige; break;
        case 3: befehl = "UPDATE " + tabelle + " SET " + spalte + " = " + zahlen[zahl(std::size(zahlen))] + einige; break;
        case 4:
            // Moves the row with the lowest id to an extreme one, so whatever still names the old
            // id no longer finds it.
            befehl = "UPDATE " + tabelle + " SET id = " + zahlen[zahl(std::size(zahlen))] + " WHERE id = (SELECT min(id) FROM " +
                     tabelle + ")";
            break;
        case 5: {
            // Uses an id of one table in another. The two are drawn independently, so they can be
            // the same table.
            const store::TableLayout& andere = tabellen_[zahl(tabellen_.size())];
            befehl = "INSERT INTO " + store::Database::quoted(andere.table) + " (id) SELECT id FROM " + tabelle + " LIMIT 1";
            break;
        }
        case 6: {
            // Things the program's own layout does not expect: a trigger, a view, a unique index,
            // an extra table and an extra column.
            static const char* const fremde[] = {
                "CREATE TRIGGER t AFTER INSERT ON \"Kurs\" BEGIN DELETE FROM \"Kurs\"; END",
                "CREATE VIEW v AS SELECT 1", "CREATE UNIQUE INDEX u ON \"Zeit\" (nr)", "CREATE TABLE f (a)",
                "ALTER TABLE \"Kurs\" ADD COLUMN z INTEGER NOT NULL DEFAULT 1"};
            befehl = fremde[zahl(std::size(fremde))];
            break;
        }
        default:
            // A table without links draws a completely new change instead of passing as damaged.
            // The recursion ends soon, as seven of the nine cases never come here.
            if (t.joins.empty())
                return sql(pfad);
            const std::string verbindung = store::Database::quoted(t.joins[zahl(t.joins.size())].table);
            // Either adds a link whose second end is 987654321 or inserts all links of the table a
            // second time.
            befehl = zahl(2) ? "INSERT INTO " + verbindung + " SELECT a, 987654321 FROM " + verbindung + " LIMIT 1"
                             : "INSERT INTO " + verbindung + " SELECT a, b FROM " + verbindung;
        }
        try {
            // The connection is a temporary and is gone at the end of the statement, before the
            // test reads the bytes of the file.
            store::Database(pfad, store::Database::Mode::OpenExisting).exec(befehl);
        } catch (const store::DatabaseError&) {
            // A change SQLite itself refuses leaves an undamaged copy, which must open as well.
        }
        return befehl;
    }

    std::mt19937 zufall_;
    std::vector<store::TableLayout> tabellen_;
};

class BeschaedigteDateien : public AppTest {};

// Loads a document the way both openings do and returns its content as text. The day is fixed, so
// a difference between two dumps does not come from the date.
QString geladen(Dokument& dokument)
{
    dokument.findeSchule();
    dokument.ladeDaten(heute);
    return graphDump(dokument.context());
}

TEST_F(BeschaedigteDateien, WerdenAbgelehntOderOeffnenSichUndBleibenGleich)
{
    const QString vorlage = datei(QStringLiteral("vorlage.tavo"));
    {
        // The block ends the context before the template is read back as bytes.
        store::Context context(datenmodell());
        SchulGenerator::erzeuge(context, SchulGroesse::klein());
        store::DocumentFile::saveAs(vorlage, context);
    }
    const QByteArray original = inhalt(vorlage);
    // A folder for the sample alone, so that a refused opening can be checked for files it left
    // beside it, hidden ones included.
    const QString ordner = datei(QStringLiteral("proben"));
    QDir().mkpath(ordner);
    const QString pfad = QDir(ordner).filePath(QStringLiteral("probe.tavo"));
    const int anzahl = umgebungsZahl("TAVO_MUTATIONEN", 500);
    Mutator mutator(static_cast<unsigned>(umgebungsZahl("TAVO_MUTATIONEN_SAAT", 1)));
    int abgelehnt = 0;
    for (int i = 0; i < anzahl; ++i) {
        // Starts again from the undamaged bytes, so that each copy has just the one damage named
        // in the trace.
        schreibe(pfad, original);
        const std::string wie = mutator.beschaedige(pfad);
        SCOPED_TRACE(std::to_string(i) + ": " + wie);
        // Read after the damage: a refused file must still have exactly these bytes.
        const QByteArray vorher = inhalt(pfad);
        QElapsedTimer uhr;
        uhr.start();
        std::unique_ptr<Dokument> dokument;
        try {
            dokument = Dokument::oeffne(pfad);
        } catch (const store::FileError& e) {
            ++abgelehnt;
            EXPECT_LT(uhr.elapsed(), hoechstensMs);
            EXPECT_EQ(inhalt(pfad), vorher) << e.message().toStdString();
            EXPECT_EQ(QDir(ordner).entryList(QDir::Files | QDir::Hidden), QStringList{"probe.tavo"});
            continue;
        }
        const QString erst = geladen(*dokument);
        EXPECT_LT(uhr.elapsed(), hoechstensMs);
        // Taken after loading has repaired what it could. The second repair must leave this number
        // alone, or opening the file would change it time after time.
        const auto stand = dokument->context().revision();
        {
            // Changes to the school belong in an action; the block closes it before the revision
            // is compared.
            store::Context::Action action(dokument->context(), QStringLiteral("Noch einmal"));
            Reparatur::datenKorrigieren(dokument->schule());
        }
        EXPECT_EQ(dokument->context().revision(), stand) << "ein zweiter Reparaturlauf ändert etwas";
        ASSERT_NO_THROW(dokument->sichere());
        // Lets go of the first document, so that the second one is built from the file alone.
        dokument.reset();
        auto wieder = Dokument::oeffne(pfad);
        EXPECT_EQ(geladen(*wieder), erst);
        // Stops at the first copy that fails; the trace already names its number and damage.
        if (HasFailure())
            break;
    }
    // The series must hit both sides, or it tests little.
    EXPECT_GT(abgelehnt, anzahl / 10);
    // Together with the line above this asks, for 500 copies, for more than 50 refused and at
    // least one opened. A series of a single copy cannot meet both.
    EXPECT_LT(abgelehnt, anzahl);
}

} // namespace
