#include "Grunddatenschule.h"
#include "SperrungsBearbeitung.h"

#include <map>

namespace {

using SperrungZiehenTest = Grunddatenschule;

// A drag over many cells with every version at once: each version's grid is written once, and a
// cell holding a lesson in one version is blocked only in the others.
TEST_F(SperrungZiehenTest, EachVersionsGridIsWrittenOncePerDrag)
{
    Lehrer* mue = lehrer("Mü");
    setzung(kurs({mue}, {}, {}), 1, 1, nullptr, 2);
    fertig();
    std::map<const store::Record*, int> schreibvorgaenge;
    auto abo = ctx.listen([&](const store::Change& c) {
        if (c.kind == store::Change::Kind::Set && c.key == Sperrung::Key::wert)
            ++schreibvorgaenge[c.record];
    });
    std::vector<int> zellen;
    for (int stunde = 1; stunde <= 6; ++stunde)
        for (int tag = 1; tag <= 5; ++tag)
            zellen.push_back(zelle::index(tag, stunde));
    ASSERT_TRUE(sperrungsbearbeitung::schreibe(*mue->sperrungInWoche(1), zellen, 1, true,
                                               QStringLiteral("Lehrersperrung ändern")));
    EXPECT_EQ(schreibvorgaenge.size(), std::size_t(wochen));
    for (const auto& [gitter, anzahl] : schreibvorgaenge)
        EXPECT_EQ(anzahl, 1);
    EXPECT_EQ(mue->sperrungInWoche(1)->wertAnTag(1, 1), 1);
    EXPECT_EQ(mue->sperrungInWoche(2)->wertAnTag(1, 1), 2) << "the lesson stays";
    EXPECT_EQ(mue->sperrungInWoche(3)->wertAnTag(5, 6), 1);
    ctx.undo();
    EXPECT_EQ(mue->sperrungInWoche(3)->wertAnTag(5, 6), 0);
}

} // namespace
