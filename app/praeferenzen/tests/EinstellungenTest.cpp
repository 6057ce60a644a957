/*
 * Checks how preferences are stored, read back, defaulted and observed, working on a settings file
 * through the MitEinstellungen fixture. Tests write either typed values with setze() or raw ones
 * with schreibeGespeichert(), which lets them store what a declaration would not accept. Calling
 * neuLesen() stands for the next run, so what is read after it has to come from the file. The
 * later tests cover the launch list, observers and reading from a second thread.
 */
#include "MitEinstellungen.h"

#include <QFile>
#include <QSet>
#include <QSettings>
#include <QThread>

#include <atomic>

namespace {

using EinstellungenTest = MitEinstellungen;

TEST_F(EinstellungenTest, EveryKindOfValueSurvivesTheNextRun)
{
    Einstellungen& e = einstellungen();
    e.setze(praef::planStdProTag, 8);
    e.setze(praef::aktionenGleichzeitig, true);
    e.setze(praef::schulName, QStringLiteral("Gymnasium Süd"));
    e.setze(praef::vertrUebLeVon, QDate(2025, 3, 14));
    // The alpha of 128 matters: a stored form with only red, green and blue would bring the colour
    // back opaque and fail the comparison below.
    e.setze(praef::kursFarbe, QColor(10, 20, 30, 128));
    e.setze(praef::feedbackName, QStringLiteral(""));
    e.setze(praef::zuletztGeoeffnet, {QStringLiteral("/a.tavo"), QStringLiteral("/b.tavo")});
    // Stops here if the file cannot be written, since the reads after neuLesen() would then fail
    // for a misleading reason.
    ASSERT_TRUE(e.sichern());

    neuLesen();

    EXPECT_EQ(e.lies(praef::planStdProTag), 8);
    EXPECT_TRUE(e.lies(praef::aktionenGleichzeitig));
    EXPECT_EQ(e.lies(praef::schulName), QStringLiteral("Gymnasium Süd"));
    EXPECT_EQ(e.lies(praef::vertrUebLeVon), QDate(2025, 3, 14));
    EXPECT_EQ(e.lies(praef::kursFarbe), QColor(10, 20, 30, 128));
    EXPECT_EQ(e.lies(praef::zuletztGeoeffnet), QStringList({QStringLiteral("/a.tavo"), QStringLiteral("/b.tavo")}));
    // A null QString compares equal to an empty one, so only isNull() tells them apart. Launch
    // depends on the difference: feedbackName has the condition TextFehlt, which holds for a null
    // text and leaves an empty one alone.
    const QString leer = e.lies(praef::feedbackName);
    EXPECT_TRUE(leer.isEmpty());
    EXPECT_FALSE(leer.isNull()) << "an empty text must stay apart from a missing one";
}

TEST_F(EinstellungenTest, MissingAndWrongTypesReadAsNothing)
{
    Einstellungen& e = einstellungen();
    EXPECT_EQ(e.lies(praef::vSortArt), 0);
    EXPECT_FALSE(e.lies(praef::vwFreie));
    EXPECT_TRUE(e.lies(praef::generalKennwort).isNull());
    EXPECT_FALSE(e.lies(praef::GPCFerienBis).isValid());
    EXPECT_TRUE(e.lies(praef::zuletztGeoeffnet).isEmpty());

    // As an older or damaged file may hold them.
    e.schreibeGespeichert(praef::vSortArt, QStringLiteral("zehn"));
    // Text in a flag, a number in a text and a word in a date must each read like a missing value,
    // not as a converted one: the 7 must not come back as "7".
    e.schreibeGespeichert(praef::vwFreie, QStringLiteral("zehn"));
    e.schreibeGespeichert(praef::generalKennwort, 7);
    e.schreibeGespeichert(praef::GPCFerienBis, QStringLiteral("gestern"));
    EXPECT_EQ(e.lies(praef::vSortArt), 0);
    EXPECT_FALSE(e.lies(praef::vwFreie));
    EXPECT_TRUE(e.lies(praef::generalKennwort).isNull());
    EXPECT_FALSE(e.lies(praef::GPCFerienBis).isValid());
}

TEST_F(EinstellungenTest, RegisteredDefaultIsReadButNeverWritten)
{
    static constexpr auto registriert = praef::bau::flag("testRegistriert", Praeferenz::Start::Registriert, true);
    Einstellungen& e = einstellungen();
    EXPECT_TRUE(e.lies(registriert));
    EXPECT_FALSE(e.enthaelt(registriert));
    ASSERT_TRUE(e.schreibeStartwerte());
    // Opens the file with a separate QSettings, because reading through Einstellungen would return
    // the start value and hide whether it was written.
    EXPECT_FALSE(QSettings(pfad(), QSettings::IniFormat).contains(QStringLiteral("testRegistriert")));

    // A stored false must win over the start value true, also after rereading; once the key is
    // removed, the start value shows again.
    e.setze(registriert, false);
    neuLesen();
    EXPECT_FALSE(e.lies(registriert));

    e.entferne(registriert);
    neuLesen();
    EXPECT_TRUE(e.lies(registriert));
}

TEST_F(EinstellungenTest, FailedWriteIsReported)
{
    // A file where the folder should be: nothing can be written below it.
    const QString sperre = ordner.filePath(QStringLiteral("datei"));
    QFile f(sperre);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    Einstellungen::verwendeDatei(sperre + QStringLiteral("/tavo.ini"));

    // setze() returns no result here, so the failure shows in sichern() and speichere(). The value
    // read at the end is 8, not the start value 10, so it is the one set in this run.
    Einstellungen& e = einstellungen();
    e.setze(praef::planStdProTag, 8);
    EXPECT_FALSE(e.sichern());
    EXPECT_FALSE(e.speichere(praef::vDauer, 30));
    EXPECT_EQ(e.lies(praef::planStdProTag), 8) << "the run goes on with the value";
}

TEST_F(EinstellungenTest, DeclaredValuesOutsideTheirRangeReadAsTheStartValue)
{
    struct Fall {
        const ZahlSchluessel* schluessel;
        QVariant gespeichert;
        int gelesen;
    };
    // A mask stored as a negative number counts plus 65536: -1 reads as 65535 (0xFFFF) and -32768
    // as 32768 (0x8000). 70000 does not fit 16 bits and gives the start value 0xFFFF; cutting it
    // to 16 bits would give 4464. Range ends are included, so kursTabelle accepts 4, while 7 falls
    // back to 1.
    const Fall faelle[] = {
        {&praef::vDauer, 0, 100},           {&praef::vDauer, -5, 100},          {&praef::vDauer, 30, 30},
        {&praef::fehlZeiten, -1, 0xFFFF},   {&praef::fehlZeiten, -32768, 0x8000}, {&praef::fehlZeiten, 70000, 0xFFFF},
        {&praef::fehlZeiten, 0x0F00, 0x0F00}, {&praef::kursTabelle, 7, 1},      {&praef::kursTabelle, 4, 4},
        {&praef::planStdProTag, 40, 10},    {&praef::kursSpT, QStringLiteral("zwei"), 1},
        {&praef::versCopyArt, 17, 17}, // no range: any value means "loads only" but 1
    };
    Einstellungen& e = einstellungen();
    for (const Fall& f : faelle) {
        e.schreibeGespeichert(*f.schluessel, f.gespeichert);
        EXPECT_EQ(e.lies(*f.schluessel), f.gelesen) << f.schluessel->name << " " << f.gespeichert.toString().toStdString();
    }
    // Text that names no colour falls back to the declared start colour, white.
    e.schreibeGespeichert(praef::kursFarbe, QStringLiteral("blauish"));
    EXPECT_EQ(e.lies(praef::kursFarbe), QColor(Qt::white));
}

TEST_F(EinstellungenTest, EveryLaunchDefaultIsListedOnce)
{
    // Compares names, where meldeStartwerte() compares addresses, so two constants declared with
    // the same name are caught here.
    QSet<QString> namen;
    for (const Praeferenz* p : Praeferenzen::mitStartwert()) {
        EXPECT_FALSE(namen.contains(p->schluessel())) << p->name;
        EXPECT_NE(p->bedingung, Praeferenz::Start::Nie) << p->name;
        namen.insert(p->schluessel());
    }
}

TEST_F(EinstellungenTest, ObserversHearTheirOwnKeyOnly)
{
    Einstellungen& e = einstellungen();
    QObject fenster;
    int gehoert = 0;
    // Setting and removing fehlZeiten each count once, giving 2; the change of vDauer in between
    // must not count. No event loop runs here, so the calls have to arrive without one.
    e.beobachte(&fenster, praef::fehlZeiten, [&] { ++gehoert; });
    e.setze(praef::fehlZeiten, 0x8000);
    e.setze(praef::vDauer, 5);
    e.entferne(praef::fehlZeiten);
    EXPECT_EQ(gehoert, 2);
    {
        // The observer is destroyed at the end of the block. If its callback still ran, the count
        // would be 12 instead of 2.
        QObject kurzlebig;
        e.beobachte(&kurzlebig, praef::vDauer, [&] { gehoert += 10; });
    }
    e.setze(praef::vDauer, 6);
    EXPECT_EQ(gehoert, 2) << "a closed window hears nothing";
}

TEST_F(EinstellungenTest, WorkerThreadsReadWhileTheMainThreadWrites)
{
    Einstellungen& e = einstellungen();
    std::atomic<bool> fertig = false;
    std::atomic<int> falsch = 0;
    QThread* leser = QThread::create([&] {
        while (!fertig) {
            const int n = e.lies(praef::planStdProTag);
            // Counts values outside 1 to 16, letting 0 pass. The counter is atomic and is checked
            // on the main thread after the reader has ended.
            if (n != 0 && (n < 1 || n > 16))
                ++falsch;
        }
    });
    leser->start();
    for (int i = 0; i < 2000; ++i)
        e.setze(praef::planStdProTag, 1 + i % 16);
    // The order matters: the flag ends the reader's loop, wait() returns once the thread has
    // finished, and only then may the QThread be deleted.
    fertig = true;
    leser->wait();
    delete leser;
    EXPECT_EQ(falsch, 0);
}

} // namespace
