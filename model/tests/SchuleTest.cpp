/*
 * Checks what the school record derives from its data: labels for days and periods, the records of
 * the edited plan version, divided lesson values, number formats and totals. Most changes go
 * through aktion, so each is a finished undo step. Labels and version lookups share the data from
 * zweiVersionen, while the other tests build just the few records they need.
 */
#include "SchulAufbau.h"

namespace {

class SchuleTest : public SchulAufbau {
protected:
    // Two plan versions, each with period texts and the four school templates.
    void zweiVersionen()
    {
        aktion([&] {
            schule->setMaximaleWochen(2);
            for (int w = 1; w <= 2; ++w) {
                // Inserted from 3 down to 1, so that a list in ascending order shows sorting and
                // not the order of insertion. The suffix B tells the texts of version 2 from those
                // of version 1.
                for (int nr = 3; nr >= 1; --nr)
                    zeit(w, nr, QStringLiteral("%1. Stunde").arg(nr) + (w == 2 ? QStringLiteral(" B") : QString()));
                inWoche<Sperrung>(w)->setGrunddatenSchule(schule);
                inWoche<Sperrung>(w)->setKursSchule(schule);
                inWoche<Stunde>(w)->setLehrerSollSchule(schule);
                inWoche<Stunde>(w)->setKlassenSollSchule(schule);
            }
        });
    }

