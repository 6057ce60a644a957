#include "Exportschule.h"

#include "Kursexport.h"
#include "Vertretungsexport.h"
#include "Xmltext.h"

#include <QXmlStreamReader>

namespace {

class Dateiexporte : public Exportschule {
protected:
    const QDate montag{2026, 3, 2};
    void SetUp() override
    {
        Exportschule::SetUp();
        aktion([&] {
            Vertretung* v = Vertretung::erzeuge(schule, montag2, montag);
            v->setLehrer(le1);
            v->setLehrerInfo(QStringLiteral("=HYPERLINK(\"x\");a\r\nb > c \x01"));
            Fehl* f = neu<Fehl>();
            f->setPlanelement(le0);
            f->setDatum(montag);
            f->setZeit((1 << 15) | (1 << 14) | (1 << 11)); // periods 1, 2 and 5
        });
    }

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
    EXPECT_TRUE(xml.contains(QStringLiteral("b &gt; c \r\n")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<fehlzeiten>\r\n<stunde>\r\n1\r\n</stunde>\r\n<stunde>\r\n2\r\n</stunde>\r\n"
                                            "<stunde>\r\n5\r\n</stunde>\r\n</fehlzeiten>")));
    EXPECT_EQ(Xmltext::sauber(QStringLiteral("a\x0b\x1f\tb")), QStringLiteral("a\tb"));
}

TEST_F(Dateiexporte, SubstitutionCsvKeepsItsFieldsAndRunsNoFormula)
{
    const auto a = Vertretungsexport::waehle(*schule, montag, montag, true, false, false);
    const QString csv = Vertretungsexport::csv(a, still);
    const QStringList zeilen = csv.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(zeilen.size(), 2);
    const QStringList felder = zeilen[0].split(QLatin1Char(';'));
    ASSERT_EQ(felder.size(), 22); // 20 fields and the course's two classes
    EXPECT_EQ(felder[17], QStringLiteral("'=HYPERLINK(\"x\") a  b > c \x01"));
    EXPECT_EQ(felder[20], QStringLiteral("5a"));
    EXPECT_EQ(zeilen[1], QStringLiteral("20260302;Montag;100;MUE"));
}

TEST_F(Dateiexporte, CourseFilesAsXmlAndAsTabSeparatedLines)
{
    aktion([&] { kurs->setInfo(QStringLiteral("+Physik\t& Chemie")); });
    const QString xml = Kursexport::xml(*schule, QStringLiteral("CP-1252"), still);
    EXPECT_EQ(wurzelUndFehler(xml.mid(xml.indexOf(QLatin1Char('\n')) + 1)), QStringLiteral("alleKurse"));
    EXPECT_TRUE(xml.startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"CP-1252\" standalone=\"yes\"?>\r\n")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<kursInfo>\r\n+Physik\t&amp; Chemie\r\n</kursInfo>")));
    const QString text = Kursexport::text(*schule, still);
    const QStringList zeilen = text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(zeilen.size(), 2); // one per class
    const QStringList spalten = zeilen[1].split(QLatin1Char('\t'));
    ASSERT_EQ(spalten.size(), 23);
    EXPECT_EQ(spalten[0], QStringLiteral("1"));
    EXPECT_EQ(spalten[3], QStringLiteral("'+Physik & Chemie"));
    EXPECT_EQ(spalten[8], QStringLiteral("a/b"));
    EXPECT_EQ(spalten[15], QStringLiteral("R1"));
}

} // namespace
