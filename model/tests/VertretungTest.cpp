/*
 * Checks the substitution record Vertretung: the teacher, room, numbers, colours, remarks, plan
 * rows and CSV line it derives, and what becomes of links and hour counters when a record, its
 * lesson or its course goes. The fixture gives every test the lesson s of course c and its record
 * v. Changes run inside a Context::Action, and ctx.undo() takes back one whole action, so the
 * tests that undo let the action's scope end first.
 */
#include "Vertretungsschule.h"

#include <functional>

using store::Context;

namespace {

// One lesson of A's course (class 5a, subject M, room R1) on Monday, period 3, with a record
// for the fixture's Monday made as the generation makes it.
class VertretungTest : public Vertretungsschule {
protected:
    Kurs* c = nullptr;
    Setzung* s = nullptr;
    Vertretung* v = nullptr;

    void SetUp() override
    {
        // The base has to run first, since the course below is built from its teacher, class and
        // room. The action ends with this method, so an undo in a test takes back that test's own
        // action and not the setup.
        Vertretungsschule::SetUp();
        Context::Action aufbau(ctx, "Aufbau");
        // The factor is 2, and the counter tests expect 2 hours for one substitution in this
        // course.
        c = kurs({a}, {k5a}, 2);
        s = setzung(c, 1, 3, r1);
        v = Vertretung::erzeuge(schule, s, montag);
    }

