/*
 * Runs a balance check on a generated school: counters are noted, five days of absences are
 * written with their substitutions, then taken back in a second action. The sums must match both
 * after that removal and after undoing the two actions. Exact values do not matter here, just that
 * forward and backward steps cancel out.
 */
#include "Context.h"
#include "Datenmodell.h"
#include "NachNr.h"
#include "Records.h"
#include "SchulGenerator.h"

#include <gtest/gtest.h>

#include <map>

using store::Context;

namespace {

// A generated school's week of absences of teachers and classes, written and then taken back
// again: every record keeps its lesson, and every counter comes back to where it was.
TEST(FehlBilanzTest, ZurueckgenommeneFehlzeitenGleichenDieZaehlerAus)
{
    Context ctx(datenmodell());
    Schule* schule = SchulGenerator::erzeuge(ctx, SchulGroesse::klein());
    const std::vector<Lehrer*> lehrer = nachNr(schule->lehrer());
    const std::vector<Klasse*> klassen = nachNr(schule->klassen());
    std::map<const Lehrer*, std::pair<int, int>> vorher;
    const auto zaehler = [](const Lehrer* l) { return std::pair(l->vStunden1(), l->vStunden2()); };
    for (const Lehrer* l : lehrer)
        vorher[l] = zaehler(l);
    const std::size_t vertretungenVorher = schule->vertretung().size();

    std::vector<Fehl*> fehle;
    {
        Context::Action aktion(ctx, "Fehlzeiten");
        for (int tag = 0; tag < 5; ++tag) {
            const QDate datum = QDate(2026, 12, 14).addDays(tag);
            auto fehlt = [&](Planelement* e, int zeit) {
                Fehl* f = ctx.insert<Fehl>();
                f->setSchule(schule);
                f->setPlanelement(e);
                f->setDatum(datum);
                f->setZeit(zeit);
                f->erzeugeVertretungen();
                fehle.push_back(f);
            };
            // Even days take teachers 0, 2, 4 and so on, odd days 1, 3, 5, so the two halves swap
            // from day to day.
            for (std::size_t i = static_cast<std::size_t>(tag) % 2; i < lehrer.size(); i += 2)
                fehlt(lehrer[i], 0xFFFF);
            fehlt(klassen[static_cast<std::size_t>(tag) % klassen.size()], 0x7800); // periods 2 to 5
            // A class is away on the same day as half the teachers, so a lesson can lose both.
            fehlt(klassen[static_cast<std::size_t>(tag + 1) % klassen.size()], 0xFFFF);
        }
    }
    // Without new substitutions the balance would hold trivially.
    EXPECT_GT(schule->vertretung().size(), vertretungenVorher);
    for (const Vertretung* v : schule->vertretung())
        ASSERT_NE(v->setzung(), nullptr);

    {
        Context::Action aktion(ctx, "Fehlzeiten löschen");
        // Newest first. The substitutions go before their absence, since entferneVertretungen
        // needs the record to be there.
        for (auto it = fehle.rbegin(); it != fehle.rend(); ++it) {
            (*it)->entferneVertretungen();
            ctx.remove(*it);
        }
    }
    EXPECT_EQ(schule->vertretung().size(), vertretungenVorher);
    for (const Lehrer* l : lehrer)
        EXPECT_EQ(zaehler(l), vorher[l]) << l->kuerzel().toStdString();

    // The first undo brings the absences back, the second takes away the writing of them, ending
    // at the same counters.
    ctx.undo();
    ctx.undo();
    for (const Lehrer* l : lehrer)
        EXPECT_EQ(zaehler(l), vorher[l]);
    EXPECT_EQ(schule->vertretung().size(), vertretungenVorher);
}

} // namespace
