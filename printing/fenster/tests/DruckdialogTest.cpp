#include "Druck.h"
#include "Druckoptionen.h"
#include "Druckfensterregistrierung.h"
#include "Druckliste.h"
#include "Fensterfabrik.h"
#include "Fensterkennung.h"
#include "Kombiuebersichtsdialog.h"
#include "Setzschule.h"
#include "Wochenplandialog.h"
#include "Zeilenzug.h"

#include <QCheckBox>
#include <QMimeData>
#include <QTemporaryDir>

#include <memory>

namespace {

class Dialoge : public Setzschule {
protected:
    void SetUp() override
    {
        Setzschule::SetUp();
        b = lehrer("B", 2);
        a = lehrer("A", 1);
        c = lehrer("C", 3);
        dd = lehrer("D", 4);
        ee = lehrer("E", 5);
        action.reset();
    }
    Lehrer* a = nullptr;
    Lehrer* b = nullptr;
    Lehrer* c = nullptr;
    Lehrer* dd = nullptr;
    Lehrer* ee = nullptr;
};

std::vector<QString> kuerzel(const std::vector<Element*>& e)
{
    std::vector<QString> k;
    for (const Element* x : e)
        k.push_back(x->kuerzel());
    return k;
}

} // namespace

TEST_F(Dialoge, VomMenueAlleVomPlanfensterEinElement)
{
    registriereDruckfenster();
    Fensterangaben vomPlan;
    vomPlan.element = b;
    std::unique_ptr<QWidget> fenster(Fensterfabrik::instanz().schulfenster(fensterkennung::lePlnDruck, schule, vomPlan));
    auto* d = dynamic_cast<Wochenplandialog*>(fenster.get());
    ASSERT_TRUE(d);
    EXPECT_EQ(kuerzel(d->elemente()), (std::vector<QString>{QStringLiteral("B")}));
    EXPECT_TRUE(d->windowTitle().startsWith(QStringLiteral("Lehrerpläne drucken    [")));

    Wochenplandialog menue(schule, 1, nullptr);
    EXPECT_EQ(kuerzel(menue.elemente()).size(), 5u);
    EXPECT_EQ(kuerzel(menue.elemente()).front(), QStringLiteral("A")) << "by number";
    EXPECT_TRUE(menue.druckbar());
    menue.setzeElemente({});
    EXPECT_FALSE(menue.druckbar());
}

TEST_F(Dialoge, KopplungStattKlasseNimmtKlasseMitUndKopplungWeg)
{
    const Druckoptionen le(praef::druck::lePln);
    const auto koStatt = le.schluessel(praef::druck::koStattKl);
    const auto mitKl = le.schluessel(praef::druck::mitKl);
    const auto mitKo = le.schluessel(praef::druck::mitKo);
    EXPECT_EQ(koStatt.schluessel(), QStringLiteral("druckLePlnKoStattKl")) << "the name older files hold";
    Einstellungen::instanz().setze(mitKo, true);
    Wochenplandialog d(schule, 1, nullptr);
    d.optionsFeld(koStatt)->click();
    EXPECT_TRUE(le.lies(praef::druck::koStattKl));
    EXPECT_TRUE(le.lies(praef::druck::mitKl));
    EXPECT_FALSE(le.lies(praef::druck::mitKo));
    EXPECT_TRUE(d.optionsFeld(mitKl)->isChecked()) << "the box follows its preference";
    d.optionsFeld(mitKl)->click();
    EXPECT_FALSE(le.lies(praef::druck::koStattKl));
    EXPECT_FALSE(le.lies(praef::druck::mitKo));
}

TEST_F(Dialoge, PdfAusDemDialog)
{
    QTemporaryDir ordner;
    Einstellungen::instanz().setze(Druckoptionen(praef::druck::lePln).schluessel(praef::druck::allePlaene), true);
    Wochenplandialog d(schule, 1, nullptr);
    const QString pfad = ordner.filePath(QStringLiteral("plaene.pdf"));
    ASSERT_TRUE(d.sichereAlsPdf(pfad));
    EXPECT_GT(QFile(pfad).size(), 0);
    EXPECT_EQ(d.erstelleDruck()->plane(QRectF(0, 0, 567, 814)), 1);
}

TEST_F(Dialoge, KombinierteListeZiehenUndLoeschen)
{
    Kombiuebersichtsdialog d(schule);
    EXPECT_FALSE(d.druckbar()) << "starts empty";
    d.setzeElemente({a, b, c, dd, ee});
    struct Fall {
        int ziel;
        const char* folge;
    };
    for (const Fall& f : {Fall{0, "BDACE"}, Fall{5, "ACEBD"}, Fall{3, "ACBDE"}}) {
        d.setzeElemente({a, b, c, dd, ee});
        d.verschiebe({1, 3}, f.ziel);
        QString folge;
        for (const Element* x : d.elemente())
            folge += x->kuerzel();
        EXPECT_EQ(folge, QLatin1String(f.folge));
        EXPECT_EQ(d.findChild<Druckliste*>()->selectedItems().size(), 2);
    }
    // Only row numbers of this same list, each once and within it, are taken.
    Druckliste* liste = d.findChild<Druckliste*>();
    QMimeData gut, doppelt;
    gut.setData(zeilenzug::mimeTyp, "0,4");
    doppelt.setData(zeilenzug::mimeTyp, "1,1");
    QObject fremd;
    EXPECT_FALSE(liste->nimmZeilen(&gut, &fremd, 0));
    EXPECT_FALSE(liste->nimmZeilen(&doppelt, liste, 0));
    EXPECT_FALSE(liste->nimmZeilen(&gut, liste, 6));
    EXPECT_TRUE(liste->nimmZeilen(&gut, liste, 2));

    // An element listed twice goes entirely when one of its rows is deleted.
    d.setzeElemente({a, b, a});
    liste->setCurrentRow(2);
    d.loesche();
    EXPECT_EQ(kuerzel(d.elemente()), (std::vector<QString>{QStringLiteral("B")}));
}
