/*
 * Checks how eight colours are put between the numbered markers of a style sheet, which sheets and
 * colours are refused, and that a saved copy leaves the default alone. The first two tests work
 * mainly on a tiny sheet built in memory. The last one saves and loads a file in the test mode of
 * QStandardPaths and removes it before and after.
 */
#include "Stilvorlage.h"

#include <QFile>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace {

// Each colour repeats the number of its pair, so a colour in the wrong place shows at once.
const QStringList acht = {QStringLiteral("111111"), QStringLiteral("222222"), QStringLiteral("333333"),
                          QStringLiteral("444444"), QStringLiteral("555555"), QStringLiteral("666666"),
                          QStringLiteral("777777"), QStringLiteral("888888")};

// Builds one rule per marker pair; only the fifth can start with another value.
QString blatt(const QString& fuenf = QStringLiteral("#FFFFFF;"))
{
    QString s;
    for (int n = 1; n <= 8; ++n)
        s += QStringLiteral("a%1 { color: /*%1*/%2/*%1*/ }\n").arg(n).arg(n == 5 ? fuenf : QStringLiteral("#000000;"));
    return s;
}

TEST(Stilvorlage, PutsTheColoursBetweenTheMarkersAndNothingElse)
{
    // The old value is no hex colour, which shows that whatever stands between the markers is
    // replaced, semicolon included.
    const std::optional<QString> neu = Stilvorlage::mitFarben(blatt(QStringLiteral("red;")), acht);
    ASSERT_TRUE(neu);
    EXPECT_TRUE(neu->contains(QStringLiteral("a5 { color: /*5*/#555555;/*5*/ }\n")));
    // Putting the same colours in again changes nothing, so a sheet can be coloured any number of
    // times.
    EXPECT_EQ(Stilvorlage::mitFarben(*neu, acht), neu);
    // The default sheet carries every pair.
    EXPECT_TRUE(Stilvorlage::mitFarben(Stilvorlage::standard(), Stilvorlage::standardFarben()));
}

TEST(Stilvorlage, RefusesDamagedSheetsAndColoursThatAreNotSixHexDigits)
{
    // One sheet has a marker 3 too many, the next has lost both markers 8.
    EXPECT_FALSE(Stilvorlage::mitFarben(blatt() + QStringLiteral("/*3*/"), acht));
    EXPECT_FALSE(Stilvorlage::mitFarben(QString(blatt()).remove(QStringLiteral("/*8*/")), acht));
    // Exactly six digits: nothing before or after them, not even a line break or a blank.
    for (const QString& schlecht :
         {QStringLiteral("00ff00;} body{x:url(y)"), QStringLiteral("12345"), QStringLiteral("GGGGGG"), QString(),
          QStringLiteral("E6E6E6\n"), QStringLiteral("E6E6E6\r\n"), QStringLiteral("\nE6E6E6"), QStringLiteral("E6E6E6 "),
          QStringLiteral(" E6E6E6"), QStringLiteral("E6E6E6\t"), QStringLiteral("+E6E6E"), QStringLiteral("-E6E6E"),
          QStringLiteral("#E6E6E6"), QStringLiteral("0xE6E6"), QStringLiteral("E6E6E6E"), QStringLiteral("E6E6E\u0665")}) {
        // Seven of the eight colours stay good: a single bad one must be enough to refuse them
        // all.
        QStringList f = acht;
        f[1] = schlecht;
        EXPECT_FALSE(Stilvorlage::mitFarben(blatt(), f)) << schlecht.toStdString();
        EXPECT_FALSE(Stilvorlage::istFarbe(schlecht));
    }
    for (const QString& gut : {QStringLiteral("E6E6E6"), QStringLiteral("09afAF")})
        EXPECT_TRUE(Stilvorlage::istFarbe(gut)) << gut.toStdString();
}

TEST(Stilvorlage, ThePlannersCopyIsHisOwnAndTheDefaultStaysAsShipped)
{
    // Must come before the first use of pfad(), or the remove below would hit the user's own style
    // sheet.
    QStandardPaths::setTestModeEnabled(true);
    QFile::remove(Stilvorlage::pfad());
    const QString standard = Stilvorlage::standard();
    ASSERT_FALSE(standard.isEmpty());
    EXPECT_EQ(Stilvorlage::lade(), standard);
    EXPECT_EQ(Stilvorlage::speichere(QStringLiteral("body { }\n")), QString());
    EXPECT_EQ(Stilvorlage::lade(), QStringLiteral("body { }\n"));
    EXPECT_EQ(Stilvorlage::standard(), standard);
    EXPECT_TRUE(Stilvorlage::pfad().startsWith(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)));
    QFile::remove(Stilvorlage::pfad());
}

} // namespace
