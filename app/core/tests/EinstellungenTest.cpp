/*
 * Checks how settings are stored, read back by type, defaulted, observed and shared between
 * threads. Values go in through setzeWert or setzeFarbe and come out through typed readers such as
 * zahl, flag and farbe, which return a fallback instead of an error. For a key declared in
 * Praeferenzen the fallback is its start value, for an undeclared one it is zero, false, null or
 * invalid. Several tests call neuLesen between writing and reading, so that the value has to come
 * from storage.
 */
#include "TestUmgebung.h"

#include "Praeferenz.h"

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
    e.setzeWert(QStringLiteral("planStdProTag"), 8);
    e.setzeWert(QStringLiteral("aktionenGleichzeitig"), true);
    e.setzeWert(QStringLiteral("schulName"), QStringLiteral("Gymnasium Süd"));
    e.setzeWert(QStringLiteral("vertrExportVon"), QDate(2025, 3, 14));
    e.setzeFarbe(QStringLiteral("kursFarbe"), QColor(0x12, 0x34, 0x56));
    // The alpha of 128 must survive as well; a colour stored as red, green and blue alone would
    // come back opaque.
    e.setzeFarbe(QStringLiteral("halbDurchsichtig"), QColor(10, 20, 30, 128));
    e.setzeWert(QStringLiteral("leer"), QStringLiteral(""));
    ASSERT_TRUE(e.sichern());

    neuLesen();

    EXPECT_EQ(e.zahl(QStringLiteral("planStdProTag")), 8);
    EXPECT_TRUE(e.flag(QStringLiteral("aktionenGleichzeitig")));
    EXPECT_EQ(e.text(QStringLiteral("schulName")), QStringLiteral("Gymnasium Süd"));
    EXPECT_EQ(e.datum(QStringLiteral("vertrExportVon")), QDate(2025, 3, 14));
    EXPECT_EQ(e.farbe(QStringLiteral("kursFarbe")), QColor(0x12, 0x34, 0x56));
    EXPECT_EQ(e.farbe(QStringLiteral("halbDurchsichtig")), QColor(10, 20, 30, 128));
    const QString leer = e.text(QStringLiteral("leer"));
    EXPECT_TRUE(leer.isEmpty());
    EXPECT_FALSE(leer.isNull()) << "an empty text must stay apart from a missing one";
}

// These keys have no start value to fall back on, so a missing entry and one of the wrong type
// read alike.
TEST_F(EinstellungenTest, MissingAndWrongTypesReadAsNothing)
{
    Einstellungen& e = einstellungen();
    e.setzeWert(QStringLiteral("zahlAlsText"), QStringLiteral("zehn"));
    e.setzeWert(QStringLiteral("zahl"), 7);
    e.setzeWert(QStringLiteral("datumKaputt"), QStringLiteral("gestern"));
    e.setzeWert(QStringLiteral("farbeKaputt"), QStringLiteral("blauish"));

    EXPECT_EQ(e.zahl(QStringLiteral("fehlt")), 0);
    EXPECT_FALSE(e.flag(QStringLiteral("fehlt")));
    EXPECT_TRUE(e.text(QStringLiteral("fehlt")).isNull());
    EXPECT_FALSE(e.datum(QStringLiteral("fehlt")).isValid());
    EXPECT_FALSE(e.farbe(QStringLiteral("fehlt")).isValid());

    EXPECT_EQ(e.zahl(QStringLiteral("zahlAlsText")), 0);
    EXPECT_FALSE(e.flag(QStringLiteral("zahlAlsText")));
    // The readers do not convert: the stored number 7 is no text, so the result is null and not
    // "7".
    EXPECT_TRUE(e.text(QStringLiteral("zahl")).isNull());
    EXPECT_FALSE(e.datum(QStringLiteral("datumKaputt")).isValid());
    EXPECT_FALSE(e.farbe(QStringLiteral("farbeKaputt")).isValid());
}

TEST_F(EinstellungenTest, RegisteredDefaultIsReadButNeverWritten)
{
    Einstellungen& e = einstellungen();
    // The declared default answers flag, while enthaelt looks at stored values alone and says no.
    EXPECT_TRUE(e.flag(QStringLiteral("druckKueMitLe")));
    EXPECT_FALSE(e.enthaelt(QStringLiteral("druckKueMitLe")));
    ASSERT_TRUE(e.schreibeStartwerte());
    // A separate QSettings reads the file directly, so the default cannot slip in through
    // Einstellungen.
    EXPECT_FALSE(QSettings(pfad(), QSettings::IniFormat).contains(QStringLiteral("druckKueMitLe")));

    // A stored false must win over the default true, which fails if false is taken for "not set".
    e.setzeWert(QStringLiteral("druckKueMitLe"), false);
    neuLesen();
    EXPECT_FALSE(e.flag(QStringLiteral("druckKueMitLe")));

    // An invalid QVariant removes the stored value, and the default shows through again.
    e.setzeWert(QStringLiteral("druckKueMitLe"), QVariant());
    neuLesen();
    EXPECT_TRUE(e.flag(QStringLiteral("druckKueMitLe")));
}

