/*
 * Tests the running counters of the teachers with random edits: schritt makes one change, undo or
 * redo, and nachgezaehlt works out afresh what the counters should be. The test compares the two
 * after each step, for eight seeds of 150 steps. baue makes the timetable once, and each seed
 * returns to it at the end by undoing its steps. An edit or undo that forgets to adjust a counter
 * therefore shows up at that very step.
 */
#include "Vertretungsschule.h"

#include "Fehlbearbeitung.h"
#include "NachNr.h"
#include "Vertretungszaehler.h"
#include "Zuweisung.h"

#include <map>
#include <random>
#include <set>

namespace {

using store::Context;

// Random sequences of absences, assignments, undos and redos; after every step the counters of
// every teacher equal a recount from the records: what the valid counted records give him, less
// what the lessons of his courses that fell out with all their classes owe.
class ZaehlerTest : public Vertretungsschule {
protected:
    std::vector<Lehrer*> lehrer;
    std::vector<Klasse*> klassen;
    std::vector<Raum*> raeume;
    std::vector<Setzung*> setzungen;
    std::vector<QDate> tage;
    std::mt19937 zufall;

    void SetUp() override
    {
        Vertretungsschule::SetUp();
        baue();
        // Without this, the random undo steps and the final undo loop would take down the
        // timetable itself.
        ctx.clearUndo();
    }

    void baue()
    {
        Context::Action aufbau(ctx, "Aufbau");
        // tage reaches into the second week, up to its Wednesday, so that week needs the version
        // with the lessons too.
        version(montag.addDays(7), 1);
        Lehrer* d = element<Lehrer>("D", 4);
        Klasse* k6 = element<Klasse>("6", 3);
        Fach* ber = element<Fach>("BER", 2);
        ber->setIstBereitschaft(true);
        lehrer = {a, b, k, d};
        klassen = {k5a, k5b, k6};
        raeume = {r1, r2};
        const std::vector<Kurs*> kurse = {kurs({a}, {k5a}, 2), kurs({b}, {k5a, k5b}), kurs({k, a}, {k5b}, 3),
                                          kurs({d}, {k6}), kurs({k}, {k6}, 2), kurs({b}, {})};
        kurse.back()->setFach(ber);
        for (int tag = 1; tag <= 5; ++tag)
            for (int h = 1; h <= 6; ++h) {
                // Spreads the courses over the week: Monday period 2 gives (7 + 6) % 6 = 1, B's
                // course with 5a and 5b. Since 1 + 2 is divisible by 3, a second lesson follows in
                // the other room, from the course at index 3.
                Kurs* c = kurse[static_cast<std::size_t>(tag * 7 + h * 3) % kurse.size()];
                setzungen.push_back(setzung(c, tag, h, raeume[static_cast<std::size_t>(h) % 2]));
                if ((tag + h) % 3 == 0)
                    setzungen.push_back(setzung(kurse[static_cast<std::size_t>(tag + h) % kurse.size()], tag, h,
                                                raeume[static_cast<std::size_t>(h + 1) % 2]));
            }
        for (int i = 0; i < 10; ++i)
            tage.push_back(montag.addDays(i));
    }

    template <class T>
    T* eines(const std::vector<T*>& menge)
    {
        // Needs a list with entries: with none, size() - 1 would wrap round to a huge index, so
        // callers check first where a list can be empty.
        return menge[std::uniform_int_distribution<std::size_t>(0, menge.size() - 1)(zufall)];
    }
    int zahl(int von, int bis) { return std::uniform_int_distribution<int>(von, bis)(zufall); }

    std::map<const Lehrer*, int> nachgezaehlt() const
    {
        std::map<const Lehrer*, int> summe;
        // What one record is worth comes from beitrag itself, so this checks the adding up and not
        // that worth.
        for (const Vertretung* v : vertretungen())
            if (v->lehrer())
                summe[v->lehrer()] += Vertretungszaehler::beitrag(v);
        // A lesson of two classes is found once through each absent class, for example B's with 5a
        // and 5b. The set keeps it once, so its factor is taken off once.
        std::set<std::pair<QDate, const Setzung*>> ausgefallen;
        for (const Fehl* f : schule->fehle())
            if (f->art() == 2)
                for (int h = 1; h <= 16; ++h)
                    if (f->fehltAnStunde(h))
                        for (const Setzung* s : f->planelement()->setzungenInWoche(
                                 schule->versionAnDatum(f->datum()), f->datum().dayOfWeek(), h))
                            if (s->alleKlassenFehlenAnDatum(f->datum()))
                                ausgefallen.insert({f->datum(), s});
        // Each teacher of the course owes the full factor: the lesson of K and A with factor 3
        // takes 3 from both.
        for (const auto& [datum, s] : ausgefallen)
            for (const Lehrer* l : s->kurs()->lehrer())
                summe[l] -= s->kurs()->faktor();
        return summe;
    }

