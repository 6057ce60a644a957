/*
 * Tests the Context through a small graph of records: inverse relations, undo and redo,
 * announcements, reactions, rollback and refused misuse. Most tests start from the one action the
 * fixture commits, so exactly one undo step, "Anlegen", lies beneath whatever they do. Whole
 * states are compared as text from graphDump, which catches differences that single checks would
 * miss.
 */
#include "Context.h"
#include "GraphDump.h"
#include "TestRecords.h"

#include <gtest/gtest.h>

#include <stdexcept>

using store::ChangeSet;
using store::Context;

namespace {

class ContextTest : public ::testing::Test {
protected:
    Context ctx{testModel()};
    Halter* halter = nullptr;
    Teil* a = nullptr;
    Teil* b = nullptr;
    Marke* marke = nullptr;

    // Leaves two parts in one holder, a mark linked to `a` alone, and `b` as the successor of `a`.
    // The action ends with this function, so a test must open its own before it changes anything.
    void SetUp() override
    {
        Context::Action action(ctx, "Anlegen");
        halter = ctx.insert<Halter>();
        a = ctx.insert<Teil>();
        b = ctx.insert<Teil>();
        marke = ctx.insert<Marke>();
        a->setHalter(halter);
        b->setHalter(halter);
        marke->setHalter(halter);
        a->link(Teil::Key::marken, marke);
        a->setNach(b);
        a->setText("eins");
    }
};

TEST_F(ContextTest, InversesFollowEveryKindOfRelation)
{
    EXPECT_TRUE(halter->teile().contains(a));
    EXPECT_TRUE(marke->teile().contains(a));
    // Only nach was set in SetUp; vor has to follow from it.
    EXPECT_EQ(b->vor(), a);

    Context::Action action(ctx, "Umhängen");
    Halter* other = ctx.insert<Halter>();
    a->setHalter(other);
    EXPECT_FALSE(halter->teile().contains(a));
    EXPECT_TRUE(other->teile().contains(a));

    // A one-to-one link taken over by another record leaves the previous holder empty.
    b->setNach(b);
    EXPECT_EQ(a->nach(), nullptr);
    EXPECT_EQ(b->vor(), b);

    // Adding to a to-many whose inverse is to-one moves the record from its previous owner.
    halter->link(Halter::Key::teile, a);
    EXPECT_EQ(a->halter(), halter);
    EXPECT_FALSE(other->teile().contains(a));

    a->unlink(Teil::Key::marken, marke);
    EXPECT_FALSE(marke->teile().contains(a));
}

// Compares dumps taken before and after an action that mixes an attribute change, an insert, a new
// link and a cascading removal, so undo has to reverse them all together.
TEST_F(ContextTest, UndoAndRedoRestoreInsertsDeletesAndRelationsExactly)
{
    const QString before = graphDump(ctx);
    {
        Context::Action action(ctx, "Teile löschen");
        a->setWert(9.25);
        Marke* second = ctx.insert<Marke>();
        second->link(Marke::Key::teile, b);
        ctx.remove(halter); // cascades to both parts, nullifies the mark
    }
    const QString after = graphDump(ctx);
    EXPECT_FALSE(a->isLive());
    EXPECT_TRUE(marke->isLive());
    EXPECT_EQ(marke->halter(), nullptr);
    // The mark was linked to `a` only, and the cascade removed `a`.
    EXPECT_TRUE(marke->teile().empty());
    ASSERT_EQ(ctx.undoName(), "Teile löschen");

    ctx.undo();
    EXPECT_EQ(graphDump(ctx), before);
    // The old pointers are used again: undo has to revive the same record objects, not make new
    // ones in their place.
    EXPECT_TRUE(a->isLive());
    EXPECT_EQ(b->vor(), a);
    EXPECT_EQ(ctx.redoName(), "Teile löschen");

    ctx.redo();
    EXPECT_EQ(graphDump(ctx), after);
    // The first undo takes back the deletion, the second "Anlegen" itself, so no live record and
    // no step remain.
    ctx.undo();
    ctx.undo();
    EXPECT_EQ(ctx.liveCount(), 0u);
    EXPECT_FALSE(ctx.canUndo());
}

TEST_F(ContextTest, NewActionDropsTheRedoSteps)
{
    // Takes back "Anlegen", which leaves an empty context with one redo step for the new action to
    // drop. The single live record at the end is the new holder.
    ctx.undo();
    {
        Context::Action action(ctx, "Neu");
        ctx.insert<Halter>()->setName("x");
    }
    EXPECT_FALSE(ctx.canRedo());
    EXPECT_EQ(ctx.liveCount(), 1u);
}

TEST_F(ContextTest, ActionWithoutChangeIsNoUndoStep)
{
    {
        Context::Action action(ctx, "Nichts");
        // SetUp already gave this text, so the assignment changes nothing.
        a->setText("eins");
    }
    EXPECT_EQ(ctx.undoName(), "Anlegen");
}

TEST_F(ContextTest, EveryActionUndoAndRedoIsAnnouncedOnce)
{
    std::vector<ChangeSet> heard;
    auto subscription = ctx.subscribe([&](const ChangeSet& c) { heard.push_back(c); });
    {
        Context::Action outer(ctx, "Außen");
        a->setText("zwei");
        {
            Context::Action inner(ctx, "Innen");
            b->setFlag(true);
        }
        // The inner action has ended by now, but it only joins the outer one: the announcement
        // waits for the outermost end and carries that action's name.
        EXPECT_TRUE(heard.empty());
    }
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].name(), "Außen");
    EXPECT_TRUE(heard[0].changed(a, Teil::Key::text));
    EXPECT_TRUE(heard[0].changed(b, Teil::Key::flag));
    EXPECT_FALSE(heard[0].changed(a, Teil::Key::flag));
    // Only parts were changed. That has to count as touching Basis too, but not Halter.
    EXPECT_TRUE(heard[0].touches(Basis::entity()));
    EXPECT_FALSE(heard[0].touches(Halter::entity()));

    bool redoSeen = false;
    auto whileAnnounced = ctx.subscribe([&](const ChangeSet&) { redoSeen = ctx.canRedo(); });
    ctx.undo();
    EXPECT_TRUE(redoSeen); // menus asking during the announcement see the new state
    whileAnnounced.reset();
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[1].origin(), ChangeSet::Origin::Undo);
    EXPECT_TRUE(heard[1].changed(a, Teil::Key::text));

    // Once its handle is reset the callback is gone, so the redo below leaves the count at 2.
    subscription.reset();
    ctx.redo();
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(ContextTest, ListenersHearEachChangeAtOnce)
{
    std::vector<store::Change::Kind> kinds;
    auto listening = ctx.listen([&](const store::Change& c) { kinds.push_back(c.kind); });
    Context::Action action(ctx, "Einfügen");
    Teil* c = ctx.insert<Teil>();
    // Checked while the action is still open: unlike subscribe, listen does not wait for its end.
    EXPECT_EQ(kinds.size(), 1u);
    c->setHalter(halter);
    EXPECT_EQ(kinds.back(), store::Change::Kind::Add); // the owner's side comes last
}

