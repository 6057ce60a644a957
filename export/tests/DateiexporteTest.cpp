/*
 * Checks the text that the substitution and course exports produce, as XML, CSV and tab-separated
 * lines, in memory without writing a file. Substitution tests first let waehle pick the records
 * for a date range and pass that selection to the writer, while course exports take the school
 * directly. Dateiexporte works on a small known school and compares with literal text.
 * Stoerexporte reads the output back into records and compares them field by field with the
 * school's objects, passing the expected texts through alsFeld with the same separator.
 */
#include "Exportschule.h"
#include "Stoerschule.h"

#include "Kursexport.h"
#include "NachNr.h"
#include "Vertretungsexport.h"
#include "Xmltext.h"

#include <QXmlStreamReader>

#include <algorithm>

namespace {

class Dateiexporte : public Exportschule {
protected:
    const QDate montag{2026, 3, 2};
    // The base SetUp must run first, because the substitution and the absence hang on its school,
    // its lesson montag2 and its teachers.
    void SetUp() override
    {
        Exportschule::SetUp();
        aktion([&] {
            Vertretung* v = Vertretung::erzeuge(schule, montag2, montag);
            v->setLehrer(le1);
            // One text holds a leading equals sign, quotes, the CSV separator, a line break, a
            // markup character and a control character, so each writer has to deal with them all
            // at once.
            v->setLehrerInfo(QStringLiteral("=HYPERLINK(\"x\");a\r\nb > c \x01"));
            Fehl* f = neu<Fehl>();
            f->setPlanelement(le0);
            f->setDatum(montag);
            // Period p sits at bit 16 - p, so period 1 is bit 15 and period 5 is bit 11.
            f->setZeit((1 << 15) | (1 << 14) | (1 << 11)); // periods 1, 2 and 5
        });
    }

    // Returns the root element's name only if the whole text parses, otherwise the parser's error.
    // Reading goes on after the root is found, so a fault near the end still replaces the name and
    // one comparison covers both.
    static QString wurzelUndFehler(const QString& xml)
    {
        QXmlStreamReader r(xml);
        QString wurzel;
        while (!r.atEnd())
            if (r.readNext() == QXmlStreamReader::StartElement && wurzel.isEmpty())
                wurzel = r.name().toString();
        return r.hasError() ? r.errorString() : wurzel;
    }
};

TEST_F(Dateiexporte, SubstitutionXmlParsesWithEveryTextEscaped)
{
    const auto a = Vertretungsexport::waehle(*schule, montag.addDays(-3), montag, true, false, false);
    const QString xml = Vertretungsexport::xml(*schule, a, QStringLiteral("UTF-8"), [](const QDate&) { return false; }, still);
    EXPECT_EQ(wurzelUndFehler(xml), QStringLiteral("vertretungsplan"));
    EXPECT_EQ(xml.count(QStringLiteral("<vPlanFuerTag>")), 2); // Friday and Monday, no weekend
    // The control character from the info is gone, since XML 1.0 forbids it even when escaped; the
    // blank before it stays.
    EXPECT_TRUE(xml.contains(QStringLiteral("b &gt; c \r\n")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<fehlzeiten>\r\n<stunde>\r\n1\r\n</stunde>\r\n<stunde>\r\n2\r\n</stunde>\r\n"
                                            "<stunde>\r\n5\r\n</stunde>\r\n</fehlzeiten>")));
    EXPECT_EQ(Xmltext::sauber(QStringLiteral("a\x0b\x1f\tb")), QStringLiteral("a\tb"));
}

// The days left out are those of the holiday test the window hands over, not the stored holidays.
TEST_F(Dateiexporte, SubstitutionXmlSkipsTheHolidaysItIsHanded)
{
    // Stored holiday and handed-over holiday are different days on purpose: Monday is stored,
    // Friday is passed in. A writer that read the store alone would also give one day, but the
    // wrong one, so the date is checked as well as the count.
    gespeicherteFerien(montag);
    const QDate freitag = montag.addDays(-3);
    const auto a = Vertretungsexport::waehle(*schule, freitag, montag, true, false, false);
    const QString xml = Vertretungsexport::xml(*schule, a, QStringLiteral("UTF-8"),
                                               [&](const QDate& d) { return d == freitag; }, still);
    EXPECT_EQ(xml.count(QStringLiteral("<vPlanFuerTag>")), 1);
    EXPECT_TRUE(xml.contains(QStringLiteral("<datum>\r\n20260302;\r\n</datum>\r\n<tag>\r\n1\r\n</tag>"))) << xml.toStdString();
}

