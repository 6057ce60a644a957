/*
 * Tests what a teacher's new room does to the courses of that teacher. The three courses differ in
 * their tie to room A: one merely lists it, one has a lesson of the edited version in it, one does
 * not list it. The helper passes a fixed answer in place of the user's, and the tests compare the
 * room lists and the undo name after each answer.
 */
#include "Grunddatenschule.h"
#include "Raumwechsel.h"

namespace {

using Wechselantwort = raumwechsel::Antwort;

class RaumwechselTest : public Grunddatenschule {
protected:
    Lehrer* mue = nullptr;
    Raum* a = nullptr;
    Raum* b = nullptr;
    Kurs* frei = nullptr;  // lists A, no lesson in it
    Kurs* belegt = nullptr; // a lesson of the edited version held in A
    Kurs* ohne = nullptr;   // never listed A
    void SetUp() override
    {
        Grunddatenschule::SetUp();
        mue = lehrer("Mü");
        a = raum("A");
        b = raum("B", 1);
        mue->setRaum(a);
        frei = kurs({mue}, {}, {a});
        belegt = kurs({mue}, {}, {a});
        ohne = kurs({mue}, {}, {});
        setzung(belegt, 1, 1, a);
        setzung(frei, 1, 2, a, 2); // another version does not keep the room
        fertig();
    }
    // The text is written only when the question is really put; otherwise the caller's string
    // stays as it was.
    void waehle(Raum* neu, Wechselantwort antwort, QString* text = nullptr)
    {
        raumwechsel::waehle(*mue, neu, [&](const QString&, const QString& t) {
            if (text)
                *text = t;
            return antwort;
        });
    }
};

TEST_F(RaumwechselTest, YesTradesTheRoomInEveryCourseButWhereALessonIsHeldInIt)
{
    QString text;
    waehle(b, Wechselantwort::Ja, &text);
    EXPECT_EQ(text, QStringLiteral("Soll in allen Kursen des Lehrers Mü\nder Raum A durch den Raum B ersetzt werden?"));
    EXPECT_EQ(mue->raum(), b);
    EXPECT_EQ(frei->raeume().toVector(), std::vector<Raum*>{b});
    EXPECT_TRUE(belegt->raeume().contains(a));
    // The lesson holds on to A, so B is added beside it instead of taking its place.
    EXPECT_TRUE(belegt->raeume().contains(b));
    // B reaches this course too, although there was no A to trade.
    EXPECT_EQ(ohne->raeume().toVector(), std::vector<Raum*>{b});
    EXPECT_EQ(ctx.undoName(), QStringLiteral("Raum tauschen"));
    ctx.undo();
    EXPECT_EQ(mue->raum(), a);
    EXPECT_EQ(frei->raeume().toVector(), std::vector<Raum*>{a});
}

TEST_F(RaumwechselTest, OtherAnswersAndNoneForARoom)
{
    // Kept for comparison, since cancelling must leave the last undo step the same.
    const QString vorher = ctx.undoName();
    waehle(b, Wechselantwort::Abbrechen);
    EXPECT_EQ(mue->raum(), a);
    EXPECT_EQ(ctx.undoName(), vorher) << "no step";

    waehle(b, Wechselantwort::Nein);
    EXPECT_EQ(mue->raum(), b);
    EXPECT_EQ(frei->raeume().toVector(), std::vector<Raum*>{a});
    // Puts the teacher back in room A, so that the next choice is a change again and its question
    // names A.
    ctx.undo();

    QString text;
    // A null room takes the room away. The question calls it ohne, A leaves the courses without a
    // lesson in it, and nothing is added in its place.
    waehle(nullptr, Wechselantwort::Ja, &text);
    EXPECT_TRUE(text.endsWith(QStringLiteral("der Raum A durch den Raum ohne ersetzt werden?")));
    EXPECT_TRUE(frei->raeume().empty());
    EXPECT_EQ(belegt->raeume().toVector(), std::vector<Raum*>{a});
    EXPECT_TRUE(ohne->raeume().empty());
}

TEST_F(RaumwechselTest, TheSameRoomAsksNothing)
{
    bool gefragt = false;
    raumwechsel::waehle(*mue, a, [&](const QString&, const QString&) {
        gefragt = true;
        return Wechselantwort::Ja;
    });
    EXPECT_FALSE(gefragt);
    EXPECT_EQ(frei->raeume().toVector(), std::vector<Raum*>{a});
}

} // namespace
