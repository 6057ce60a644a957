/*
 * Checks what a launch writes into the preferences: a default where a value is missing or
 * unusable, and nothing over a value that can stand. Some tests run the whole launch through
 * schreibeStartwerte, others call Startwerte::schreibe directly with a given day after planting a
 * single stored value. A launch also counts itself, so running it twice in a test is not the same
 * as running it once. The tests that plant values work on the stored form, since typed keys could
 * not hold the damaged ones.
 */
#include "MitEinstellungen.h"

#include "Ferienmaske.h"
#include "Kalender.h"
#include "Startwerte.h"

namespace {

using StartwerteTest = MitEinstellungen;

TEST_F(StartwerteTest, FirstLaunchWritesEveryDefault)
{
    Einstellungen& e = einstellungen();
    ASSERT_TRUE(e.schreibeStartwerte());
    // Opens the file again, so the checks below see what was really saved and not just what was
    // held in memory. The reference e is used on, so the instance has to keep its place.
    neuLesen();

    EXPECT_EQ(e.lies(praef::laeufe), 1);
    const std::pair<const ZahlSchluessel*, int> zahlen[] = {
        {&praef::vDauer, 100}, {&praef::planStdProTag, 10}, {&praef::autoStunden, 300}, {&praef::autoProzente, 100},
        {&praef::kursEinzel, 3}, {&praef::kursFaktor, 1}, {&praef::kursSpT, 1}, {&praef::kursStunden, 3},
        {&praef::kursTabelle, 1}, {&praef::kombiZeilen, 2}, {&praef::kombiSpalten, 2}, {&praef::fehlZeiten, 0xFFFF},
        {&praef::meldung, 1}};
    for (const auto& [schluessel, wert] : zahlen)
        EXPECT_EQ(e.lies(*schluessel), wert) << schluessel->name;

    EXPECT_EQ(e.lies(praef::kursFarbe), QColor(Qt::white));
    EXPECT_TRUE(e.enthaelt(praef::schulName));
    EXPECT_EQ(e.lies(praef::schulName), QString());
    for (const TextSchluessel& maske : praef::ferienmasken)
        EXPECT_EQ(e.lies(maske), QStringLiteral("80000000").repeated(12));
    for (const TextSchluessel& teil : praef::kennwortTeile)
        EXPECT_TRUE(e.enthaelt(teil));
    // These dates start on the day of the launch, since no fixed date would suit them.
    for (const DatumSchluessel* s : {&praef::vertrUebLeVon, &praef::vertrUebKlBis, &praef::depStatistikBis})
        EXPECT_EQ(e.lies(*s), Kalender::heute()) << s->name;

    // Only their negative values are replaced, so a fresh installation leaves them out.
    for (const Praeferenz* s : {static_cast<const Praeferenz*>(&praef::fensterArt), static_cast<const Praeferenz*>(&praef::depSpaltenAnzeige)})
        EXPECT_FALSE(e.enthaelt(*s)) << s->name;
}

// A feature's preferences reported when it registers are written at launch as the core's are.
TEST_F(StartwerteTest, ReportedPreferencesAreWrittenToo)
{
    // The registry is asked for this address below, so it keeps pointers; a static preference is
    // still there when later tests go through the registry.
    static constexpr auto gemeldet = praef::bau::datum("testGemeldetVon", Praeferenz::Start::DatumFehlt);
    // One preference is reported twice and the other is among the core's already. Both must be
    // listed once, or a launch would handle them twice.
    Praeferenzen::meldeStartwerte({&gemeldet, &praef::vDauer});
    Praeferenzen::meldeStartwerte({&gemeldet});
    EXPECT_EQ(Praeferenzen::mitStartwert().count(&gemeldet), 1);
    EXPECT_EQ(Praeferenzen::mitStartwert().count(&praef::vDauer), 1);
    ASSERT_TRUE(einstellungen().schreibeStartwerte());
    EXPECT_EQ(einstellungen().lies(gemeldet), Kalender::heute());
}

// One stored value before a launch and what must be stored after it. The pointer to the base type
// and the variants let numbers, texts and dates share one table.
struct Fall {
    const Praeferenz* schluessel;
    QVariant vorher;
    QVariant nachher;
};

TEST_F(StartwerteTest, EachRowWritesOnlyOnItsCondition)
{
    const QDate heute = Kalender::heute();
    const QDate frueher(2024, 2, 29);
    // The conditions differ from key to key. A run count of -3 restarts at 0 while 70 goes on to
    // 71; 0 or -1 hours a day become 10, but kombiZeilen keeps its -1. The text \"kaputt\" in a
    // mask stays, whereas an unreadable date becomes today.
    const Fall faelle[] = {
        {&praef::laeufe, -3, 0},
        {&praef::laeufe, 70, 71},
        {&praef::planStdProTag, -1, 10},
        {&praef::planStdProTag, 0, 10},
        {&praef::planStdProTag, 12, 12},
        {&praef::kombiZeilen, -1, -1},
        {&praef::kombiSpalten, 0, 2},
        {&praef::fehlZeiten, 5, 5},
        {&praef::fensterArt, -2, 0},
        {&praef::schulName, QStringLiteral("Realschule"), QStringLiteral("Realschule")},
        {&praef::ferienmasken[2], QStringLiteral("kaputt"), QStringLiteral("kaputt")},
        {&praef::ferienmasken[3], QStringLiteral(""), Ferienmaske::leer()},
        {&praef::depStatistikVon, frueher, frueher},
        {&praef::depStatistikBis, QStringLiteral("gestern"), heute},
    };
    Einstellungen& e = einstellungen();
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.schluessel->name);
        // Puts the raw value in place past the typed keys; a date key could not be given
        // \"gestern\".
        e.schreibeGespeichert(*f.schluessel, f.vorher);
        // The day is handed in, so the expected date and the written one are the same even if
        // midnight passes during the test.
        Startwerte::schreibe(e, heute);
        // Compares the stored form, because a typed read could hide whether an unusable value was
        // replaced or left.
        EXPECT_EQ(e.gespeichert(*f.schluessel), f.nachher);
        e.entferne(*f.schluessel);
    }
}

