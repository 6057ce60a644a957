// Damaged exchange files and school-administration text files, made from a seed, imported into a
// saved school as the File menu does it. Each is refused with the school as it was, or imported
// so that a save and a reopening give the same school and the load pass repairs nothing.
//
// The suite runs a short series; a longer one, by hand:
//   TAVO_MUTATIONEN=3000 TAVO_MUTATIONEN_SAAT=7 build/release/exchange/fenster/tavo_exchangefenster_tests --gtest_filter='BeschaedigteImporte*'
#include "AppUmgebung.h"

#include "Dokument.h"
#include "GraphDump.h"
#include "KvlAbbild.h"
#include "KvlFormat.h"
#include "KvlSchreiber.h"
#include "Records.h"
#include "SchulGenerator.h"
#include "SchulNetzFormat.h"

#include <QFile>

#include <algorithm>
#include <map>
#include <random>

namespace {


int umgebungsZahl(const char* name, int standard)
{
    bool ok = false;
    const int wert = qEnvironmentVariableIntValue(name, &ok);
    return ok ? wert : standard;
}

class Mutator {
public:
    explicit Mutator(unsigned saat) : zufall_(saat) {}

    // Bytes flipped or overwritten, 16- and 32-bit numbers at their extremes, the file cut.
    QByteArray binaer(QByteArray d)
    {
        for (std::size_t i = 0, n = 1 + zahl(3); i < n && !d.isEmpty(); ++i) {
            const qsizetype pos = stelle(d);
            switch (zahl(5)) {
            case 0: d[pos] = static_cast<char>(d[pos] ^ (1 << zahl(8))); break;
            case 1: d[pos] = static_cast<char>(zahl(256)); break;
            case 2: d.truncate(pos); break;
            case 3: {
                static const char* const woerter[] = {"\x7F\xFF", "\xFF\xFF", "\x80\x00", "\x00\x00", "\x7F\xFE"};
                d.replace(pos, 2, QByteArray(woerter[zahl(std::size(woerter))], 2));
                break;
            }
            default: {
                static const char* const zahlen[] = {"\x7F\xFF\xFF\xFF", "\x80\x00\x00\x00", "\xFF\xFF\xFF\xFF",
                                                     "\x3B\x9A\xCA\x01"};
                d.replace(pos, 4, QByteArray(zahlen[zahl(std::size(zahlen))], 4));
            }
            }
        }
        return d;
    }

