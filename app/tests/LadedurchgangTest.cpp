/*
 * Checks how Ladedurchgang::ladeDaten completes and repairs a school's data. Each test builds its
 * own Schulfixture, brings records into an incomplete or inconsistent state through aendere(),
 * calls lade() and reads the same records again. Several tests load twice, so the pass must also
 * cope with data it has already been over.
 */
#include "AppUmgebung.h"
#include "Schulfixture.h"

#include "Ladedurchgang.h"
#include "NachNr.h"

namespace {

class LadedurchgangTest : public AppTest {
protected:
    // The pass changes records itself, so it runs inside aendere() like the tests' own changes.
    void lade(Schulfixture& f) { f.aendere([&] { Ladedurchgang::ladeDaten(f.schule, heute); }); }
};

TEST_F(LadedurchgangTest, SetzungenTragenDieNummerIhrerZelle)
{
    Schulfixture f(3);
    auto* s = f.neu<Setzung>();
    f.aendere([&] {
        s->setWoche(2);
        s->setTag(3);
        s->setStunde(4);
    });
    lade(f);
    EXPECT_EQ(s->nr(), 364);
}

TEST_F(LadedurchgangTest, NummernWerdenDichtUndBehaltenIhreReihenfolge)
{
    Schulfixture f;
    std::vector<Kurs*> kurse;
    // Numbers are closed up from 0 in ascending order, and equal ones keep the order of creation:
    // 7, 7, 2 become 1, 2, 0. Courses and rooms are counted separately, and a negative number
    // simply sorts first.
    for (int nr : {7, 7, 2}) {
        kurse.push_back(f.neu<Kurs>());
        f.aendere([&] { kurse.back()->setNr(nr); });
    }
    std::vector<Raum*> raeume;
    for (int nr : {10, -3}) {
        raeume.push_back(f.neu<Raum>());
        f.aendere([&] { raeume.back()->setNr(nr); });
    }
    lade(f);
    EXPECT_EQ(kurse[2]->nr(), 0);
    EXPECT_EQ(kurse[0]->nr(), 1);
    EXPECT_EQ(kurse[1]->nr(), 2);
    EXPECT_EQ(raeume[1]->nr(), 0);
    EXPECT_EQ(raeume[0]->nr(), 1);
}

TEST_F(LadedurchgangTest, KurseOhneAngezeigtesMitgliedBekommenDasErste)
{
    Schulfixture f;
    auto* kurs = f.neu<Kurs>();
    auto* zweiter = f.neu<Lehrer>();
    auto* erster = f.neu<Lehrer>();
    auto* fremder = f.neu<Lehrer>();
    auto* klasse = f.neu<Klasse>();
    f.aendere([&] {
        zweiter->setNr(2);
        erster->setNr(1);
        kurs->link(Kurs::Key::lehrer, zweiter);
        kurs->link(Kurs::Key::lehrer, erster);
        kurs->link(Kurs::Key::klassen, klasse);
    });
    // Done as a separate change after the links, so that nothing they may have set as shown is
    // left when the pass runs. The teacher with number 1 must win although it was linked second.
    f.aendere([&] {
        kurs->setAngezeigterLehrer(nullptr);
        kurs->setAngezeigteKlasse(nullptr);
    });
    lade(f);
    EXPECT_EQ(kurs->angezeigterLehrer(), erster);
    EXPECT_EQ(kurs->angezeigteKlasse(), klasse);
    EXPECT_EQ(kurs->angezeigterRaum(), nullptr);

    // A shown teacher stays, even one who no longer teaches the course.
    f.aendere([&] { kurs->setAngezeigterLehrer(fremder); });
    lade(f);
    EXPECT_EQ(kurs->angezeigterLehrer(), fremder);
}

TEST_F(LadedurchgangTest, KombinationenAusserhalbDesRastersWerdenGeloescht)
{
    Schulfixture f;
    std::vector<Kombi*> kombis;
    for (auto [zeile, spalte] : {std::pair(2, 0), std::pair(0, 3), std::pair(1, 2), std::pair(-1, 0), std::pair(0, -2)}) {
        kombis.push_back(f.neu<Kombi>());
        // The init captures copy the pair's parts, because a structured binding cannot be captured
        // by name in C++17.
        f.aendere([&, zeile = zeile, spalte = spalte] {
            kombis.back()->setZeile(zeile);
            kombis.back()->setSpalte(spalte);
        });
    }
    Einstellungen& e = Einstellungen::instanz();
    e.setze(praef::kombiZeilen, 0);
    e.setze(praef::kombiSpalten, 3);
    // With 0 rows the grid has no size, so (2, 0), (0, 3) and (1, 2) survive.
    lade(f);
    EXPECT_EQ(f.schule->kombis().size(), 3u) << "ohne Rastergröße wird nur Negatives gelöscht";
    EXPECT_FALSE(kombis[3]->isLive());
    EXPECT_FALSE(kombis[4]->isLive());

    // With 2 rows and 3 columns, row 2 and column 3 are outside, while (1, 2) is the last cell and
    // stays.
    e.setze(praef::kombiZeilen, 2);
    lade(f);
    EXPECT_FALSE(kombis[0]->isLive());
    EXPECT_FALSE(kombis[1]->isLive());
    EXPECT_TRUE(kombis[2]->isLive());
}

TEST_F(LadedurchgangTest, KopplungenOhneSchuleWerdenGeloescht)
{
    Schulfixture f;
    auto* mit = f.neu<Kopplung>();
    Kopplung* ohne = nullptr;
    // Inserted straight into the context, so no school is set.
    f.aendere([&] { ohne = f.ctx.insert<Kopplung>(); });
    lade(f);
    EXPECT_TRUE(mit->isLive());
    EXPECT_FALSE(ohne->isLive());
}

TEST_F(LadedurchgangTest, DiePlanversionVonHeuteWirdDieAktuelle)
{
    Schulfixture f(3);
    f.aendere([&] { f.schule->setAktuelleWoche(3); });
    lade(f);
    EXPECT_EQ(f.schule->aktuelleWoche(), 3) << "ohne Kalender bleibt die gespeicherte";

    f.aendere([&] { f.schule->setAktuelleWoche(7); });
    lade(f);
    EXPECT_EQ(f.schule->aktuelleWoche(), 1) << "eine Planversion, die es nicht gibt, gilt nicht";

    f.aendere([&] {
        f.schule->versionenErzeugen();
        // The calendar's version 2 for today overrides the stored 3.
        f.schule->versionZumDatum(heute)->setPlanVersion(2);
        f.schule->setAktuelleWoche(3);
    });
    lade(f);
    EXPECT_EQ(f.schule->aktuelleWoche(), 2);
}

TEST_F(LadedurchgangTest, EineNeueSchuleBekommtIhreSchulweitenDaten)
{
    Schulfixture f(2);
    lade(f);
    EXPECT_EQ(f.schule->grunddatenSperrungen().size(), 2u);
    EXPECT_EQ(f.schule->kursSperrungen().size(), 2u);
    EXPECT_EQ(f.schule->lehrerSollStunden().size(), 2u);
    EXPECT_EQ(f.schule->klassenSollStunden().size(), 2u);
    // Two versions with 16 times each.
    EXPECT_EQ(f.schule->zeiten().size(), 32u);
    EXPECT_TRUE(f.schule->sperrungen().empty());
    EXPECT_TRUE(f.schule->stunden().empty());
}

} // namespace