TEST_F(Dateiexporte, SubstitutionCsvKeepsItsFieldsAndRunsNoFormula)
{
    const auto a = Vertretungsexport::waehle(*schule, montag, montag, true, false, false);
    const QString csv = Vertretungsexport::csv(a, still);
    const std::vector<QStringList> zeilen = liesWieGeschrieben(csv, u';', QStringLiteral("\r\n"));
    ASSERT_EQ(zeilen.size(), 2u);
    const QStringList& felder = zeilen[0];
    ASSERT_EQ(felder.size(), 22); // 20 fields and the course's two classes
    // The semicolon, the carriage return and the line feed each become one blank, hence two blanks
    // before b. The apostrophe in front keeps a spreadsheet from running the text as a formula;
    // unlike in the XML, \x01 stays.
    EXPECT_EQ(felder[17], QStringLiteral("'=HYPERLINK(\"x\") a  b > c \x01"));
    EXPECT_TRUE(csv.contains(QStringLiteral(";\"'=HYPERLINK(\"\"x\"\") a  b > c \x01\";")));
    EXPECT_EQ(felder[20], QStringLiteral("5a"));
    EXPECT_EQ(zeilen[1].join(u';'), QStringLiteral("20260302;Montag;100;MUE"));
}

TEST_F(Dateiexporte, CourseFilesAsXmlAndAsTabSeparatedLines)
{
    aktion([&] { kurs->setInfo(QStringLiteral("+Physik\t& Chemie")); });
    const QString xml = Kursexport::xml(*schule, QStringLiteral("CP-1252"), still);
    // The declaration line is cut off before parsing and compared as plain text below.
    EXPECT_EQ(wurzelUndFehler(xml.mid(xml.indexOf(QLatin1Char('\n')) + 1)), QStringLiteral("alleKurse"));
    EXPECT_TRUE(xml.startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"CP-1252\" standalone=\"yes\"?>\r\n")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<kursInfo>\r\n+Physik\t&amp; Chemie\r\n</kursInfo>")));
    const QString text = Kursexport::text(*schule, still);
    const QStringList zeilen = text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(zeilen.size(), 2); // one per class
    const QStringList spalten = zeilen[1].split(QLatin1Char('\t'));
    ASSERT_EQ(spalten.size(), 23);
    EXPECT_EQ(spalten[0], QStringLiteral("1"));
    // The tab inside the info would open a new column, so it becomes a blank here, while the XML
    // keeps it and needs no apostrophe.
    EXPECT_EQ(spalten[3], QStringLiteral("'+Physik & Chemie"));
    EXPECT_EQ(spalten[8], QStringLiteral("a/b"));
    EXPECT_EQ(spalten[15], QStringLiteral("R1"));
}

class Stoerexporte : public Stoerschule {
protected:
    // A missing element counts as an empty field, so lessons without a room or teacher need no
    // special case.
    static QString kuerzel(const Element* e, QChar trenner) { return e ? alsFeld(e->kuerzel(), trenner) : QString(); }
    static QString info(const Element* e, QChar trenner) { return e ? alsFeld(e->info(), trenner) : QString(); }
};

