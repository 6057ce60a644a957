/*
 * Drives the abbreviation choosers with simulated clicks and key presses and checks what they
 * report afterwards. The fixture builds one school with three teachers whose numbers run against
 * their creation order, so an expectation on an index of lehrer also tests the sorting. A test
 * builds a chooser on these records, shows it, clicks cells of its matrix, then reads result() and
 * the chosen elements. The last two tests need no clicks: they read widths, titles and the
 * preselection from a chooser that was just built.
 */
#include "Context.h"
#include "Datenmodell.h"
#include "KuerzelMatrix.h"
#include "KuerzelMit.h"
#include "KuerzelOhneBreitController.h"
#include "KuerzelOhneController.h"
#include "KuerzelWahlBreitController.h"
#include "KuerzelWahlController.h"
#include "QtUmgebung.h"
#include "Records.h"

#include <QPushButton>
#include <QTest>

namespace {

class KuerzelDialogTest : public MitEinstellungen {
protected:
    store::Context ctx{datenmodell()};
    Schule* schule = nullptr;
    // In creation order, not cell order: index 0 is L2, index 1 is L0 and index 2 is L1, while the
    // cells run L0, L1, L2.
    std::vector<Lehrer*> lehrer;

    void SetUp() override
    {
        // This override replaces the base SetUp, so without the call the preferences of an earlier
        // test would stay in force.
        MitEinstellungen::SetUp();
        store::Context::Action a(ctx, "Aufbau");
        schule = ctx.insert<Schule>();
        for (int nr : {2, 0, 1}) {
            auto* l = ctx.insert<Lehrer>();
            l->setSchule(schule);
            l->setNr(nr);
            l->setKuerzel(QStringLiteral("L%1").arg(nr));
            lehrer.push_back(l);
        }
    }

