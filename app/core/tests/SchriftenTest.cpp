/*
 * Checks the font helpers of Schriften by comparing their widths with textBreite of the text that
 * should decide them, so the expectations hold no pixel numbers that depend on the font engine.
 * The fonts come from dejaVu. The tests cover reading a stored font, column widths, plan sizes and
 * the print line height.
 */
#include "Schriften.h"

#include "QtDrucken.h"

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontMetricsF>

namespace {

QFont dejaVu(double punkte)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPointSizeF(punkte);
    return f;
}

TEST(Schriften, AStoredFontComesBackAndAnUnusableOneFallsBack)
{
    const QFont gespeichert = dejaVu(12.5);
    EXPECT_EQ(Schriften::schrift(gespeichert.toString()), gespeichert);

    const QFont system = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    // Empty, blank, without a family name before the first comma, and words where numbers belong:
    // each of them gives the system's general font.
    for (const char* kaputt : {"", "   ", ",12,-1,5,400,0,0,0,0,0,0,0,0,0,0,1", "a,b,c,d,e"})
        EXPECT_EQ(Schriften::schrift(QLatin1String(kaputt)), system) << kaputt;
}

TEST(Schriften, ColumnsAreAsWideAsTheirWidestEntry)
{
    const QFont f = dejaVu(12);
    const double a = Schriften::textBreite(f, QStringLiteral("A"));
    ASSERT_GT(a, 0);
    EXPECT_DOUBLE_EQ(Schriften::kuerzelBreiteFuerFont(f, {}), a);
    // Narrow entries cannot push a column below its floor: an empty text and "i" still give the
    // width of "A".
    EXPECT_DOUBLE_EQ(Schriften::infoBreiteFuerFont(f, {QString(), QStringLiteral("i")}), a);
    EXPECT_DOUBLE_EQ(Schriften::kuerzelBreiteFuerFont(f, {QStringLiteral("i"), QStringLiteral("WWW")}),
                     Schriften::textBreite(f, QStringLiteral("WWW")));
    EXPECT_DOUBLE_EQ(Schriften::zeitBreiteFuerFont(f, {QStringLiteral("1. Stunde")}),
                     Schriften::textBreite(f, QStringLiteral("1. Stunde")));
    // The time column has a wider floor of four letters A, so "1." is widened while "1. Stunde"
    // above keeps its own width.
    EXPECT_DOUBLE_EQ(Schriften::zeitBreiteFuerFont(f, {QStringLiteral("1.")}),
                     Schriften::textBreite(f, QStringLiteral("AAAA")));
    EXPECT_DOUBLE_EQ(Schriften::stundenBreiteFuerFont(f), Schriften::textBreite(f, QStringLiteral("555")));
}

TEST(Schriften, ValueColumnMeasuresASampleByTheIntegerDigits)
{
    const QFont f = dejaVu(12);
    const QString format = QStringLiteral("#0.000");
    const double schmal = Schriften::textBreite(f, QStringLiteral("-5,555"));
    // The format asks for three decimals. Argument 3 gives a sample with three more integer digits
    // than argument 0, while 4 gives the same short sample as 0.
    EXPECT_DOUBLE_EQ(Schriften::wertBreiteFuerFont(f, 0, format), schmal);
    EXPECT_DOUBLE_EQ(Schriften::wertBreiteFuerFont(f, 4, format), schmal);
    EXPECT_DOUBLE_EQ(Schriften::wertBreiteFuerFont(f, 3, format), Schriften::textBreite(f, QStringLiteral("-5555,555")));
}

TEST(Schriften, PlanSizesAreMeasuredInBold)
{
    const QFont f = dejaVu(11);
    QFont fett = f;
    fett.setBold(true);

    const auto leer = Schriften::planMasse(f, {}, QStringLiteral("#0.000"), 1);
    EXPECT_DOUBLE_EQ(leer.planBreite, Schriften::textBreite(fett, QStringLiteral("A")));
    EXPECT_DOUBLE_EQ(leer.planHoehe, QFontMetricsF(fett).height());
    // The sample is 10.234 divided by the last argument, 1 here and 2 below, where 10.234 / 2 =
    // 5.117; the column is 1.8 times as wide as that text in bold.
    EXPECT_DOUBLE_EQ(leer.planWertBreite, 1.8 * Schriften::textBreite(fett, QStringLiteral("-10,234")));

    const auto mit = Schriften::planMasse(f, {QStringLiteral("MÜLL")}, QStringLiteral("#0.000"), 2);
    EXPECT_DOUBLE_EQ(mit.planBreite, Schriften::textBreite(fett, QStringLiteral("MÜLL")));
    EXPECT_DOUBLE_EQ(mit.planWertBreite, 1.8 * Schriften::textBreite(fett, QStringLiteral("-5,117")));
}

TEST(Schriften, PrintLineHeightGrowsWithThePrintFont)
{
    EXPECT_GT(Schriften::hoeheFuerFont(dejaVu(20)), Schriften::hoeheFuerFont(dejaVu(10)));
    EXPECT_GE(Schriften::hoeheFuerFont(dejaVu(10)), QFontMetricsF(dejaVu(10)).height());
}

} // namespace
