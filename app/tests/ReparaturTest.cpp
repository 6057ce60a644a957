/*
 * Tests the repair of a school's data, Reparatur::datenKorrigieren, on small schools that are
 * damaged by hand. A test creates a Schulfixture with a number of plan versions, changes records
 * inside aendere, runs repariere and then looks at which records were deleted, created or left
 * alone. Several repairs start only when a total is too low or too high, so the numbers of records
 * in these tests are chosen to lie on one side of such a limit. Comparing the context's revision
 * before and after a second run shows that repaired data is not written again.
 */
#include "AppUmgebung.h"
#include "Automatiktabellen.h"
#include "Schulfixture.h"

#include "Datenmodell.h"
#include "Reparatur.h"
#include "Schriften.h"

#include <QFontInfo>

#include <algorithm>
#include <cstdlib>

namespace {

// Helpers that put faulty or incomplete records into a school. The pointers they return are used
// after the repair too, to ask whether the record is still live.
class ReparaturTest : public AppTest {
protected:
    void repariere(Schulfixture& f) { f.aendere([&] { Reparatur::datenKorrigieren(f.schule); }); }

    // Adds one of the school's own target-load templates for teachers, tied to the school by
    // setLehrerSollSchule and not to a teacher.
    Stunde* lehrerSoll(Schulfixture& f, int woche)
    {
        Stunde* s = nullptr;
        f.aendere([&] {
            s = f.ctx.insert<Stunde>();
            s->setWoche(woche);
            s->setLehrerSollSchule(f.schule);
        });
        return s;
    }

    // A teacher with a grid and a target load in each of the given versions.
    Lehrer* lehrer(Schulfixture& f, int gitter, int soll)
    {
        auto* l = f.neu<Lehrer>();
        f.aendere([&] {
            // `gitter` and `soll` are numbers of records. No version is set here, so a test that
            // needs particular versions sets them afterwards.
            for (int i = 0; i < gitter; ++i) {
                auto* s = f.ctx.insert<Sperrung>();
                s->setSchule(f.schule);
                s->setPlanelement(l);
            }
            for (int i = 0; i < soll; ++i) {
                auto* s = f.ctx.insert<Stunde>();
                s->setSchule(f.schule);
                s->setSollelement(l);
            }
        });
        return l;
    }

