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
