/*
 * Runs the edits of the namespace vertretungsaktion and checks that each makes one undo step under
 * its own name, or joins an action the caller already has open. zustand writes records, absences
 * and counters as text, so comparing two texts shows whether an edit changed something and whether
 * one undo restored it. The fixture's last step, named Fehlzeit, lies under the edit and must be
 * on top again after the undo.
 */
#include "Einstellungen.h"
#include "Vertretungsschule.h"

#include "Bereinigung.h"
#include "Fehlbearbeitung.h"
#include "Vertretungsaktionen.h"

#include <functional>

namespace {

using store::Context;
namespace va = vertretungsaktion;

// A's lesson in 5a, Monday period 3, room R1; A is absent then, so it has a substitution record.
class VertretungsaktionenTest : public Vertretungsschule {
protected:
    Vertretung* v = nullptr;
    Fehl* f = nullptr;

    void SetUp() override
    {
        Vertretungsschule::SetUp();
        setzeRegel(schule, &Regeln::bereitschaftAnrechnen, false);
        {
            Context::Action aufbau(ctx, "Aufbau");
            setzung(kurs({a}, {k5a}), 1, 3, r1);
            // Not zero, so that resetting counter 2 has something to change.
            k->setVStunden2(4);
        }
        // The record v exists only after this call, which is also the last undo step of the
        // set-up.
        f = fehltUndErzeugt(a, stunde(3));
        v = vertretungen().at(0);
    }

    // Everything an edit of the catalogue may change, to compare before, after and after undo.
    QString zustand() const
    {
        // A missing teacher, room or subject is a valid state and reads as a hyphen.
        const auto kuerzel = [](const Element* e) { return e ? e->kuerzel() : QStringLiteral("-"); };
        QStringList teile;
        for (const Vertretung* x : vertretungen())
            teile << QStringLiteral("%1 %2 %3 %4 %5 %6|%7|%8 %9")
                         .arg(kuerzel(x->lehrer()), kuerzel(x->raum()), kuerzel(x->fach()))
                         .arg(x->frei())
                         .arg(x->angerechnet())
                         .arg(x->lehrerInfo(), x->klassenInfo(), x->adhocDatum().toString(Qt::ISODate))
                         .arg(x->isLive());
        for (const Fehl* x : schule->fehle())
            teile << QStringLiteral("%1 %2 %3 %4").arg(kuerzel(x->planelement()), x->grund()).arg(x->maske())
                         .arg(x->datum().toString(Qt::ISODate));
        for (const Lehrer* l : {a, b, k})
            teile << QStringLiteral("%1 %2 %3").arg(l->kuerzel()).arg(l->vStunden1()).arg(l->vStunden2());
        // The order of the entries is not part of the state, so a different order after an undo
        // does not count as a difference.
        teile.sort();
        return teile.join(QLatin1Char('\n'));
    }
};

// Each edit is one undo step under its name, and undo brings back the school as it was.
TEST_F(VertretungsaktionenTest, JedeAenderungEinSchrittMitIhremNamen)
{
    // Says yes to whatever an edit asks, so none stops at a question.
    const va::Rueckfrage ja = [](const QString&, const QString&) { return true; };
    // The functions run only in the loop below, each from the state that the undo before it
    // restored. The counted flag is negated so that it changes whatever its current value. The
    // kind numbers 1, 2 and 5 stand for teachers, classes and rooms, and the name of the step
    // follows the kind.
    const struct {
        QString name;
        std::function<void()> aendere;
    } faelle[] = {
        {va::name::lehrer, [&] { va::lehrerEintragen(v, k, ja); }},
        {va::name::raum, [&] { va::raumEintragen(v, r2, ja); }},
        {va::name::fach, [&] { va::fachSetzen(v, nullptr); }},
        {va::name::frei, [&] { va::freiSetzen(v, true); }},
        {va::name::anrechnen, [&] { va::anrechnen(v, !v->angerechnet()); }},
        {va::name::bemerkungLehrer, [&] { va::bemerkungSetzen(v, true, QStringLiteral("Buch S. 12")); }},
        {va::name::bemerkungSchueler, [&] { va::bemerkungSetzen(v, false, QStringLiteral("Raumwechsel")); }},
        {va::name::kurzfristig, [&] { va::kurzfristigSetzen(schule, {v}, montag.addDays(-1)); }},
        {va::name::loeschen, [&] { va::loeschen(schule, {v}); }},
        {va::name::fehlgrund, [&] { va::fehlgrundSetzen(f, QStringLiteral("krank")); }},
        {va::name::fehlzeit, [&] { va::fehlzeitBereich(f, 4, 4, 6); }},
        {va::name::fehlzeit, [&] { va::fehlzeitSetzen(f, 0xFFFF); }},
        {va::name::fehlstunden, [&] { va::fehlstundenSetzen(f, stunde(1)); }},
        {va::name::fehldauer, [&] { va::fehltBis(f, montag.addDays(1)); }},
        {QStringLiteral("Änderung der fehlenden Lehrer"), [&] { va::fehlendeWaehlen(schule, montag, 1, {a, b}, 0xFFFF); }},
        {QStringLiteral("Änderung der fehlenden Klassen"), [&] { va::fehlendeWaehlen(schule, montag, 2, {k5b}, 0xFFFF); }},
        {QStringLiteral("Änderung der fehlenden Räume"), [&] { va::fehlendeWaehlen(schule, montag, 5, {r2}, 0xFFFF); }},
        {va::name::zaehler, [&] { va::zaehlerSetzen(b, 1, 6); }},
        {va::name::zaehler, [&] { va::zaehlerRuecksetzen(schule, 2); }},
        {va::name::bereinigen, [&] {
             // Built when the case runs, so it is made from the restored school.
             Bereinigung alles(schule, montag.addDays(10), 1);
             va::bereinigen(schule, alles, {});
         }},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name.toStdString());
        const QString vorher = zustand();
        fall.aendere();
        // An edit without effect would pass the comparison after the undo without proving
        // anything.
        EXPECT_NE(zustand().toStdString(), vorher.toStdString());
        EXPECT_EQ(ctx.undoName().toStdString(), fall.name.toStdString());
        ctx.undo();
        EXPECT_EQ(zustand().toStdString(), vorher.toStdString());
        EXPECT_EQ(ctx.undoName().toStdString(), "Fehlzeit") << "one step only";
    }
}

// Inside a caller's action the edits join it: one step under the caller's name.
TEST_F(VertretungsaktionenTest, TretenDerOffenenAktionBei)
{
    const QString vorher = zustand();
    {
        // One undo must take back both edits, though each alone would be a step of its own.
        Context::Action aktion(ctx, "Vorgaben übernehmen");
        va::fachSetzen(v, nullptr);
        va::bemerkungSetzen(v, true, QStringLiteral("Buch S. 12"));
    }
    EXPECT_EQ(ctx.undoName(), QStringLiteral("Vorgaben übernehmen"));
    ctx.undo();
    EXPECT_EQ(zustand().toStdString(), vorher.toStdString());
}

} // namespace
