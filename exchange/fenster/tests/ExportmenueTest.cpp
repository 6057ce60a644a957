#include "AppUmgebung.h"

#include "Austauschregister.h"
#include "Datenaustauschfenster.h"
#include "Dokument.h"
#include "Dokumentmenues.h"
#include "Dokumentverwaltung.h"
#include "Fensterkennung.h"
#include "Fenstermenge.h"
#include "Hauptfenster.h"
#include "Schule.h"
#include "Windows1252.h"

#include <QMenu>

namespace {

class Exportmenue : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        registriereDatenaustausch();
        verwaltung_.neu();
    }
    void TearDown() override
    {
        for (QWidget* f : menge().alle())
            delete f;
        Austauschregister::instanz().vergissAlle();
    }

    Fenstermenge& menge() const { return verwaltung_.dokument()->context().service<Fenstermenge>(); }

    Dokumentverwaltung verwaltung_;
};

// The submenu is built from the format rows and looks as it always did: the files of the formats,
// the administration program's three, then the web and list exports, each group apart.
TEST_F(Exportmenue, TheExportSubmenuShowsEveryRowInItsGroupAndOpensItsWindow)
{
    auto* menues = new Dokumentmenues(verwaltung_.hauptfenster(), *verwaltung_.dokument());
    QMenu datei;
    menues->fuelle(Menueeintrag::Menue::Datei, &datei);
    QMenu* exportieren = nullptr;
    for (QAction* a : datei.actions())
        if (a->menu() && a->text() == QStringLiteral("Exportieren"))
            exportieren = a->menu();
    ASSERT_NE(exportieren, nullptr);
    QStringList texte;
    QAction* krankentage = nullptr;
    for (QAction* a : exportieren->actions()) {
        texte << (a->isSeparator() ? QStringLiteral("—") : a->text());
        if (a->text() == QStringLiteral("GPC: Krankentage …"))
            krankentage = a;
    }
    EXPECT_EQ(texte, (QStringList{QStringLiteral("MacKavelo3/WinKavelo3-Datei (kvl) …"),
                                  QStringLiteral("schulNetz-Datei (csv) …"), QStringLiteral("—"),
                                  QStringLiteral("GPC: Krankentage …"), QStringLiteral("GPC: Unterrichtstage …"),
                                  QStringLiteral("GPC: Ferienzeiten …"), QStringLiteral("—"),
                                  QStringLiteral("HTML-Stundenpläne …"), QStringLiteral("Kurse …"),
                                  QStringLiteral("Vertretungen …")}));
    ASSERT_NE(krankentage, nullptr);
    EXPECT_TRUE(krankentage->isEnabled());
    krankentage->trigger();
    const std::vector<Fenstermenge::Eintrag> offen = menge().fensterVon(verwaltung_.schule());
    ASSERT_EQ(offen.size(), 1u);
    EXPECT_EQ(offen.front().kennung, fensterkennung::gpcKrankentage);
    EXPECT_TRUE(offen.front().fenster->isVisible());
}

// Each of the administration program's rows writes its own file, in Windows-1252, for the range
// and the holidays its window hands over.
TEST_F(Exportmenue, EachAdministrationRowWritesItsOwnFile)
{
    const std::pair<QString, QString> koepfe[] = {
        {fensterkennung::gpcKrankentage, QStringLiteral("Lehrkraftkürzel;Beginndatum;Endedatum;Krankheitskürzel\r\n")},
        {fensterkennung::gpcUnterricht, QStringLiteral("Lehrkraftkürzel;Beginndatum;Endedatum;Mo;")},
        {fensterkennung::gpcFerien, QStringLiteral("Beginndatum;Endedatum;Ferienkürzel;Beschreibung\r\n"
                                                   "03.03.2026;03.03.2026;1;Beschreibung\r\n")}};
    Exportwahl wahl;
    wahl.von = QDate(2026, 3, 2);
    wahl.bis = QDate(2026, 3, 6);
    wahl.istFerien = [](const QDate& d) { return d == QDate(2026, 3, 3); };
    OhneFortschritt still;
    for (const auto& [kennung, kopf] : koepfe) {
        const Fensterexport* format = Austauschregister::instanz().gewaehlt(kennung);
        ASSERT_NE(format, nullptr) << kennung.toStdString();
        const Exportdatei datei = format->schreibe(*verwaltung_.schule(), wahl, still);
        EXPECT_TRUE(Windows1252::dekodiere(datei.daten).startsWith(kopf)) << kennung.toStdString();
    }
}

} // namespace
