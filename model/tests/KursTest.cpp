/*
 * Exercises a Kurs within a small school: which teacher, class and room it displays, its label
 * texts, its counts per plan version, its grid, and how placing or deleting a lesson affects
 * rooms, couplings, substitutions and change stamps. SetUp builds the teachers, classes, rooms and
 * subject afresh for each test, and the tests add courses and lessons through helpers inherited
 * from the base class. Version 1 is being edited unless a test switches it, so the "aktuell" calls
 * ignore lessons placed in other versions. Most tests build up state step by step, and their
 * checks hold only in the order written.
 */
#include "Context.h"
#include "Setzschule.h"


namespace {

// Teachers A (nr 3), C (nr 1), B (nr 2), subject D, classes 5a and 5b, rooms R1 to R3.
class KursTest : public Setzschule {
protected:
    Lehrer* a = nullptr;
    Lehrer* b = nullptr;
    Lehrer* c = nullptr;
    Klasse* k5a = nullptr;
    Klasse* k5b = nullptr;
    Raum* r1 = nullptr;
    Raum* r2 = nullptr;
    Raum* r3 = nullptr;
    Fach* d = nullptr;

    void SetUp() override
    {
        // The base part must run first, because the lines below use the school it provides.
        // Sorting by nr gives C, B, A, the reverse of the alphabet, so a check can tell the two
        // orders apart.
        Setzschule::SetUp();
        a = lehrer("A", 3);
        b = lehrer("B", 2);
        c = lehrer("C", 1);
        k5a = klasse("5a", 1);
        k5b = klasse("5b", 2);
        r1 = raum("R1", 1);
        r2 = raum("R2", 2);
        r3 = raum("R3", 3);
        d = ctx.insert<Fach>();
        d->setSchule(schule);
        d->setKuerzel(QStringLiteral("D"));
    }

