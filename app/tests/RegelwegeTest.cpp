/*
 * Checks that calculations on a school take their settings from the school's own rules and not
 * from the application-wide preferences. Each check gives the Einstellungen singleton and the
 * school's Regeln different values and then looks at a result that shows which of them was read.
 * SetUp builds one small timetable with an absence, and the parameterised test hands that fixture
 * to the static check of its Regelfall. A further rule needs another static check and an entry in
 * the instantiation at the end.
 */
#include "Deputatsmodell.h"
#include "Einstellungen.h"
#include "Ferienkalender.h"
#include "Ferienmaske.h"
#include "Kandidaten.h"
#include "Statistikzeitraum.h"
#include "Vertretungsschule.h"
#include "Zuweisung.h"

namespace {

// Regelfall points to functions that take a Regelwege&, while Regelwege names Regelfall as its
// parameter type, so one of the two has to be declared ahead.
class Regelwege;

// One choice of the school's rules and a check of every rule that uses it. The preference store
// holds the other value each time, so a rule that asks the store instead of the school answers
// wrong in one of the two directions.
struct Regelfall {
    // Becomes the suffix of the test's name, so it must be unique and hold only letters, digits
    // and underscores.
    const char* name;
    void (*pruefe)(Regelwege&);
};

// A teaches 5a on Monday in period 3 (course `c`, one lesson a week in both plan versions) and is
// absent then (substitution `v`); K teaches 5a alone first thing on Tuesday.
class Regelwege : public Vertretungsschule, public ::testing::WithParamInterface<Regelfall> {
public:
    // The store's period is the following week, days 7 to 11 after Monday, while the school's is
    // the lesson's own week. Counting through the course and through a Statistikzeitraum must give
    // the same 1.0.
    static void statistikzeitraum(Regelwege& t)
    {
        Einstellungen& e = Einstellungen::instanz();
        e.setze(praef::depStatistikVon, t.montag.addDays(7));
        e.setze(praef::depStatistikBis, t.montag.addDays(11));
        t.woche();
        EXPECT_DOUBLE_EQ(t.c->unterrichteteStunden(), 1.0);
        EXPECT_DOUBLE_EQ(Statistikzeitraum(*t.schule).unterrichteteStunden(*t.c), 1.0);
    }

    // The holiday falls on Monday, the day of the lesson of `c`, either in the school's rules or
    // in the stored calendar. In the rules it takes the count from 1 to 0; in the calendar it must
    // change nothing.
    static void ferienInDerStatistik(Regelwege& t)
    {
        t.woche();
        for (const bool ferien : {true, false}) {
            t.ferien(ferien ? t.montag : QDate(), ferien ? QDate() : t.montag);
            const double erwartet = ferien ? 0.0 : 1.0;
            EXPECT_DOUBLE_EQ(t.c->unterrichteteStunden(), erwartet) << "holiday " << ferien;
            EXPECT_DOUBLE_EQ(Statistikzeitraum(*t.schule).unterrichteteStunden(*t.c), erwartet) << "holiday " << ferien;
        }
    }

    static void gleichzeitig(Regelwege& t)
    {
        Deputatsmodell liste(*t.schule, {3}, [&t] { return std::vector<Kurs*>{t.c}; });
        for (const bool wert : {true, false}) {
            Einstellungen::instanz().setze(praef::aktionenGleichzeitig, !wert);
            setzeRegel(t.schule, &Regeln::gleichzeitig, wert);
            EXPECT_EQ(t.l->kurzZeileMitRaum().startsWith(QStringLiteral("{1} ")), wert);
            ASSERT_TRUE(liste.setData(liste.index(0, 0), 4, Qt::EditRole));
            EXPECT_EQ(t.c->stundeInWoche(1)->wert(), 4);
            EXPECT_EQ(t.c->stundeInWoche(2)->wert(), wert ? 4 : 1) << "all versions " << wert;
            // Takes back the edit to 4. Without this the first round would leave 4 in version 2,
            // where the second round expects the untouched 1.
            t.ctx.undo();
        }
    }

    // A then has `c` with value 1 and a course with value 0. Rule 0 prints both, so two lines;
    // rule 1 leaves out the empty course, so one line.
    static void depNullAnzeige(Regelwege& t)
    {
        {
            store::Context::Action aufbau(t.ctx, "Aufbau");
            t.kurs({t.a}, {t.k5b}); // no lessons: its value is 0
        }
        for (const int wert : {0, 1}) {
            Einstellungen::instanz().setze(praef::depNullAnzeige, 1 - wert);
            setzeRegel(t.schule, &Regeln::depNullAnzeige, wert);
            EXPECT_EQ(t.a->depDruckZeilen(false, false, false, 0), wert == 0 ? 2 : 1) << "depNullAnzeige " << wert;
        }
    }

