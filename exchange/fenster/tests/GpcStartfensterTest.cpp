/*
 * Checks the GPC export windows: registration makes them available from the window factory, and a
 * start window keeps its date range consistent and hands it on. The range goes from the pickers
 * into the shared preferences, from which a later window takes its own start and end. The tests
 * work on the school found in a new document, and the exchange register is emptied after each.
 */
#include "AppUmgebung.h"

#include "Austauschregister.h"
#include "Datenaustauschregistrierung.h"
#include "Dokument.h"
#include "Fensterkennung.h"
#include "GpcStartfenster.h"

#include <QDateEdit>

#include <memory>

namespace {

class GpcStartfensterTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        dokument_->findeSchule();
    }
    // The register is one instance for the whole process; formats left in it would add to the
    // counts a later test expects.
    void TearDown() override { Austauschregister::instanz().vergissAlle(); }

    std::unique_ptr<Dokument> dokument_ = Dokument::neu();
};

TEST_F(GpcStartfensterTest, TheThreeStartWindowsAndTheFormatsAreRegistered)
{
    registriereDatenaustausch();
    Fensterfabrik& f = Fensterfabrik::instanz();
    for (const QString& k : {fensterkennung::gpcFerien, fensterkennung::gpcKrankentage, fensterkennung::gpcUnterricht})
        EXPECT_TRUE(f.hatSchulfenster(k)) << k.toStdString();
    EXPECT_EQ(Austauschregister::instanz().importe().size(), 2u);
    EXPECT_EQ(Austauschregister::instanz().exporte().size(), 2u);
    std::unique_ptr<QWidget> fenster(f.schulfenster(fensterkennung::gpcKrankentage, dokument_->schule(), {}));
    ASSERT_NE(fenster, nullptr);
    EXPECT_TRUE(fenster->windowTitle().startsWith(QStringLiteral("GPC Krankentage exportieren    [")));
}

// The pickers hold each other in check, and the range they show is the one every export reads.
TEST_F(GpcStartfensterTest, TheRangeIsLinkedAndSharedThroughThePreferences)
{
    const QDate von(2024, 3, 4);
    const QDate bis(2024, 3, 22);
    {
        GpcStartfenster fenster(dokument_->schule(), {QStringLiteral("x"), QStringLiteral("Test"), {}});
        fenster.setzeZeitraum(von, bis);
        fenster.setzeZeitraum(von, von.addDays(1));
        // Widens 4 to 5 March back to 4 to 22 March; the limits of the narrow range must not clip
        // the new end.
        fenster.setzeZeitraum(von, bis);
        EXPECT_EQ(fenster.bis(), bis);
        const QList<QDateEdit*> pickers = fenster.findChildren<QDateEdit*>();
        // The list is read as start picker first, end picker second.
        ASSERT_EQ(pickers.size(), 2);
        EXPECT_EQ(pickers[0]->maximumDate(), bis) << "the start cannot pass the end";
        pickers[0]->setDate(von.addDays(1));
        EXPECT_EQ(pickers[1]->minimumDate(), von.addDays(1));
        // The window lives on the stack, so closing it must not make Qt delete it.
        fenster.setAttribute(Qt::WA_DeleteOnClose, false);
    }
    EXPECT_EQ(Einstellungen::instanz().lies(GpcStartfenster::vonSchluessel), von.addDays(1));
    EXPECT_EQ(Einstellungen::instanz().lies(GpcStartfenster::bisSchluessel), bis);
    GpcStartfenster zweites(dokument_->schule(), {QStringLiteral("y"), QStringLiteral("Test"), {}});
    zweites.setAttribute(Qt::WA_DeleteOnClose, false);
    EXPECT_EQ(zweites.von(), von.addDays(1));
    EXPECT_EQ(zweites.bis(), bis);
}

} // namespace