    Vertretung* zweite(Setzung* andere, const QDate& datum)
    {
        return Vertretung::erzeuge(schule, andere, datum);
    }
};

// QColor compares its stored 16-bit components, so the expected colour is built from fractions
// too: 0.5 is stored as 32768, while an 8-bit 128 would be stored as 32896 and not be equal.
const QColor ungueltig = QColor::fromRgbF(0.25f, 0.5f, 0.5f);

TEST_F(VertretungTest, OhneAbwesenheitUndOhneVertreter)
{
    EXPECT_EQ(v->fLehrer(), a);
    EXPECT_EQ(v->fRaum(), r1);
    // Without an absence and without a substitute the teacher still counts as missing, while the
    // room is still the lesson's own and does not.
    EXPECT_TRUE(v->leFehlt());
    EXPECT_FALSE(v->raFehlt());
    EXPECT_EQ(v->vertretungsLehrer(), QStringLiteral("ohne"));
    EXPECT_EQ(v->vertretungsRaum(), QStringLiteral("R1"));
    EXPECT_EQ(v->lehrerFarbe(), QColor(Qt::red));
    // A and R1 both have nr 1. The missing side adds 1000 and gives 1001, the teacher without a
    // substitute gives 2001, and the room still in use keeps its plain 1. With no teacher and no
    // room left, all four numbers below are 1000.
    EXPECT_EQ(v->fehlLeNr(), 1001);
    EXPECT_EQ(v->fehlRaNr(), 1001);
    EXPECT_EQ(v->vertrLeNr(), 2001);
    EXPECT_EQ(v->vertrRaNr(), 1);
    EXPECT_EQ(v->stunde(), QStringLiteral("Mo 3. Stunde"));
    EXPECT_EQ(v->zeitKurzZeile2(), QStringLiteral("3. Stunde"));
    EXPECT_EQ(v->vertretungsZeile(), QStringLiteral("Montag, 14. Dezember 2026 - 3. Stunde - A M 5a  R1 "));
    EXPECT_EQ(v->bem(), QStringLiteral("\u279F"));

    Context::Action aktion(ctx, "Test");
    // Both the shown teacher and the link go, so that fLehrer() finds neither. In the same way the
    // room is cleared on the record and on the lesson.
    c->setAngezeigterLehrer(nullptr);
    c->unlink(Kurs::Key::lehrer, a);
    v->setRaum(nullptr);
    s->setRaum(nullptr);
    EXPECT_EQ(v->fLehrer(), nullptr);
    EXPECT_EQ(v->fehlLeNr(), 1000);
    EXPECT_EQ(v->vertrLeNr(), 1000);
    EXPECT_EQ(v->fehlRaNr(), 1000);
    EXPECT_EQ(v->vertrRaNr(), 1000);
    v->setLehrerInfo(QStringLiteral("x"));
    EXPECT_EQ(v->bem(), QStringLiteral("\u27A0"));
}

TEST_F(VertretungTest, Farben)
{
    const QDate tag(2026, 12, 20);
    const QDateTime heute(tag, QTime(12, 0));
    struct Fall {
        QDate geaendert;
        QDateTime jetzt;
        QColor farbe;
    };
    // A change is stamped at noon of its day and stays short notice for 86,400 s.
    const Fall faelle[] = {
        {tag, heute, Qt::red},
        {tag.addDays(-1), heute, Qt::red},
        {tag.addDays(-1), heute.addSecs(1), Qt::black},
        {tag.addDays(-1), QDateTime(tag, QTime(8, 0)), Qt::red},
        {tag.addDays(-2), QDateTime(tag, QTime(0, 0)), Qt::black},
        {QDate(), heute, Qt::red}, // never set counts as now
        {tag.addDays(3), heute, Qt::red},
    };
    Context::Action aktion(ctx, "Test");
    for (const Fall& fall : faelle) {
        // In the third case the change of 19 December, 12:00, is 86,401 s old at 12:00:01 the next
        // day and turns black; at exactly 86,400 s it is still red. The fifth is 36 hours old. A
        // change dated in the future stays red.
        v->setAdhocDatum(fall.geaendert);
        EXPECT_EQ(v->farbe(fall.jetzt), fall.farbe) << fall.jetzt.toString().toStdString();
        EXPECT_EQ(v->lehrerFarbe(fall.jetzt), fall.farbe);
        EXPECT_EQ(v->raumFarbe(fall.jetzt), fall.farbe);
    }
    // The states pile up without being cleared, so the order of precedence is checked as well: the
    // last case left the record red, then the absence turns the teacher blue, "frei" gives farbe()
    // its own colour, and invalid overrides all three. 0xFFFF has the bits of all 16 periods set.
    v->link(Vertretung::Key::fehle, fehl(a, montag, 0xFFFF));
    EXPECT_EQ(v->lehrerFarbe(heute), QColor::fromRgbF(0, 0, 1));
    v->setFrei(true);
    EXPECT_EQ(v->farbe(heute), QColor::fromRgbF(0.5f, 0, 0.5f));
    EXPECT_EQ(v->vertretungsLehrer(), QStringLiteral("frei"));
    v->setGueltig(false);
    EXPECT_EQ(v->farbe(heute), ungueltig);
    EXPECT_EQ(v->lehrerFarbe(heute), ungueltig);
    EXPECT_EQ(v->raumFarbe(heute), ungueltig);
}

TEST_F(VertretungTest, AutomatischeBemerkung)
{
    Context::Action aktion(ctx, "Test");
    v->setFrei(true);
    v->setRaum(r2);
    EXPECT_TRUE(v->lehrerInfo().isEmpty()); // vBemAuto off: never touched

    setzeRegel(schule, &Regeln::bemerkungAutomatisch, true);
    setzeRegel(schule, &Regeln::freiEintragen, true);
    // The setters above ran while the rule was off, so the remark is asked for here. It joins its
    // parts with " | ": R2 differs from the lesson's R1, and the second rule lets "frei" in.
    v->fuelleBemerkung();
    EXPECT_EQ(v->lehrerInfo(), QStringLiteral("in Raum R2 | frei"));
    EXPECT_EQ(v->klassenInfo(), QStringLiteral("in Raum R2 | frei"));

    v->setLehrerInfo(QStringLiteral("Buch mitbringen"));
    // With the rule on, setRaum() rewrites the remark, so the flag that protects a text entered by
    // hand has to be set before it.
    v->setInfoGeaendert(true);
    v->setRaum(r1);
    EXPECT_EQ(v->lehrerInfo(), QStringLiteral("Buch mitbringen"));

    // An assignment hands the remark back to the program.
    v->trageRaumEinOhnePruefung(r1);
    EXPECT_FALSE(v->infoGeaendert());
    // R1 is the lesson's own room, so the room part drops out and "frei" remains.
    EXPECT_EQ(v->lehrerInfo(), QStringLiteral("frei"));
}

TEST_F(VertretungTest, VerlegteStundeVerbindetZweiVertretungen)
{
    setzeRegel(schule, &Regeln::bemerkungAutomatisch, true);
    Context::Action aktion(ctx, "Test");
    Setzung* s5 = setzung(c, 1, 5, r1);
    Vertretung* verlegt = zweite(s5, montag);
    // setVon() sets one end of the link and zu() reads it from the other. Each remark names the
    // partner's period: v in period 3 says "statt 5. Stunde", its partner "verlegt auf 3. Stunde".
    // Both lie on the same day, so no date appears.
    verlegt->setVon(v);
    EXPECT_EQ(v->zu(), verlegt);
    EXPECT_EQ(v->lehrerInfo(), QStringLiteral("statt 5. Stunde A M 5a  R1 "));
    EXPECT_EQ(verlegt->klassenInfo(), QStringLiteral("verlegt auf 3. Stunde A M 5a  R1 "));

    // Linked both ways: the remark keeps only the "statt" part, with the room in front.
    Vertretung* frueher = zweite(setzung(c, 2, 1, r1), montag.addDays(1));
    v->setVon(frueher);
    v->setRaum(r2);
    EXPECT_EQ(v->lehrerInfo(), QStringLiteral("in Raum R2 | statt 5. Stunde A M 5a  R1 "));
    // The partner lies on another day here, so the text puts weekday and date before the period.
    EXPECT_EQ(frueher->lehrerInfo(), QStringLiteral("statt Mo., 14. Dez. 3. Stunde A M 5a  R1 "));

    // Deleting one record of a pair dissolves it.
    verlegt->loesche();
    EXPECT_EQ(v->zu(), nullptr);
    // The link to the Tuesday record was there all along, hidden by the "statt" part; with that
    // part gone it shows.
    EXPECT_EQ(v->lehrerInfo(), QStringLiteral("in Raum R2 | verlegt auf Di., 15. Dez. 1. Stunde A M 5a  R1 "));
    v->setVon(nullptr);
}

TEST_F(VertretungTest, Planzeilen)
{
    using E = Vertretung::Elemente;
    Context::Action aktion(ctx, "Test");
    // A has no long name: the planned row leaves him out, whichever name is asked for.
    EXPECT_EQ(v->originalElemente(E{.le = true}), QString());
    EXPECT_EQ(v->originalElemente(E{.le = true, .leName = true}), QString());
    a->setInfo(QStringLiteral("Lehrer A"));
    EXPECT_EQ(v->originalElemente(E{.le = true, .kl = true, .fa = true, .ra = true}), QStringLiteral("A 5a M R1"));
    EXPECT_EQ(v->originalElemente(E{.le = true, .leName = true}), QStringLiteral("Lehrer A"));
    // The class handed in is printed as it stands, although the course has only 5a.
    EXPECT_EQ(v->originalElemente(E{.kl = true, .klasse = k5b}), QStringLiteral("5b"));

    // Without the deciding element: one word, never a shortened one.
    EXPECT_EQ(v->vertretungsElemente(E{.kl = true}, true), QStringLiteral("????"));
    // With no field chosen even the placeholder is left out.
    EXPECT_EQ(v->vertretungsElemente(E{}, true), QString());
    v->setFrei(true);
    EXPECT_EQ(v->vertretungsElemente(E{.kl = true}, true), QStringLiteral("frei"));
    // Decided by the room: the teacher's blank stands without a teacher.
    v->setRaum(r2);
    EXPECT_EQ(v->vertretungsElemente(E{.le = true, .ra = true}, false), QStringLiteral(" R2"));
    v->setLehrer(b);
    // B has no long name either, but here the short name steps in, unlike in the planned row
    // above.
    EXPECT_EQ(v->vertretungsElemente(E{.le = true, .kl = true, .fa = true, .leName = true}, true),
              QStringLiteral("B 5a M"));
}

TEST_F(VertretungTest, ExportZeile)
{
    {
        Context::Action aktion(ctx, "Test");
        a->setKuerzel(QStringLiteral("LA"));
        a->setInfo(QStringLiteral("Lehrer A"));
        b->setKuerzel(QStringLiteral("LB"));
        b->setInfo(QStringLiteral("Lehrer B"));
        r1->setKuerzel(QStringLiteral("R12"));
        r1->setInfo(QStringLiteral("Raum 12"));
        m->setInfo(QStringLiteral("Mathematik"));
        // Only period 3 of plan version 1, the version in force that week, gets the new text,
        // which the export prints in a field of its own.
        for (Zeit* z : schule->zeiten())
            if (z->woche() == 1 && z->nr() == 3)
                z->setText(QStringLiteral("9.50"));
        // The record from SetUp() has to go first, so that at(0) finds the one generated for the
        // absence. stunde(3) is the bit 1 << 13.
        ctx.remove(v);
        fehl(a, montag, stunde(3), "krank")->erzeugeVertretungen();
        s->vertretungen().toVector().at(0)->trageLehrerEinOhnePruefung(b);
    }
    Vertretung* w = s->vertretungen().toVector().at(0);
    // Room and subject appear twice, as planned and as substituted, because neither was changed.
    EXPECT_EQ(w->exportStringCSV(), QStringLiteral("20261214;Montag;1;9.50;3;LA;Lehrer A;LB;Lehrer B;R12;Raum 12;R12;"
                                                   "Raum 12;M;Mathematik;M;Mathematik;;;krank;5a\r\n"));

    Context::Action aktion(ctx, "Test");
    // The number 0 sorts 5c before 5a (1) and 5b (2), although it is linked last; the export below
    // follows the numbers and gives each class a field.
    Klasse* k5c = element<Klasse>("5c", 0);
    c->link(Kurs::Key::klassen, k5b);
    c->link(Kurs::Key::klassen, k5c);
    EXPECT_TRUE(w->exportStringCSV().endsWith(QStringLiteral(";krank;5c;5a;5b\r\n")));
    for (Klasse* x : {k5a, k5b, k5c})
        c->unlink(Kurs::Key::klassen, x);
    // Without a class the last field is empty, but its separator stays.
    EXPECT_TRUE(w->exportStringCSV().endsWith(QStringLiteral(";;;krank;\r\n")));

    // Texts never shift a field: ";" and line breaks become blanks.
    w->setLehrerInfo(QStringLiteral("a;b\r\nc"));
    w->setKlassenInfo(QStringLiteral("x\ny"));
    EXPECT_TRUE(w->exportStringCSV().endsWith(QStringLiteral(";a b  c;x y;krank;\r\n")));
    // 20 separators make 21 fields, the last one being the empty class. In the text above "\r\n"
    // became two blanks, one for each character.
    EXPECT_EQ(w->exportStringCSV().count(QLatin1Char(';')), 20);
}

// However the lesson goes, its substitutions go with it; undo brings both back.
TEST_F(VertretungTest, KeineVertretungOhneIhreSetzung)
{
    const std::vector<std::function<void()>> wege = {
        [&] { ctx.remove(s); },
        [&] { c->loescheSetzung(s); },
        [&] { ctx.remove(c); },
        [&] { s->unlink(Setzung::Key::vertretungen, v); },
        [&] { v->setSetzung(nullptr); },
    };
    // Every pass runs two actions and undoes both, so the next way starts from what SetUp() left.
    for (std::size_t i = 0; i < wege.size(); ++i) {
        SCOPED_TRACE(i);
        Vertretung* verlegt = nullptr;
        {
            Context::Action aktion(ctx, "Test");
            verlegt = zweite(setzung(c, 2, 4, r2), montag.addDays(1));
            verlegt->setVon(v);
        }
        {
            Context::Action aktion(ctx, "Löschen");
            wege[i]();
        }
        EXPECT_FALSE(v->isLive());
        EXPECT_EQ(verlegt->isLive(), i != 2); // only the course takes the other lesson along
        for (Vertretung* x : vertretungen())
            EXPECT_NE(x->setzung(), nullptr);
        // This takes back the deletion alone; the second undo below removes the moved lesson and
        // its record.
        ctx.undo();
        ASSERT_TRUE(v->isLive());
        EXPECT_EQ(v->setzung(), s);
        EXPECT_EQ(v->zu(), verlegt);
        ctx.undo();
    }
}

TEST_F(VertretungTest, LoeschenUndAustragenMitZaehlern)
{
    Context::Action aktion(ctx, "Test");
    v->trageLehrerEinOhnePruefung(k);
    EXPECT_EQ(k->vStunden1(), 2);
    EXPECT_EQ(k->vStunden2(), 2);

    // Taking a counted substitute off a valid record gives his hour back; the record stays counted.
    v->trageLehrerEinOhnePruefung(nullptr);
    EXPECT_EQ(k->vStunden1(), 0);
    EXPECT_TRUE(v->angerechnet());

    // Stand-by time of his own is not counted.
    v->setMeldungsArt(6);
    // The kind of duty is set before the assignment, because it is the assignment that counts the
    // hours.
    v->trageLehrerEinOhnePruefung(k);
    EXPECT_EQ(k->vStunden1(), 0);
    EXPECT_FALSE(v->angerechnet());
    v->loesche(); // not counted: nothing to give back
    EXPECT_EQ(k->vStunden1(), 0);

    // Unlike v, this record is still counted when it is deleted, so loesche() itself has to take
    // the 2 hours off both counters.
    Vertretung* w = zweite(s, montag);
    w->trageLehrerEinOhnePruefung(k);
    w->loesche();
    EXPECT_EQ(k->vStunden1(), 0);
    EXPECT_EQ(k->vStunden2(), 0);
}

TEST_F(VertretungTest, UngueltigGibtDenVertreterAb)
{
    Vertretung* verlegt = nullptr;
    {
        Context::Action aktion(ctx, "Test");
        v->trageLehrerEinOhnePruefung(k);
        verlegt = zweite(setzung(c, 2, 4, r2), montag.addDays(1));
        verlegt->setVon(v);
        // The absent class is the one the course teaches, and the bit is that of v's period.
        fehl(k5a, montag, stunde(3));
    }
    ASSERT_EQ(k->vStunden1(), 2);
    {
        Context::Action aktion(ctx, "Test");
        // An action of its own lets the undo below bring back substitute, hours and moved record
        // together, without touching the setup above.
        v->setGueltig(false);
    }
    EXPECT_EQ(v->lehrer(), nullptr);
    EXPECT_FALSE(v->angerechnet());
    EXPECT_FALSE(verlegt->isLive());
    EXPECT_EQ(k->vStunden1(), 0); // the lesson fell out with its class: no hour to count
    ctx.undo();
    EXPECT_EQ(v->lehrer(), k);
    EXPECT_EQ(k->vStunden1(), 2);
    EXPECT_TRUE(verlegt->isLive());
}

} // namespace