    // Unlike neu, this sets no school; the caller attaches the record through the one relation
    // that makes it a template of that kind.
    template <class T>
    T* inWoche(int woche)
    {
        T* t = ctx.insert<T>();
        t->setWoche(woche);
        return t;
    }
};

TEST_F(SchuleTest, TageUndStundenBeschriften)
{
    zweiVersionen();
    struct Fall {
        QString ist;
        const char* soll;
    };
    // Days 0 and 8 lie just outside the week and give Nie instead of failing. The period texts
    // without B come from version 1, the edited one, while bezeichnungFuerWoche names version 2
    // itself.
    const Fall faelle[] = {
        {Schule::titelFuerTag(1), "Mon"},
        {Schule::titelFuerTag(7), "Son"},
        {Schule::titelFuerTag(0), "Nie"},
        {Schule::titelFuerTag(8), "Nie"},
        {schule->titelFuerStunde(2), "2. Stunde"},
        {schule->bezeichnungFuerTag(3, 2), "Mittwoch 2. Stunde"},
        {schule->bezeichnungFuerTag(0, 1), "Nie 1. Stunde"},
        {schule->bezeichnungFuerWoche(2, 5, 1), "Freitag 1. Stunde B"},
        {schule->kurzBezeichnungFuerTag(4, 3), "Do 3. Stunde"},
        {schule->kurzBezeichnungFuerTag(8, 2), "Ni 2. Stunde"},
        // Without a period text the day stands alone.
        {schule->bezeichnungFuerTag(2, 9), "Dienstag"},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(f.ist, QString::fromUtf8(f.soll));
    // A missing period text is a null string, not merely an empty one.
    EXPECT_TRUE(schule->titelFuerStunde(9).isNull());
}

TEST_F(SchuleTest, AktuelleDatensaetzeFolgenDerBearbeitetenVersion)
{
    zweiVersionen();
    for (int w = 1; w <= 2; ++w) {
        aktion([&] { schule->setAktuelleWoche(w); });
        const auto zeiten = schule->aktuelleZeiten();
        ASSERT_EQ(zeiten.size(), 3u);
        // First 1 and last 3 among three periods: the list is ordered by nr although they were
        // inserted in reverse.
        EXPECT_EQ(zeiten.front()->nr(), 1);
        EXPECT_EQ(zeiten.back()->nr(), 3);
        for (const Zeit* z : zeiten)
            EXPECT_EQ(z->woche(), w);
        EXPECT_EQ(schule->aktuelleGrunddatenSperrung()->woche(), w);
        EXPECT_EQ(schule->aktuelleKursSperrung()->woche(), w);
        EXPECT_EQ(schule->aktuelleLehrerSollStunde()->woche(), w);
        EXPECT_EQ(schule->aktuelleKlassenSollStunde()->woche(), w);
    }
    // Version 3 has no records, so the list is empty and the single lookup gives null; callers
    // have to expect both.
    aktion([&] { schule->setAktuelleWoche(3); });
    EXPECT_TRUE(schule->aktuelleZeiten().empty());
    EXPECT_EQ(schule->aktuelleKursSperrung(), nullptr);
}

TEST_F(SchuleTest, WenigerVersionenSchickenDieWochenDerEntfallenenAufEins)
{
    std::vector<Version*> wochen;
    aktion([&] {
        schule->setMaximaleWochen(6);
        // Week p gets version p, which shows for each version where its week ends up.
        for (int p = 1; p <= 6; ++p) {
            auto* v = neu<Version>();
            v->setNr(p);
            v->setPlanVersion(p);
            wochen.push_back(v);
        }
    });
    // Going from 6 to 4 drops versions 5 and 6. Their weeks move to version 1, while weeks 1 to 4
    // keep theirs.
    aktion([&] { schule->setMaximaleWochen(4); });
    const int erwartet[] = {1, 2, 3, 4, 1, 1};
    for (std::size_t i = 0; i < wochen.size(); ++i)
        EXPECT_EQ(wochen[i]->planVersion(), erwartet[i]) << "Woche " << i + 1;

    // The limit and the moved weeks belong to one step, so a single undo restores both.
    ctx.undo();
    EXPECT_EQ(schule->maximaleWochen(), 6);
    EXPECT_EQ(wochen[4]->planVersion(), 5);
    EXPECT_EQ(wochen[5]->planVersion(), 6);
}

TEST_F(SchuleTest, AnzahlenBleibenMindestensEins)
{
    aktion([&] {
        // Both setters raise values below 1 to 1, here 0 and -3.
        schule->setMaximaleWochen(0);
        schule->setTeiler(-3);
    });
    EXPECT_EQ(schule->maximaleWochen(), 1);
    EXPECT_EQ(schule->teiler(), 1);
}

TEST_F(SchuleTest, GeteilterWertFolgtDemTeiler)
{
    Stunde* kursStunde = nullptr;
    Stunde* vorgabe = nullptr;
    Stunde* ohneSchule = nullptr;
    aktion([&] {
        // With divisor 2 the value 3 gives 1.5 and 7 gives 3.5. The second record knows the school
        // only as a teacher target template, and that is enough to find the divisor. The third has
        // no school and keeps its value of 5.
        schule->setTeiler(2);
        kursStunde = neu<Stunde>();
        kursStunde->setWert(3);
        vorgabe = ctx.insert<Stunde>();
        vorgabe->setLehrerSollSchule(schule);
        vorgabe->setWert(7);
        ohneSchule = ctx.insert<Stunde>();
        ohneSchule->setWert(5);
    });
    EXPECT_DOUBLE_EQ(kursStunde->geteilterWert(), 1.5);
    EXPECT_DOUBLE_EQ(vorgabe->geteilterWert(), 3.5);
    EXPECT_DOUBLE_EQ(ohneSchule->geteilterWert(), 5.0);

    // The result follows the new divisor at once, without touching the lesson record.
    aktion([&] { schule->setTeiler(1); });
    EXPECT_DOUBLE_EQ(kursStunde->geteilterWert(), 3.0);

    // A damaged file's divisor of 0 divides by 1 instead of giving infinity.
    aktion([&] { schule->speichereTeiler(0); });
    EXPECT_DOUBLE_EQ(kursStunde->geteilterWert(), 3.0);
}

TEST_F(SchuleTest, StellenBestimmenDasWertFormat)
{
    aktion([&] {
        schule->setVorkommaStellen(2);
        schule->setNachkommaStellen(1);
    });
    // Two places before the point and one after give #0.0; with no decimal places the point goes
    // too.
    EXPECT_EQ(schule->wertFormat(), QStringLiteral("#0.0"));
    aktion([&] { schule->setNachkommaStellen(0); });
    EXPECT_EQ(schule->wertFormat(), QStringLiteral("#0"));
}

TEST_F(SchuleTest, SummenAddierenDieAngezeigtenWerte)
{
    // A school without teachers and classes has totals of zero.
    EXPECT_EQ(schule->lehrerIstStd(), 0);
    EXPECT_EQ(schule->klassenIstStd(), 0);
    EXPECT_EQ(schule->lehrerGeteilterWert(), 0.0);

    Fach* fach = nullptr;
    aktion([&] {
        schule->setTeiler(3);
        fach = neu<Fach>();
        for (int i = 0; i < 2; ++i) {
            auto* l = neu<Lehrer>();
            auto* soll = neu<Stunde>();
            soll->setWert(1);
            soll->setSollelement(l);
            fach->link(Fach::Key::lehrer, l);
        }
    });
    // Each third is rounded to single precision before it is added.
    const double drittel = static_cast<float>(1.0 / 3.0);
    // The comparison is exact. Two rounded thirds give about 0.66666669, whereas a sum of
    // unrounded values, about 0.66666667, would fail.
    EXPECT_EQ(schule->lehrerGeteilterWert(), 2 * drittel);
    // No lesson is placed, so the whole target is still open and the actual value is 0.
    EXPECT_EQ(schule->lehrerRestWert(), 2 * drittel);
    EXPECT_EQ(schule->lehrerIstWert(), 0.0);
    EXPECT_EQ(schule->fachLehrerZahl(), 2);
}

} // namespace
