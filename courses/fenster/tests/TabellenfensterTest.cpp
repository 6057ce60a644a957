/*
 * Clicks in the distribution table window in its set and delete modes and follows each click to
 * the course it creates, changes or removes. Cells are found through the model, the choosers
 * answer with the fixture's prepared value, and the window is refreshed by hand before the model
 * is read again. Changing hours is also checked for how little it redraws and for the question it
 * asks when lessons are already placed.
 */
#include "Fensterschule.h"
#include "Kursbearbeitung.h"
#include "Tabellenfenster.h"
#include "Tabellenmodell.h"

#include <QSignalSpy>

namespace {

class TabellenfensterTest : public Fensterschule {
protected:
    // Finds the first table of the wanted kind that can be shown and has subjects. Null means the
    // school has none, which the teacher-class test makes up for by converting a table.
    UV* tabelle(bool fachorientiert)
    {
        for (UV* u : nachNr(schule->uvs()))
            if (u->fachorientiert() == fachorientiert && Tabellenfenster::zeigbar(*u) && !u->faecher().empty())
                return u;
        return nullptr;
    }

    // The first empty cell of a column that has a course somewhere.
    static std::pair<int, int> leereZelle(const Tabellenmodell& m)
    {
        // Goes down each column before moving to the next. The pair is row first, then column, and
        // -1 for both says that no cell is empty.
        for (int s = 0; s < m.columnCount(); ++s)
            for (int z = 0; z < m.rowCount(); ++z)
                if (!m.kurs(m.index(z, s)))
                    return {z, s};
        return {-1, -1};
    }
};

TEST_F(TabellenfensterTest, SettingTeachersInAnEmptyCellCreatesACourseAndUndoes)
{
    UV* uv = tabelle(true);
    ASSERT_TRUE(uv);
    Tabellenfenster fenster(uv);
    EXPECT_EQ(fenster.windowTitle(), QStringLiteral("UV-Tabelle %1    [Ohne Titel]").arg(uv->kuerzel()));
    Tabellenmodell& m = *fenster.modell();
    const auto [z, s] = leereZelle(m);
    ASSERT_GE(z, 0);
    auto* fach = static_cast<Fach*>(m.tabelle().spaltenElement(s));
    ASSERT_FALSE(fach->lehrer().empty());
    wahl = std::vector<Element*>{nachNr(fach->lehrer()).front()};
    const std::size_t anzahl = schule->kurse().size();
    fenster.setModus(1);
    // Columns lie one cell width plus one grid line apart, and the click lands just inside the
    // cell's right edge. With a width of 40, column 2 starts at 82 and the click is at 120.
    fenster.klick(z, s, s * (m.zelle().width() + 1) + m.zelle().width() - 2);
    EXPECT_EQ(ctx.undoName(), "Kurs einfügen");
    ASSERT_EQ(schule->kurse().size(), anzahl + 1);
    fenster.aktualisiereJetzt();
    Kurs* neu = m.kurs(m.index(z, s));
    ASSERT_TRUE(neu);
    EXPECT_EQ(neu->fach(), fach);

    // A cancelled chooser creates nothing.
    wahl.reset();
    const auto [z2, s2] = leereZelle(m);
    // The new course may have filled the last empty cell, and then there is nothing to click.
    if (z2 >= 0)
        fenster.klick(z2, s2, s2 * (m.zelle().width() + 1) + m.zelle().width() - 2);
    EXPECT_EQ(schule->kurse().size(), anzahl + 1);

    widerrufTaste(fenster);
    fenster.aktualisiereJetzt();
    EXPECT_EQ(schule->kurse().size(), anzahl);
    EXPECT_EQ(m.kurs(m.index(z, s)), nullptr);
}

TEST_F(TabellenfensterTest, AnHoursChangeRedrawsOnlyThatCourseAndDeletingEmptiesItsCells)
{
    UV* uv = tabelle(true);
    Tabellenfenster fenster(uv);
    Tabellenmodell& m = *fenster.modell();
    Kurs* k = m.tabelle().kurse().front();
    // Without placed lessons the change of hours cannot raise the question, which the fixture
    // would answer with no.
    kursbearbeitung::loescheAlleSetzungen({k}, QStringLiteral("Test"));
    fenster.aktualisiereJetzt();
    // The spies are set up after the refresh, so they count the signals of the hours change alone.
    QSignalSpy gezeichnet(&m, &QAbstractItemModel::dataChanged);
    QSignalSpy neu(&m, &QAbstractItemModel::modelReset);
    fenster.stundenSetzen(*k, 7);
    EXPECT_EQ(ctx.undoName(), "Stundenzahl ändern");
    fenster.aktualisiereJetzt();
    EXPECT_EQ(neu.count(), 0);
    // One signal is expected for each cell the course occupies, and no reset, which would cost the
    // view its selection and place.
    EXPECT_EQ(gezeichnet.count(), static_cast<int>(m.tabelle().zellenVon(k).size()));

    fenster.setModus(2);
    // The cell is copied before the deletion, since the course has no cells to ask for afterwards.
    const auto [z, s] = m.tabelle().zellenVon(k).front();
    fenster.doppelklick(z, s, false);
    EXPECT_FALSE(k->isLive());
    EXPECT_EQ(ctx.undoName(), "Kurs löschen");
    EXPECT_EQ(m.kurs(m.index(z, s)), nullptr);
    ctx.undo();
    fenster.aktualisiereJetzt();
    EXPECT_TRUE(k->isLive());
}

TEST_F(TabellenfensterTest, HoursBelowThePlacedAskAndNeinChangesNothing)
{
    Tabellenfenster fenster(tabelle(true));
    Kurs* gesetzt = nullptr;
    for (Kurs* k : fenster.modell()->tabelle().kurse())
        if (k->anzahlSetzungen() > 0)
            gesetzt = k;
    ASSERT_TRUE(gesetzt);
    const int vorher = gesetzt->aktuellerStundenWert();
    fenster.stundenSetzen(*gesetzt, 0);
    ASSERT_EQ(fragen.size(), 1);
    EXPECT_TRUE(fragen[0].startsWith("Stundenänderung nicht möglich."));
    EXPECT_EQ(gesetzt->aktuellerStundenWert(), vorher);
    ja = true;
    fenster.stundenSetzen(*gesetzt, 0);
    // With yes the placed lessons are removed as well, which is what lets the number go down to
    // zero.
    EXPECT_EQ(gesetzt->anzahlSetzungen(), 0);
    EXPECT_EQ(gesetzt->aktuellerStundenWert(), 0);
}

TEST_F(TabellenfensterTest, TeacherClassTableSetsTheSubjectOfACell)
{
    UV* uv = tabelle(false);
    // When no such table was generated, the first one is turned into a teacher-class table and
    // given all teachers as rows. The action ends with this block, so the change is complete
    // before the window is built.
    if (!uv) {
        uv = nachNr(schule->uvs()).front();
        store::Context::Action a(ctx, QStringLiteral("Test"));
        uv->setFachorientiert(false);
        for (Lehrer* l : nachNr(schule->lehrer()))
            uv->link(UV::Key::lehrer, l);
    }
    Tabellenfenster fenster(uv);
    Tabellenmodell& m = *fenster.modell();
    const auto [z, s] = leereZelle(m);
    ASSERT_GE(z, 0);
    auto* lehrer = static_cast<Lehrer*>(m.tabelle().zeilenElement(z));
    // An empty choice is not a cancelled one: it makes the chooser return a null subject, and the
    // course is created without one. A reset value would cancel and create nothing.
    wahl = std::vector<Element*>{};
    fenster.setModus(1);
    fenster.klick(z, s, s * (m.zelle().width() + 1) + m.zelle().width() - 2);
    EXPECT_EQ(ctx.undoName(), "Kurs einfügen");
    fenster.aktualisiereJetzt();
    Kurs* k = m.kurs(m.index(z, s));
    ASSERT_TRUE(k);
    // The teacher comes from the clicked row and not from the chooser, which was asked for the
    // subject.
    EXPECT_EQ(k->lehrer().toVector(), std::vector<Lehrer*>{lehrer});
    EXPECT_EQ(k->fach(), nullptr);
    ctx.undo();
}

} // namespace
