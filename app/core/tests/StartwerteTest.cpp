/*
 * Checks which preferences a launch fills in and which it leaves alone. The first test starts with
 * nothing stored and reads the defaults back; the others store one value, run the start values
 * over it and look at what became of it. Some call schreibeStartwerte, which takes today's date
 * itself and also saves, others call Startwerte::schreibe directly with a date. Each launch also
 * counts the run, so repeated calls within a test change "laeufe".
 */
#include "TestUmgebung.h"

#include "Ferienmaske.h"
#include "Kalender.h"
#include "Startwerte.h"

namespace {

using StartwerteTest = MitEinstellungen;

TEST_F(StartwerteTest, FirstLaunchWritesEveryDefault)
{
    Einstellungen& e = einstellungen();
    ASSERT_TRUE(e.schreibeStartwerte());
    neuLesen();

    // A missing counter reads as 0, and the launch adds one.
    EXPECT_EQ(e.zahl(QStringLiteral("laeufe")), 1);
    const std::pair<const char*, int> zahlen[] = {
        {"vDauer", 100}, {"planStdProTag", 10}, {"autoStunden", 300}, {"autoProzente", 100},
        {"kursEinzel", 3}, {"kursFaktor", 1}, {"kursSpT", 1}, {"kursStunden", 3},
        {"kursTabelle", 1}, {"kombiZeilen", 2}, {"kombiSpalten", 2}, {"fehlZeiten", 0xFFFF},
        {"meldung", 1}};
    for (const auto& [schluessel, wert] : zahlen)
        EXPECT_EQ(e.zahl(QLatin1String(schluessel)), wert) << schluessel;

    EXPECT_EQ(e.farbe(QStringLiteral("kursFarbe")), QColor(Qt::white));
    // An empty and a null text compare equal, so the text alone would not show that the key was
    // really written.
    EXPECT_TRUE(e.enthaelt(QStringLiteral("schulName")));
    EXPECT_EQ(e.text(QStringLiteral("schulName")), QString());
    // Twelve month groups with only the top bit set make a year without holidays.
    for (int nr = 6; nr <= 10; ++nr)
        EXPECT_EQ(e.text(QStringLiteral("code%1").arg(nr)), QStringLiteral("80000000").repeated(12));
    for (int nr = 11; nr <= 15; ++nr)
        EXPECT_TRUE(e.enthaelt(QStringLiteral("code%1").arg(nr)));
    for (const char* s : {"vertrExportVon", "vertrUebKlBis", "druckVertrUebLeVon", "depStatistikBis"})
        EXPECT_EQ(e.datum(QLatin1String(s)), Kalender::heute()) << s;
    const char* html[] = {"E6E6E6", "FF0000", "0000FF", "800080", "FFFFFF", "0000FF", "FFFFFF", "BABABA"};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(e.text(QStringLiteral("htmlFarbe%1").arg(i + 1)), QLatin1String(html[i]));

    // Only their negative values are replaced, so a fresh installation leaves them out.
    for (const char* s : {"fensterArt", "depSpaltenAnzeige", "htmlCSS"})
        EXPECT_FALSE(e.enthaelt(QLatin1String(s))) << s;
    EXPECT_FALSE(e.flag(QStringLiteral("htmlCSS")));
}

struct Fall {
    const char* schluessel;
    QVariant vorher;
    QVariant nachher;
};

TEST_F(StartwerteTest, EachRowWritesOnlyOnItsCondition)
{
    const QDate heute = Kalender::heute();
    const QDate frueher(2024, 2, 29);
    // Each row is a stored value and what one launch makes of it. The conditions differ by key: a
    // negative "laeufe" restarts at 0 instead of being counted up, "kombiZeilen" keeps -1 while
    // "kombiSpalten" replaces 0, and "htmlCSS" replaces a negative value but keeps 0. Texts count
    // as present even when empty, as "htmlFarbe3" shows, whereas an empty mask in "code9" is
    // filled and the unreadable one in "code8" stays. A date is kept if it can be read, otherwise
    // today replaces it.
    const Fall faelle[] = {
        {"laeufe", -3, 0},
        {"laeufe", 70, 71},
        {"planStdProTag", -1, 10},
        {"planStdProTag", 12, 12},
        {"kombiZeilen", -1, -1},
        {"kombiSpalten", 0, 2},
        {"fehlZeiten", 5, 5},
        {"fensterArt", -2, 0},
        {"htmlCSS", -1, true},
        {"htmlCSS", 0, 0},
        {"schulName", QStringLiteral("Realschule"), QStringLiteral("Realschule")},
        {"htmlFarbe3", QStringLiteral(""), QStringLiteral("")},
        {"code8", QStringLiteral("kaputt"), QStringLiteral("kaputt")},
        {"code9", QStringLiteral(""), Ferienmaske::leer()},
        {"depStatistikVon", frueher, frueher},
        {"depStatistikBis", QStringLiteral("gestern"), heute},
    };
    Einstellungen& e = einstellungen();
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.schluessel);
        e.setzeWert(QLatin1String(f.schluessel), f.vorher);
        Startwerte::schreibe(e, heute);
        EXPECT_EQ(e.wert(QLatin1String(f.schluessel)), f.nachher);
        e.setzeWert(QLatin1String(f.schluessel), QVariant());
    }
}

TEST_F(StartwerteTest, CourseColourBlackOrUnreadableBecomesWhite)
{
    // Pure black is treated like an unreadable colour; #000001, one step away from it, is already
    // kept.
    const std::pair<QVariant, QColor> faelle[] = {
        {QStringLiteral("#000000"), Qt::white},
        {QStringLiteral("Unsinn"), Qt::white},
        {QStringLiteral("#000001"), QColor(0, 0, 1)},
        {QStringLiteral("#ff0000"), Qt::red},
    };
    Einstellungen& e = einstellungen();
    for (const auto& [vorher, nachher] : faelle) {
        e.setzeWert(QStringLiteral("kursFarbe"), vorher);
        Startwerte::schreibe(e, Kalender::heute());
        EXPECT_EQ(e.farbe(QStringLiteral("kursFarbe")), nachher) << vorher.toString().toStdString();
    }
}

TEST_F(StartwerteTest, OnlyAFreshFirstMaskMarksTheNoticeSeen)
{
    Einstellungen& e = einstellungen();
    // The January group 80000003 has bits 0 and 1 set beside the top bit, so 1 and 2 January are
    // holidays.
    const QString ferien = QStringLiteral("80000003") + QStringLiteral("80000000").repeated(11);
    e.setzeWert(QStringLiteral("code7"), ferien);
    ASSERT_TRUE(e.schreibeStartwerte());
    EXPECT_EQ(e.text(QStringLiteral("code6")), Ferienmaske::leer());
    EXPECT_EQ(e.text(QStringLiteral("code7")), ferien);
    EXPECT_EQ(e.zahl(QStringLiteral("meldung")), 1);

    // By now "code6" is stored, so the second launch has no first mask to write and must leave the
    // notice at 0, although it still counts the run.
    e.setzeWert(QStringLiteral("meldung"), 0);
    ASSERT_TRUE(e.schreibeStartwerte());
    EXPECT_EQ(e.zahl(QStringLiteral("meldung")), 0);
    EXPECT_EQ(e.zahl(QStringLiteral("laeufe")), 2);
}

} // namespace
