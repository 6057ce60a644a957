/*
 * Holds the print menu, the window registrations and the option groups together by one number, the
 * tag from 1 to 22. The tests compare the menu table with a written-out list, trigger entries in
 * the menu bar or by tag, and look at the window that opens. Where a window is opened,
 * registriere() has first set up a test window for that id, which records the data it was given.
 */
#include "Menuefixture.h"

#include "Dokumentbefehle.h"
#include "Druckdialoge.h"
#include "Druckfensterregistrierung.h"
#include "Einstellungen.h"
#include "Fensterarten.h"
#include "Kalender.h"

#include <set>
#include <stdexcept>
#include <tuple>

using namespace menuetest;
namespace fk = fensterkennung;

namespace {

// The main window's menus with the prints registered as the program registers them.
class Druckmenue : public MenueTest {
protected:
    void SetUp() override
    {
        // Comes before the base set-up, so that the prints are already registered when the menus
        // are built.
        registriereDruckfenster();
        MenueTest::SetUp();
    }
};

// The print menu as it always stood: submenu, title, tag, and its one shortcut.
TEST_F(Druckmenue, DasMenueStehtWieEhUndJederTagEinmal)
{
    using Zeile = std::tuple<QString, QString, int>;
    const QString p = QStringLiteral("Pläne"), u = QStringLiteral("Übersichten"), l = QStringLiteral("Listen"),
                  v = QStringLiteral("Vertretung");
    // Listed in menu order, which is not the order of the tags. The vectors are compared as a
    // whole, so a moved, renamed or additional entry fails as well.
    const std::vector<Zeile> erwartet = {
        {p, "Lehrerpläne …", 4},          {p, "Klassenpläne …", 5},
        {p, "Raumpläne …", 6},            {p, "Kopplungspläne Lehrer …", 7},
        {p, "Kopplungspläne Klassen …", 8}, {u, "Lehrer …", 9},
        {u, "Klassen …", 10},             {u, "Räume …", 11},
        {u, "Gemischt …", 13},            {l, "Kürzel …", 1},
        {l, "Deputate …", 2},             {l, "UV-Tabellen …", 3},
        {l, "Fächer …", 12},              {l, "Reststunden …", 14},
        {l, "Stundenverteilung …", 15},   {l, "Fachkonferenzen …", 16},
        {l, "Klassenkonferenzen …", 17},  {l, "Kombinationen von Kopplungen …", 22},
        {v, "Vertretungsplan …", 18},     {v, "Vertretungsstunden …", 19},
        {v, "Vertretungen der Lehrer …", 20}, {v, "Vertretungen der Klassen …", 21},
    };
    std::vector<Zeile> menue;
    std::set<int> druckTags;
    for (const Menueeintrag& e : Menuetabelle::eintraege()) {
        if (e.menue != Menueeintrag::Menue::Drucken)
            continue;
        ASSERT_EQ(e.befehl, Menueeintrag::Befehl::Drucken);
        menue.emplace_back(e.untermenue, e.titel, e.nummer);
        druckTags.insert(e.nummer);
        EXPECT_EQ(e.kennung, Druckdialoge::kennung(e.nummer));
        // Only tag 18 carries the system's print shortcut; for the others an empty key sequence is
        // expected.
        EXPECT_EQ(e.kurz, e.nummer == 18 ? QKeySequence(QKeySequence::Print) : QKeySequence()) << e.nummer;
        EXPECT_NE(eintrag(leiste(), pfadVon(e)), nullptr) << pfadVon(e).join(u'/').toStdString();
    }
    EXPECT_EQ(menue, erwartet);
    std::set<int> alleDrucke;
    for (int tag = 1; tag <= Druckdialoge::anzahl(); ++tag)
        alleDrucke.insert(tag);
    // The menu has 22 rows, as compared above, and this set holds each number from 1 to 22, so no
    // tag is missing or used twice.
    EXPECT_EQ(druckTags, alleDrucke);
    EXPECT_EQ(Druckdialoge::anzahl(), 22);
    EXPECT_EQ(Druckdialoge::angaben(2).art, 1);
    EXPECT_TRUE(Druckdialoge::angaben(18).datum.isValid());
}

TEST_F(Druckmenue, EintraegeOeffnenIhrenDialogMitDenRichtigenAngaben)
{
    struct Fall {
        QStringList pfad;
        QString kennung;
        int art;
        // Left empty this is an invalid QDate, so a date handed to a dialog that expects none
        // fails the comparison.
        QDate datum;
    };
    const std::vector<Fall> faelle = {
        {{"Drucken", "Listen", "Deputate …"}, fk::depDruck, 1, {}},
        {{"Drucken", "Listen", "Reststunden …"}, fk::restDruck, 1, {}},
        {{"Drucken", "Pläne", "Lehrerpläne …"}, fk::lePlnDruck, 0, {}},
        {{"Drucken", "Vertretung", "Vertretungsplan …"}, fk::vPlnDruck, 0, Kalender::heute()},
    };
    for (const Fall& f : faelle)
        registriere(f.kennung);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.pfad.join(u'/').toStdString());
        QAction* a = ausgeloest(f.pfad);
        ASSERT_NE(a, nullptr);
        EXPECT_TRUE(a->isEnabled());
        const std::vector<TestFenster*> offen = fenster(f.kennung);
        // Exactly one, so an entry that opened its window twice would be noticed.
        ASSERT_EQ(offen.size(), 1u);
        EXPECT_TRUE(offen.back()->isVisible());
        EXPECT_EQ(offen.back()->angaben.art, f.art);
        EXPECT_EQ(offen.back()->angaben.datum, f.datum);
    }
}