    static void klicke(KuerzelDialog& d, int zeile, int spalte)
    {
        QTest::mouseClick(d.matrix(), Qt::LeftButton, {}, d.matrix()->zellRechteck(zeile, spalte).center());
    }
};

TEST_F(KuerzelDialogTest, SingleChoiceEndsWithTheClickedElementOrOhne)
{
    KuerzelOhneController waehlen(schule, alsElemente(lehrer), lehrer[0]);
    EXPECT_EQ(waehlen.gewaehltesElement(), lehrer[0]) << "preselected";
    waehlen.show();
    // Row 0 holds "ohne", so row 1 is the teacher with the lowest number.
    klicke(waehlen, 1, 0);
    EXPECT_EQ(waehlen.result(), 1);
    EXPECT_FALSE(waehlen.isVisible());
    EXPECT_EQ(waehlen.gewaehltesElement(), lehrer[1]) << "the first by nr";

    EXPECT_EQ(waehlen.windowTitle(), QStringLiteral("Lehrer wählen")) << "what is chosen, not the program";

    KuerzelOhneController keiner(schule, alsElemente(lehrer), lehrer[0]);
    keiner.show();
    klicke(keiner, 0, 0);
    EXPECT_EQ(keiner.result(), 1);
    EXPECT_TRUE(keiner.ohneGewaehlt());
    EXPECT_EQ(keiner.gewaehltesElement(), nullptr);
}

TEST_F(KuerzelDialogTest, ClickOutsideTheElementsChoosesNothing)
{
    KuerzelMit waehlen(schule, alsElemente(lehrer), nullptr);
    waehlen.show();
    const QSize groesse = waehlen.matrix()->size();
    QTest::mouseClick(waehlen.matrix(), Qt::LeftButton, {}, QPoint(groesse.width() - 1, groesse.height() - 1));
    EXPECT_TRUE(waehlen.isVisible());
    EXPECT_EQ(waehlen.gewaehlteZelle(), nullptr);
    // This chooser has no "ohne" cell: row 2 is already the third teacher, L2.
    klicke(waehlen, 2, 0);
    EXPECT_EQ(waehlen.result(), 1);
    EXPECT_EQ(waehlen.gewaehltesElement(), lehrer[0]);
}

TEST_F(KuerzelDialogTest, MultipleChoiceTogglesAndEndsWithOkOrCancel)
{
    KuerzelWahlController wahl(schule, alsElemente(lehrer), {lehrer[0]});
    wahl.show();
    EXPECT_EQ(wahl.matrix()->liste().spalten(), 3);
    klicke(wahl, 0, 0); // L0 on
    // Three cells in three columns give 3 / 3 + 1 = 2 rows, filled column by column: L0 and L1
    // stand in the first column, L2 at the top of the second. L2 was preselected, so this click
    // removes it and L0 alone remains.
    klicke(wahl, 0, 1); // L2 off
    EXPECT_TRUE(wahl.isVisible());
    auto knoepfe = wahl.findChildren<QPushButton*>();
    auto ok = std::find_if(knoepfe.begin(), knoepfe.end(), [](auto* k) { return k->text() == QStringLiteral("OK"); });
    ASSERT_NE(ok, knoepfe.end());
    QTest::mouseClick(*ok, Qt::LeftButton);
    EXPECT_EQ(wahl.result(), 1);
    EXPECT_EQ(wahl.gewaehlteElemente(), std::vector<Element*>{lehrer[1]});

    KuerzelWahlController abbrechen(schule, alsElemente(lehrer), {});
    abbrechen.show();
    QTest::keyClick(&abbrechen, Qt::Key_Escape);
    EXPECT_EQ(abbrechen.result(), 0);
}

TEST_F(KuerzelDialogTest, PicturesWidenTheCellsUnlessSwitchedOff)
{
    {
        // A title wider than "ohne", so that the margin decides the width.
        store::Context::Action a(ctx, "Kürzel");
        lehrer[0]->setKuerzel(QStringLiteral("Ein recht langes Kürzel"));
    }
    // Measured before the preference changes; the second chooser has to be built after it to come
    // out 10 narrower.
    const int mitBild = KuerzelOhneController(schule, alsElemente(lehrer), nullptr).matrix()->width();
    Einstellungen::instanz().setze(praef::kueMenuevpStd, true);
    EXPECT_EQ(KuerzelOhneController(schule, alsElemente(lehrer), nullptr).matrix()->width(), mitBild - 10);
}

TEST_F(KuerzelDialogTest, WideChoosersShowTheDistributionLine)
{
    Fach* fach = nullptr;
    {
        store::Context::Action a(ctx, "Fach");
        fach = ctx.insert<Fach>();
        fach->setSchule(schule);
        fach->setKuerzel(QStringLiteral("M"));
    }
    KuerzelOhneBreitController einer(schule, lehrer, nullptr, fach);
    EXPECT_EQ(einer.matrix()->liste().zelleAn(1, 0)->titel, lehrer[1]->uvZeileFuerFach(fach));
    EXPECT_TRUE(einer.matrix()->liste().zelleAn(1, 0)->titel.contains(QStringLiteral("L0")));
    EXPECT_EQ(einer.matrix()->zellRechteck(0, 0).size(), QSize(180, 26));
    EXPECT_TRUE(einer.ohneGewaehlt());

    // The other way round: subjects are offered for a given teacher, and the line comes from the
    // subject.
    KuerzelOhneBreitController faecher(schule, std::vector<Fach*>{fach}, fach, lehrer[0]);
    EXPECT_EQ(faecher.gewaehltesElement(), fach);
    EXPECT_EQ(faecher.matrix()->liste().zelleAn(1, 0)->titel, fach->uvZeileFuerLehrer(lehrer[0]));

    KuerzelWahlBreitController mehrere(schule, lehrer, {lehrer[2]}, fach);
    EXPECT_EQ(mehrere.gewaehlteElemente(), std::vector<Element*>{lehrer[2]});
    // Row 2 exists because the three teachers stand in one column here, without "ohne" and without
    // the three columns of the narrow multiple choice.
    EXPECT_EQ(mehrere.matrix()->liste().zelleAn(2, 0)->titel, lehrer[0]->uvZeileFuerFach(fach));
}

} // namespace