    // Besides the damage of any file: lessons per week beyond every range, bytes that are no
    // character of the encoding or start UTF-8 sequences, overlong fields and lines, a line many
    // times over, line ends lost.
    QByteArray text(QByteArray d)
    {
        for (std::size_t i = 0, n = 1 + zahl(3); i < n && !d.isEmpty(); ++i) {
            const qsizetype pos = stelle(d);
            switch (zahl(7)) {
            case 0: d = binaer(d); break;
            case 1: {
                static const char* const zahlen[] = {"99999999999999999999", "-2147483649", "+32768", " -0007",
                                                     "2147483647", "1e9"};
                const qsizetype feld = d.indexOf(';', pos);
                if (feld >= 0)
                    d.insert(feld + 1, zahlen[zahl(std::size(zahlen))]);
                break;
            }
            case 2: {
                static const char* const fremde[] = {"\x81", "\x8D\x8F\x90\x9D", "\xC3\xA4", "\xEF\xBB\xBF", "\x00",
                                                     "\xFF\xFE"};
                const char* f = fremde[zahl(std::size(fremde))];
                d.insert(pos, QByteArray(f, std::max<qsizetype>(1, qstrlen(f))));
                break;
            }
            case 3: d.insert(pos, QByteArray(static_cast<qsizetype>(1 + zahl(100'000)), "Xy\xE4"[zahl(3)])); break;
            case 4: d.insert(pos, QByteArray(static_cast<qsizetype>(zahl(5'000)), ';')); break;
            case 5: {
                const qsizetype ende = d.indexOf('\n');
                d += d.left(ende + 1).repeated(static_cast<qsizetype>(1 + zahl(300)));
                break;
            }
            default: d.replace('\n', zahl(2) ? QByteArray("\r") : QByteArray());
            }
        }
        return d;
    }

private:
    std::size_t zahl(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(zufall_); }
    qsizetype stelle(const QByteArray& d) { return static_cast<qsizetype>(zahl(static_cast<std::size_t>(d.size()))); }

    std::mt19937 zufall_;
};

class BeschaedigteImporte : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        vorlage_ = datei(QStringLiteral("vorlage.tavo"));
        store::Context context(datenmodell());
        const SchulGroesse g{.lehrer = 4, .klassen = 3, .raeume = 3, .faecher = 3, .kurse = 8, .kopplungen = 1,
                             .uvs = 1, .wochen = 2, .fehlTage = 2, .fehlProTag = 2};
        Schule* schule = SchulGenerator::erzeuge(context, g);
        kvl_ = KvlSchreiber::schreibe(KvlAbbild::von(*schule));
        text_ = textdatei(*schule);
        store::DocumentFile::saveAs(vorlage_, context);
    }

    // Assignments of teachers, classes and subjects the school has, and of new ones.
    static QByteArray textdatei(const Schule& schule)
    {
        QByteArray d;
        const std::vector<Lehrer*> lehrer = schule.lehrer().toVector();
        for (int i = 0; i < 6; ++i) {
            QList<QByteArray> felder(34);
            felder[1] = QByteArray::number(i + 1);
            felder[4] = "5" + QByteArray(1, char('a' + i % 3));
            felder[5] = i % 2 ? lehrer[static_cast<std::size_t>(i) % lehrer.size()]->kuerzel().toLatin1() : "N" + QByteArray::number(i);
            felder[6] = "F" + QByteArray::number(i % 2);
            felder[17] = "Gr\xFCn";
            felder[33] = "Kurs";
            d += felder.join(';') + "\r\n";
        }
        return d;
    }

    // A fresh copy of the saved school, loaded as opening loads it.
    void oeffne()
    {
        dokument_.reset();
        const QString pfad = datei(QStringLiteral("probe.tavo"));
        QFile::remove(pfad);
        ASSERT_TRUE(QFile::copy(vorlage_, pfad));
        dokument_ = Dokument::oeffne(pfad);
        dokument_->findeSchule();
        dokument_->ladeDaten(heute);
        stand_ = graphDump(dokument_->context());
    }

    // Returns whether the file was refused.
    bool pruefe(const Importformat& format, const QByteArray& daten)
    {
        OhneFortschritt still;
        const std::optional<Austauschfehler> fehler = dokument_->importiere(format, daten, still, heute);
        if (fehler) {
            EXPECT_FALSE(fehler->text.isEmpty());
            EXPECT_EQ(graphDump(dokument_->context()), stand_) << fehler->text.toStdString();
            return true;
        }
        const QString importiert = graphDump(dokument_->context());
        const QString pfad = dokument_->pfad();
        EXPECT_NO_THROW(dokument_->sichere());
        dokument_.reset();
        try {
            dokument_ = Dokument::oeffne(pfad);
        } catch (const store::FileError& e) {
            ADD_FAILURE() << "the imported school does not open again: " << e.message().toStdString();
            oeffne();
            return false;
        }
        dokument_->findeSchule();
        const auto revision = dokument_->context().revision();
        dokument_->ladeDaten(heute);
        EXPECT_EQ(dokument_->context().revision(), revision) << "the reopening repairs";
        EXPECT_EQ(graphDump(dokument_->context()), importiert);
        oeffne();
        return false;
    }

    template <class Mutiere>
    int reihe(const Importformat& format, const QByteArray& gut, Mutiere mutiere)
    {
        const int anzahl = umgebungsZahl("TAVO_MUTATIONEN", 150);
        Mutator mutator(static_cast<unsigned>(umgebungsZahl("TAVO_MUTATIONEN_SAAT", 1)));
        oeffne();
        int abgelehnt = 0;
        for (int i = 0; i < anzahl && !HasFailure(); ++i) {
            const QByteArray daten = (mutator.*mutiere)(gut);
            SCOPED_TRACE("mutant " + std::to_string(i) + ", " + std::to_string(daten.size()) + " bytes");
            abgelehnt += pruefe(format, daten) ? 1 : 0;
        }
        return abgelehnt;
    }

    QString vorlage_;
    QByteArray kvl_;
    QByteArray text_;
    std::unique_ptr<Dokument> dokument_;
    QString stand_;
};

TEST_F(BeschaedigteImporte, ExchangeFilesAreRefusedOrOpenAgainUnrepaired)
{
    const int abgelehnt = reihe(KvlImport(), kvl_, &Mutator::binaer);
    EXPECT_GT(abgelehnt, 0);
    EXPECT_LT(abgelehnt, umgebungsZahl("TAVO_MUTATIONEN", 150)) << "some damaged files change only values";
}

TEST_F(BeschaedigteImporte, TextFilesAreRefusedOrOpenAgainUnrepaired)
{
    reihe(SchulNetzImport(), text_, &Mutator::text);
}

TEST_F(BeschaedigteImporte, TheUndamagedFilesImportAndOpenAgainUnrepaired)
{
    oeffne();
    EXPECT_FALSE(pruefe(KvlImport(), kvl_));
    EXPECT_FALSE(pruefe(SchulNetzImport(), text_));
}

} // namespace

// Export and import over the open school give every element and course back the number it had,
// as the load pass numbers them (each kind from 0 in its order); a gap left by a deletion closes
// as the next opening would close it.
TEST_F(BeschaedigteImporte, AnExportedSchoolComesBackWithItsNumbers)
{
    const auto nummern = [this] {
        const Schule& s = *dokument_->schule();
        std::map<QString, std::vector<int>> n;
        const auto dazu = [&n](const QString& art, const auto& menge) {
            for (const auto* e : menge)
                n[art + e->kuerzel()].push_back(e->nr());
        };
        dazu(QStringLiteral("Lehrer "), s.lehrer());
        dazu(QStringLiteral("Klasse "), s.klassen());
        dazu(QStringLiteral("Kopplung "), s.kopplungen());
        dazu(QStringLiteral("Fach "), s.faecher());
        dazu(QStringLiteral("Raum "), s.raeume());
        dazu(QStringLiteral("UV "), s.uvs());
        for (const Kurs* k : s.kurse())
            n[QStringLiteral("Kurs ") + k->kurzZeile()].push_back(k->nr());
        for (auto& [name, nr] : n)
            std::sort(nr.begin(), nr.end());
        return n;
    };
    const auto rundreise = [this] {
        OhneFortschritt still;
        const QByteArray datei = KvlSchreiber::schreibe(KvlAbbild::von(*dokument_->schule()));
        ASSERT_FALSE(dokument_->importiere(KvlImport(), datei, still, heute));
    };
    oeffne();
    auto vorher = nummern();
    rundreise();
    EXPECT_EQ(nummern(), vorher);

    // The second teacher by number leaves: the teachers after it move up one.
    Lehrer* weg = nullptr;
    for (Lehrer* l : dokument_->schule()->lehrer())
        if (l->nr() == 1)
            weg = l;
    ASSERT_NE(weg, nullptr);
    {
        store::Context::Action a(dokument_->context(), QStringLiteral("Lehrer löschen"));
        dokument_->context().remove(weg);
    }
    vorher = nummern();
    for (auto& [name, nr] : vorher)
        if (name.startsWith(QStringLiteral("Lehrer ")) && nr.front() > 1)
            --nr.front();
    rundreise();
    EXPECT_EQ(nummern(), vorher);
}