    // K gets a duty on Monday in period 3, the same period as `v`. With the rule on, pruefeLehrer
    // must give art 0 for K, with it off 6.
    static void bereitschaftAnrechnen(Regelwege& t)
    {
        {
            store::Context::Action aufbau(t.ctx, "Aufbau");
            Fach* bereitschaft = t.element<Fach>("BER", 2);
            bereitschaft->setIstBereitschaft(true);
            Kurs* dienst = t.kurs({t.k}, {});
            dienst->setFach(bereitschaft);
            t.setzung(dienst, 1, 3, t.r2);
        }
        for (const bool wert : {true, false}) {
            Einstellungen::instanz().setze(praef::bereitschaftAnrechnen, !wert);
            setzeRegel(t.schule, &Regeln::bereitschaftAnrechnen, wert);
            EXPECT_EQ(Zuweisung(t.v).pruefeLehrer(t.k).art, wert ? 0 : 6) << "counts " << wert;
        }
    }

    static void ferienBeiVerlegungen(Regelwege& t)
    {
        // Tuesday of the week after `v`. A move to that day is impossible only while the school's
        // rules call it a holiday; in the second round the calendar alone does, and every move
        // must stay possible.
        const QDate dienstag = t.montag.addDays(8);
        for (const bool ferien : {true, false}) {
            t.ferien(ferien ? dienstag : QDate(), ferien ? QDate() : dienstag);
            const std::vector<Kandidaten::Verlegung> verlegungen = Kandidaten(t.v).verlegungen(t.k);
            // With an empty list the loop below would pass without having checked a move.
            ASSERT_FALSE(verlegungen.empty());
            for (const Kandidaten::Verlegung& m : verlegungen)
                EXPECT_EQ(m.moeglich, m.datum != dienstag || !ferien) << m.datum.toString().toStdString();
        }
    }

protected:
    Kurs* c = nullptr;
    Setzung* l = nullptr;
    Vertretung* v = nullptr;

    void SetUp() override
    {
        Vertretungsschule::SetUp();
        {
            store::Context::Action aufbau(ctx, "Aufbau");
            schule->setTeiler(1);
            c = kurs({a}, {k5a});
            // One value per version lets gleichzeitig tell the cases apart: an edit in version 1
            // either reaches version 2 or leaves its 1.
            for (int version = 1; version <= 2; ++version) {
                Stunde* s = neu<Stunde>();
                s->setKurs(c);
                s->setWoche(version);
                s->setWert(1);
            }
            l = setzung(c, 1, 3, r1);
            setzung(kurs({k}, {k5a}), 2, 1, r2);
            // The grids the occupancy is kept in.
            for (Planelement* e : std::initializer_list<Planelement*>{a, k, k5a, r1, r2})
                neu<Sperrung>()->setPlanelement(e);
        }
        fehltUndErzeugt(a, stunde(3));
        v = vertretungen().at(0);
    }

    // The statistics period of the school's rules: the week of Monday.
    void woche()
    {
        setzeRegel(schule, &Regeln::statistikVon, montag);
        setzeRegel(schule, &Regeln::statistikBis, montag.addDays(4));
    }

    // The school's holiday and the stored calendar's, an invalid date for none.
    void ferien(const QDate& regel, const QDate& gespeichert)
    {
        // Empties the stored year first, so that a day set by an earlier round no longer counts.
        Einstellungen::instanz().setze(Ferienmaske::schluessel(montag.year()), Ferienmaske::leer());
        if (gespeichert.isValid()) {
            ASSERT_TRUE(Ferienkalender::setFerienAnTag(gespeichert.day(), gespeichert.month(), gespeichert.year(), true));
        }
        // An invalid `regel` equals no valid date, so the rule then knows no holiday.
        setzeRegel(schule, &Regeln::istFerien, Ferientest([regel](const QDate& d) { return d == regel; }));
    }
};

// gtest builds a new fixture for each case, so a course or duty that one check adds is not in the
// next one's timetable.
TEST_P(Regelwege, EveryRuleFollowsTheSchoolsRulesNotThePreferences)
{
    GetParam().pruefe(*this);
}

INSTANTIATE_TEST_SUITE_P(Regeln, Regelwege,
                         ::testing::Values(Regelfall{"Statistikzeitraum", &Regelwege::statistikzeitraum},
                                           Regelfall{"FerienInDerStatistik", &Regelwege::ferienInDerStatistik},
                                           Regelfall{"Gleichzeitig", &Regelwege::gleichzeitig},
                                           Regelfall{"DepNullAnzeige", &Regelwege::depNullAnzeige},
                                           Regelfall{"BereitschaftAnrechnen", &Regelwege::bereitschaftAnrechnen},
                                           Regelfall{"FerienBeiVerlegungen", &Regelwege::ferienBeiVerlegungen}),
                         [](const ::testing::TestParamInfo<Regelfall>& fall) { return std::string(fall.param.name); });

} // namespace