// Every record and field of the substitution CSV comes back from a reader by RFC 4180 as written:
// the texts with the Parts' blanks and apostrophes, nothing merged, nothing run as a formula.
TEST_F(Stoerexporte, SubstitutionCsvReadsBackAsWritten)
{
    const auto a = Vertretungsexport::waehle(*schule, montag, montag.addDays(6), true, true, true);
    const QString csv = Vertretungsexport::csv(a, still);
    const std::vector<QStringList> saetze = liesWieGeschrieben(csv, u';', QStringLiteral("\r\n"));
    ASSERT_EQ(saetze.size(), a.vertretungen.size() + 5 + 7 + 7); // absent teachers on five days, classes and rooms on seven
    for (std::size_t i = 0; i < a.vertretungen.size(); ++i) {
        const Vertretung& v = *a.vertretungen[i];
        const QStringList& f = saetze[i];
        QStringList klassen;
        for (const Klasse* k : nachNr(v.setzung()->kurs()->klassen()))
            klassen << kuerzel(k, u';');
        // A course without classes still writes one empty class field, giving 21 fields instead of
        // 20.
        if (klassen.isEmpty())
            klassen << QString();
        ASSERT_EQ(f.size(), 20 + klassen.size()) << i;
        EXPECT_EQ(f[5], kuerzel(v.fLehrer(), u';'));
        EXPECT_EQ(f[6], info(v.fLehrer(), u';'));
        EXPECT_EQ(f[7], kuerzel(v.lehrer(), u';'));
        EXPECT_EQ(f[9], kuerzel(v.setzung()->raum(), u';'));
        EXPECT_EQ(f[13], kuerzel(v.setzung()->kurs()->fach(), u';'));
        EXPECT_EQ(f[17], alsFeld(v.lehrerInfo(), u';'));
        EXPECT_EQ(f[18], alsFeld(v.klassenInfo(), u';'));
        // front() requires that every selected substitution has at least one absence.
        EXPECT_EQ(f[19], alsFeld(v.fehle().toVector().front()->grund(), u';'));
        EXPECT_EQ(f.mid(20), klassen);
    }
    for (std::size_t i = a.vertretungen.size(); i < saetze.size(); ++i) {
        ASSERT_EQ(saetze[i].size(), 4) << i;
        const QDate tag = QDate::fromString(saetze[i][0], QStringLiteral("yyyyMMdd"));
        const int art = saetze[i][2] == QLatin1String("100") ? 1 : saetze[i][2] == QLatin1String("102") ? 2 : 5;
        QStringList erwartet;
        // Names within the fourth field are separated by commas, so a comma inside a name is
        // expected as a blank. Both lists are sorted because their order is not under test. An
        // empty field would split into one empty string, not an empty list, so each record needs a
        // matching absence.
        for (const Fehl* f : schule->fehle())
            if (f->datum() == tag && f->art() == art)
                erwartet << alsFeld(f->planelement()->kuerzel(), u';').replace(u',', u' ');
        QStringList gelesen = saetze[i][3].split(u',');
        std::sort(erwartet.begin(), erwartet.end());
        std::sort(gelesen.begin(), gelesen.end());
        EXPECT_TRUE(gelesen == erwartet) << i;
    }
    EXPECT_TRUE(std::any_of(saetze.begin(), saetze.end(),
                            [](const QStringList& f) { return f.contains(QStringLiteral("\"=2+3\"")); }))
        << "a text in quotes stays a text in quotes";
}

TEST_F(Stoerexporte, CourseTextReadsBackAsWritten)
{
    const QString text = Kursexport::text(*schule, still);
    const std::vector<QStringList> saetze = liesWieGeschrieben(text, u'\t', QStringLiteral("\r\n"));
    // Counts rows across all courses: the check inside the loop stops before reading past the end,
    // and the one after it catches surplus rows.
    std::size_t i = 0;
    for (const Kurs* k : nachNr(schule->kurse())) {
        std::vector<Klasse*> klassen = nachNr(k->klassen());
        // The null stands for the single row of a course without classes, whose class column is
        // empty.
        if (klassen.empty())
            klassen.push_back(nullptr);
        std::vector<Setzung*> setzungen = k->setzungen().toVector();
        // Rooms are expected in the order of the lessons' numbers, and a lesson without a room
        // keeps an empty place in the joined list.
        std::sort(setzungen.begin(), setzungen.end(), [](const Setzung* x, const Setzung* y) { return x->nr() < y->nr(); });
        QStringList raeume;
        for (const Setzung* s : setzungen)
            raeume << kuerzel(s->raum(), u'\t');
        for (const Klasse* c : klassen) {
            ASSERT_LT(i, saetze.size());
            const QStringList& f = saetze[i++];
            ASSERT_EQ(f.size(), 23) << i;
            EXPECT_EQ(f[3], alsFeld(k->info(), u'\t'));
            EXPECT_EQ(f[4], kuerzel(k->angezeigterLehrer(), u'\t'));
            EXPECT_EQ(f[5], info(k->angezeigterLehrer(), u'\t'));
            EXPECT_EQ(f[7], info(k->fach(), u'\t'));
            EXPECT_EQ(f[8], kuerzel(c, u'\t'));
            EXPECT_EQ(f[10], kuerzel(k->kopplung(), u'\t'));
            EXPECT_EQ(f[15], raeume.join(QChar(0x1D)));
        }
    }
    EXPECT_EQ(i, saetze.size());
}

} // namespace
