#include "Papiermass.h"
#include "Textkuerzung.h"

#include <QFont>

#include <gtest/gtest.h>

namespace {

const QChar auslassung(0x2026);

} // namespace

TEST(Textkuerzung, EineZeileGekuerztMitAuslassung)
{
    const Papiermass m(QFont(QStringLiteral("Sans Serif"), 10));
    const QString satz = QStringLiteral("Ein recht langer Satz");
    EXPECT_EQ(textkuerzung::zeile(satz, m, m.breite(satz) + 1), satz);
    const QString kurz = textkuerzung::zeile(satz, m, 50);
    EXPECT_TRUE(kurz.endsWith(auslassung)) << kurz.toStdString();
    EXPECT_LE(m.breite(kurz), 50);
    // Half a million characters: no more of them is laid out than the box could ever show.
    const QString riesig = textkuerzung::zeile(QString(500000, QLatin1Char('Z')), m, 200);
    EXPECT_LT(riesig.size(), 400);
    EXPECT_TRUE(riesig.endsWith(auslassung));
    EXPECT_LE(m.breite(riesig), 200);
    EXPECT_EQ(textkuerzung::zeile(satz, m, 0), QString(auslassung));
}

TEST(Textkuerzung, UmbruchInDerSpalte)
{
    const Papiermass m(QFont(QStringLiteral("Sans Serif"), 10));
    const double breite = m.breite(QStringLiteral("aaaa bbbb")) + 1;
    EXPECT_EQ(textkuerzung::umbrochen(QStringLiteral("aaaa bbbb cccc"), m, breite, 3),
              (QStringList{QStringLiteral("aaaa bbbb"), QStringLiteral("cccc")}));
    // A word wider than the column stands alone, cut; the last line shows that the text goes on.
    const QStringList wort = textkuerzung::umbrochen(QStringLiteral("aaaa ") + QString(300, QLatin1Char('W')), m, breite, 3);
    ASSERT_EQ(wort.size(), 2);
    EXPECT_TRUE(wort[1].endsWith(auslassung));
    const QStringList voll = textkuerzung::umbrochen(QStringLiteral("aaaa bbbb cccc dddd eeee"), m, breite, 2);
    ASSERT_EQ(voll.size(), 2);
    EXPECT_EQ(voll[0], QStringLiteral("aaaa bbbb"));
    EXPECT_TRUE(voll[1].startsWith(QStringLiteral("cccc")) && voll[1].endsWith(auslassung)) << voll[1].toStdString();
    for (const QString& z : voll + wort)
        EXPECT_LE(m.breite(z), breite);
}
