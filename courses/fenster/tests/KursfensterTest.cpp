/*
 * Drives one course's window through its chooser calls, its stepping and its lessons spin box, and
 * checks what reaches the course, the undo stack and the collected warnings. Each test sets the
 * fixture's canned answer before it calls the window, because the replaced dialogs read it at that
 * moment. An edit is judged twice, by the new value and by the old one after undo, so the old
 * value is saved first.
 */
#include "Fensterschule.h"
#include "Fenstermenge.h"
#include "Kursfenster.h"
#include "Regelhilfe.h"

#include <QApplication>
#include <QPointer>
#include <QSpinBox>
#include <QTest>

namespace {

class KursfensterTest : public Fensterschule {
protected:
    // Returns the first course in number order whose coupling holds a further course, or null when
    // there is none, which the caller has to assert.
    Kurs* gekoppelterKurs() const
    {
        for (Kurs* k : nachNr(schule->kurse()))
            if (k->kopplung() && k->gekoppelteKurse().size() > 1)
                return k;
        return nullptr;
    }
};

TEST_F(KursfensterTest, ChoosingTeachersWarnsOfADoubledTeacherAndUndoes)
{
    Kurs* k = gekoppelterKurs();
    ASSERT_TRUE(k);
    // The course may stand at either place in its own coupling, so the partner is whichever of the
    // first two entries is not it.
    Kurs* anderer = k->gekoppelteKurse()[0] == k ? k->gekoppelteKurse()[1] : k->gekoppelteKurse()[0];
    ASSERT_FALSE(anderer->lehrer().empty());
    {
        store::Context::Action a(ctx, QStringLiteral("Test"));
        k->setFach(nullptr);
    }
    Kursfenster fenster(k, nullptr);
    EXPECT_TRUE(fenster.windowTitle().startsWith("Kurs "));
    const std::vector<Lehrer*> vorher = nachNr(k->lehrer());
    Lehrer* doppelt = nachNr(anderer->lehrer()).front();
    wahl = std::vector<Element*>{doppelt};
    fenster.lehrerWahl();
    EXPECT_EQ(ctx.undoName(), "Lehreränderung");
    EXPECT_EQ(k->lehrer().toVector(), std::vector<Lehrer*>{doppelt});
    ASSERT_EQ(hinweise.size(), 1);
    EXPECT_TRUE(hinweise[0].startsWith("Lehrer " + doppelt->kuerzel() + " ")) << hinweise[0].toStdString();
    EXPECT_TRUE(hinweise[0].endsWith("doppelt in Kopplung " + k->kopplung()->kuerzel() + "."));

    // A cancelled chooser changes nothing and warns of nothing.
    wahl.reset();
    fenster.klassenWahl();
    EXPECT_EQ(hinweise.size(), 1);
    // The cancelled chooser left no undo step, so this one key press takes back the teacher
    // change.
    widerrufTaste(fenster);
    EXPECT_EQ(nachNr(k->lehrer()), vorher);
}

TEST_F(KursfensterTest, NextStepsThroughTheElementsCoursesInNewWindows)
{
    Lehrer* l = nullptr;
    for (Lehrer* x : nachNr(schule->lehrer()))
        if (x->alleKurse().size() > 1)
            l = x;
    ASSERT_TRUE(l);
    const std::vector<Kurs*> kurse = l->alleKurse();
    // Starting at the last course makes the step forward wrap round to the first one, which is
    // looked up below.
    QPointer<QWidget> erstes = Fensterfabrik::instanz().kursfenster(kurse.back(), l);
    ASSERT_TRUE(erstes);
    EXPECT_TRUE(static_cast<Kursfenster*>(erstes.data())->naechster());
    // No event loop runs here, so a deletion that was put off has to be delivered by hand before
    // the pointer can turn null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(erstes.isNull());
    QWidget* zweites = ctx.service<Fenstermenge>().letztesFenster(kurse.front(), QStringLiteral("Kurs"));
    ASSERT_TRUE(zweites);
    // Opened from another course's grid menu, it has nowhere to step.
    Kursfenster ausGitter(kurse.front(), kurse.back());
    EXPECT_FALSE(ausGitter.naechster());
    delete zweites;
    // From 5 to 7 the width grows by 46, which is 23 for each step; 4 gives -1 instead of a width.
    EXPECT_EQ(Kursfenster::gitterBreite(5), 188);
    EXPECT_EQ(Kursfenster::gitterBreite(7), 234);
    EXPECT_EQ(Kursfenster::gitterBreite(4), -1);
}

TEST_F(KursfensterTest, WeeklyLessonsInAllVersionsKeepThePlacedOnes)
{
    setzeRegel(schule, &Regeln::gleichzeitig, true);
    Kurs* k = nullptr;
    for (Kurs* x : nachNr(schule->kurse()))
        if (!x->nichtVerplanen() && x->anzahlSetzungenInWoche(1) > 0)
            k = x;
    ASSERT_TRUE(k);
    Kursfenster fenster(k, nullptr);
    // Zero is asked for, yet each version keeps as many lessons as are placed in it: with 3 placed
    // in one version and none in another, the values become 3 and 0.
    fenster.setzeStunden(0);
    EXPECT_EQ(ctx.undoName(), "Änderung der Stundenzahl");
    for (const Stunde* s : k->stunden())
        EXPECT_EQ(s->wert(), k->anzahlSetzungenInWoche(s->woche()));
    setzeRegel(schule, &Regeln::gleichzeitig, false);
}

TEST_F(KursfensterTest, ATypedNumberOfLessonsIsOneStepWhenEntered)
{
    Kurs* k = nachNr(schule->kurse()).front();
    const int vorher = k->aktuellerStundenWert();
    Kursfenster fenster(k, nullptr);
    QSpinBox* stunden = nullptr;
    // The spin box is recognised by its maximum of 100, so changing that limit makes this search
    // fail.
    for (QSpinBox* b : fenster.findChildren<QSpinBox*>())
        if (b->maximum() == 100)
            stunden = b;
    ASSERT_TRUE(stunden);
    // With the old number selected, the typed digits replace it instead of being added to it.
    stunden->selectAll();
    QTest::keyClicks(stunden, QStringLiteral("12"));
    EXPECT_EQ(k->aktuellerStundenWert(), vorher) << "nothing changes while the number is typed";
    QTest::keyClick(stunden, Qt::Key_Return);
    EXPECT_EQ(k->aktuellerStundenWert(), 12);
    ctx.undo();
    EXPECT_EQ(k->aktuellerStundenWert(), vorher) << "one undo step for the whole number";
}

} // namespace
