/*
 * Checks how the number of plan versions is lowered and raised. The fixture gives the two versions
 * different blocks, loads, lessons and titles, so that it shows which version a value came from.
 * Lowering is checked by comparing pictures from `bestand` before the change and after the undo;
 * raising is checked value by value in the new versions.
 */
#include "Einstellungsschule.h"

#include "Versionsanzahl.h"

#include <map>

namespace {

class VersionsanzahlTest : public Einstellungsschule {
protected:
    Lehrer* l = nullptr;
    Raum* r = nullptr;
    Kurs* k = nullptr;
    void SetUp() override
    {
        Einstellungsschule::SetUp();
        aufbau([&] {
            l = element<Lehrer>("L");
            r = element<Raum>("R");
            k = kurs({l}, {}, 4);
            // Version 2 is the one being edited. It is both the version that a reduction to one
            // removes and the one from which new versions take their blocks.
            schule->setAktuelleWoche(2);
            l->sperrungInWoche(2)->setzeWert(1, 3, 4);
            schule->grunddatenSperrungInWoche(2)->setzeWert(1, 5, 8);
            l->stundeInWoche(2)->setWert(280);
            setzung(k, 1, 1, 1, r);
            setzung(k, 2, 2, 2, r);
            schule->zeitInWoche(1, 1)->speichereText(QStringLiteral("8:00"));
            auto* v = ctx.insert<Version>();
            v->setSchule(schule);
            v->setNr(10);
            v->setPlanVersion(2);
        });
    }
    // Records of each kind and version, as one comparable picture of the school.
    std::map<std::pair<QString, int>, int> bestand() const
    {
        std::map<std::pair<QString, int>, int> b;
        for (const Zeit* z : ctx.all<Zeit>())
            ++b[{QStringLiteral("Zeit ") + z->text(), z->woche()}];
        for (const Stunde* s : ctx.all<Stunde>())
            b[{QStringLiteral("Stunde"), s->woche()}] += s->wert() + 1;
        for (const Sperrung* s : ctx.all<Sperrung>())
            b[{QStringLiteral("Sperrung"), s->woche()}] += 1 + s->zellwerte()[zelle::index(3, 4)] * 10;
        for (const Setzung* s : ctx.all<Setzung>())
            ++b[{QStringLiteral("Setzung"), s->woche()}];
        return b;
    }
};

TEST_F(VersionsanzahlTest, ReducingDeletesTheRemovedVersionsAsOneUndoStep)
{
    const auto vorher = bestand();
    Versionsanzahl::setze(ctx, *schule, 1);

    EXPECT_EQ(schule->maximaleWochen(), 1);
    EXPECT_EQ(schule->aktuelleWoche(), 1) << "the version being edited moves into range";
    EXPECT_EQ(schule->versionInJahr(0, 10), 1) << "its calendar weeks go to version 1";
    for (const auto& [art, n] : bestand())
        EXPECT_LE(art.second, 1) << art.first.toStdString() << " of a removed version";
    EXPECT_EQ(ctx.undoName(), QStringLiteral("Maximale Versionszahl ändern"));

    ctx.undo();
    EXPECT_EQ(bestand(), vorher) << "every lesson, load and grid is back";
    EXPECT_EQ(schule->maximaleWochen(), 2);
    EXPECT_EQ(schule->aktuelleWoche(), 2);
}

TEST_F(VersionsanzahlTest, NewVersionsStartFromTheEditedVersionsBlocksWithoutLessons)
{
    Versionsanzahl::setze(ctx, *schule, 4);
    ASSERT_EQ(schule->maximaleWochen(), 4);
    for (int w = 3; w <= 4; ++w) {
        SCOPED_TRACE(w);
        EXPECT_EQ(l->sperrungInWoche(w)->wertAnTag(3, 4), 1);
        // Version 2 has a lesson in this room on day 2, period 2. Only blocks are taken over, so
        // the cell must be free.
        EXPECT_EQ(r->sperrungInWoche(w)->wertAnTag(2, 2), 0) << "no lesson marks come along";
        EXPECT_EQ(schule->grunddatenSperrungInWoche(w)->wertAnTag(5, 8), 1);
        ASSERT_NE(k->stundeInWoche(w), nullptr);
        // The edited version has 4 here and 280 for the teacher; the new versions get the records
        // but start at 0.
        EXPECT_EQ(k->stundeInWoche(w)->wert(), 0);
        EXPECT_EQ(l->stundeInWoche(w)->wert(), 0);
        EXPECT_EQ(schule->lehrerSollStundeInWoche(w)->wert(), 0);
        EXPECT_EQ(schule->zeitenFuerWoche(w).size(), 16u);
        // The title is the numbered one, although version 1 has "8:00" for this period.
        EXPECT_EQ(schule->zeitInWoche(w, 1)->text(), QStringLiteral("1. Stunde"));
        EXPECT_EQ(setzungenInWoche(w), 0);
    }
    EXPECT_EQ(schule->zeitInWoche(1, 1)->text(), QStringLiteral("8:00")) << "older titles stay";

    Versionsanzahl::setze(ctx, *schule, 0);
    EXPECT_EQ(schule->maximaleWochen(), 1) << "never fewer than one version";
}

} // namespace