TEST_F(ContextTest, ReactionsJoinTheActionAndAreNotRepeatedByUndo)
{
    int calls = 0;
    // Keeps the holder's number equal to its part count, as a model invariant would.
    auto reacting = ctx.react([&](const store::Change& c) {
        // The key is tested as well as the record, because setZahl below is itself a change to the
        // holder and must not set off the count again.
        if (c.record == halter && c.key == Halter::Key::teile) {
            ++calls;
            halter->setZahl(static_cast<int>(halter->teile().size()));
        }
    });
    {
        Context::Action action(ctx, "Dazu");
        ctx.insert<Teil>()->setHalter(halter);
    }
    // Two parts from SetUp and the new one make 3.
    EXPECT_EQ(halter->zahl(), 3);
    EXPECT_EQ(calls, 1);
    ctx.undo();
    // SetUp never sets the number, so 7 is what a new holder starts with. Undo brings it back from
    // the recorded change, and redo restores 3 the same way: `calls` stays at 1 because neither
    // runs the reaction.
    EXPECT_EQ(halter->zahl(), 7);
    ctx.redo();
    EXPECT_EQ(halter->zahl(), 3);
    EXPECT_EQ(calls, 1);
}

// The exception leaves the scope while the action is open, so unwinding has to roll back both the
// new text and the removal, and record no undo step.
TEST_F(ContextTest, FailedActionLeavesNothingBehind)
{
    const QString before = graphDump(ctx);
    std::vector<ChangeSet> heard;
    auto subscription = ctx.subscribe([&](const ChangeSet& c) { heard.push_back(c); });
    EXPECT_THROW(
        {
            Context::Action action(ctx, "Scheitert");
            a->setText("halb");
            ctx.remove(b);
            throw std::runtime_error("Abbruch");
        },
        std::runtime_error);
    EXPECT_EQ(graphDump(ctx), before);
    EXPECT_EQ(ctx.undoName(), "Anlegen");
    EXPECT_TRUE(b->isLive());
}

