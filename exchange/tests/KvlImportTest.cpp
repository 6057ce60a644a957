/*
 * Builds small import files in memory, writes them to bytes with KvlSchreiber and hands them to
 * KvlImport, then looks at the school that comes out. The helpers make records whose lists hold
 * one entry per plan version, and each test changes just the fields it is about. Tests of a
 * refusal overwrite bytes of a valid file or put a value out of range into a record, and compare
 * the context's revision before and after to show that nothing was touched. Numbers that refer to
 * other records count from 1, while the lists here are indexed from 0.
 */
#include "Austauschschule.h"

#include "KvlFormat.h"
#include "KvlSchreiber.h"

namespace {

kvl::Raster leer()
{
    return {};
}

// A file of W plan versions with the given elements; every record has its W entries.
kvl::Schule datei(int w)
{
    kvl::Schule s;
    s.wochen = w;
    // The list lengths follow wochen. A test that wants more plan versions passes the same w to
    // lehrer and kurs, so that the records agree with the file they are put in.
    s.grunddatenSperrung.assign(static_cast<std::size_t>(w), leer());
    s.kursSperrung.assign(static_cast<std::size_t>(w), leer());
    return s;
}

// A teacher record with a target load of 20 and empty grids for each of w versions; belegung is
// copied from sperrung and so has the same length.
kvl::Lehrer lehrer(int w)
{
    kvl::Lehrer l;
    l.soll.assign(static_cast<std::size_t>(w), 20);
    l.sperrung.assign(static_cast<std::size_t>(w), leer());
    l.belegung = l.sperrung;
    return l;
}

kvl::Kurs kurs(int w)
{
    kvl::Kurs k;
    k.stunden.assign(static_cast<std::size_t>(w), 2);
    k.sperrung.assign(static_cast<std::size_t>(w), leer());
    return k;
}

class KvlImportTest : public Austauschschule {
protected:
    // Writes the structure to bytes and imports these into the fixture's school. An empty result
    // means success, which is why the tests assert false where the import should pass.
    std::optional<Austauschfehler> importiere(const kvl::Schule& s)
    {
        return KvlImport().importiere(KvlSchreiber::schreibe(s), *schule, still);
    }
};

TEST_F(KvlImportTest, TheSchoolGetsTemplatesPeriodTitlesAndTheFirstPlanVersion)
{
    // The school starts with a teacher of its own, so that the empty list after the import proves
    // a replacement and not just an addition.
    aktion([&] {
        schule->setAktuelleWoche(1);
        neu<Lehrer>(QStringLiteral("ALT"));
    });
    kvl::Schule s = datei(2);
    // Index 1 is the second plan version, so the mark must show up in week 2, at day 1 and period
    // 1, when it is read back below.
    s.grunddatenSperrung[1][0] = 0x0001;
    ASSERT_FALSE(importiere(s));
    EXPECT_EQ(schule->maximaleWochen(), 2);
    EXPECT_EQ(schule->aktuelleWoche(), 1);
    EXPECT_TRUE(schule->lehrer().empty()) << "the old school is gone";
    // The file built by datei names no target loads, yet each of its two versions must get a
    // template of 25 for teachers and 30 for classes.
    ASSERT_EQ(schule->lehrerSollStunden().size(), 2u);
    EXPECT_EQ(schule->lehrerSollStundeInWoche(2)->wert(), 25);
    EXPECT_EQ(schule->klassenSollStundeInWoche(2)->wert(), 30);
    // Two versions of 16 periods each make 32 titles; period 16 of version 2 is the last of them.
    EXPECT_EQ(schule->zeiten().size(), 32u);
    EXPECT_EQ(schule->zeitInWoche(2, 16)->text(), QStringLiteral("16. Stunde"));
    EXPECT_EQ(schule->grunddatenSperrungInWoche(2)->wertAnTag(1, 1), 1);
    EXPECT_FALSE(ctx->canUndo());
}

// The file's numbers stand in the school: an element's and a course's number is its place in its
// list, counted from 1, as the administration files written afterwards name them.
TEST_F(KvlImportTest, ElementsAndCoursesKeepTheFilesNumbersFromOne)
{
    kvl::Schule s = datei(1);
    s.kuerzel[kvl::LehrerArt] = {QStringLiteral("AB"), QStringLiteral("CD")};
    s.kuerzel[kvl::FachArt] = {QStringLiteral("M")};
    s.faecher = {QString()};
    s.lehrer = {lehrer(1), lehrer(1)};
    s.kurse = {kurs(1), kurs(1), kurs(1)};
    // Index 2 is the third course, and the reference 2 counts from 1, so course 3 gets the teacher
    // CD.
    s.kurse[2].lehrer = 2;
    ASSERT_FALSE(importiere(s));
    EXPECT_EQ(mitKuerzel<Lehrer>(QStringLiteral("AB"))->nr(), 1);
    EXPECT_EQ(mitKuerzel<Lehrer>(QStringLiteral("CD"))->nr(), 2);
    EXPECT_EQ(mitKuerzel<Fach>(QStringLiteral("M"))->nr(), 1);
    // The numbers are collected and sorted first, so the check does not depend on the order in
    // which the school hands out its courses.
    std::vector<int> nummern;
    for (const Kurs* k : schule->kurse())
        nummern.push_back(k->nr());
    std::sort(nummern.begin(), nummern.end());
    EXPECT_EQ(nummern, (std::vector<int>{1, 2, 3}));
    for (const Kurs* k : schule->kurse())
        EXPECT_EQ(k->angezeigterLehrer() != nullptr, k->nr() == 3) << "the third course names teacher 2";
    EXPECT_EQ(mitKuerzel<Lehrer>(QStringLiteral("CD"))->alleKurse().size(), 1u);
}

TEST_F(KvlImportTest, LessonsBeyondTheFilesWeekOrVersionsRaiseTheSchool)
{
    kvl::Schule s = datei(3);
    s.kuerzel[kvl::LehrerArt] = {QStringLiteral("AB")};
    s.lehrer = {lehrer(3)};
    kvl::Kurs k = kurs(3);
    k.lehrer = 1;
    // A lesson without a room in period 2, on day 6, in version 4. The file states three versions,
    // so day 6 must raise the days to 6 and version 4 the versions to 4.
    k.setzungen = {{kvl::ohne, 2, 6, 4, true, {}}};
    // The second course follows the lesson of version 4. If the reader took four entries per list
    // from there on, this record would be read from the wrong place.
    s.kurse = {k, kurs(3)};
    ASSERT_FALSE(importiere(s));
    EXPECT_EQ(schule->maximaleTage(), 6);
    EXPECT_EQ(schule->maximaleWochen(), 4);
    EXPECT_EQ(schule->kurse().size(), 2u) << "every record was read with three entries per repeat";
    const Kurs* importiert = nullptr;
    for (const Kurs* kk : schule->kurse())
        if (kk->nr() == 1)
            importiert = kk;
    ASSERT_NE(importiert, nullptr);
    EXPECT_EQ(importiert->angezeigterLehrer(), mitKuerzel<Lehrer>(QStringLiteral("AB")));
    EXPECT_EQ(importiert->stundeInWoche(3)->wert(), 2);
    EXPECT_EQ(importiert->setzungen().size(), 1u);
}

// References that name nothing stay empty; surplus basic data creates nothing.
TEST_F(KvlImportTest, MissingReferencesStayEmptyAndSurplusRecordsAreReadOver)
{
    kvl::Schule s = datei(1);
    // One abbreviation but two teacher records: the second record is surplus, and its info text
    // must not turn up at AB.
    s.kuerzel[kvl::LehrerArt] = {QStringLiteral("AB")};
    s.lehrer = {lehrer(1), lehrer(1)};
    s.lehrer[0].raum = 7;
    // The file holds no subjects at all, so neither 1 nor the values outside any list can name
    // one; the same goes for room 7 above.
    s.lehrer[0].faecher = {1, 32767, -3};
    s.lehrer[1].info = QStringLiteral("überzählig");
    kvl::Kurs k = kurs(1);
    // Teacher 2 has a record but no abbreviation, so no such teacher is created and the course
    // must stay without one.
    k.lehrer = 2;
    k.klassen = {0, 5};
    s.kurse = {k};
    s.fehlLehrer = {{kvl::datumVon(QDate(2024, 3, 4)), 9, 0xFFFF, QStringLiteral("K")}};
    // Counted beforehand, since the school may already own such records; only the growth is
    // checked at the end.
    const auto stundenVorher = ctx->all<Stunde>().size();
    ASSERT_FALSE(importiere(s));
    ASSERT_EQ(schule->lehrer().size(), 1u);
    const Lehrer* l = schule->lehrer().toVector().front();
    EXPECT_EQ(l->raum(), nullptr);
    EXPECT_TRUE(l->faecher().empty());
    EXPECT_EQ(l->info(), QString());
    const Kurs* kk = schule->kurse().toVector().front();
    EXPECT_TRUE(kk->lehrer().empty());
    EXPECT_TRUE(kk->klassen().empty());
    EXPECT_TRUE(schule->fehle().empty()) << "an absence of nobody is dropped";
    // The templates (2), the teacher's target load (1) and the course's lessons per week (1).
    EXPECT_EQ(ctx->all<Stunde>().size(), stundenVorher + 4u);
}

TEST_F(KvlImportTest, SubstitutionsAreLinkedToAbsencesToEachOtherAndToTheCalendar)
{
    const QDate tag(2024, 3, 5);
    const kvl::Datum d = kvl::datumVon(tag);
    kvl::Schule s = datei(2);
    s.kuerzel[kvl::LehrerArt] = {QStringLiteral("AB"), QStringLiteral("CD")};
    s.kuerzel[kvl::KlassenArt] = {QStringLiteral("5a")};
    s.kuerzel[kvl::RaumArt] = {QStringLiteral("R1")};
    kvl::Kurs k = kurs(2);
    k.lehrer = 1;
    k.klassen = {1};
    // v1 points on to substitution 2, v2 points back to 1 and on to 99, which does not exist. v2
    // and v3 start as copies of v1 and keep its room and text, and v2 its date too.
    kvl::Vertretung v1;
    v1.datum = d;
    v1.raum = 1; // the lesson's own room: no room absence is linked
    v1.vNr = 1;
    v1.zuNr = 2;
    v1.lehrerInfo = QStringLiteral("Ärger; ja");
    kvl::Vertretung v2 = v1;
    v2.vNr = 2;
    v2.vonNr = 1;
    v2.zuNr = 99;
    kvl::Vertretung v3 = v1;
    v3.vNr = 3;
    v3.zuNr = 0;
    v3.datum = kvl::datumVon(tag.addDays(1));
    // The lessons' days fit the dates: 5 March 2024 is a Tuesday, day 2, and v3 falls on the
    // Wednesday, day 3. The first lesson belongs to version 2, the second to version 1.
    k.setzungen = {{1, 1, 2, 2, false, {v1, v2}}, {1, 2, 3, 1, false, {v3}}};
    s.kurse = {k};
    // Teacher 2 is absent on the same day but does not teach the course, so that absence must not
    // be counted among those linked to v1.
    s.fehlLehrer = {{d, 1, 0xC000, QStringLiteral("K")}, {d, 2, 0x8000, QStringLiteral("K")}};
    s.fehlKlassen = {{d, 1, 0xFFFF, QStringLiteral("X")}};
    s.fehlRaeume = {{d, 1, 0xFFFF, QStringLiteral("Y")}};
    ASSERT_FALSE(importiere(s));

    Vertretung* erste = nullptr;
    Vertretung* zweite = nullptr;
    // Only v1 and v2 belong to a lesson of version 2, and of these only v1 has a successor; that
    // tells them apart without relying on the order of the list.
    for (Vertretung* v : schule->vertretung()) {
        ASSERT_NE(v->setzung(), nullptr);
        if (v->setzung()->woche() == 2)
            (v->zu() ? erste : zweite) = v;
    }
    ASSERT_TRUE(erste && zweite);
    EXPECT_EQ(erste->zu(), zweite);
    EXPECT_EQ(zweite->von(), erste);
    EXPECT_EQ(zweite->zu(), nullptr) << "a number naming no substitution links nothing";
    EXPECT_EQ(erste->lehrerInfo(), QStringLiteral("Ärger; ja"));
    EXPECT_EQ(erste->fehle().size(), 2u) << "the teacher's and the class's absence, not the room's";
    // Both versions have a substitution in this week, and the one of version 2 decides it; the
    // following week has none and stays at version 1.
    EXPECT_EQ(schule->versionAnDatum(tag), 2);
    EXPECT_EQ(schule->versionAnDatum(tag.addDays(7)), 1) << "substitutions of version 1 change no week";
    EXPECT_EQ(schule->vGrund().size(), 1u) << "one reason, from teachers' absences only";
}

TEST_F(KvlImportTest, AWrongVersionIsToldAndChangesNothing)
{
    aktion([&] { neu<Lehrer>(QStringLiteral("ALT")); });
    const auto revision = ctx->revision();
    const struct {
        QByteArray kopf;
        const char* text;
    } faelle[] = {
        {QByteArray("\xFE\xD5", 2), "Die Kavelodatei ist zu alt. Daten der Programmversion 3.x.x werden benötigt."},
        {QByteArray("\xFE\xD3", 2), "Die Kavelodatei ist zu neu. Daten der Programmversion 3.x.x werden benötigt."},
    };
    for (const auto& fall : faelle) {
        QByteArray d = KvlSchreiber::schreibe(datei(1));
        // The first two bytes hold the file version. FE D5 must be reported as too old and FE D3
        // as too new, so the larger number is the older one.
        d.replace(0, 2, fall.kopf);
        const auto fehler = KvlImport().importiere(d, *schule, still);
        ASSERT_TRUE(fehler);
        EXPECT_EQ(fehler->titel, QStringLiteral("Falsche Dateiversion"));
        EXPECT_EQ(fehler->text, QString::fromUtf8(fall.text));
    }
    EXPECT_EQ(ctx->revision(), revision);
}

// Each damage is named; the school stays as it was.
TEST_F(KvlImportTest, ADamagedFileIsRefusedWithWhatIsWrong)
{
    kvl::Schule gut = datei(1);
    gut.kuerzel[kvl::LehrerArt] = {QStringLiteral("AB")};
    gut.lehrer = {lehrer(1)};
    kvl::Kurs k = kurs(1);
    k.setzungen = {{kvl::ohne, 3, 2, 1, false, {}}};
    gut.kurse = {k};
    const QByteArray d = KvlSchreiber::schreibe(gut);
    // The lesson record sits 65 + 16 - 2 ... bytes into the course; found by its known values.
    const qsizetype setzung = d.indexOf(QByteArray("\x7F\xFF\x00\x03\x00\x02\x00\x01", 8));
    // indexOf gives -1 when the pattern is missing; without this stop the cases below would
    // overwrite bytes near the start of the file instead of the lesson.
    ASSERT_GT(setzung, 0);
    // Works on a copy and replaces as many bytes as it inserts, so the size and the positions of
    // all later records stay the same and just one value is wrong.
    const auto mit = [&](qsizetype pos, QByteArray bytes) {
        QByteArray m = d;
        m.replace(pos, bytes.size(), bytes);
        return m;
    };
    // Position 890 holds the number of plan versions, 920 the number of teacher abbreviations and
    // 922 the length of the first one. Values are written high byte first: 7F 00 is 32512. The
    // count 7F FE is positive and so passes the sign check, but then the file ends too early. The
    // lengths given to QByteArray are needed because a literal alone would end at its first zero
    // byte.
    const struct {
        const char* name;
        QByteArray daten;
        const char* grund;
    } faelle[] = {
        {"cut short", d.left(d.size() - 1), "Sie endet zu früh (Dateiende"},
        {"only a header", d.left(100), "Sie endet zu früh (Kopf"},
        {"no plan version", mit(890, QByteArray("\0\0", 2)), "Die Zahl der Planversionen 0 liegt nicht zwischen 1 und 99"},
        {"too many plan versions", mit(890, QByteArray("\x7F\x00", 2)), "Die Zahl der Planversionen 32512"},
        {"negative count", mit(920, QByteArray("\xFF\xFF", 2)), "Eine Anzahl ist negativ (Lehrerkürzel"},
        {"huge count", mit(920, QByteArray("\x7F\xFE", 2)), "Sie endet zu früh (Lehrerkürzel"},
        {"long text", mit(922, QByteArray("\x0C", 1)), "Ein Text ist länger als sein Feld (Lehrerkürzel"},
        {"period 17", mit(setzung + 2, QByteArray("\x00\x11", 2)), "Die Stunde 17 liegt nicht zwischen 1 und 16 (Kurs 1"},
        {"day 0", mit(setzung + 4, QByteArray("\x00\x00", 2)), "Der Tag 0 liegt nicht zwischen 1 und 7 (Kurs 1"},
        {"version 0", mit(setzung + 6, QByteArray("\x00\x00", 2)), "Die Planversion 0 liegt nicht zwischen 1 und 99"},
    };
    aktion([&] { neu<Lehrer>(QStringLiteral("ALT")); });
    const auto revision = ctx->revision();
    for (const auto& fall : faelle) {
        const auto fehler = KvlImport().importiere(fall.daten, *schule, still);
        ASSERT_TRUE(fehler) << fall.name;
        EXPECT_TRUE(fehler->text.startsWith(QStringLiteral("Die Datei ist beschädigt: ") + QString::fromUtf8(fall.grund)))
            << fall.name << ": " << fehler->text.toStdString();
    }
    EXPECT_EQ(ctx->revision(), revision);
    // The control: the same bytes without damage must import, or the refusals above could have had
    // another cause.
    EXPECT_FALSE(KvlImport().importiere(d, *schule, still)) << "the undamaged file passes";
}

// What the file brings is held to the rules by which the document is opened again; a surplus
// record, which the import passes over, is not.
TEST_F(KvlImportTest, AValueNoDocumentMayHoldRefusesTheFileNamingRecordAndField)
{
    kvl::Schule gut = datei(1);
    gut.kuerzel[kvl::LehrerArt] = {QStringLiteral("AB"), QStringLiteral("CD")};
    gut.lehrer = {lehrer(1), lehrer(1), lehrer(1)};
    gut.lehrer[2].vStunden1 = 2147483647;
    // The first case checks the whole message with the allowed range, the second only its
    // beginning. The smallest int is written as -2147483647 - 1 because 2147483648 does not fit
    // into an int.
    const struct {
        const char* name;
        std::function<void(kvl::Schule&)> aendere;
        const char* text;
    } faelle[] = {
        {"counter", [](kvl::Schule& s) { s.lehrer[1].vStunden1 = 2147483647; },
         "Lehrer 2 „CD“: ungültiger Wert 2147483647 im Feld „vStunden1“ der Tabelle „Lehrer“ (erlaubt: -1000000000 "
         "bis 1000000000). Es wurde nichts importiert."},
        {"negative counter", [](kvl::Schule& s) { s.lehrer[0].vStunden2 = -2147483647 - 1; },
         "Lehrer 1 „AB“: ungültiger Wert -2147483648 im Feld „vStunden2“"},
    };
    aktion([&] { neu<Lehrer>(QStringLiteral("ALT")); });
    const auto revision = ctx->revision();
    for (const auto& fall : faelle) {
        // Each case starts from a fresh copy, so an earlier case's bad value cannot cause the
        // refusal.
        kvl::Schule s = gut;
        fall.aendere(s);
        const auto fehler = importiere(s);
        ASSERT_TRUE(fehler) << fall.name;
        EXPECT_EQ(fehler->titel, KvlImport().texte().fehler);
        EXPECT_TRUE(fehler->text.startsWith(QString::fromUtf8(fall.text))) << fehler->text.toStdString();
    }
    EXPECT_EQ(ctx->revision(), revision);
    // Passes although the third teacher holds 2147483647, because there are only two abbreviations
    // and that record is surplus.
    EXPECT_FALSE(importiere(gut));
}

} // namespace
