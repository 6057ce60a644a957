/*
 * Checks that a document window collects changes and refreshes once per turn of the event loop,
 * with one ChangeSet covering everything since its last refresh. Zaehlfenster counts the calls to
 * aktualisiere and keeps the last set, so a test can compare before and after processEvents(). The
 * other tests cover a window closed while a refresh is pending and the title that follows the
 * document's name.
 */
#include "AppUmgebung.h"

#include "Dokument.h"
#include "Dokumentfenster.h"
#include "Dokumentname.h"
#include "Records.h"
#include "Schulfixture.h"

#include <QCoreApplication>
#include <QPointer>

namespace {

// Counts its refreshes and keeps what the last one was told.
class Zaehlfenster : public Dokumentfenster {
public:
    using Dokumentfenster::Dokumentfenster;
    int refreshes = 0;
    store::ChangeSet zuletzt;

protected:
    void aktualisiere(const store::ChangeSet& aenderungen) override
    {
        ++refreshes;
        zuletzt = aenderungen;
    }
};

class DokumentfensterTest : public AppTest {};

TEST_F(DokumentfensterTest, SeveralActionsInOneTurnRefreshOnceWithAllTheyChanged)
{
    Schulfixture f;
    auto* a = f.neu<Lehrer>();
    auto* b = f.neu<Lehrer>();
    Zaehlfenster fenster(f.schule);
    f.aendere([&] { a->setKuerzel(QStringLiteral("AB")); });
    f.aendere([&] { b->setKuerzel(QStringLiteral("CD")); });
    f.ctx.undo();
    // The edits and the undo have only queued a refresh, which needs the event loop to run.
    EXPECT_EQ(fenster.refreshes, 0);

    QCoreApplication::processEvents();
    EXPECT_EQ(fenster.refreshes, 1);
    EXPECT_TRUE(fenster.zuletzt.changed(a));
    // b counts as changed although the undo took its edit back.
    EXPECT_TRUE(fenster.zuletzt.changed(b));
    EXPECT_EQ(fenster.zuletzt.name(), QStringLiteral("Test"));

    QCoreApplication::processEvents();
    EXPECT_EQ(fenster.refreshes, 1);
    f.aendere([&] { b->setKuerzel(QStringLiteral("EF")); });
    // Delivers the pending set at once; the set starts afresh after each refresh, so a is no
    // longer in it.
    fenster.aktualisiereJetzt();
    EXPECT_EQ(fenster.refreshes, 2);
    EXPECT_FALSE(fenster.zuletzt.changed(a));
}

TEST_F(DokumentfensterTest, WindowClosedWithARefreshWaitingIsNotCalledAgain)
{
    Schulfixture f;
    auto* a = f.neu<Lehrer>();
    QPointer<Zaehlfenster> fenster = new Zaehlfenster(f.schule);
    f.aendere([&] { a->setKuerzel(QStringLiteral("AB")); });
    fenster->close();
    // processEvents() leaves deferred deletes alone, so the one posted by close() is sent by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(fenster.isNull());
    f.aendere([&] { a->setKuerzel(QStringLiteral("CD")); });
    QCoreApplication::processEvents();
}

TEST_F(DokumentfensterTest, TitleEndsInTheDocumentsNameAndFollowsSaveAs)
{
    auto dokument = Dokument::neu();
    dokument->findeSchule();
    Zaehlfenster fenster(dokument->schule());
    fenster.setzeTitel(QStringLiteral("Plan AB"));
    EXPECT_EQ(fenster.windowTitle(), QStringLiteral("Plan AB    [Ohne Titel]"));
    dokument->sichereUnter(datei(QStringLiteral("Gymnasium.tavo")));
    EXPECT_EQ(fenster.windowTitle(), QStringLiteral("Plan AB    [Gymnasium]"));
}

} // namespace
