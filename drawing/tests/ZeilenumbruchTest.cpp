#include "Zeilenumbruch.h"

#include <gtest/gtest.h>

namespace {

// Every character 6 points wide, blanks too; counts what it measures.
struct Zaehlmass {
    int messungen = 0;
    qsizetype zeichen = 0;
    Zeilenumbruch::Mass mass()
    {
        return [this](const QString& t) {
            ++messungen;
            zeichen += t.size();
            return 6.0 * static_cast<double>(t.size());
        };
    }
};

QStringList zeilen(const char* text, double breite, int hoechstens = 100)
{
    Zaehlmass m;
    return Zeilenumbruch(QString::fromUtf8(text), m.mass(), {}).zeilen(breite, hoechstens);
}

} // namespace

TEST(Zeilenumbruch, EinLeerzeichenVorDemRandLangeWoerterAllein)
{
    struct Fall {
        const char* text;
        double breite;
        int hoechstens;
        QStringList erwartet;
    };
    // "aaaa bbbb" is 54 points: it fits a line of 60, a blank short of the edge, not one of 59.
    for (const Fall& f : {Fall{"aaaa bbbb", 54, 9, {"aaaa bbbb"}}, Fall{"aaaa  bbbb", 60, 9, {"aaaa  bbbb"}},
                          Fall{"aaaa bbbb cccc", 60, 9, {"aaaa bbbb", "cccc"}},
                          Fall{"aaaa bbbb cccc", 59, 9, {"aaaa", "bbbb", "cccc"}},
                          Fall{"aa WWWWWWWWWWWWWWW bb", 60, 9, {"aa", "WWWWWWWWWWWWWWW", "bb"}},
                          Fall{"aa\nbb cc", 200, 9, {"aa", "bb cc"}}, Fall{"aa\n\nbb", 200, 9, {"aa", "bb"}},
                          Fall{"aa bb cc dd ee ff", 36, 2, {"aa bb", "cc dd ee ff"}}, Fall{"", 10, 2, {}},
                          Fall{" \n  ", 10, 2, {}}})
        EXPECT_EQ(zeilen(f.text, f.breite, f.hoechstens), f.erwartet) << f.text << " in " << f.breite;
}

TEST(Zeilenumbruch, MisstNurWasDieSpalteJeZeigenKann)
{
    // 100,000 words: only those that three lines of 60 points could show are measured.
    const QString riesig = QStringList(100000, QStringLiteral("wort")).join(QLatin1Char(' '));
    Zaehlmass m;
    const Zeilenumbruch u(riesig, m.mass(), {0, 60, 3});
    EXPECT_LT(m.messungen, 20);
    const QStringList z = u.zeilen(60, 3);
    ASSERT_EQ(z.size(), 3);
    EXPECT_TRUE(z.back().endsWith(QChar(0x2026))) << z.back().toStdString();
    // A text no wider than its narrowest column is measured once, whole.
    Zaehlmass einmal;
    const Zeilenumbruch schmal(QStringLiteral("aa bb"), einmal.mass(), {40});
    EXPECT_EQ(einmal.messungen, 1);
    EXPECT_EQ(schmal.zeilen(40), QStringList{QStringLiteral("aa bb")});
}
