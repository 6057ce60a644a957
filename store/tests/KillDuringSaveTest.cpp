#include "Context.h"
#include "DocumentFile.h"
#include "TestRecords.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <set>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using store::Context;
using store::DocumentFile;

namespace {

constexpr int teileProDatei = 60;

// Saves forever: each round gives every part the round's number and adds one mark, so that a torn
// save would show as parts with different numbers or a mark count that does not fit. Says on
// `ready` when the file is open: a kill while it opens, and takes the lock beside it, is not what
// is tried here. Ends at once if it cannot save, without going back into the test.
[[noreturn]] void saveForever(const QString& path, int ready)
{
    try {
        auto doc = DocumentFile::open(path, testModel());
        Context& ctx = *doc.context;
        if (doc.file->isReadOnly() || ::write(ready, "1", 1) != 1)
            ::_exit(1);
        for (int round = 1;; ++round) {
            {
                Context::Action action(ctx, "Runde");
                for (store::Record* r : ctx.all(Teil::entity()))
                    static_cast<Teil*>(r)->setNr(round);
                ctx.insert<Marke>()->setTitel(QString::number(round));
            }
            doc.file->save();
        }
    } catch (...) {
        ::_exit(1);
    }
}

TEST(KillDuringSave, FileHoldsEitherTheOldOrTheNewContent)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("schule.tavo");
    {
        Context ctx(testModel());
        {
            Context::Action action(ctx, "Anlegen");
            for (int i = 0; i < teileProDatei; ++i)
                ctx.insert<Teil>();
        }
        DocumentFile::saveAs(path, ctx);
    }
    int lastRound = 0;
    for (int attempt = 0; attempt < 25; ++attempt) {
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0)
            saveForever(path, ready[1]);
        ::close(ready[1]);
        char opened = 0;
        const bool started = ::read(ready[0], &opened, 1) == 1;
        ::close(ready[0]);
        if (!started)
            waitpid(child, nullptr, 0);
        ASSERT_TRUE(started) << "the child could not open the file for writing in attempt " << attempt;
        std::this_thread::sleep_for(std::chrono::milliseconds(20 + 7 * attempt));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

        auto doc = DocumentFile::open(path, testModel());
        std::set<int> rounds;
        for (store::Record* r : doc.context->all(Teil::entity()))
            rounds.insert(static_cast<Teil*>(r)->nr());
        ASSERT_EQ(doc.context->all(Teil::entity()).size(), std::size_t{teileProDatei});
        ASSERT_EQ(rounds.size(), 1u) << "torn save in attempt " << attempt;
        const int round = *rounds.begin();
        // Each child starts counting from 1 again; the marks of all earlier children add up.
        EXPECT_GE(static_cast<int>(doc.context->all(Marke::entity()).size()), round);
        lastRound = round;
    }
    EXPECT_GT(lastRound, 0) << "the child never finished a save";
}

} // namespace