    // Leaving vertreter out gives a substitution without a substitute teacher. The date is the
    // same for each one, since the tests here only count these records.
    Vertretung* vertretung(Setzung* s, Lehrer* vertreter = nullptr)
    {
        auto* v = ctx.insert<Vertretung>();
        v->setSchule(schule);
        v->setSetzung(s);
        v->setDatum(QDate(2024, 9, 2));
        v->setLehrer(vertreter);
        return v;
    }
};

TEST_F(KursTest, DisplayedMembersStayAmongTheCoursesOwn)
{
    // A is linked first but has the highest nr, so A being displayed shows that later links with a
    // lower nr do not displace it. The same holds for R2 against R1.
    Kurs* k = kurs({a, b, c}, {k5a}, {r2, r1});
    k->setFach(d);
    EXPECT_EQ(k->angezeigterLehrer(), a) << "the first teacher linked is kept while others join";
    EXPECT_EQ(k->angezeigterRaum(), r2);

    // Unlinking the displayed teacher forces a new choice among those left: C (nr 1) wins over B
    // (nr 2), although B was linked earlier. When the last one goes, the display falls back to
    // null and the label begins with the subject.
    k->unlink(Kurs::Key::lehrer, a);
    EXPECT_EQ(k->angezeigterLehrer(), c) << "of several, the one with the lowest nr";
    k->unlink(Kurs::Key::lehrer, c);
    EXPECT_EQ(k->angezeigterLehrer(), b);
    k->unlink(Kurs::Key::lehrer, b);
    EXPECT_EQ(k->angezeigterLehrer(), nullptr);
    EXPECT_TRUE(k->kurzZeile().startsWith(QStringLiteral("D "))) << k->kurzZeile().toStdString();

    k->unlink(Kurs::Key::klassen, k5a);
    EXPECT_EQ(k->angezeigteKlasse(), nullptr);
    k->unlink(Kurs::Key::raeume, r2);
    EXPECT_EQ(k->angezeigterRaum(), r1);
}

TEST_F(KursTest, LabelsNameTheDisplayedMembersFirst)
{
    Kurs* k = kurs({c, b, a}, {k5a}, {r1}, 4);
    k->setFach(d);
    // C was linked first and would be displayed, so A has to be chosen explicitly. In the long
    // form A then leads and C and B follow; the short form drops both.
    k->setAngezeigterLehrer(a);
    k->setInfo(QStringLiteral("Info"));

    setzeRegel(schule, &Regeln::kursMenueKurz, false);
    EXPECT_EQ(k->kurzZeile(), QStringLiteral("A C B D 5a "));
    setzeRegel(schule, &Regeln::kursMenueKurz, true);
    EXPECT_EQ(k->kurzZeile(), QStringLiteral("A D 5a "));
    EXPECT_EQ(k->langZeile(), QStringLiteral("(4) A D 5a "));
    EXPECT_EQ(k->langZeileMitRaum(), QStringLiteral("(4) A D 5a  R1 "));
    EXPECT_EQ(k->langZeileMitInfo(), QStringLiteral("(4) A D 5a  Info"));
    EXPECT_EQ(k->fachZeile(), QStringLiteral("4 D"));

    // The coupling's name K1 fills the place that stayed empty before, which is why the earlier
    // text has two spaces ahead of R1. One of 4 lessons is now placed, so restZeile shows 3. The
    // lesson has no room, so langZeileMitRaumAnTag names none, although R1 is linked to the
    // course.
    Kopplung* ko = koppeln({k});
    setzung(k, 1, 1);
    EXPECT_EQ(k->restZeile(), QStringLiteral("(3) A D 5a K1"));
    EXPECT_EQ(k->langZeileMitRaumAnTag(1, 1), QStringLiteral("(4) A D 5a K1 "));
    (void)ko;

    k->setFach(static_cast<Fach*>(nullptr));
    // Without a subject the whole line becomes "ohne", and the number in front disappears too.
    EXPECT_EQ(k->fachZeile(), QStringLiteral("ohne"));
}

TEST_F(KursTest, CountersOfTheVersionBeingEdited)
{
    Kurs* k = kurs({a}, {k5a}, {}, 3);
    setzung(k, 1, 1);
    setzung(k, 2, 1);
    setzung(k, 1, 1, nullptr, 2);
    // Three lessons in total, two of them in version 1 and one in version 2. With 3 to place,
    // version 1 leaves 3 - 2 = 1, and minStunden equals the 2 already placed there.
    EXPECT_EQ(k->anzahlSetzungen(), 3);
    EXPECT_EQ(k->anzahlAktuelleSetzungen(), 2);
    EXPECT_EQ(k->anzahlSetzungenInWoche(2), 1);
    EXPECT_EQ(k->restStunden(), 1);
    EXPECT_EQ(k->minStunden(), 2);
    EXPECT_TRUE(k->schonAktuellGesetzt());

    // Version 3 holds no lesson of this course, so the question about the edited version turns
    // false while the one across versions stays true.
    schule->setAktuelleWoche(3);
    EXPECT_FALSE(k->schonAktuellGesetzt());
    EXPECT_TRUE(k->schonGesetzt());
    EXPECT_EQ(k->minStunden(), 0);
    // A course excluded from planning reports -100 as its minimum and nothing left to place,
    // although none of its 3 lessons is set in version 3.
    k->setNichtVerplanen(true);
    EXPECT_EQ(k->minStunden(), -100);
    EXPECT_EQ(k->restStunden(), 0);

    // Without a number record for the version, the label shows 0 and the rest is negative.
    Kurs* ohne = ctx.insert<Kurs>();
    ohne->setSchule(schule);
    // Version 3 is still the one being edited, so the lesson has to go there to count: 0 - 1 = -1.
    setzung(ohne, 1, 1, nullptr, 3);
    EXPECT_EQ(ohne->langZeile(), QStringLiteral("(0) "));
    EXPECT_EQ(ohne->restStunden(), -1);
}

TEST_F(KursTest, NewLessonTakesTheMostUsedFreeRoom)
{
    Kurs* k = kurs({a}, {k5a}, {r3, r2, r1}, 6);
    setzung(k, 1, 1, r1);
    setzung(k, 1, 2, r1);
    setzung(k, 1, 3, r2);
    // Ordered by use: R1 has two lessons, R2 one. R3 has none and is missing from the list,
    // although it was linked first.
    EXPECT_EQ(k->gesetzteRaeume(), (std::vector<Raum*>{r1, r2}));
    EXPECT_EQ(k->angezeigterRaum(), r1) << "the displayed room follows the most used one";

    setzung(kurs({b}, {k5b}, {r1}), 2, 1, r1); // R1 taken at Tuesday, period 1
    k->neueSetzungAnTag(2, 1, false);
    Setzung* neu = k->aktuelleSetzungAnTag(2, 1);
    ASSERT_NE(neu, nullptr);
    // R1 is the most used room but is occupied at that time, so the next in order of use, R2, is
    // taken.
    EXPECT_EQ(neu->raum(), r2);
    EXPECT_FALSE(neu->fixiert());
    EXPECT_EQ(neu->woche(), 1);
    EXPECT_EQ(neu->schule(), schule);

    // Every allowed room taken: the lesson comes without a room.
    setzung(kurs({b}, {k5b}, {r2, r3}), 3, 1, r2);
    setzung(kurs({b}, {k5b}, {r3}), 3, 1, r3);
    setzung(kurs({b}, {k5b}, {r1}), 3, 1, r1);
    // R1, R2 and R3 are each occupied on day 3, period 1. The lesson is still created, so callers
    // must expect a null room.
    k->neueSetzungAnTag(3, 1, false);
    ASSERT_NE(k->aktuelleSetzungAnTag(3, 1), nullptr);
    EXPECT_EQ(k->aktuelleSetzungAnTag(3, 1)->raum(), nullptr);
    EXPECT_TRUE(k->hatSetzungOhneRaum());
}

TEST_F(KursTest, DisplayedRoomStaysWhenNoLessonUsesAnAllowedRoom)
{
    Kurs* k = kurs({a}, {k5a}, {r1, r2});
    k->setAngezeigterRaum(r2);
    // R3 is not among the course's rooms. Its use must not make it the displayed room, nor reset
    // the choice of R2.
    setzung(k, 1, 1, r3);
    EXPECT_EQ(k->angezeigterRaum(), r2);
}

TEST_F(KursTest, NewLessonsOfACouplingOnlyForCoursesStillToPlace)
{
    Kurs* offen = kurs({a}, {k5a}, {}, 2, 1);
    Kurs* voll = kurs({b}, {k5a}, {}, 1, 2);
    Kurs* nie = kurs({c}, {k5a}, {}, 2, 3);
    nie->setNichtVerplanen(true);
    koppeln({offen, voll, nie});
    setzung(voll, 5, 5);

    // With true the call also covers the coupled courses, but each must still have lessons to
    // place: voll has 1 of 1 placed, and nie is excluded from planning.
    offen->neueSetzungAnTag(1, 2, true);
    EXPECT_NE(offen->aktuelleSetzungAnTag(1, 2), nullptr);
    EXPECT_EQ(voll->aktuelleSetzungAnTag(1, 2), nullptr);
    EXPECT_EQ(nie->anzahlSetzungen(), 0);

    // Day 0 has to be refused as a day: by the cell formula, 0 + 14 - 8 = 6 is an existing cell,
    // that of day 7, period 1. Period 17 gives 1 + 119 - 8 = 112, one past the last cell.
    offen->neueSetzungAnTag(0, 2, false);
    offen->neueSetzungAnTag(1, 17, false);
    EXPECT_EQ(offen->anzahlSetzungen(), 1) << "a cell outside the week gets no lesson";
}

TEST_F(KursTest, GridShowsLessonCodesAndLiftsBlocksInEveryVersion)
{
    Kurs* k = kurs({a}, {k5a}, {});
    setzung(k, 3, 2);
    EXPECT_EQ(k->aktuelleSperrung()->wertAnZelle(9), 2) << "day 3, period 2 is cell 3 + 14 - 8";
    const auto besetzung = k->besetzung();
    EXPECT_TRUE(besetzung[9]);
    EXPECT_EQ(std::count(besetzung.begin(), besetzung.end(), true), 1);

    koppeln({k});
    // The code depends on coupling and on the last argument: 2 for the plain lesson above, 3 for
    // the same lesson once coupled, 5 for this one placed with true.
    setzung(k, 4, 2, nullptr, 1, true);
    EXPECT_EQ(k->aktuelleSperrung()->wertAnTag(4, 2), 5);

    // Lifting a block reaches all versions even with this rule off.
    setzeRegel(schule, &Regeln::gleichzeitig, false);
    for (int w = 1; w <= wochen; ++w)
        sperre(k, 1, 1, w);
    sperre(k, 3, 2); // hidden under the lesson
    k->sperrungEntfernenAnTag(1, 1);
    k->sperrungEntfernenAnTag(3, 2);
    for (int w = 1; w <= wochen; ++w)
        EXPECT_EQ(k->sperrungInWoche(w)->wertAnTag(1, 1), 0) << "version " << w;
    // The lesson's code covers the block in the same cell, so the lifting shows only after the
    // lesson is deleted.
    EXPECT_EQ(k->aktuelleSperrung()->wertAnTag(3, 2), 3);
    k->loescheSetzung(k->aktuelleSetzungAnTag(3, 2));
    EXPECT_EQ(k->aktuelleSperrung()->wertAnTag(3, 2), 0) << "the lifted block does not come back";
}

TEST_F(KursTest, EveryWayOfDeletingLessonsTakesTheirSubstitutions)
{
    Kurs* k = kurs({a}, {k5a}, {}, 5);
    Setzung* eins = setzung(k, 1, 1);
    vertretung(eins);
    vertretung(eins, b);
    b->setVStunden1(4);
    k->loescheSetzung(eins);
    // The pointer may still be asked whether its record is live after the deletion.
    EXPECT_FALSE(eins->isLive());
    EXPECT_EQ(ctx.all<Vertretung>().size(), 0u);
    EXPECT_EQ(b->vStunden1(), 4) << "deleting a lesson changes no counter";

    vertretung(setzung(k, 1, 1));
    vertretung(setzung(k, 1, 1, nullptr, 2));
    // Only version 1 is cleared. The lesson in version 2 keeps its substitution until
    // loescheAlleSetzungen runs.
    k->loescheAktuelleSetzungen();
    EXPECT_EQ(k->anzahlSetzungen(), 1);
    EXPECT_EQ(ctx.all<Vertretung>().size(), 1u);
    k->loescheAlleSetzungen();
    EXPECT_EQ(k->anzahlSetzungen(), 0);
    EXPECT_EQ(ctx.all<Vertretung>().size(), 0u);

    vertretung(setzung(k, 1, 1));
    // Removing the course directly, without its own delete methods, must also take its lessons and
    // their substitutions.
    ctx.remove(k);
    EXPECT_EQ(ctx.all<Vertretung>().size(), 0u);
    EXPECT_EQ(ctx.all<Setzung>().size(), 0u);
}

TEST_F(KursTest, LessonChangesStampTeachersClassesAndTheNewRoom)
{
    Kurs* k = kurs({a}, {k5a}, {r1, r2});
    Setzung* s = setzung(k, 1, 1, r1);
    EXPECT_TRUE(a->letzteAenderung().isValid());
    EXPECT_TRUE(k5a->letzteAenderung().isValid());
    // Creating the lesson has already stamped teacher and class, so the stamps are set back to an
    // old time before the room change is measured.
    const QDateTime alt(QDate(2000, 1, 1), QTime(12, 0), Qt::UTC);
    for (Planelement* p : std::initializer_list<Planelement*>{a, k5a, r1, r2})
        p->setLetzteAenderung(alt);

    s->setRaum(r2);
    EXPECT_GT(r2->letzteAenderung(), alt);
    EXPECT_GT(a->letzteAenderung(), alt);
    EXPECT_GT(k5a->letzteAenderung(), alt);
    EXPECT_EQ(r1->letzteAenderung(), alt) << "the room left behind keeps its stamp";
}

TEST_F(KursTest, LoadValues)
{
    schule->setTeiler(3);
    Kurs* k = kurs({a}, {k5a}, {}, 5);
    k->setFaktor(2);
    EXPECT_DOUBLE_EQ(k->wert(), (1.0 / 3) * 2 * 5);
    // lehrerWert goes through float while wert stays double. The value 10/3 has no exact form in
    // either, so the two differ and the next check can see it.
    EXPECT_EQ(k->lehrerWert(), static_cast<double>(static_cast<float>(k->wert())));
    EXPECT_NE(k->lehrerWert(), k->wert());
    EXPECT_EQ(k->klassenStunden(), 5);

    k->setNichtZaehlenLehrer(true);
    EXPECT_EQ(k->lehrerWert(), 0.0);
    EXPECT_EQ(k->lehrerStunden(), 0);
    EXPECT_EQ(k->klassenWert(), static_cast<double>(static_cast<float>(k->wert())));

    // Only the edited version's number changes; version 2 keeps 5.
    k->setAktuellerStundenWert(0);
    EXPECT_EQ(k->stundeInWoche(1)->wert(), 0);
    EXPECT_EQ(k->stundeInWoche(2)->wert(), 5);
    EXPECT_EQ(k->wert(), 0.0);
    k->setSchule(static_cast<Schule*>(nullptr));
    EXPECT_EQ(k->wert(), 0.0);
}

TEST_F(KursTest, ListTextsAndConferenceEntries)
{
    schule->setWertFormat(QStringLiteral("0.00"));
    Kurs* k = kurs({a, b}, {k5b, k5a}, {r1, r2, r3}, 2);
    k->setFach(d);
    // The teachers come in order of nr, B (2) before A (3), not in the order they were linked.
    EXPECT_EQ(k->lehrerString(), QStringLiteral("  B  \n  A  "));
    EXPECT_EQ(kurs({}, {}, {})->klassenString(), QString());
    // The line count is that of the longest list asked for: 2 teachers and 2 classes give 2, the 3
    // rooms raise it to 3, and with no list it is still 1.
    EXPECT_EQ(k->depDruckZeilen(true, true, false), 2);
    EXPECT_EQ(k->depDruckZeilen(true, true, true), 3);
    EXPECT_EQ(k->depDruckZeilen(false, false, false), 1);

    EXPECT_EQ(k->stundenString(), QStringLiteral("2"));
    EXPECT_EQ(k->fachKonfString(), QStringLiteral("[2,00 (2) D 5b]"));
    // The text names the class passed in, not the displayed 5b. Once the course is coupled, K1
    // takes the place of the class.
    EXPECT_EQ(k->klassenKonfString(k5a), QStringLiteral("[2,00 (2) D 5a]"));
    koppeln({k});
    EXPECT_EQ(k->klassenKonfString(k5b), QStringLiteral("[2,00 (2) D K1]"));
    k->setFach(static_cast<Fach*>(nullptr));
    EXPECT_EQ(k->fachKonfString(), QStringLiteral("[2,00 (2)  K1]"));
}

} // namespace
