/*
 * Checks what registering the data exchange brings about: the entries of the Export submenu, the
 * windows they open, the files those write and the start values of the preferences. Each test
 * begins with the formats registered and a new document. Register, window factory and settings are
 * reached through global instances, so the fixture empties the register after each test.
 */
#include "AppUmgebung.h"

#include "Austauschregister.h"
#include "Datenaustauschregistrierung.h"
#include "Dokument.h"
#include "Dokumentmenues.h"
#include "Dokumentverwaltung.h"
#include "Einstellungen.h"
#include "Exportpraeferenzen.h"
#include "Ferienmaske.h"
#include "Fensterfabrik.h"
#include "Fensterkennung.h"
#include "Fenstermenge.h"
#include "GpcStartfenster.h"
#include "Hauptfenster.h"
#include "Ferienkalender.h"
#include "Kalender.h"
#include "Schule.h"
#include "Startwerte.h"
#include "Windows1252.h"

#include <QFile>
#include <QMenu>
#include <QTemporaryDir>

#include <memory>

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
        // The windows go while the document they show is still there; verwaltung_ is destroyed
        // only after TearDown.
        for (QWidget* f : menge().alle())
            delete f;
        // The register outlives the test; without this the next SetUp would add every row to those
        // already there.
        Austauschregister::instanz().vergissAlle();
    }

    // The set of windows belongs to the document's context, so it is looked up through the current
    // document on each call.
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
        // A separator becomes a dash in the list, so that one comparison covers texts, order and
        // grouping.
        texte << (a->isSeparator() ? QStringLiteral("—") : a->text());
        if (a->text() == QStringLiteral("GPC: Krankentage …"))
            krankentage = a;
    }
    // Courses and substitutions appear once each although two rows stand behind either entry. The
    // row of the HTML substitution plan has no menu title and so is not expected here.
    EXPECT_EQ(texte, (QStringList{QStringLiteral("MacKavelo3/WinKavelo3-Datei (kvl) …"),
                                  QStringLiteral("schulNetz-Datei (csv) …"), QStringLiteral("—"),
                                  QStringLiteral("GPC: Krankentage …"), QStringLiteral("GPC: Unterrichtstage …"),
                                  QStringLiteral("GPC: Ferienzeiten …"), QStringLiteral("—"),
                                  QStringLiteral("HTML-Stundenpläne …"), QStringLiteral("Kurse …"),
                                  QStringLiteral("Vertretungen …")}));
    ASSERT_NE(krankentage, nullptr);
    EXPECT_TRUE(krankentage->isEnabled());
    // Triggering the entry has to lead from the row's identifier through the factory to a visible
    // window, which the document's set then lists as its only one.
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
    // Only the beginning of each file is compared. For sick days that is the whole header line,
    // for lesson days the header as far as Monday, and for holidays the header and the first data
    // line.
    const std::pair<QString, QString> koepfe[] = {
        {fensterkennung::gpcKrankentage, QStringLiteral("Lehrkraftkürzel;Beginndatum;Endedatum;Krankheitskürzel\r\n")},
        {fensterkennung::gpcUnterricht, QStringLiteral("Lehrkraftkürzel;Beginndatum;Endedatum;Mo;")},
        {fensterkennung::gpcFerien, QStringLiteral("Beginndatum;Endedatum;Ferienkürzel;Beschreibung\r\n"
                                                   "03.03.2026;03.03.2026;1;Beschreibung\r\n")}};
    // Starts 2026 from the empty mask and then marks 3 March alone. The range of 2 to 6 March set
    // below thus holds a single holiday, which gives the expected line from 03.03.2026 to
    // 03.03.2026.
    Einstellungen::instanz().setze(Ferienmaske::schluessel(2026), Ferienmaske::leer());
    ASSERT_TRUE(Ferienkalender::setFerienAnTag(3, 3, 2026, true));
    QTemporaryDir ordner;
    for (const auto& [kennung, kopf] : koepfe) {
        SCOPED_TRACE(kennung.toStdString());
        // The window comes from the factory, as it would from the menu, so the test also covers
        // the writer bound to it at registration. The test owns the window and deletes it after
        // each round.
        std::unique_ptr<QWidget> w(Fensterfabrik::instanz().schulfenster(kennung, verwaltung_.schule(), {}));
        auto* fenster = dynamic_cast<GpcStartfenster*>(w.get());
        ASSERT_NE(fenster, nullptr);
        fenster->setzeZeitraum(QDate(2026, 3, 2), QDate(2026, 3, 6));
        const QString pfad = ordner.filePath(kennung + QStringLiteral(".csv"));
        // Goes past exportieren, which would wait for someone to answer the save dialog.
        ASSERT_TRUE(fenster->exportiereNach(pfad));
        QFile datei(pfad);
        ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
        // Decoding before the comparison is what tests the encoding: an ü written as UTF-8 would
        // come back as the two characters Ã¼ and no longer match the header.
        EXPECT_TRUE(Windows1252::dekodiere(datei.readAll()).startsWith(kopf));
    }
}

// The export windows' registration reports their start values: a first launch writes the site's
// colours and today as the substitution export's days; the style-sheet switch only replaces a
// negative value, and a colour emptied by the planner stays empty.
TEST_F(Exportmenue, LaunchWritesTheExportStartValues)
{
    Einstellungen& e = Einstellungen::instanz();
    ASSERT_TRUE(e.schreibeStartwerte());
    const char* farben[] = {"E6E6E6", "FF0000", "0000FF", "800080", "FFFFFF", "0000FF", "FFFFFF", "BABABA"};
    // The loop runs to the size of praef::htmlFarben, so the list above has to grow with it and
    // keep its order.
    for (std::size_t i = 0; i < praef::htmlFarben.size(); ++i)
        EXPECT_EQ(e.lies(praef::htmlFarben[i]), QLatin1String(farben[i]));
    EXPECT_EQ(e.lies(praef::vertrExportVon), Kalender::heute());
    EXPECT_EQ(e.lies(praef::vertrExportBis), Kalender::heute());
    // The style-sheet switch gets no start value at a first launch; it stays absent instead of
    // being stored as false.
    EXPECT_FALSE(e.enthaelt(praef::htmlCSS));

    // Each case holds the preference, the value stored before and the value expected after. A
    // stored -1 turns into true, while 0 is not negative and stays the number 0.
    const std::tuple<const Praeferenz*, QVariant, QVariant> faelle[] = {
        {&praef::htmlCSS, -1, true},
        {&praef::htmlCSS, 0, 0},
        {&praef::htmlFarben[2], QStringLiteral(""), QStringLiteral("")},
    };
    for (const auto& [schluessel, vorher, nachher] : faelle) {
        // Every case stores its own starting value first, so the second one on htmlCSS does not
        // depend on what the first left behind.
        e.schreibeGespeichert(*schluessel, vorher);
        Startwerte::schreibe(e, Kalender::heute());
        EXPECT_EQ(e.gespeichert(*schluessel), nachher) << schluessel->name;
    }
}

} // namespace
