/*
 * Drives the list model of short names the way a view would, through mime data, drops and cell
 * edits, on a school with the teachers A to D. Dragged rows travel as row numbers inside the mime
 * data, so the tests cover both their encoding and what a drop makes of them later. Each change is
 * checked in the displayed order, the stored numbers and the undo name.
 */
#include "Grunddatenschule.h"
#include "Kuerzelliste.h"

#include <QMimeData>

#include <memory>

namespace {

class KuerzellisteTest : public Grunddatenschule {
protected:
    std::unique_ptr<Kuerzelliste> liste;
    void SetUp() override
    {
        Grunddatenschule::SetUp();
        int nr = 1;
        for (const char* k : {"A", "B", "C", "D"})
            lehrer(k, nr++);
        fertig();
        liste = std::make_unique<Kuerzelliste>(*schule);
    }
    // Reads the names through the model instead of the school, so a model that lags behind its
    // records shows up here.
    QString folge() const
    {
        QString s;
        for (int z = 0; z < liste->rowCount(); ++z)
            s += liste->data(liste->index(z, 0), Qt::DisplayRole).toString();
        return s;
    }
    std::unique_ptr<QMimeData> gezogen(std::initializer_list<int> zeilen, const Kuerzelliste& von)
    {
        QModelIndexList indizes;
        // A view that selects whole rows passes one index per column. Row 3 arrives as (3,0) and
        // (3,1) and must still move only once.
        for (int z : zeilen)
            indizes << von.index(z, 0) << von.index(z, 1);
        return std::unique_ptr<QMimeData>(von.mimeData(indizes));
    }
};

TEST_F(KuerzellisteTest, DropBetweenRowsReordersAsOneStep)
{
    auto daten = gezogen({3}, *liste);
    ASSERT_TRUE(liste->canDropMimeData(daten.get(), Qt::MoveAction, 0, 0, {}));
    ASSERT_TRUE(liste->dropMimeData(daten.get(), Qt::MoveAction, 0, 0, {}));
    EXPECT_EQ(folge(), QStringLiteral("DABC"));
    EXPECT_EQ(nummern(liste->elemente()), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(ctx.undoName(), QStringLiteral("Kürzelreihenfolge ändern"));
    // The order is DABC by now, so rows 0 and 2 are D and B. Taken out they leave AC, and appended
    // in list order they give ACDB.
    auto ende = gezogen({0, 2}, *liste);
    ASSERT_TRUE(liste->dropMimeData(ende.get(), Qt::MoveAction, -1, -1, {})) << "below the last row";
    EXPECT_EQ(folge(), QStringLiteral("ACDB"));
    ctx.undo();
    ctx.undo();
    EXPECT_EQ(folge(), QStringLiteral("ABCD"));
}

TEST_F(KuerzellisteTest, DropIsRefusedFromAnotherListOntoARowOrWithStaleRows)
{
    Kuerzelliste andere(*schule);
    auto fremd = gezogen({0}, andere);
    EXPECT_FALSE(liste->canDropMimeData(fremd.get(), Qt::MoveAction, 2, 0, {}));
    auto eigen = gezogen({0}, *liste);
    EXPECT_FALSE(liste->canDropMimeData(eigen.get(), Qt::MoveAction, -1, -1, liste->index(2, 0))) << "onto a row";
    EXPECT_FALSE(liste->canDropMimeData(eigen.get(), Qt::CopyAction, 2, 0, {}));
    EXPECT_FALSE(liste->canDropMimeData(eigen.get(), Qt::MoveAction, 5, 0, {}));

    auto letzte = gezogen({3}, *liste);
    // Deleting C leaves three rows, 0 to 2, while the mime data made before still names row 3.
    liste->loesche({2}, [](const Element&) { return elementloeschung::Antwort::Ja; });
    EXPECT_FALSE(liste->dropMimeData(letzte.get(), Qt::MoveAction, 0, 0, {})) << "row 3 no longer exists";

    QMimeData kaputt;
    // The type is the list's own, so the refusal has to come from the two bytes themselves.
    kaputt.setData(Kuerzelliste::zeilenTyp, QByteArray("\x01\x02", 2));
    EXPECT_FALSE(liste->canDropMimeData(&kaputt, Qt::MoveAction, 0, 0, {}));
    EXPECT_EQ(folge(), QStringLiteral("ABD"));
}

TEST_F(KuerzellisteTest, NewEditSortAndDeleteEachAreOneStep)
{
    Element* neu = liste->neu();
    EXPECT_EQ(liste->element(0), neu);
    EXPECT_EQ(ctx.undoName(), QStringLiteral("Neues Kürzel einfügen"));
    ASSERT_TRUE(liste->setData(liste->index(0, 0), QStringLiteral("Ba"), Qt::EditRole));
    EXPECT_FALSE(liste->setData(liste->index(0, 0), QVariant(), Qt::EditRole)) << "a view clearing moved cells";
    EXPECT_EQ(neu->kuerzel(), QStringLiteral("Ba"));
    liste->setData(liste->index(0, 1), QStringLiteral("Frau Ba"), Qt::EditRole);
    EXPECT_EQ(ctx.undoName(), QStringLiteral("Lehrerinfo ändern"));
    // The new element stood at row 0 until now; sorting puts Ba behind B, at row 2.
    liste->sortiere();
    EXPECT_EQ(folge(), QStringLiteral("ABBaCD"));
    EXPECT_EQ(liste->doppeltesKuerzel(QStringLiteral("C"), 2), QStringLiteral("C"));
    // Rows 0 and 2 are A and Ba. Both go even with Nein as the answer, and the remaining three are
    // numbered from 0 again.
    EXPECT_EQ(liste->loesche({0, 2}, [](const Element&) { return elementloeschung::Antwort::Nein; }), 2);
    EXPECT_EQ(folge(), QStringLiteral("BCD"));
    EXPECT_EQ(nummern(liste->elemente()), (std::vector<int>{0, 1, 2}));
    // The school has no elements of this kind, so switching over empties the list.
    liste->setArt(3);
    EXPECT_EQ(liste->rowCount(), 0);
}

} // namespace