    // Works for any record type with setWoche; the version is not checked here, so values outside
    // the school's range can be stored on purpose.
    template <class T>
    void vieleMitWoche(Schulfixture& f, int anzahl, int woche)
    {
        for (int i = 0; i < anzahl; ++i) {
            auto* r = f.neu<T>();
            f.aendere([&] { r->setWoche(woche); });
        }
    }
};

// A school without any templates gets a full set for each of its three versions: 25 for teachers,
// 32 for classes, and both grids.
TEST_F(ReparaturTest, LeereVorlagenWerdenFuerJedeVersionAngelegt)
{
    Schulfixture f(3);
    repariere(f);
    ASSERT_EQ(f.schule->lehrerSollStunden().size(), 3u);
    ASSERT_EQ(f.schule->klassenSollStunden().size(), 3u);
    for (int w = 1; w <= 3; ++w) {
        EXPECT_EQ(f.schule->lehrerSollStundeInWoche(w)->wert(), 25);
        EXPECT_EQ(f.schule->klassenSollStundeInWoche(w)->wert(), 32);
        ASSERT_NE(f.schule->grunddatenSperrungInWoche(w), nullptr);
        EXPECT_EQ(f.schule->grunddatenSperrungInWoche(w)->wert(), QByteArray(112, '\0'));
        ASSERT_NE(f.schule->kursSperrungInWoche(w), nullptr);
    }
}

// Both templates are for version 2 and the one inserted first survives. As the school has a
// template at all, versions 1, 3 and 4 are not filled up, unlike in a school with none.
TEST_F(ReparaturTest, VonDoppeltenVorlagenBleibtEineUndLueckenBleiben)
{
    Schulfixture f(4);
    auto* aelter = lehrerSoll(f, 2);
    auto* neuer = lehrerSoll(f, 2);
    repariere(f);
    EXPECT_TRUE(aelter->isLive());
    EXPECT_FALSE(neuer->isLive());
    EXPECT_EQ(f.schule->lehrerSollStunden().size(), 1u);
    EXPECT_EQ(f.schule->lehrerSollStundeInWoche(3), nullptr);
}

TEST_F(ReparaturTest, FehlendeGitterNurBeiFehlbestand)
{
    {
        Schulfixture f;
        // Four grids for five teachers: the total is one short, so the repair looks for teachers
        // without one and finds `ohne`.
        for (int i = 0; i < 4; ++i)
            lehrer(f, 1, 1);
        auto* ohne = lehrer(f, 0, 0);
        repariere(f);
        EXPECT_EQ(ohne->sperrung().size(), 1u);
        ASSERT_EQ(ohne->sollStunden().size(), 1u);
        EXPECT_EQ((*ohne->sollStunden().begin())->wert(), 32);
    }
    {
        // Surplus grids of another teacher make the totals reach: nobody is visited.
        Schulfixture f;
        // Two grids for two teachers: the total is right although both belong to the same one.
        lehrer(f, 2, 1);
        auto* ohne = lehrer(f, 0, 1);
        repariere(f);
        EXPECT_TRUE(ohne->sperrung().empty());
    }
}

// A grid without an owner is deleted only if there are more grids than needed. One teacher with a
// grid plus the ownerless one makes two where one is enough, so it goes. With a second teacher who
// has none, two are needed and two exist, so it stays.
TEST_F(ReparaturTest, HerrenloseGitterNurBeiUeberschuss)
{
    const auto herrenlos = [](Schulfixture& f) {
        Sperrung* s = nullptr;
        f.aendere([&] {
            s = f.ctx.insert<Sperrung>();
            s->setSchule(f.schule);
        });
        return s;
    };
    {
        Schulfixture f;
        lehrer(f, 1, 1);
        auto* weg = herrenlos(f);
        repariere(f);
        EXPECT_FALSE(weg->isLive());
    }
    {
        Schulfixture f;
        lehrer(f, 1, 1);
        lehrer(f, 0, 1);
        auto* bleibt = herrenlos(f);
        repariere(f);
        EXPECT_TRUE(bleibt->isLive());
    }
}

// One missing period text gets its default; the school's own texts of every version stay.
TEST_F(ReparaturTest, NurFehlendeZeitenWerdenAngelegt)
{
    Schulfixture f(3);
    repariere(f);
    // 16 period texts for each of the three versions.
    ASSERT_EQ(f.schule->zeiten().size(), 48u);
    f.aendere([&] {
        for (Zeit* z : f.schule->zeiten())
            z->speichereText(QStringLiteral("eigen %1").arg(z->nr()));
        // Removed after the loop, so the list is not changed while it is being walked.
        f.ctx.remove(f.schule->zeitInWoche(2, 5));
    });
    repariere(f);
    EXPECT_EQ(f.schule->zeiten().size(), 48u);
    EXPECT_EQ(f.schule->zeitInWoche(2, 5)->text(), QStringLiteral("5. Stunde"));
    // The neighbours of the gap, the next period in the same version and the same period in
    // another, must keep the school's own text.
    EXPECT_EQ(f.schule->zeitInWoche(2, 6)->text(), QStringLiteral("eigen 6"));
    EXPECT_EQ(f.schule->zeitInWoche(1, 5)->text(), QStringLiteral("eigen 5"));
}

// Records out of range go before what is missing is counted: a teacher whose grids all lie
// beyond the school's versions gets new ones in the same run, and a second run finds nothing.
TEST_F(ReparaturTest, EinZweiterLaufAendertNichts)
{
    Schulfixture f(2);
    Lehrer* l = lehrer(f, 2, 0);
    // The two grids move to versions 3 and 4 of a school that has two. Counted before the
    // deletion, they would look like the two that are needed, and the teacher would end up with
    // none.
    f.aendere([&] {
        int w = 3;
        for (Sperrung* s : l->sperrung())
            s->setWoche(w++);
    });
    repariere(f);
    ASSERT_EQ(l->sperrung().size(), 2u);
    EXPECT_EQ(l->sollStunden().size(), 2u);
    for (const Sperrung* s : l->sperrung())
        EXPECT_LE(s->woche(), 2);
    // An unchanged revision means that the second run wrote nothing, which comparing the records
    // alone would not show.
    const auto stand = f.ctx.revision();
    repariere(f);
    EXPECT_EQ(f.ctx.revision(), stand);
}

// Ranks out of range, twice given or missing (a short table) are put last in cell order; cells
// keep their order by rank and their links, and a sound table is left alone.
TEST_F(ReparaturTest, BeschaedigteAutomatiktabellenBekommenJedenRangEinmal)
{
    Schulfixture f;
    f.aendere([&] { f.schule->tabellenErzeugen(); });
    Automatik* kaputt = f.schule->automatikNr(1);
    Automatik* kurz = f.schule->automatikNr(2);
    // Kept from before the repair, to compare the sound third table byte for byte at the end.
    const QByteArray heil = f.schule->automatikNr(3)->tabelle();
    f.aendere([&] {
        std::array<int, zelle::anzahl> e{};
        // Ranks run backwards: cell 0 gets 112, cell 110 gets 2 and cell 111 gets 1. Rank order
        // and cell order thus differ, and a repair that simply renumbered by cell would be
        // noticed.
        for (int i = 0; i < zelle::anzahl; ++i)
            e[static_cast<std::size_t>(i)] = zelle::anzahl - i;
        e[0] = -2;   // a link, and the rank of cell 110 once more
        e[5] = 127;  // beyond every rank
        // The size is out of range, but the minus sign still marks a link and has to survive,
        // hence -111 below.
        e[9] = -128;
        kaputt->setzeEintraege(e);
        // Only three cells, all with rank 1. Cell 0 keeps it, and the others, repeated or missing,
        // follow in cell order.
        kurz->setTabelle(QByteArray(3, '\x01'));
    });
    repariere(f);
    for (const Automatik* t : {kaputt, kurz}) {
        auto raenge = t->eintraege();
        // Links are stored as negative ranks, so the sign is dropped before checking that 1 to 112
        // each occur once.
        for (int& r : raenge)
            r = std::abs(r);
        std::sort(raenge.begin(), raenge.end());
        for (int i = 0; i < zelle::anzahl; ++i)
            ASSERT_EQ(raenge[static_cast<std::size_t>(i)], i + 1) << t->nr();
    }
    // Cell 111 held rank 1 and stays first; cell 0 keeps rank 2, which cell 110 held too.
    EXPECT_EQ(kaputt->eintrag(111), 1);
    EXPECT_EQ(kaputt->eintrag(0), -2);
    // Cell 110 lost rank 2 to cell 0, so cell 109 follows directly with 3. The 107 usable cells
    // from 109 down to 1 take ranks 3 to 109, which leaves 110 to 112 for cells 5, 9 and 110.
    EXPECT_EQ(kaputt->eintrag(109), 3);
    EXPECT_EQ(kaputt->eintrag(5), 110) << "unusable ranks go last, in cell order, with their links";
    EXPECT_EQ(kaputt->eintrag(9), -111);
    EXPECT_EQ(kaputt->eintrag(110), 112);
    EXPECT_EQ(Automatiktabellen::zellenNachRang(*kurz)[0], 0);
    EXPECT_EQ(f.schule->automatikNr(3)->tabelle(), heil);
    const auto stand = f.ctx.revision();
    repariere(f);
    EXPECT_EQ(f.ctx.revision(), stand);
}

// The largest int as number of versions. Without the limit the repair would try to create 16
// period texts for each of them.
TEST_F(ReparaturTest, UnzaehligePlanversionenEndenBeimHoechstwert)
{
    Schulfixture f(2147483647);
    repariere(f);
    EXPECT_EQ(f.schule->zeiten().size(), 16u * hoechstePlanversionen);
}

// versionenErzeugen supplies 265 entries. With 264 more there are 529, and the duplicates stay;
// with 265 more there are 530, and the repair goes back to 265.
TEST_F(ReparaturTest, DoppelteKalenderwochenErstAb530Eintraegen)
{
    for (const int zusaetzlich : {264, 265}) {
        Schulfixture f;
        f.aendere([&] {
            f.schule->versionenErzeugen();
            for (int i = 0; i < zusaetzlich; ++i) {
                auto* v = f.ctx.insert<Version>();
                v->setSchule(f.schule);
                // Years 0 and 1 with weeks 1 to 53, so the added entries repeat one another as
                // well.
                v->setJahr(i % 2);
                v->setNr(1 + i % 53);
            }
        });
        repariere(f);
        EXPECT_EQ(f.schule->versionen().size(), zusaetzlich == 264 ? 529u : 265u) << zusaetzlich;
    }
}

// Valid versions are 1 to 4. Versions 0 and 5 lie just outside on either side, and 4 is the last
// one that must be kept.
TEST_F(ReparaturTest, DatenAusserhalbDerPlanversionenWerdenGeloescht)
{
    Schulfixture f(4);
    vieleMitWoche<Setzung>(f, 1, 0);
    vieleMitWoche<Setzung>(f, 1, 5);
    vieleMitWoche<Setzung>(f, 1, 4);
    vieleMitWoche<Stunde>(f, 1, 5);
    vieleMitWoche<Sperrung>(f, 1, 5);
    repariere(f);
    ASSERT_EQ(f.schule->setzungen().size(), 1u);
    EXPECT_EQ((*f.schule->setzungen().begin())->woche(), 4);
    EXPECT_TRUE(f.schule->stunden().empty());
    EXPECT_TRUE(f.schule->sperrungen().empty());
    EXPECT_EQ(f.schule->zeiten().size(), 64u);
}

// Empty, with or without the hash sign, or a colour name: these stay exactly as stored and are not
// rewritten in one form. Only text that gives no colour becomes white.
TEST_F(ReparaturTest, UnbrauchbareKursfarbenWerdenWeiss)
{
    struct Fall {
        QString gespeichert;
        QString danach;
    };
    const std::vector<Fall> faelle = {
        {QString(), QString()},
        {QStringLiteral("#ff0000"), QStringLiteral("#ff0000")},
        {QStringLiteral("00FF00"), QStringLiteral("00FF00")},
        {QStringLiteral("blue"), QStringLiteral("blue")},
        {QStringLiteral("1 0 0 1"), QStringLiteral("#ffffff")},
        {QStringLiteral("kaputt"), QStringLiteral("#ffffff")},
    };
    Schulfixture f;
    // Filled in the order of `faelle`, so that the same index finds the course and its expected
    // colour after the one repair.
    std::vector<Kurs*> kurse;
    for (const Fall& fall : faelle) {
        kurse.push_back(f.neu<Kurs>());
        f.aendere([&] { kurse.back()->setFarbe(fall.gespeichert); });
    }
    repariere(f);
    for (std::size_t i = 0; i < faelle.size(); ++i)
        EXPECT_EQ(kurse[i]->farbe(), faelle[i].danach) << faelle[i].gespeichert.toStdString();
}

// Only the print font is set, and it keeps its family. The plan and abbreviation fonts are filled
// with one and the same font of 13 points.
TEST_F(ReparaturTest, FehlendeSchriftenWerdenEineSchriftDieSichMachenLaesst)
{
    Schulfixture f;
    f.aendere([&] { f.schule->setDruckSchrift(QStringLiteral("Courier,11,-1,5,400,0,0,0,0,0,0,0,0,0,0,1")); });
    repariere(f);
    EXPECT_FALSE(f.schule->planSchrift().isEmpty());
    EXPECT_EQ(f.schule->kuerzelSchrift(), f.schule->planSchrift());
    EXPECT_TRUE(f.schule->druckSchrift().startsWith(QStringLiteral("Courier")));
    QFont gelesen;
    ASSERT_TRUE(gelesen.fromString(f.schule->planSchrift()));
    EXPECT_EQ(gelesen.pointSize(), 13);
    // The stored family must come back unchanged when Schriften makes the font, so it is not
    // replaced by another one.
    EXPECT_EQ(Schriften::schrift(f.schule->planSchrift()).family(), gelesen.family());
}

} // namespace
