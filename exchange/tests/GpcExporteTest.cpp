/*
 * Compares the text of the GPC exports for holidays, sick days and lesson days with complete
 * expected files, header line and CRLF line ends included. Each test fills the fixture's school as
 * far as it needs, calls one export with a first and a last day and checks the returned string.
 * The ranges are chosen so that periods are cut off, records fall outside or the last day lies
 * before the first.
 */
#include "Austauschschule.h"

#include "GpcExporte.h"

#include <set>

namespace {

class GpcExporteTest : public Austauschschule {};

TEST_F(GpcExporteTest, HolidayPeriodsCountSchoolDaysOnly)
{
    // Turns a set of dates into the predicate the export asks day by day; the set is captured by
    // value, so the predicate outlives the argument.
    const auto ferien = [](std::set<QDate> tage) { return [tage](const QDate& d) { return tage.contains(d); }; };
    std::set<QDate> sommer;
    // Monday 10 to Friday 21 August, the weekend between included, gives one period.
    for (QDate d(2015, 8, 10); d <= QDate(2015, 8, 21); d = d.addDays(1))
        sommer.insert(d);
    const QString kopf = QStringLiteral("Beginndatum;Endedatum;Ferienkürzel;Beschreibung\r\n");
    EXPECT_EQ(GpcExporte::ferien(*schule, QDate(2015, 8, 3), QDate(2015, 8, 28), ferien(sommer)),
              kopf + QStringLiteral("10.08.2015;21.08.2015;1;Beschreibung\r\n"));
    // Thursday to Tuesday over a weekend; a Saturday alone is no school day.
    const std::set<QDate> bruecke{QDate(2015, 8, 6), QDate(2015, 8, 7), QDate(2015, 8, 10), QDate(2015, 8, 11),
                                  QDate(2015, 8, 15)};
    EXPECT_EQ(GpcExporte::ferien(*schule, QDate(2015, 8, 3), QDate(2015, 8, 28), ferien(bruecke)),
              kopf + QStringLiteral("06.08.2015;11.08.2015;1;Beschreibung\r\n"));
    EXPECT_EQ(GpcExporte::ferien(*schule, QDate(2015, 8, 3), QDate(2015, 8, 12), ferien(sommer)),
              kopf + QStringLiteral("10.08.2015;12.08.2015;1;Beschreibung\r\n"))
        << "a period still running ends with the range";
    // With the last day before the first, only the header is left.
    EXPECT_EQ(GpcExporte::ferien(*schule, QDate(2015, 8, 28), QDate(2015, 8, 3), ferien(sommer)), kopf);
}

TEST_F(GpcExporteTest, SickDaysAreTeachersAbsencesByTeacherAndDate)
{
    aktion([&] {
        auto* b = neu<Lehrer>(QStringLiteral("B"), 2);
        // The semicolon separates the columns, so the export writes this abbreviation as "A x".
        auto* a = neu<Lehrer>(QStringLiteral("A;x"), 1);
        auto* k = neu<Klasse>(QStringLiteral("5a"));
        const auto fehl = [&](Planelement* e, QDate d, QString grund) {
            auto* f = neu<Fehl>();
            f->setPlanelement(e);
            f->setDatum(d);
            f->setGrund(grund);
        };
        fehl(b, QDate(2024, 3, 5), QStringLiteral("K"));
        // CR and LF would break the line; each becomes one space, which gives "K" and two spaces.
        fehl(a, QDate(2024, 3, 6), QStringLiteral("K\r\n"));
        fehl(a, QDate(2024, 3, 4), QString());
        // Lies after 31 March and must not appear, nor must the absence of the class below.
        fehl(a, QDate(2024, 4, 1), QStringLiteral("K"));
        fehl(k, QDate(2024, 3, 5), QStringLiteral("K"));
    });
    EXPECT_EQ(GpcExporte::krankentage(*schule, QDate(2024, 3, 1), QDate(2024, 3, 31)),
              QStringLiteral("Lehrkraftkürzel;Beginndatum;Endedatum;Krankheitskürzel\r\n"
                             "A x;04.03.2024;04.03.2024;\r\n"
                             "A x;06.03.2024;06.03.2024;K  \r\n"
                             "B;05.03.2024;05.03.2024;K\r\n"));
}

TEST_F(GpcExporteTest, LessonDaysFollowThePlanVersionInForce)
{
    const QDate montag(2024, 3, 4);
    aktion([&] {
        schule->setMaximaleWochen(2);
        // Version 1 holds for the week from 4 March, version 2 from 11 March on.
        schule->setVersion(2, montag.addDays(7));
        auto* l = neu<Lehrer>(QStringLiteral("AB"), 0);
        // A teacher without lessons still gets a line for each period, with empty day columns.
        neu<Lehrer>(QStringLiteral("OHNE"), 1);
        for (const int woche : {1, 2}) {
            auto* sp = neu<Sperrung>();
            sp->setWoche(woche);
            sp->setWert(QByteArray(112, 0));
            sp->setPlanelement(l);
        }
        auto* k = neu<Kurs>();
        k->link(Kurs::Key::lehrer, l);
        for (const auto& [woche, tag] : {std::pair{1, 1}, {1, 5}, {2, 3}}) {
            auto* s = neu<Setzung>();
            s->setWoche(woche);
            s->setTag(tag);
            s->setStunde(2);
            s->setKurs(k);
        }
    });
    const QString kopf = QStringLiteral("Lehrkraftkürzel;Beginndatum;Endedatum;Mo;Di;Mi;Do;Fr;Sa\r\n");
    // Wednesday 6 to Wednesday 13 March is split where the version changes: 6 to 10 March with
    // Monday and Friday, 11 to 13 March with Wednesday. The crosses show the weekdays of the plan,
    // so Monday is marked although 4 March lies before the range.
    EXPECT_EQ(GpcExporte::unterricht(*schule, montag.addDays(2), montag.addDays(9)),
              kopf + QStringLiteral("AB;06.03.2024;10.03.2024;X;;;;X;\r\nOHNE;06.03.2024;10.03.2024;;;;;;\r\n"
                                    "AB;11.03.2024;13.03.2024;;;X;;;\r\nOHNE;11.03.2024;13.03.2024;;;;;;\r\n"));
    // Unlike the holidays, a last day before the first yields a period of one day, the first.
    EXPECT_EQ(GpcExporte::unterricht(*schule, montag.addDays(1), montag),
              kopf + QStringLiteral("AB;05.03.2024;05.03.2024;X;;;;X;\r\nOHNE;05.03.2024;05.03.2024;;;;;;\r\n"));
}

} // namespace
