/*
 * Checks that deleting elements also removes the lessons that depend on them, in all versions, and
 * that one undo brings everything back. The fixture sets up one course with lessons in three
 * versions; each test passes a selection and a function that answers the question for an element.
 * Tests with several cases undo after each one, so that the next starts from the same data.
 */
#include "Elementarten.h"
#include "Elementloeschung.h"
#include "Grunddatenschule.h"

namespace {

using elementloeschung::Antwort;

class ElementloeschungTest : public Grunddatenschule {
protected:
    Lehrer* mue = nullptr;
    Klasse* k5a = nullptr;
    Raum* r1 = nullptr;
    Raum* r2 = nullptr;
    Kurs* kurs = nullptr;

    void SetUp() override
    {
        Grunddatenschule::SetUp();
        mue = lehrer("Mü");
        k5a = klasse("5a");
        r1 = raum("R1");
        r2 = raum("R2", 1);
        // The member `kurs` hides the helper of the same name, so the helper has to be called with
        // its class name.
        kurs = Grunddatenschule::kurs({mue}, {k5a}, {r1, r2});
        // One lesson per version on the diagonal: cell (1, 1) in version 1 and (3, 3) in version 3
        // are held in R1, (2, 2) in version 2 in R2. The tests rely on this spread.
        setzung(kurs, 1, 1, r1, 1);
        setzung(kurs, 2, 2, r2, 2);
        setzung(kurs, 3, 3, r1, 3);
        fertig();
    }
};

TEST_F(ElementloeschungTest, TeacherLeavesNoLessonBehindInAnyVersionAndUndoBringsAllBack)
{
    ASSERT_TRUE(elementloeschung::hatGesetzteStunden(*mue));
    elementloeschung::loescheAuswahl(*schule, 0, {mue}, [](const Element&) { return Antwort::Ja; });

    EXPECT_TRUE(schule->lehrer().empty());
    EXPECT_TRUE(schule->setzungen().empty());
    EXPECT_TRUE(kurs->isLive()) << "the course stays";
    EXPECT_TRUE(kurs->lehrer().empty());
    EXPECT_EQ(kurs->angezeigterLehrer(), nullptr);
    // Goes through all versions and the three cells used by the fixture; class and room must be
    // free even though neither was deleted.
    for (int w = 1; w <= wochen; ++w)
        for (int t = 1; t <= 3; ++t) {
            EXPECT_FALSE(k5a->besetztInWoche(w, t, t));
            EXPECT_FALSE(r1->besetztInWoche(w, t, t));
        }

    // Lessons and teacher come back with a single undo, so the whole deletion is one step.
    ASSERT_EQ(ctx.undoName(), QStringLiteral("Kürzel löschen"));
    ctx.undo();
    EXPECT_EQ(schule->setzungen().size(), 3u);
    EXPECT_TRUE(k5a->besetztInWoche(2, 2, 2));
    EXPECT_TRUE(mue->besetztInWoche(3, 3, 3));
}

TEST_F(ElementloeschungTest, SubjectAndCouplingTakeTheLessonsOfTheirCourses)
{
    aktion([&] {
        kurs->setFach(fach("De"));
        koppeln({kurs});
    });
    // Subject and coupling hold no lessons themselves; these hang on the course, so deleting
    // either must clear the course's lessons. The undo at the end restores them for the second
    // kind.
    for (int zeile : {3, 2}) {
        SCOPED_TRACE(zeile);
        Element* e = elementarten::elemente(*schule, zeile).front();
        ASSERT_TRUE(elementloeschung::hatGesetzteStunden(*e));
        elementloeschung::loescheAuswahl(*schule, zeile, {e}, [](const Element&) { return Antwort::Ja; });
        EXPECT_TRUE(schule->setzungen().empty());
        EXPECT_FALSE(k5a->besetztInWoche(1, 1, 1));
        EXPECT_TRUE(elementarten::elemente(*schule, zeile).empty());
        ctx.undo();
    }
}

TEST_F(ElementloeschungTest, RoomTakesOnlyTheLessonsHeldInIt)
{
    elementloeschung::loescheAuswahl(*schule, 4, {r2}, [](const Element&) { return Antwort::Ja; });
    // Of the three lessons only the one in R2 goes, which leaves two; the course stays and merely
    // loses R2 from its rooms.
    EXPECT_EQ(schule->setzungen().size(), 2u);
    EXPECT_FALSE(k5a->besetztInWoche(2, 2, 2));
    EXPECT_TRUE(k5a->besetztInWoche(1, 1, 1));
    EXPECT_EQ(kurs->raeume().toVector(), std::vector<Raum*>{r1});
}

TEST_F(ElementloeschungTest, AnswersDecideElementByElementAndTheKindIsRenumbered)
{
    aktion([&] {
        for (const char* k : {"B", "C", "D"}) {
            // The character code gives the number and the hour: "B" is 66, so number 76 and hour
            // 1, "C" gets 77 and hour 2. Different hours keep the lessons apart in the shared
            // class.
            Lehrer* l = lehrer(k, 10 + k[0]); // numbered with gaps, as after an import
            setzung(Grunddatenschule::kurs({l}, {k5a}, {}), 4, k[0] - 'A', nullptr, 1);
        }
        lehrer("E", 99);
    });
    // The answers in the order of the questions, the teachers left over, and how often the
    // question must be asked.
    struct Fall {
        std::vector<Antwort> antworten;
        std::vector<QString> bleiben;
        std::size_t fragen;
    };
    // AlleLoeschen ends the asking: as the first answer it removes B, C and D after one question.
    // Given third it removes only D, as the two earlier refusals stand.
    const std::vector<Fall> faelle = {
        {{Antwort::AlleLoeschen}, {}, 1},
        {{Antwort::Nein, Antwort::Ja, Antwort::Nein}, {"B", "D"}, 3},
        {{Antwort::Nein, Antwort::Nein, Antwort::AlleLoeschen}, {"B", "C"}, 3},
    };
    for (const Fall& f : faelle) {
        std::vector<Element*> auswahl;
        // The fixture's teacher stays out of the selection because he has lessons and would cause
        // a further question.
        for (Element* e : elementarten::elemente(*schule, 0))
            if (e->kuerzel() != QStringLiteral("E") && e != mue)
                auswahl.push_back(e);
        auswahl.push_back(elementarten::elemente(*schule, 0).back()); // E, without lessons: never asked
        std::size_t gefragt = 0;
        // Each question takes the next answer, so a case needs at least as many answers as there
        // are questions.
        elementloeschung::loescheAuswahl(*schule, 0, auswahl, [&](const Element&) { return f.antworten[gefragt++]; });
        std::vector<QString> rest;
        const auto liste = elementarten::elemente(*schule, 0);
        for (std::size_t i = 0; i < liste.size(); ++i) {
            // The numbers must be closed up from 0 over the whole kind, including the fixture's
            // teacher, who is left out of `rest` only.
            EXPECT_EQ(liste[i]->nr(), static_cast<int>(i));
            if (liste[i] != mue)
                rest.push_back(liste[i]->kuerzel());
        }
        EXPECT_EQ(rest, f.bleiben) << "E has no lessons and always goes";
        EXPECT_EQ(gefragt, f.fragen);
        ctx.undo();
    }
}

// The planner may edit in another window while a question is open; that edit is a step of its
// own, whatever the answer.
TEST_F(ElementloeschungTest, AnEditMadeWhileTheQuestionIsOpenStaysItsOwnStep)
{
    for (const Antwort antwort : {Antwort::Nein, Antwort::Ja}) {
        const int vorher = kurs->faktor();
        elementloeschung::loescheAuswahl(*schule, 0, {mue}, [&](const Element&) {
            // The action ends when the function returns, before the deletion goes on, and so
            // stands for an edit finished while the question was open.
            store::Context::Action anderswo(ctx, QStringLiteral("Faktor ändern"));
            kurs->setFaktor(vorher + 1);
            return antwort;
        });
        EXPECT_EQ(mue->isLive(), antwort == Antwort::Nein);
        // After "Ja" the deletion lies on top of the undo stack and is taken back first. After
        // "Nein" it must have left no step, so the other edit is on top at once.
        if (antwort == Antwort::Ja) {
            ASSERT_EQ(ctx.undoName(), QStringLiteral("Kürzel löschen"));
            ctx.undo();
            EXPECT_TRUE(mue->isLive());
        }
        EXPECT_EQ(ctx.undoName(), QStringLiteral("Faktor ändern"));
        EXPECT_EQ(kurs->faktor(), vorher + 1);
        // Restores the factor, so the second answer starts from the same state.
        ctx.undo();
        EXPECT_EQ(kurs->faktor(), vorher);
    }
}

} // namespace