TEST_F(Druckmenue, DruckenNachTagPiepstAusserhalbDerTags)
{
    registriere(fk::vPlnDruck);
    registriere(fk::kuerzelDruck);
    registriere(fk::kombiDruck);
    const Dokumentbefehle& befehle = menues()->befehle();
    // 0 and 23 are the neighbours of the valid range 1 to 22: both yield null, and no window may
    // have been opened for the school.
    EXPECT_EQ(befehle.drucke(0), nullptr);
    EXPECT_EQ(befehle.drucke(23), nullptr);
    EXPECT_TRUE(menge().fensterVon(schule()).empty());

    auto* vpln = dynamic_cast<TestFenster*>(befehle.drucke(18));
    ASSERT_NE(vpln, nullptr);
    EXPECT_EQ(vpln->kennung, fk::vPlnDruck);
    EXPECT_EQ(vpln->angaben.datum, Kalender::heute());
    // The first and last valid tags, to catch a range check that is off by one.
    EXPECT_EQ(dynamic_cast<TestFenster*>(befehle.drucke(1))->kennung, fk::kuerzelDruck);
    EXPECT_EQ(dynamic_cast<TestFenster*>(befehle.drucke(22))->kennung, fk::kombiDruck);
}

// Two prints under one option group would read and write each other's options.
TEST_F(Druckmenue, JederDruckHatSeineOptionenUndSeinenTag)
{
    std::set<std::string> gruppen;
    for (const Druckart& d : druckarten()) {
        // Holds in both directions: the substitution plan has no options, and no other print lacks
        // them. The ids are compared by address, so a row has to point at the shared constant and
        // not at a copy.
        EXPECT_EQ(d.optionen == nullptr, d.kennung == &fk::vPlnDruck) << d.kennung->toStdString();
        if (d.optionen) {
            // insert() reports false in second when the group is already taken by an earlier row.
            EXPECT_TRUE(gruppen.insert(d.optionen->kurz).second) << d.optionen->kurz;
        }
        EXPECT_TRUE(d.dialog) << d.kennung->toStdString();
    }
    const std::size_t vorher = Fensterarten::alle().size();
    // A different window claims tag 1, which belongs to the print of short names. Its registration
    // must throw and leave no row behind, which the unchanged count below confirms.
    Fensterart zweiterKuerzeldruck;
    zweiterKuerzeldruck.kennung = &fk::termine;
    zweiterKuerzeldruck.druckTag = 1;
    EXPECT_THROW(Fensterarten::registriere(zweiterKuerzeldruck), std::logic_error);
    registriereDruckfenster();
    EXPECT_EQ(Fensterarten::alle().size(), vorher) << "the same prints again replace their rows";
    EXPECT_EQ(Druckdialoge::kennung(1), fk::kuerzelDruck);
}

// The substitution overviews' prints start on the day of launch: their registration reports those
// dates, which a first launch writes.
TEST_F(Druckmenue, DieVertretungsuebersichtenBeginnenAmTagDesStarts)
{
    Einstellungen& e = Einstellungen::instanz();
    const DatumSchluessel* tage[] = {&praef::druckVertrUebLeVon, &praef::druckVertrUebLeBis, &praef::druckVertrUebKlVon,
                                     &praef::druckVertrUebKlBis};
    // Removes the stored dates to bring about the state of a first launch, in which
    // schreibeStartwerte() has to write them.
    for (const DatumSchluessel* s : tage)
        e.entferne(*s);
    e.schreibeStartwerte();
    for (const DatumSchluessel* s : tage)
        EXPECT_EQ(e.lies(*s), Kalender::heute()) << s->name;
}

} // namespace
