#include "Statistikzeitraum.h"

#include "Context.h"
#include "Datenmodell.h"
#include "Einstellungen.h"
#include "Praeferenzhilfe.h"
#include "Ferienmaske.h"
#include "Kalender.h"
#include "Records.h"
#include "SchulGenerator.h"

#include <gtest/gtest.h>

namespace {

// The table of weeks must give every course what the course's own walk over the calendar gives,
// across versions, holidays, unplanned courses and odd periods.
TEST(StatistikzeitraumTest, AgreesWithTheCoursesOwnCount)
{
    Einstellungen::verwendeDatei(QString());
    store::Context ctx{datenmodell()};
    Schule* schule = SchulGenerator::erzeuge(ctx, SchulGroesse::klein());
    const QDate start = QDate::currentDate().addDays(-40);
    {
        store::Context::Action a(ctx, QStringLiteral("Test"));
        schule->setVersion(2, start.addDays(10));
        schule->setTeiler(3);
        schule->kurse().toVector().front()->setNichtVerplanen(true);
    }
    Einstellungen& e = Einstellungen::instanz();
    e.setze(Ferienmaske::schluessel(start.year()), Ferienmaske::leer());
    Kalender::setFerienAnTag(start.addDays(3).day(), start.addDays(3).month(), start.addDays(3).year(), true);

    struct Zeitraum {
        QDate von, bis;
    };
    double summe = 0;
    for (const Zeitraum& z : {Zeitraum{start, start.addDays(60)}, Zeitraum{start, start},
                              Zeitraum{start.addDays(5), start}, Zeitraum{start.addDays(2), start.addDays(9)}}) {
        e.setze(praef::depStatistikVon, z.von);
        setzeFuerSchule(schule, praef::depStatistikBis, z.bis);
        const Statistikzeitraum tabelle = Statistikzeitraum::ausEinstellungen(*schule);
        for (const Kurs* k : schule->kurse()) {
            summe += k->unterrichteteStunden();
            EXPECT_DOUBLE_EQ(tabelle.unterrichteteStunden(*k), k->unterrichteteStunden())
                << z.von.toString().toStdString() << " " << z.bis.toString().toStdString();
        }
    }
    EXPECT_GT(summe, 0.0);
    e.entferne(praef::depStatistikVon);
    EXPECT_EQ(Statistikzeitraum::ausEinstellungen(*schule).unterrichteteStunden(*schule->kurse().toVector().front()), 0.0);
}

} // namespace