TEST_F(EinstellungenTest, FailedWriteIsReported)
{
    // A file where the folder should be: nothing can be written below it.
    const QString sperre = ordner.filePath(QStringLiteral("datei"));
    QFile f(sperre);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    Einstellungen::verwendeDatei(sperre + QStringLiteral("/tavo.ini"));

    Einstellungen& e = einstellungen();
    e.setzeWert(QStringLiteral("planStdProTag"), 8);
    // Both ways of writing report the failure through their return value, and the value in memory
    // is kept.
    EXPECT_FALSE(e.sichern());
    EXPECT_FALSE(e.speichere(QStringLiteral("vDauer"), 30));
    EXPECT_EQ(e.zahl(QStringLiteral("planStdProTag")), 8) << "the run goes on with the value";
}

TEST_F(EinstellungenTest, DeclaredValuesOutsideTheirRangeReadAsTheStartValue)
{
    // One stored value and the number that zahl must return for it.
    struct Fall {
        const char* schluessel;
        QVariant gespeichert;
        int gelesen;
    };
    // For fehlZeiten a negative value counts as a signed 16-bit number: -32768 has the bits 0x8000
    // and -1 the bits 0xFFFF. 70000 does not fit into 16 bits and falls back to the start value
    // 0xFFFF. A value within its range, such as 30 for vDauer, is returned unchanged.
    const Fall faelle[] = {
        {"vDauer", 0, 100},           {"vDauer", -5, 100},          {"vDauer", 30, 30},
        {"fehlZeiten", -1, 0xFFFF},   {"fehlZeiten", -32768, 0x8000}, {"fehlZeiten", 70000, 0xFFFF},
        {"fehlZeiten", 0x0F00, 0x0F00}, {"kursTabelle", 7, 1},      {"kursTabelle", 4, 4},
        {"planStdProTag", 40, 10},    {"kursSpT", QStringLiteral("zwei"), 1},
        {"versCopyArt", 17, 17}, // no range: any value means "loads only" but 1
    };
    Einstellungen& e = einstellungen();
    for (const Fall& f : faelle) {
        // Cases for the same key overwrite one another, so each is checked right after it is set.
        e.setzeWert(QLatin1String(f.schluessel), f.gespeichert);
        EXPECT_EQ(e.zahl(QLatin1String(f.schluessel)), f.gelesen) << f.schluessel << " " << f.gespeichert.toString().toStdString();
    }
    // kursFarbe is declared, so an unreadable colour gives its start value white; the undeclared
    // farbeKaputt above gives an invalid colour.
    e.setzeWert(QStringLiteral("kursFarbe"), QStringLiteral("blauish"));
    EXPECT_EQ(e.farbe(QStringLiteral("kursFarbe")), QColor(Qt::white));
}

TEST_F(EinstellungenTest, EveryNameIsDeclaredOnce)
{
    QSet<QString> namen;
    for (const Praeferenz& p : Praeferenzen::alle()) {
        EXPECT_FALSE(namen.contains(p.name)) << p.name.toStdString();
        namen.insert(p.name);
        // Comparing addresses shows that finde returns the entry of the list itself. With a
        // duplicated name it could match just one of the two.
        EXPECT_EQ(Praeferenzen::finde(p.name), &p);
    }
    // A misspelt name gives null, not the nearest match.
    EXPECT_EQ(Praeferenzen::finde(QStringLiteral("vDauerr")), nullptr);
}

TEST_F(EinstellungenTest, ObserversHearTheirOwnKeyOnly)
{
    Einstellungen& e = einstellungen();
    QObject fenster;
    int gehoert = 0;
    e.beobachte(&fenster, QStringLiteral("fehlZeiten"), [&] { ++gehoert; });
    e.setzeWert(QStringLiteral("fehlZeiten"), 0x8000);
    e.setzeWert(QStringLiteral("vDauer"), 5);
    e.setzeWert(QStringLiteral("fehlZeiten"), QVariant());
    // Setting and removing fehlZeiten count once each; the change of vDauer in between does not.
    EXPECT_EQ(gehoert, 2);
    {
        QObject kurzlebig;
        // A step of 10 makes a call from this observer stand out: the count would be 12 instead of
        // 2.
        e.beobachte(&kurzlebig, QStringLiteral("vDauer"), [&] { gehoert += 10; });
    }
    e.setzeWert(QStringLiteral("vDauer"), 6);
    EXPECT_EQ(gehoert, 2) << "a closed window hears nothing";
}

TEST_F(EinstellungenTest, WorkerThreadsReadWhileTheMainThreadWrites)
{
    Einstellungen& e = einstellungen();
    std::atomic<bool> fertig = false;
    std::atomic<int> falsch = 0;
    // The lambda captures locals by reference, so the thread must have ended before this function
    // returns. Failures are counted in an atomic and checked afterwards on the main thread.
    QThread* leser = QThread::create([&] {
        while (!fertig) {
            const int n = e.zahl(QStringLiteral("planStdProTag"));
            if (n != 0 && (n < 1 || n > 16))
                ++falsch;
        }
    });
    leser->start();
    // The values run from 1 to 16 and start over: i = 15 gives 16, i = 16 gives 1. Anything else
    // nonzero in the reader is a torn or foreign value.
    for (int i = 0; i < 2000; ++i)
        e.setzeWert(QStringLiteral("planStdProTag"), 1 + i % 16);
    // The flag ends the reader's loop; without it wait() would block forever.
    fertig = true;
    leser->wait();
    // QThread::create leaves ownership with the caller, and a thread may be deleted only once it
    // has finished.
    delete leser;
    EXPECT_EQ(falsch, 0);
}

} // namespace
