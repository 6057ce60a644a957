#include "Elementanlage.h"
#include "Elementarten.h"
#include "Grunddatenschule.h"

namespace {

class ElementanlageTest : public Grunddatenschule {
protected:
    void SetUp() override
    {
        Grunddatenschule::SetUp();
        // In version 2, for example, the grid blocks cell 2 only, and the target load is 22 for
        // teachers and 32 for classes.
        for (int w = 1; w <= wochen; ++w) {
            Sperrung* g = ctx.insert<Sperrung>();
            g->setWoche(w);
            QByteArray werte(zelle::anzahl, '\0');
            werte[w] = 1; // each version's template blocks another cell
            g->setWert(werte);
            g->setGrunddatenSchule(schule);
            Stunde* le = ctx.insert<Stunde>();
            le->setWoche(w);
            le->setWert(20 + w);
            le->setLehrerSollSchule(schule);
            Stunde* kl = ctx.insert<Stunde>();
            kl->setWoche(w);
            kl->setWert(30 + w);
            kl->setKlassenSollSchule(schule);
        }
    }
};

TEST_F(ElementanlageTest, NewElementComesFirstWithTheDefaultsOfItsKind)
{
    // What one kind must get: the number of grids and the base to which the version number is
    // added for the target load. Row 4, the rooms, has grids but no loads.
    struct Fall {
        int zeile;
        std::size_t gitter;
        int sollBasis; // 0: no target loads
    };
    for (const Fall& f : {Fall{0, wochen, 20}, Fall{1, wochen, 30}, Fall{2, 0, 0}, Fall{3, 0, 0}, Fall{4, wochen, 0},
                          Fall{5, 0, 0}}) {
        SCOPED_TRACE(f.zeile);
        Element* e = Elementanlage(*schule).neuesElement(f.zeile);
        const auto liste = elementarten::elemente(*schule, f.zeile);
        ASSERT_EQ(liste.front(), e);
        EXPECT_EQ(e->kuerzel(), QStringLiteral("???"));
        EXPECT_EQ(e->art(), elementarten::zurZeile(f.zeile).art);
        // The numbers must run from 0 without gaps after the insertion.
        for (std::size_t i = 0; i < liste.size(); ++i)
            EXPECT_EQ(liste[i]->nr(), static_cast<int>(i));
        auto* p = dynamic_cast<Planelement*>(e);
        EXPECT_EQ(p ? p->sperrung().size() : 0, f.gitter);
        // `p` is null for kinds without grids, and the condition then skips the loop; the loop for
        // the loads works the same way with `s`.
        for (int w = 1; p && w <= wochen; ++w)
            EXPECT_EQ(p->sperrungInWoche(w)->wertAnZelle(w), 1);
        auto* s = dynamic_cast<Sollelement*>(e);
        EXPECT_EQ(s ? s->sollStunden().size() : 0, f.sollBasis ? std::size_t(wochen) : 0);
        for (int w = 1; s && f.sollBasis && w <= wochen; ++w)
            EXPECT_EQ(s->stundeInWoche(w)->wert(), f.sollBasis + w);
    }
}

TEST_F(ElementanlageTest, NewTeacherTeachesTheStandardSubjectsAndPushesTheOthersDown)
{
    Fach* de = fach("De");
    de->setIstStandard(true);
    fach("Mu");
    Lehrer* alt = lehrer("Alt", 5); // an imported school may number from anywhere
    auto* neu = static_cast<Lehrer*>(Elementanlage(*schule).neuesElement(0));
    // Only "De" is marked as standard, so "Mu" must be missing.
    EXPECT_EQ(neu->faecher().toVector(), std::vector<Fach*>{de});
    EXPECT_EQ(neu->nr(), 0);
    // The old number 5 becomes 1: existing elements get their position in the list, not their old
    // number plus one.
    EXPECT_EQ(alt->nr(), 1);
}

} // namespace
