#include "Elementfensterbefehl.h"

#include "Fensterfabrik.h"
#include "Fensterkennung.h"
#include "Fenstermenge.h"
#include "Schulfixture.h"

#include <QApplication>
#include <QWidget>

#include <gtest/gtest.h>

#include <tuple>

namespace fk = fensterkennung;

namespace {

const std::vector<QString> elementKennungen = {fk::grunddaten, fk::deputat, fk::plan, fk::uvTabelle, fk::lkTabelle};

// Every element window is a plain 300 x 200 window; the table of an element called "leer"
// declines to open, as a table without rows does.
void registriereElementtestfenster()
{
    for (const QString& kennung : elementKennungen)
        Fensterfabrik::instanz().registriereElementfenster(kennung, [kennung](Element* e) -> QWidget* {
            if (e->kuerzel() == QStringLiteral("leer") && kennung != fk::grunddaten)
                return nullptr;
            auto* f = new QWidget;
            f->setWindowTitle(kennung + QLatin1Char(' ') + e->kuerzel());
            f->resize(300, 200);
            return f;
        });
}

class ElementfensterbefehlTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Fensterfabrik::instanz().vergissAlle();
        registriereElementtestfenster();
    }
    void TearDown() override
    {
        for (QWidget* f : menge().alle())
            delete f;
    }

    Fenstermenge& menge() { return s_.ctx.service<Fenstermenge>(); }

    template <class T>
    T* element(const QString& kuerzel, int nr)
    {
        auto* e = s_.neu<T>();
        s_.aendere([&] {
            e->setKuerzel(kuerzel);
            e->setNr(nr);
        });
        return e;
    }

    UV* tabelle(const QString& kuerzel, int nr, bool fachorientiert)
    {
        auto* uv = element<UV>(kuerzel, nr);
        s_.aendere([&] { uv->setFachorientiert(fachorientiert); });
        return uv;
    }

    // The element's only open window, with its identifier; none when nothing or more is open.
    std::pair<QString, QWidget*> einzigesFenster(const Element* e)
    {
        const auto offen = menge().fensterVon(e);
        if (offen.size() != 1)
            return {};
        return {offen.front().kennung, offen.front().fenster};
    }

    Schulfixture s_;
};

} // namespace

TEST_F(ElementfensterbefehlTest, EinElementBringtSeinFensterNachVorn)
{
    auto* lehrer = element<Lehrer>("MÜL", 1);
    Elementfensterbefehl::zeige({lehrer}, 2);
    QWidget* plan = menge().letztesFenster(lehrer, fk::plan);
    ASSERT_NE(plan, nullptr);
    Elementfensterbefehl::zeige({lehrer}, 0);
    QApplication::processEvents();
    ASSERT_NE(QApplication::activeWindow(), plan);

    Elementfensterbefehl::zeige({lehrer}, 2);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), plan);
    EXPECT_EQ(menge().fensterVon(lehrer).size(), 2u);
}

// Which window a column of the Elemente menu (or of the main window's choice) opens for one
// element, as the program's rows declare it.
TEST_F(ElementfensterbefehlTest, DieSpalteWaehltDasFensterDesElements)
{
    auto* kopplung = element<Kopplung>("K1", 1);
    auto* fach = element<Fach>("D", 1);
    auto* raum = element<Raum>("R1", 1);
    auto* fachTabelle = tabelle("UV1", 1, true);
    auto* lehrerTabelle = tabelle("UV2", 2, false);
    const struct {
        int spalte;
        Element* element;
        QString kennung;
    } faelle[] = {
        {1, kopplung, fk::deputat},      {0, fach, fk::grunddaten},       {1, fach, fk::deputat},
        {2, raum, fk::plan},             {0, fachTabelle, fk::grunddaten}, {1, fachTabelle, fk::uvTabelle},
        {1, lehrerTabelle, fk::lkTabelle},
    };
    for (const auto& f : faelle) {
        Elementfensterbefehl::zeige({f.element}, f.spalte);
        const auto [kennung, fenster] = einzigesFenster(f.element);
        EXPECT_EQ(kennung, f.kennung) << f.element->kuerzel().toStdString() << " " << f.spalte;
        delete fenster;
    }

    // Nothing chosen: nothing opens; a coupling and a subject have no plan, a table no loads.
    Elementfensterbefehl::zeige({}, 2);
    Elementfensterbefehl::zeige({kopplung}, 2);
    Elementfensterbefehl::zeige({fach}, 2);
    Elementfensterbefehl::zeige({fachTabelle}, 2);
    Elementfensterbefehl::zeige({kopplung}, 3);
    EXPECT_TRUE(menge().alle().empty());
    for (const auto& [art, spalte, gebaut] : {std::tuple{1, 2, true}, std::tuple{3, 2, false},
                                              std::tuple{6, 1, true}, std::tuple{6, 2, false}})
        EXPECT_EQ(Elementfensterbefehl::verfuegbar(art, spalte), gebaut) << art << " " << spalte;
}

// Laid out in the order of their numbers from the top left corner of the screen area, each in a
// place of its own.
TEST_F(ElementfensterbefehlTest, MehrereFensterWerdenAngeordnet)
{
    auto* b = element<Klasse>("5b", 2);
    auto* a = element<Klasse>("5a", 1);
    auto* c = element<Klasse>("5c", 3);
    Elementfensterbefehl::zeige({c, b, a}, 0);
    const QRect bereich = Elementfensterbefehl::sichtbarerBereich();
    std::vector<QPoint> ecken;
    for (Klasse* k : {a, b, c})
        ecken.push_back(menge().letztesFenster(k, fk::grunddaten)->frameGeometry().topLeft());
    EXPECT_EQ(ecken[0], bereich.topLeft());
    EXPECT_NE(ecken[1], ecken[0]);
    EXPECT_NE(ecken[2], ecken[1]);
    EXPECT_NE(ecken[2], ecken[0]);
}

// Tables of both orientations cascade, each in its own kind of table; one that cannot open is
// left out and the next still steps on.
TEST_F(ElementfensterbefehlTest, TabellenKaskadeMitBeidenArten)
{
    auto* erste = tabelle("UV1", 1, true);
    auto* leere = tabelle("leer", 2, true);
    auto* dritte = tabelle("UV3", 3, false);
    Elementfensterbefehl::zeige({erste, leere, dritte}, 1);
    QWidget* uv = menge().letztesFenster(erste, fk::uvTabelle);
    QWidget* lk = menge().letztesFenster(dritte, fk::lkTabelle);
    ASSERT_TRUE(uv && lk);
    EXPECT_TRUE(menge().fensterVon(leere).empty());
    const int d = static_cast<int>(Elementfensterbefehl::titelleistenHoehe(uv) + 2);
    EXPECT_EQ(lk->frameGeometry().topLeft() - uv->frameGeometry().topLeft(), QPoint(2 * d, 2 * d));
    EXPECT_EQ(lk->size(), QSize(300, 200));
}
