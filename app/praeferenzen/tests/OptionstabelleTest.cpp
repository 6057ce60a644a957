/*
 * Checks the tables that tie a preference to a member of a struct, so that one list serves for
 * reading, writing and looking up a row. The first test uses a small table with one row for each
 * kind of member, the second the real tables of the rules and of the courses. Both write through
 * the table and read back from the same preferences, so the order of the steps matters: what one
 * step stored is what the next one finds.
 */
#include "MitEinstellungen.h"

#include "Optionstabelle.h"
#include "Regelwerte.h"

#include <QSet>

namespace {

// The initial values are what reading falls back to. The struct stays an aggregate, because the
// test fills it by position.
struct Wahl {
    bool zeitenAlle = false;
    int stunden = 10;
    QDate von;
    QColor farbe = Qt::white;
};

const Optionstabelle<Wahl>& tabelle()
{
    // Built on the first call and kept, so that later calls work on the same rows. Only the first
    // row carries a text; the text is optional.
    static const Optionstabelle<Wahl> zeilen = {
        {praef::zeitenInAlleVersionen, &Wahl::zeitenAlle, QStringLiteral("Zeiten")},
        {praef::planStdProTag, &Wahl::stunden},
        {praef::depStatistikVon, &Wahl::von},
        {praef::kursFarbe, &Wahl::farbe},
    };
    return zeilen;
}

using OptionstabelleTest = MitEinstellungen;

// A flag kept as a number, a number, a date and a colour: read as stored, kept where nothing
// usable is stored, written back and read again the same.
TEST_F(OptionstabelleTest, ReadsWritesAndKeepsWhatIsNotStored)
{
    Einstellungen& e = einstellungen();
    const Wahl leer = optionen::lies(tabelle(), e);
    EXPECT_FALSE(leer.zeitenAlle);
    EXPECT_EQ(leer.stunden, 10) << "nothing stored reads as 0, outside the range: the start value";
    EXPECT_FALSE(leer.von.isValid());
    EXPECT_EQ(leer.farbe, QColor(Qt::white)) << "no colour stored keeps the value's own";

    // The flag accepts 7 as on, while 40 hours are not cut down to the upper limit but dropped in
    // favour of 10.
    e.setze(praef::zeitenInAlleVersionen, 7);
    e.setze(praef::planStdProTag, 40);
    const Wahl gelesen = optionen::lies(tabelle(), e);
    EXPECT_TRUE(gelesen.zeitenAlle) << "any number but 0 is on";
    EXPECT_EQ(gelesen.stunden, 10) << "out of range reads as the start value";

    // Each member differs from its initial value, so a row that was not written or not read would
    // show.
    const Wahl gesetzt{true, 12, QDate(2026, 8, 3), QColor(10, 20, 30)};
    optionen::schreibe(tabelle(), gesetzt, e);
    // Writing the flag replaces the 7 stored above with a plain 1.
    EXPECT_EQ(e.lies(praef::zeitenInAlleVersionen), 1);
    const Wahl wieder = optionen::lies(tabelle(), e);
    EXPECT_TRUE(wieder.zeitenAlle);
    EXPECT_EQ(wieder.stunden, 12);
    EXPECT_EQ(wieder.von, QDate(2026, 8, 3));
    EXPECT_EQ(wieder.farbe, QColor(10, 20, 30));

    EXPECT_EQ(optionen::zeile(tabelle(), praef::zeitenInAlleVersionen)->text(), QStringLiteral("Zeiten"));
    EXPECT_TRUE(optionen::zeile(tabelle(), praef::zeitenInAlleVersionen)->schalter());
    EXPECT_FALSE(optionen::zeile(tabelle(), praef::planStdProTag)->schalter());
    // A known preference without a row in this table gives a null pointer, so a caller has to
    // check before using the row.
    EXPECT_EQ(optionen::zeile(tabelle(), praef::kursStunden), nullptr);
}

// Every option of the rules written to the preferences arrives in the rules, and the preferences a
// document follows are those of the tables, each once.
TEST_F(OptionstabelleTest, TheRulesFollowEveryPreferenceTheyAreReadFrom)
{
    const QList<const Praeferenz*>& quellen = Regelwerte::quellen();
    EXPECT_EQ(QSet<const Praeferenz*>(quellen.begin(), quellen.end()).size(), quellen.size()) << "none twice";
    // With duplicates ruled out above, the counts agree only if the sources are as many as the
    // rows of both tables; a new row has to turn up among the sources too.
    EXPECT_EQ(static_cast<std::size_t>(quellen.size()), Regelwerte::tabelle().size() + Regelwerte::kurstabelle().size());
    Einstellungen& e = einstellungen();
    Regeln anders;
    anders.gleichzeitig = anders.zeitenInAlleVersionen = anders.raumUnwichtig = anders.freiUnwichtig = true;
    anders.kursMenueKurz = anders.bemerkungAutomatisch = anders.freiEintragen = anders.keinTeam = true;
    anders.bereitschaftAnrechnen = true;
    anders.planStdProTag = 7;
    anders.depNullAnzeige = 2;
    anders.statistikVon = QDate(2026, 8, 3);
    anders.statistikBis = QDate(2027, 7, 30);
    // Filled by position, so the order has to follow the declaration of the course members. The
    // comparisons below name them one by one.
    anders.kurs = {5, 2, 2, 4, 3, true, true, true, QColor(1, 2, 3)};
    // The course values have a table of their own whose rows point into the nested struct, so both
    // calls are needed to store all the rules.
    optionen::schreibe(Regelwerte::tabelle(), anders, e);
    optionen::schreibe(Regelwerte::kurstabelle(), anders.kurs, e);
    // Takes no store as argument: it finds these values because e is the one shared instance.
    const Regeln r = Regelwerte::ausEinstellungen();
    EXPECT_TRUE(r.gleichzeitig && r.zeitenInAlleVersionen && r.raumUnwichtig && r.freiUnwichtig);
    EXPECT_TRUE(r.kursMenueKurz && r.bemerkungAutomatisch && r.freiEintragen && r.keinTeam);
    EXPECT_TRUE(r.bereitschaftAnrechnen);
    EXPECT_EQ(r.planStdProTag, 7);
    EXPECT_EQ(r.depNullAnzeige, 2);
    EXPECT_EQ(r.statistikVon, QDate(2026, 8, 3));
    EXPECT_EQ(r.statistikBis, QDate(2027, 7, 30));
    EXPECT_EQ(std::make_tuple(r.kurs.stunden, r.kurs.faktor, r.kurs.stundenProTag, r.kurs.einzelstunden, r.kurs.tabelle),
              std::make_tuple(5, 2, 2, 4, 3));
    EXPECT_TRUE(r.kurs.nichtZaehlenLehrer && r.kurs.nichtZaehlenKlasse && r.kurs.nichtVerplanen);
    EXPECT_EQ(r.kurs.farbe, QColor(1, 2, 3));
}

} // namespace
