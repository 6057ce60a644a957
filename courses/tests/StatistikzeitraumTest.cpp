/*
 * Compares two counts of taught hours in a small generated school: the one of Statistikzeitraum
 * for a whole period and the one each course makes for itself. Every period is written into the
 * school's rules first, and a new table is then built for it.
 */
#include "Statistikzeitraum.h"

#include "Context.h"
#include "Datenmodell.h"
#include "Records.h"
#include "Regelhilfe.h"
#include "SchulGenerator.h"

#include <gtest/gtest.h>

namespace {

// The table of weeks must give every course what the course's own walk over the calendar gives,
// across versions, holidays, unplanned courses and odd periods.
TEST(StatistikzeitraumTest, AgreesWithTheCoursesOwnCount)
{
    store::Context ctx{datenmodell()};
    Schule* schule = SchulGenerator::erzeuge(ctx, SchulGroesse::klein());
    const QDate start = QDate::currentDate().addDays(-40);
    {
        // The action ends with this block, so these changes are closed before the rules are set
        // and the hours counted.
        store::Context::Action a(ctx, QStringLiteral("Test"));
        schule->setVersion(2, start.addDays(10));
        schule->setTeiler(3);
        schule->kurse().toVector().front()->setNichtVerplanen(true);
    }
    const QDate feiertag = start.addDays(3);
    setzeRegel(schule, &Regeln::istFerien, Ferientest([feiertag](const QDate& d) { return d == feiertag; }));

    struct Zeitraum {
        QDate von, bis;
    };
    double summe = 0;
    // In turn: a long period across the change to version 2 on day 10, a single day, a period that
    // ends before it begins, and days 2 to 9, which contain the holiday on day 3 but end before
    // version 2.
    for (const Zeitraum& z : {Zeitraum{start, start.addDays(60)}, Zeitraum{start, start},
                              Zeitraum{start.addDays(5), start}, Zeitraum{start.addDays(2), start.addDays(9)}}) {
        setzeRegel(schule, &Regeln::statistikVon, z.von);
        setzeRegel(schule, &Regeln::statistikBis, z.bis);
        const Statistikzeitraum tabelle(*schule);
        for (const Kurs* k : schule->kurse()) {
            summe += k->unterrichteteStunden();
            EXPECT_DOUBLE_EQ(tabelle.unterrichteteStunden(*k), k->unterrichteteStunden())
                << z.von.toString().toStdString() << " " << z.bis.toString().toStdString();
        }
    }
    // Without this, two counts that both gave 0 throughout would pass as agreement.
    EXPECT_GT(summe, 0.0);
    setzeRegel(schule, &Regeln::statistikVon, QDate());
    EXPECT_EQ(Statistikzeitraum(*schule).unterrichteteStunden(*schule->kurse().toVector().front()), 0.0);
}

} // namespace
