/*
 * Tests the KVL exchange file from single bytes up to a full round trip. Export runs from the
 * school's records through KvlAbbild, which builds the plain kvl::Schule, to KvlSchreiber, which
 * turns that into bytes; KvlLeser goes back from bytes to kvl::Schule, and KvlImport fills a
 * school from them. Some tests look at the intermediate structure, others at fixed offsets in the
 * bytes. Text is stored as Mac OS Roman, whose table is checked on its own first.
 */
#include "Austauschschule.h"

#include "KvlAbbild.h"
#include "KvlFormat.h"
#include "KvlLeser.h"
#include "KvlSchreiber.h"
#include "MacRoman.h"
#include "SchulGenerator.h"

namespace {

// Reads a 16-bit number with the high byte first. Without the casts a byte from 0x80 up could be
// sign-extended where char is signed: 0xFE 0xD4 must give 0xFED4. The caller makes sure that pos +
// 1 lies within the data.
int wort(const QByteArray& d, int pos)
{
    return (static_cast<unsigned char>(d[pos]) << 8) | static_cast<unsigned char>(d[pos + 1]);
}

class KvlDateiTest : public Austauschschule {
protected:
    QByteArray exportiere() const { return KvlSchreiber::schreibe(KvlAbbild::von(*schule)); }
};

TEST(MacRomanTest, EveryLatin1CharacterIsInTheTableOrInTheListOfThoseItLacks)
{
    // Holds in both directions: a character without a byte must be listed, and a listed one must
    // have no byte.
    for (char32_t c = 0xA0; c <= 0xFF; ++c)
        EXPECT_EQ(MacRoman::byteVon(c) < 0, MacRoman::nichtDarstellbar().contains(QChar(c))) << int(c);
    for (int b = 0; b < 256; ++b) {
        const QString zeichen = MacRoman::dekodiere(QByteArray(1, char(b)));
        EXPECT_EQ(MacRoman::byteVon(zeichen[0].unicode()), b) << "every byte reads back as itself";
    }
    QString fehlend;
    // The emoji takes two UTF-16 units but becomes a single question mark: four marks for ½, →, 😀
    // and Ł, then A, then one more for the second ½.
    EXPECT_EQ(MacRoman::kodiere(u"Müß€½→😀ŁA½", &fehlend), QByteArray("M\x9F\xA7\xDB????A?"));
    EXPECT_EQ(fehlend, QStringLiteral("½→😀Ł")) << "each lacking character once, in order of appearance";
}

TEST_F(KvlDateiTest, AnEmptySchoolIs930Plus28BytesPerPlanVersionAndReadsBackEmpty)
{
    for (const int w : {1, 3}) {
        aktion([&] { schule->setMaximaleWochen(w); });
        const QByteArray d = exportiere();
        // 958 bytes for one plan version, 1014 for three.
        EXPECT_EQ(d.size(), 930 + 28 * w);
        EXPECT_EQ(wort(d, 0), 0xFED4);
        EXPECT_EQ(wort(d, 890), w);
        EXPECT_TRUE(d.endsWith(QByteArray(6, '\0')));
        const auto gelesen = KvlLeser::lies(d);
        ASSERT_TRUE(std::holds_alternative<kvl::Schule>(gelesen));
        const kvl::Schule& s = std::get<kvl::Schule>(gelesen);
        EXPECT_EQ(s.wochen, w);
        EXPECT_TRUE(s.kuerzel[kvl::LehrerArt].empty() && s.kurse.empty() && s.fehlRaeume.empty());
    }
}

// One teacher with W = 1: the abbreviation lists begin at 920, the teacher's record at 946.
TEST_F(KvlDateiTest, FieldsStandWhereTheOlderEditionsLookForThem)
{
    Lehrer* l = nullptr;
    aktion([&] {
        l = neu<Lehrer>(QStringLiteral("ABCDEFGHIJKLMN"));
        l->setInfo(QString(31, u'x'));
        auto* sp = ctx->insert<Sperrung>();
        sp->setWoche(1);
        // The grid has to exist before setzeWert changes cells in it; the arguments there are
        // value, day and period.
        sp->setWert(QByteArray(112, 0));
        sp->setPlanelement(l);
        sp->setzeWert(1, 1, 1);
        sp->setzeWert(1, 7, 16);
    });
    QByteArray d = exportiere();
    EXPECT_EQ(wort(d, 920), 1);
    // A length byte and at most 11 characters: of the 14 letters the last three are cut off. The
    // literal is split because the hex escape would otherwise swallow the letters A to F after it.
    EXPECT_EQ(d.mid(922, 12), QByteArray("\x0B" "ABCDEFGHIJK"));
    EXPECT_EQ(d.mid(946, 32), QByteArray("\x1F") + QByteArray(31, 'x')) << "31 characters fill the field";
    EXPECT_EQ(wort(d, 980), 0x7FFF) << "no home room";
    EXPECT_EQ(wort(d, 982), 0) << "no subjects";
    // Each day has one word, and period p sets bit p - 1. Monday stands at 984, so Sunday follows
    // at 984 + 6 * 2 = 996, where period 16 gives 0x8000.
    EXPECT_EQ(wort(d, 984), 0x0001) << "Monday, period 1";
    EXPECT_EQ(wort(d, 996), 0x8000) << "Sunday, period 16";

    aktion([&] { l->setInfo(QString(40, u'y')); });
    d = exportiere();
    // Of 40 characters 31 are kept, and the length byte tells the shortened length, not the
    // original one.
    EXPECT_EQ(d.mid(946, 32), QByteArray("\x1F") + QByteArray(31, 'y'));
}

TEST_F(KvlDateiTest, ColoursDatesAndMasksAreWrittenAsTheFileKeepsThem)
{
    aktion([&] {
        auto* k = neu<Kurs>();
        k->setFarbe(QStringLiteral("#ff0000"));
        auto* k2 = neu<Kurs>();
        k2->setNr(1);
        k2->setFarbe(QStringLiteral("kein Farbname"));
        auto* l = neu<Lehrer>(QStringLiteral("AB"));
        auto* f = neu<Fehl>();
        f->setPlanelement(l);
        f->setDatum(QDate(2001, 1, 1));
        f->setZeit(0xC000);
    });
    const kvl::Schule s = KvlAbbild::von(*schule);
    // Each channel is widened to 16 bits, so full red becomes 65535; a name that is no colour
    // gives white.
    EXPECT_EQ(s.kurse[0].farbe, (std::array<std::uint16_t, 3>{65535, 0, 0}));
    EXPECT_EQ(s.kurse[1].farbe, (std::array<std::uint16_t, 3>{65535, 65535, 65535}));
    ASSERT_EQ(s.fehlLehrer.size(), 1u);
    // Dates are seconds since 1 January 1904, set to noon: 35430 days of 86400 seconds up to 1
    // January 2001, plus 43200.
    EXPECT_EQ(s.fehlLehrer[0].datum, 3061152000u + 43200u);
    EXPECT_EQ(s.fehlLehrer[0].zeit, 0xC000);
    // Elements are named by their place in the list, counted from 1.
    EXPECT_EQ(s.fehlLehrer[0].element, 1);
    EXPECT_EQ(kvl::tagVon(3061152000u + 43200u), QDate(2001, 1, 1));
    // An invalid date is written as the first day of the count, so it reads back as 1 January 1904
    // and not as invalid.
    EXPECT_EQ(kvl::datumVon(QDate()), 43200u);
    EXPECT_EQ(kvl::tagVon(43200), QDate(1904, 1, 1));
    // 32 bits run out on 6 February 2040 before noon, so noon of the day before is the latest
    // value; later dates are held there instead of wrapping round.
    EXPECT_EQ(kvl::tagVon(kvl::datumVon(QDate(2100, 1, 1))), QDate(2040, 2, 5)) << "the last day 32 bits hold";
}

TEST_F(KvlDateiTest, WhatTheFileCannotHoldIsToldOrLeftOut)
{
    Kurs* k = nullptr;
    aktion([&] {
        k = neu<Kurs>();
        // Days run from 1 to 7, so only the lesson on day 3 gets into the file.
        for (const int tag : {0, 3, 8}) {
            auto* s = neu<Setzung>();
            s->setTag(tag);
            s->setKurs(k);
        }
    });
    ASSERT_EQ(KvlAbbild::von(*schule).kurse[0].setzungen.size(), 1u) << "lessons outside the week stand nowhere";
    EXPECT_FALSE(KvlAbbild::passtNicht(*schule));
    aktion([&] { schule->setMaximaleWochen(100); });
    const Exportdatei d = KvlExport().exportiere(*schule, still);
    // Stops here if there is no error, since the next line dereferences it.
    ASSERT_TRUE(d.fehler);
    EXPECT_EQ(d.fehler->text, QStringLiteral("Die Schule hat 100 Planversionen; das Austauschformat fasst höchstens 99."));
    EXPECT_TRUE(d.daten.isEmpty());
}

TEST_F(KvlDateiTest, TheExportNamesTheCharactersWrittenAsQuestionMarks)
{
    aktion([&] { neu<Lehrer>(QStringLiteral("ŁA"), 1)->setInfo(QStringLiteral("Łukasz → Ost")); });
    const Exportdatei d = KvlExport().exportiere(*schule, still);
    ASSERT_FALSE(d.fehler);
    // Length byte 2, then the abbreviation with its first letter replaced.
    EXPECT_TRUE(d.daten.contains(QByteArray("\x02?A", 3)));
    // Ł occurs in the abbreviation and in the info text but is named once.
    EXPECT_EQ(d.fehlendeZeichen, QStringLiteral("Ł→"));
    EXPECT_EQ(d.kodierung, QStringLiteral("Mac OS Roman"));
}

// A link may name a substitution of a lesson written later; the lesson still lists its own in
// ascending number.
TEST_F(KvlDateiTest, EachLessonListsItsSubstitutionsInAscendingNumber)
{
    std::array<Vertretung*, 3> v{};
    aktion([&] {
        for (int i = 0; i < 2; ++i) {
            auto* k = neu<Kurs>();
            k->setNr(i);
            auto* s = ctx->insert<Setzung>();
            s->setSchule(schule);
            s->setKurs(k);
            // The first lesson gets v[0], the second v[1] and v[2], on 2, 3 and 4 March.
            for (int j = i; j < 2 * i + 1; ++j) {
                v[static_cast<std::size_t>(j)] = ctx->insert<Vertretung>();
                v[static_cast<std::size_t>(j)]->setSchule(schule);
                v[static_cast<std::size_t>(j)]->setSetzung(s);
                v[static_cast<std::size_t>(j)]->setDatum(QDate(2026, 3, 2 + j));
            }
        }
        // Points forward, from the first lesson to a substitution of the second, so its number
        // must be known before the second lesson's turn comes.
        v[0]->setZu(v[2]);
    });
    const kvl::Schule s = KvlAbbild::von(*schule);
    ASSERT_EQ(s.kurse.size(), 2u);
    const std::vector<kvl::Vertretung>& zweite = s.kurse[1].setzungen.at(0).vertretungen;
    ASSERT_EQ(zweite.size(), 2u);
    // Numbers run on through the whole school and do not start again at each lesson: the first
    // lesson holds 1, the second 2 and 3.
    EXPECT_EQ(zweite[0].vNr, 2);
    EXPECT_EQ(zweite[1].vNr, 3);
    EXPECT_EQ(s.kurse[0].setzungen.at(0).vertretungen.at(0).zuNr, 3);
}

// The document keeps its numbers; the file counts places.
TEST_F(KvlDateiTest, TheExportNumbersACopyAndLeavesTheDocumentAsItWas)
{
    aktion([&] {
        // The numbers 3, 7 and 9 have gaps; in the file these teachers stand at places 1, 2 and 3.
        auto* a = neu<Lehrer>(QStringLiteral("A"), 3);
        neu<Lehrer>(QStringLiteral("B"), 7);
        neu<Lehrer>(QStringLiteral("C"), 9);
        auto* k = neu<Kurs>();
        k->link(Kurs::Key::lehrer, a);
        k->link(Kurs::Key::lehrer, mitKuerzel<Lehrer>(QStringLiteral("C")));
        k->setAngezeigterLehrer(mitKuerzel<Lehrer>(QStringLiteral("C")));
        neu<Kurs>()->setNr(1);
    });
    // An unchanged revision shows that building the image wrote nothing to the document.
    const auto revision = ctx->revision();
    const kvl::Schule s = KvlAbbild::von(*schule);
    EXPECT_EQ(ctx->revision(), revision);
    EXPECT_EQ(mitKuerzel<Lehrer>(QStringLiteral("B"))->nr(), 7);
    EXPECT_EQ(s.kuerzel[kvl::LehrerArt], (std::vector<QString>{"A", "B", "C"}));
    // The course has A and C as teachers and shows C, hence place 3.
    EXPECT_EQ(s.kurse[0].lehrer, 3) << "only the shown teacher";
    EXPECT_EQ(s.kurse[1].lehrer, kvl::ohne);
}

// Everything the file carries survives export, import and export again.
TEST_F(KvlDateiTest, AnExportedSchoolImportsBackToTheSameFile)
{
    store::Context quelle(datenmodell());
    Schule* generiert = SchulGenerator::erzeuge(quelle, SchulGroesse::klein());
    // The block below uses the first two substitutions, so they must exist.
    ASSERT_GT(generiert->vertretung().size(), 2u);
    {
        store::Context::Action a(quelle, QStringLiteral("Verlegen"));
        const auto v = generiert->vertretung().toVector();
        v[0]->setZu(v[1]);
        // ½ and → are lost in the first export already. The import then reads question marks,
        // which the second export writes unchanged, so the files can still agree.
        v[0]->setLehrerInfo(QStringLiteral("Müller ½ → Raum"));
    }
    const QByteArray erste = KvlSchreiber::schreibe(KvlAbbild::von(*generiert));
    // The import returns an error or nothing; nothing means success.
    ASSERT_FALSE(KvlImport().importiere(erste, *schule, still));
    const QByteArray zweite = KvlSchreiber::schreibe(KvlAbbild::von(*schule));

    // What is written for the older editions only differs: the time of the last plan change,
    // which an import sets to its own moment, and the occupation grids, which also count the
    // lessons of courses whose other teachers the file does not carry.
    auto ohneZeiten = [](const QByteArray& d) {
        kvl::Schule s = std::get<kvl::Schule>(KvlLeser::lies(d));
        const auto leer = [](auto& e) {
            e.letzteAenderung = 0;
            std::fill(e.belegung.begin(), e.belegung.end(), kvl::Raster{});
        };
        std::for_each(s.lehrer.begin(), s.lehrer.end(), leer);
        std::for_each(s.klassen.begin(), s.klassen.end(), leer);
        std::for_each(s.raeume.begin(), s.raeume.end(), leer);
        return KvlSchreiber::schreibe(s);
    };
    EXPECT_EQ(ohneZeiten(zweite), ohneZeiten(erste));
    // Compared with the generated school itself, because two equal files could both lack a record
    // that the export dropped.
    EXPECT_EQ(schule->kurse().size(), generiert->kurse().size());
    EXPECT_EQ(schule->setzungen().size(), generiert->setzungen().size());
    EXPECT_EQ(schule->vertretung().size(), generiert->vertretung().size());
    EXPECT_EQ(schule->fehle().size(), generiert->fehle().size());
    int mitZu = 0;
    for (const Vertretung* v : schule->vertretung())
        mitZu += v->zu() ? 1 : 0;
    // The link set above from one substitution to another must come back as a link between
    // records.
    EXPECT_GE(mitZu, 1);
    EXPECT_FALSE(ctx->canUndo()) << "the import cannot be undone";
}

} // namespace