    void schritt()
    {
        // 0 and 1 are undo and redo. With nothing to undo or redo they go on to the default case
        // and change a room, as 9 does.
        const int art = zahl(0, 9);
        if (art == 0 && ctx.canUndo()) {
            ctx.undo();
            return;
        }
        if (art == 1 && ctx.canRedo()) {
            ctx.redo();
            return;
        }
        Context::Action aktion(ctx, "Schritt");
        const QDate tag = tage[static_cast<std::size_t>(zahl(0, static_cast<int>(tage.size()) - 1))];
        const std::vector<Vertretung*> amTag = schule->vertretungenAnDatum(tag);
        const std::vector<Fehl*> fehleAmTag = schule->fehleAnDatum(tag);
        switch (art) {
        case 2:
        case 3: {
            const int elementArt = std::array{1, 2, 5}[static_cast<std::size_t>(zahl(0, 2))];
            std::vector<Planelement*> gewaehlt;
            const auto waehlen = [&](const auto& menge) {
                for (auto* e : menge)
                    if (zahl(0, 2) == 0)
                        gewaehlt.push_back(e);
            };
            if (elementArt == 1)
                waehlen(lehrer);
            else if (elementArt == 2)
                waehlen(klassen);
            else
                waehlen(raeume);
            Fehlbearbeitung::waehle(schule, tag, elementArt, gewaehlt, zahl(0, 0xFFFF));
            break;
        }
        case 4:
            // The pressed period and the bounds are drawn independently, so the bounds can be
            // reversed and the press can lie outside them.
            if (!fehleAmTag.empty())
                Fehlbearbeitung::aendereBereich(eines(fehleAmTag), zahl(1, 8), zahl(1, 8), zahl(1, 8));
            break;
        case 5:
            if (!fehleAmTag.empty())
                Fehlbearbeitung::fehltBis(eines(fehleAmTag), tag.addDays(zahl(0, 3)));
            break;
        case 6:
        case 7:
            if (!amTag.empty()) {
                Vertretung* v = eines(amTag);
                // One time in five the teacher is taken out instead. The callback answers at
                // random, so a question can be met with yes or no.
                if (v->gueltig())
                    Zuweisung(v).trageLehrerEin(zahl(0, 4) ? eines(lehrer) : nullptr,
                                                [&](const QString&, const QString&) { return zahl(0, 1) == 1; });
            }
            break;
        case 8:
            if (!amTag.empty()) {
                Vertretung* v = eines(amTag);
                Setzung* s = eines(setzungen);
                if (v->gueltig() && s != v->setzung() && !s->wirdVertretenAnDatum(tag.addDays(1)))
                    zahl(0, 1) ? Zuweisung(v).trageVerlegtEin(eines(lehrer), s, tag.addDays(1))
                               : Zuweisung(v).trageStattEin(s, tag.addDays(1));
            }
            break;
        default:
            if (!amTag.empty())
                Zuweisung(eines(amTag)).trageRaumEin(zahl(0, 2) ? eines(raeume) : nullptr,
                                                     [](const QString&, const QString&) { return true; });
            break;
        }
    }
};

TEST_F(ZaehlerTest, ZaehlerStimmenMitDenDatenUeberein)
{
    int bewegt = 0;
    for (unsigned saat : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
        SCOPED_TRACE(saat);
        // The seed fixes the sequence for one compiler and library only: the standard does not lay
        // down the distributions' algorithm or the order in which arguments are evaluated.
        zufall.seed(saat);
        for (int i = 0; i < 150; ++i) {
            schritt();
            const std::map<const Lehrer*, int> soll = nachgezaehlt();
            for (const Lehrer* l : lehrer) {
                const auto it = soll.find(l);
                const int erwartet = it == soll.end() ? 0 : it->second;
                ASSERT_EQ(l->vStunden1(), erwartet) << "Schritt " << i << " Lehrer " << l->kuerzel().toStdString();
                ASSERT_EQ(l->vStunden2(), erwartet);
                bewegt += erwartet != 0;
            }
        }
        while (ctx.canUndo())
            ctx.undo();
        for (const Lehrer* l : lehrer)
            ASSERT_EQ(l->vStunden1(), 0);
        // Nothing is left to undo here; what goes are the steps that a redo in the next seed could
        // bring back.
        ctx.clearUndo();
    }
    EXPECT_GT(bewegt, 500) << "the sequences move the counters";
}

} // namespace
