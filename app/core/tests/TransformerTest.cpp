/*
 * Checks the value transformers that turn stored values into display text, and for two of them
 * back again. The registry tests fetch transformers by name and change the number format and
 * divisor of the shared Transformerregister instance; the remaining tests build transformers
 * directly and feed them tables of values. An absent value, passed as an invalid QVariant, has to
 * come out as an invalid QVariant rather than as an empty text.
 */
#include "DatumTransformer.h"
#include "FarbTransformer.h"
#include "KalenderTransformer.h"
#include "MaximaleTageTransformer.h"
#include "SchriftTransformer.h"
#include "Transformerregister.h"
#include "UVTransformer.h"

#include "QtDrucken.h"

#include <gtest/gtest.h>

namespace {

TEST(Transformerregister, SevenAreRegisteredByTheirNames)
{
    const Transformerregister& r = Transformerregister::instanz();
    const QStringList namen = {"WertTransformer", "UVTransformer", "MaximaleTageTransformer",
                               "KalenderTransformer", "DatumTransformer", "VStdTransformer",
                               "FarbTransformer"};
    EXPECT_EQ(r.namen(), namen);
    for (const QString& name : namen) {
        const auto t = r.transformer(name);
        ASSERT_TRUE(t) << name.toStdString();
        EXPECT_EQ(t->name(), name);
        EXPECT_FALSE(t->transform(QVariant()).isValid()) << "absent in, absent out: " << name.toStdString();
        EXPECT_EQ(t->allowsReverse(), name == "MaximaleTageTransformer" || name == "FarbTransformer");
    }
    // SchriftTransformer is not in the registry and is built directly, but follows the same rule
    // for absent values.
    EXPECT_FALSE(r.transformer(QStringLiteral("SchriftTransformer")));
    EXPECT_FALSE(SchriftTransformer().transform(QVariant()).isValid());
}

TEST(Transformerregister, NumberTransformersFollowTheSchoolsFormat)
{
    Transformerregister& r = Transformerregister::instanz();
    r.setzeWertFormat(QStringLiteral("0.00"));
    r.setzeTeiler(2);
    // Held across the format change below to show that a new format reaches only transformers
    // fetched afterwards.
    const auto vorher = r.wertTransformer();

    EXPECT_EQ(r.transformer(QStringLiteral("WertTransformer"))->transform(1.5), QStringLiteral("1,50"));
    // The lesson transformer divides before it formats: 3 / 2 = 1.5.
    EXPECT_EQ(r.transformer(QStringLiteral("VStdTransformer"))->transform(3), QStringLiteral("1,50"));

    r.setzeWertFormat(QStringLiteral("##0"));
    // Halves round to the even neighbour: 2.5 becomes 2, while 7 / 2 = 3.5 becomes 4 in the next
    // check.
    EXPECT_EQ(r.wertTransformer()->transform(2.5), QStringLiteral("2"));
    EXPECT_EQ(r.vStdTransformer()->transform(7), QStringLiteral("4")) << "divisor kept: 3.5 to even";
    EXPECT_EQ(vorher->transform(2.5), QStringLiteral("2,50")) << "a held transformer keeps its format";

    // The instance is shared by the whole process, so the divisor 2 and the format above would
    // otherwise carry over into later tests.
    r.setzeTeiler(1);
    r.setzeWertFormat(QStringLiteral("0"));
}

TEST(Transformer, SmallMappings)
{
    const UVTransformer uv;
    EXPECT_EQ(uv.transform(true), QStringLiteral("Kl/Fa"));
    EXPECT_EQ(uv.transform(false), QStringLiteral("Le/Kl"));

    const MaximaleTageTransformer tage;
    for (int n : {5, 6, 7}) {
        // The popup index is the number of days less five, so 5, 6 and 7 map to 0, 1 and 2 and
        // back.
        EXPECT_EQ(tage.transform(n), n - 5);
        EXPECT_EQ(tage.reverse(n - 5), n);
    }

    // The index counts months from January 2000. 14 is one year and two months on, March 2001; -1
    // steps back across the year's start to December 1999.
    const std::pair<int, const char*> monate[] = {
        {0, "Januar 2000"}, {14, "März 2001"}, {35, "Dezember 2002"}, {-1, "Dezember 1999"}};
    for (const auto& [index, text] : monate)
        EXPECT_EQ(KalenderTransformer().transform(index), QString::fromUtf8(text)) << index;

    EXPECT_EQ(DatumTransformer().transform(QDate(2026, 1, 5)), QStringLiteral("Montag, 5. Januar 2026"));
    // A time of day is dropped, so 23:00 still gives the same date text.
    EXPECT_EQ(DatumTransformer().transform(QDateTime(QDate(2026, 1, 5), QTime(23, 0))),
              QStringLiteral("Montag, 5. Januar 2026"));
}

TEST(FarbTransformer, TextToColour)
{
    // Leading blanks are skipped and reading stops at the first character that is no hexadecimal
    // digit. "0000FFzz" therefore still gives blue, while "#FF8000" stops before any digit and
    // gives 0, black.
    const std::pair<const char*, QColor> faelle[] = {
        {"FF8000", QColor(255, 128, 0)},
        {"  00ff00", QColor(0, 255, 0)},
        {"0000FFzz", QColor(0, 0, 255)},
        {"#FF8000", QColor(Qt::black)},
        {"", QColor(Qt::black)},
        {"FFFFFFFFFF", QColor(Qt::white)}, // too large: every bit set
    };
    const FarbTransformer t;
    for (const auto& [text, farbe] : faelle)
        EXPECT_EQ(t.transform(QString::fromLatin1(text)).value<QColor>(), farbe) << text;

    const QColor orange = FarbTransformer::farbe(QStringLiteral("FF8000"));
    EXPECT_FLOAT_EQ(orange.greenF(), 128 / 255.0f);
    EXPECT_EQ(orange.alpha(), 255);
}

TEST(FarbTransformer, ColourToTextTruncates)
{
    // Each channel is scaled to 255 and cut off, not rounded: 0.04 gives 10.2 and so 0A, 0.5 gives
    // 127.5 and so 7F, where rounding would give 80. The last row is held as HSV and has to be
    // converted to RGB first.
    const std::pair<QColor, const char*> faelle[] = {
        {QColor(Qt::white), "FFFFFF"},
        {QColor(Qt::black), "000000"},
        {QColor::fromRgbF(0, 0.04f, 0), "000A00"},
        {QColor::fromRgbF(0.5f, 0, 0), "7F0000"},
        {QColor(255, 128, 0), "FF8000"},
        {QColor::fromHsv(240, 255, 255), "0000FF"},
    };
    const FarbTransformer t;
    for (const auto& [farbe, text] : faelle)
        EXPECT_EQ(t.reverse(farbe), QLatin1String(text)) << text;
    // An invalid colour yields no text at all, which keeps it apart from black.
    EXPECT_FALSE(t.reverse(QColor()).isValid());
}

TEST(SchriftTransformer, NameAndWholePoints)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPointSizeF(9.9);
    // The size is cut to whole points, 9.9 to 9. A QFont is accepted as it is, and so is the text
    // from QFont::toString in the check below.
    EXPECT_EQ(SchriftTransformer().transform(f), QStringLiteral("DejaVu Sans 9"));
    f.setPointSizeF(12.5);
    EXPECT_EQ(SchriftTransformer().transform(f.toString()), QStringLiteral("DejaVu Sans 12"));
}

} // namespace
