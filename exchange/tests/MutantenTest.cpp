#include "Austauschschule.h"

#include "KvlAbbild.h"
#include "KvlFormat.h"
#include "KvlSchreiber.h"
#include "SchulGenerator.h"
#include "SchulNetzFormat.h"

#include <random>

namespace {

// Damaged copies of a valid file, the same on every run: bytes flipped or overwritten with
// counts, lengths, days, periods and versions out of range, the file cut anywhere.
class Mutanten {
public:
    explicit Mutanten(QByteArray gut, std::uint32_t saat) : gut_(std::move(gut)), zufall_(saat) {}

    QByteArray naechster()
    {
        QByteArray d = gut_;
        const int eingriffe = 1 + zahl(3);
        for (int i = 0; i < eingriffe && !d.isEmpty(); ++i) {
            const qsizetype pos = zahl(static_cast<int>(d.size()));
            switch (zahl(5)) {
            case 0: d[pos] = static_cast<char>(d[pos] ^ (1 << zahl(8))); break;
            case 1: d.truncate(pos); break;
            case 2: d[pos] = static_cast<char>(zahl(256)); break;
            default: {
                static const std::uint16_t woerter[] = {0x7FFF, 0xFFFF, 0x8000, 0, 8, 17, 100, 0x7FFE, 0xFED3};
                const std::uint16_t w = woerter[zahl(std::size(woerter))];
                if (pos + 1 < d.size()) {
                    d[pos] = static_cast<char>(w >> 8);
                    d[pos + 1] = static_cast<char>(w & 0xFF);
                }
            }
            }
        }
        return d;
    }

private:
    int zahl(int bis) { return static_cast<int>(zufall_() % static_cast<std::uint32_t>(bis)); }

    QByteArray gut_;
    std::mt19937 zufall_;
};

class MutantenTest : public Austauschschule {
protected:
    // After every refusal the school is as it was: nothing was changed, not even inside an action.
    // A file that passed replaces or extends the school; the next mutant gets a fresh one, as a
    // context that is never saved keeps every record it ever deleted.
    template <class Format>
    int abgelehnt(const Format& format, const QByteArray& gut, int anzahl)
    {
        Mutanten mutanten(gut, 20261217);
        int refused = 0;
        for (int i = 0; i < anzahl; ++i) {
            const QByteArray d = mutanten.naechster();
            const auto revision = ctx->revision();
            const auto zahl = ctx->liveCount();
            if (!format.importiere(d, *schule, still)) {
                neueSchule();
                continue;
            }
            ++refused;
            EXPECT_EQ(ctx->revision(), revision) << "mutant " << i;
            EXPECT_EQ(ctx->liveCount(), zahl) << "mutant " << i;
        }
        return refused;
    }
};

TEST_F(MutantenTest, DamagedExchangeFilesNeverCrashAndARefusalChangesNothing)
{
    store::Context quelle(datenmodell());
    const SchulGroesse g{.lehrer = 3, .klassen = 2, .raeume = 2, .faecher = 2, .kurse = 4, .kopplungen = 1,
                         .uvs = 1, .wochen = 2, .fehlTage = 2, .fehlProTag = 1};
    const QByteArray gut = KvlSchreiber::schreibe(KvlAbbild::von(*SchulGenerator::erzeuge(quelle, g)));
    const int refused = abgelehnt(KvlImport(), gut, 3000);
    EXPECT_GT(refused, 1000) << "most mutants are damaged where the reader looks";
    EXPECT_LT(refused, 3000) << "some mutants are files that only changed a value";
}

TEST_F(MutantenTest, DamagedTextFilesNeverCrashAndARefusalChangesNothing)
{
    QByteArray gut;
    for (int i = 0; i < 4; ++i)
        gut += "x;" + QByteArray::number(i + 1) + ";;;5" + char('a' + i) + ";L" + QByteArray::number(i) +
               ";M" + QByteArray(27, ';') + "Gr\xFC" "n\r\n";
    EXPECT_GT(abgelehnt(SchulNetzImport(), gut, 3000), 0);
}

} // namespace