TEST_F(StartwerteTest, CourseColourBlackOrUnreadableBecomesWhite)
{
    // Pure black counts as no colour chosen, so it turns white like an unreadable text. The
    // nearest shade, #000001, is already a choice and stays.
    const std::pair<QVariant, QColor> faelle[] = {
        {QStringLiteral("#000000"), Qt::white},
        {QStringLiteral("Unsinn"), Qt::white},
        {QStringLiteral("#000001"), QColor(0, 0, 1)},
        {QStringLiteral("#ff0000"), Qt::red},
    };
    Einstellungen& e = einstellungen();
    for (const auto& [vorher, nachher] : faelle) {
        e.schreibeGespeichert(praef::kursFarbe, vorher);
        Startwerte::schreibe(e, Kalender::heute());
        EXPECT_EQ(e.lies(praef::kursFarbe), nachher) << vorher.toString().toStdString();
    }
}

TEST_F(StartwerteTest, OnlyAFreshFirstMaskMarksTheNoticeSeen)
{
    Einstellungen& e = einstellungen();
    // The 3 sets bits 0 and 1, so 1 and 2 January are marked. It goes into the second mask and
    // leaves the first one missing.
    const QString ferien = QStringLiteral("80000003") + QStringLiteral("80000000").repeated(11);
    e.setze(praef::ferienmasken[1], ferien);
    ASSERT_TRUE(e.schreibeStartwerte());
    EXPECT_EQ(e.lies(praef::ferienmasken[0]), Ferienmaske::leer());
    EXPECT_EQ(e.lies(praef::ferienmasken[1]), ferien);
    EXPECT_EQ(e.lies(praef::meldung), 1);

    // The second launch finds the first mask in place and so leaves the notice at 0, though it
    // still raises the run count from 1 to 2.
    e.setze(praef::meldung, 0);
    ASSERT_TRUE(e.schreibeStartwerte());
    EXPECT_EQ(e.lies(praef::meldung), 0);
    EXPECT_EQ(e.lies(praef::laeufe), 2);
}

} // namespace
