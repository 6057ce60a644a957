/*
 * Checks the text, order, colours, selection and buttons of the sheets that konfliktblaetter
 * builds before an edit. The fixture adds named periods to the school, and each test creates the
 * lessons it needs, builds a sheet and compares it with expected rows. Nothing is shown or
 * answered; the tests read the returned Blatt directly.
 */
#include "Praeferenzhilfe.h"
#include "Konfliktblaetter.h"

#include "Planschule.h"

namespace {
QStringList texte(const Blatt& b)
{
    QStringList result;
    for (const Blattzeile& z : b.zeilen)
        result << z.text;
    return result;
}
} // namespace

class Konfliktblatt : public Planschule {
protected:
    // The base set-up runs first because the periods need its school and context. Only periods 1
    // and 2 of version 1 are named here; the expected headings take "1. Std" and "2. Std" from
    // them.
    void SetUp() override
    {
        Planschule::SetUp();
        aufbau([&] {
            for (int nr = 1; nr <= 2; ++nr) {
                Zeit* z = ctx.insert<Zeit>();
                z->setSchule(schule);
                z->setWoche(1);
                z->setNr(nr);
                z->speichereText(QStringLiteral("%1. Std").arg(nr));
            }
        });
    }
};

TEST_F(Konfliktblatt, RowsGoStrongestFirstThenByVersionThenByNumber)
{
    Lehrer* a = lehrer("A", 1);
    Lehrer* b = lehrer("B", 2);
    Kurs* k = kurs({a}, {}, {}, 3, 7);
    Setzung* s = setzung(k, 1, 1);
    Konfliktmenge menge;
    // The conflicts go in out of order on purpose: the weaker kinds come before the blocks,
    // version 2 before version 1, and teacher B (number 2) before A (number 1). The expected rows
    // can therefore come only from sorting, not from the order of insertion.
    menge.fuegeHinzu(Konflikt(KonfliktArt::besetzt, 1, s), true);
    menge.fuegeHinzu(Konflikt(KonfliktArt::keinRaumFrei, 1, k), true);
    menge.fuegeHinzu(Konflikt(KonfliktArt::gesperrt, 2, b), true);
    menge.fuegeHinzu(Konflikt(KonfliktArt::gesperrt, 2, a), true);
    menge.fuegeHinzu(Konflikt(KonfliktArt::gesperrt, 1, b), true);
    // Two kinds outside the known range, 11 and -1, must both appear as "Fehler: Fehler" instead
    // of failing. They still sort by their value, so 11 leads in red and -1 comes last in black.
    Konflikt kaputt;
    kaputt.setKArt(11);
    kaputt.setElement(a);
    menge.fuegeHinzu(kaputt, true);
    Konflikt negativ;
    negativ.setKArt(-1);
    negativ.setElement(b);
    negativ.setWoche(3);
    menge.fuegeHinzu(negativ, true);

    const Blatt blatt = konfliktblaetter::starkeKonflikte(*s, 2, 1, menge);
    EXPECT_EQ(blatt.ueberschrift, QStringLiteral("Dienstag 1. Std Konflikt mit:"));
    EXPECT_TRUE(blatt.kursZeile.startsWith(QStringLiteral("Schiebe Kurs: (3) ")));
    EXPECT_EQ(texte(blatt), QStringList({QStringLiteral("Fehler: Fehler"), QStringLiteral("gesperrt: B"),
                                         QStringLiteral("gesperrt: A"), QStringLiteral("gesperrt: B"),
                                         QStringLiteral("kein Raum frei: ") + k->langZeile(),
                                         QStringLiteral("besetzt: ") + s->langZeileMitRaum(),
                                         QStringLiteral("Fehler: Fehler")}));
    const std::vector<QColor> farben{Qt::red, Qt::red, Qt::red, Qt::red, Qt::black, Qt::black, Qt::black};
    for (std::size_t i = 0; i < farben.size(); ++i)
        EXPECT_EQ(blatt.zeilen[i].farbe, farben[i]) << i;
    for (const Blattzeile& z : blatt.zeilen)
        EXPECT_FALSE(z.ausgewaehlt);
    ASSERT_EQ(blatt.knoepfe.size(), 1U);
    EXPECT_EQ(blatt.knoepfe[0].code, antwort::ok);

    // The overload for a course says "Setze Kurs", the one for a lesson above "Schiebe Kurs". This
    // sheet has two buttons, since weak conflicts leave a choice, while strong ones can only be
    // acknowledged.
    const Blatt schwach = konfliktblaetter::schwacheKonflikte(*k, 1, 2, menge);
    EXPECT_EQ(schwach.kursZeile, QStringLiteral("Setze Kurs: ") + k->langZeile());
    EXPECT_EQ(schwach.knoepfe.size(), 2U);
}