// An action held open across turns of the event loop and given up between two.
TEST_F(ContextTest, ActionTakenBackLeavesNothingBehind)
{
    const QString before = graphDump(ctx);
    {
        Context::Action action(ctx, "Aufgegeben");
        a->setText("halb");
        ctx.remove(b);
        // Ends the action before its scope does. The destructor still runs afterwards and must
        // neither commit nor undo anything more.
        action.takeBack();
        EXPECT_FALSE(ctx.inAction());
    }
    EXPECT_EQ(graphDump(ctx), before);
    EXPECT_EQ(ctx.undoName(), "Anlegen");
    EXPECT_TRUE(b->isLive());
}

// Each refusal has its own cause: no open action, a value of the wrong type, a link to a record of
// the wrong kind, a change to a removed record, and a relation pointing at one.
TEST_F(ContextTest, MisuseIsRefused)
{
    EXPECT_THROW(a->setText("ohne Aktion"), std::logic_error);
    Context::Action action(ctx, "Falsch");
    EXPECT_THROW(a->setValue(Teil::Key::text, std::int64_t{3}), std::logic_error);
    EXPECT_THROW(a->link(Teil::Key::marken, halter), std::logic_error);
    ctx.remove(b);
    EXPECT_THROW(b->setText("gelöscht"), std::logic_error);
    EXPECT_THROW(a->setNach(b), std::logic_error);
}

TEST(ContextMemory, LargeSetsStayConsistentThroughUndo)
{
    Context ctx(testModel());
    Halter* halter = nullptr;
    {
        Context::Action action(ctx, "Viele");
        halter = ctx.insert<Halter>();
        for (int i = 0; i < 500; ++i)
            ctx.insert<Teil>()->setHalter(halter);
    }
    const QString before = graphDump(ctx);
    {
        Context::Action action(ctx, "Jedes zweite löschen");
        // Copied first, because each removal takes a part out of the holder's own set during the
        // loop.
        const auto teile = halter->teile().toVector();
        for (std::size_t i = 0; i < teile.size(); i += 2)
            ctx.remove(teile[i]);
    }
    // Indexes 0, 2, … 498 are removed, which is 250 of the 500.
    EXPECT_EQ(halter->teile().size(), 250u);
    // The count alone would not show a removed part left in the set in place of a live one.
    for (Teil* t : halter->teile())
        EXPECT_TRUE(t->isLive());
    ctx.undo();
    EXPECT_EQ(graphDump(ctx), before);
}

} // namespace