// With every version acted on, the coupling sheet lists the coupled lessons of every version, by
// the displayed teacher's number, then by version; only the given lesson's row is selected.
TEST_F(Konfliktblatt, CouplingSheetListsTheCouplingOfEveryVersion)
{
    Lehrer* a = lehrer("A", 2);
    Lehrer* b = lehrer("B", 1);
    Kurs* k1 = kurs({a}, {}, {}, 3, 1);
    Kurs* k2 = kurs({b}, {}, {}, 3, 2);
    koppeln({k1, k2});
    Setzung* s = setzung(k1, 1, 2, nullptr, 1);
    Setzung* s3 = setzung(k1, 1, 2, nullptr, 3);
    Setzung* t2 = setzung(k2, 1, 2, nullptr, 2);
    // The lessons' labels name their version while the preference acts on every version.
    setzeFuerSchule(schule, praef::aktionenGleichzeitig, true);
    const Blatt blatt = konfliktblaetter::kopplung(*s, 1, 2, true);
    EXPECT_EQ(blatt.ueberschrift, QStringLiteral("Löschen am Montag 2. Std"));
    EXPECT_EQ(blatt.kursZeile, QStringLiteral("gekoppelter Kurs: ") + s->langZeileMitRaum());
    // Teacher B has number 1, so the version 2 lesson of the second course comes first; the first
    // course follows with versions 1 and 3.
    EXPECT_EQ(texte(blatt), QStringList({t2->langZeileMitRaum(), s->langZeileMitRaum(), s3->langZeileMitRaum()}));
    EXPECT_TRUE(blatt.zeilen[0].text.startsWith(QStringLiteral("{2} ")));
    EXPECT_FALSE(blatt.zeilen[0].ausgewaehlt);
    // The version 3 lesson belongs to the same course but stays unselected, because the selection
    // follows the lesson and not its course.
    EXPECT_TRUE(blatt.zeilen[1].ausgewaehlt);
    EXPECT_FALSE(blatt.zeilen[2].ausgewaehlt);
}

// Labels made of the school's own texts stay text, whatever they contain.
TEST_F(Konfliktblatt, SlotSwapAlertKeepsPlaceholdersInLabelsAsText)
{
    // The period is named "%2", which chained arg() calls would take for a placeholder and replace
    // with a later value. The heading must show it unchanged.
    aufbau([&] { schule->zeitInWoche(1, 1)->speichereText(QStringLiteral("%2")); });
    const Blatt blatt = konfliktblaetter::stundentausch(*schule, 1, 1, 2, 2);
    EXPECT_EQ(blatt.ueberschrift,
              QStringLiteral("Vertauschen von Stunden für die ganze Schule von Montag %2 zu Dienstag 2. Std"));
    ASSERT_EQ(blatt.knoepfe.size(), 2U);
    EXPECT_EQ(blatt.knoepfe[0].titel, QStringLiteral("Nein"));
    EXPECT_EQ(blatt.knoepfe[0].code, antwort::nein);
    // Refusing is the default button, so the swap for the whole school needs a deliberate "Ja".
    EXPECT_TRUE(blatt.knoepfe[0].standard);
    EXPECT_EQ(blatt.knoepfe[1].titel, QStringLiteral("Ja"));
    EXPECT_EQ(blatt.knoepfe[1].code, antwort::ja);
}
