/*
 * Pins how teaching load is added up for teachers, classes and subjects, and how it is shown as
 * text. A course's lessons in the current plan version are multiplied by its factor and divided by
 * the school's divisor, and flags on the course take it out of the teachers' or the classes' side.
 * The tests change flags, divisor or version on live records, so the sums must follow without a
 * further call.
 */
#include "Elementschule.h"

#include <cmath>

namespace {

class DeputatTest : public Elementschule {};

TEST_F(DeputatTest, IstUndRestDesLehrers)
{
    Lehrer* l = lehrer("Mü");
    soll(l, 20);
    soll(l, 99, 2);
    EXPECT_DOUBLE_EQ(l->istWert(), 0.0);
    EXPECT_EQ(l->istStunden(), 0);
    EXPECT_DOUBLE_EQ(l->restWert(), 20.0);

    schule->setTeiler(3);
    Kurs* k = kurs(0, {l}, {}, 5);
    k->setFaktor(2);
    Kurs* nz = kurs(1, {l}, {}, 4);
    nz->setNichtZaehlenLehrer(true);
    // 5 lessons times factor 2 by divisor 3. The cast matters because the comparison is exact and
    // the load is rounded to float; the 4 lessons of the other course add nothing.
    const double wert = static_cast<float>(1.0 / 3 * 2 * 5);
    EXPECT_EQ(l->istWert(), wert);
    EXPECT_EQ(l->istStunden(), 5);
    EXPECT_EQ(l->aktuellerGeteilterWert(), 20.0 / 3);
    EXPECT_EQ(l->restWert(), static_cast<double>(static_cast<float>(20.0 / 3)) - wert);

    // Courses made without stunden2 have 0 lessons in version 2, and the target there is read in
    // undivided parts.
    schule->setAktuelleWoche(2);
    EXPECT_EQ(l->istStunden(), 0);
    EXPECT_EQ(l->aktuellerSollWert(), 99);
}

// The remaining load rounds rounding noise just below zero to 0 and nothing else.
TEST_F(DeputatTest, RestwertKnappUnterNullWirdNull)
{
    // One part is now worth 0.0001: 20004 against 20000 leaves -0.0004 and becomes 0, while 20010
    // leaves -0.001 and stays.
    schule->setTeiler(10000);
    const struct {
        int soll, ist;
        double erwartet;
    } faelle[] = {{20000, 20004, 0.0}, {20000, 20010, -0.001}, {20000, 15000, 0.5}, {20000, 20000, 0.0}};
    for (const auto& f : faelle) {
        Lehrer* l = lehrer("L");
        soll(l, f.soll);
        kurs(0, {l}, {}, f.ist);
        EXPECT_NEAR(l->restWert(), f.erwartet, 1e-6) << f.ist;
        // -0.0 equals 0.0 in a comparison, so the sign bit needs a check of its own.
        EXPECT_FALSE(std::signbit(l->restWert()) && l->restWert() == 0.0);
    }
    Lehrer* ohneSoll = lehrer("O");
    kurs(0, {ohneSoll}, {}, 5000);
    EXPECT_DOUBLE_EQ(ohneSoll->restWert(), -0.5);
    EXPECT_EQ(ohneSoll->sollWertString(), QString());
    EXPECT_EQ(ohneSoll->restWertString(), "-0,50");
}

// Without kopplungenDoppelt each coupling counts with its first course by nr, whatever that one
// counts for the class.
TEST_F(DeputatTest, KlasseZaehltKopplungenEinmal)
{
    Klasse* a = klasse("5a");
    // k2 is created first, but k1 has the lower nr and stands for the coupling: 1 + 2 = 3, where
    // creation order would give 3 + 2 = 5.
    Kurs* k2 = kurs(2, {}, {a}, 3);
    Kurs* k1 = kurs(1, {}, {a}, 1);
    kurs(3, {}, {a}, 2);
    kopplung("K1", {k1, k2});
    EXPECT_DOUBLE_EQ(a->istWert(), 1.0 + 2.0);
    EXPECT_EQ(a->istStunden(), 3);
    a->setKopplungenDoppelt(true);
    EXPECT_DOUBLE_EQ(a->istWert(), 6.0);
    EXPECT_EQ(a->istStunden(), 6);

    a->setKopplungenDoppelt(false);
    // The coupling still goes by k1, which now adds 0, and does not fall back to the 3 lessons of
    // k2, so 2 remain.
    k1->setNichtZaehlenKlasse(true);
    EXPECT_DOUBLE_EQ(a->istWert(), 2.0);
    EXPECT_EQ(a->istStunden(), 2);
    EXPECT_EQ(a->alleKopplungen().size(), 1u);
}

TEST_F(DeputatTest, LehrerUndKopplungenEinerKlasseJeEinmal)
{
    Klasse* a = klasse("5a");
    Lehrer* m = lehrer("Mü", 2);
    Lehrer* b = lehrer("Ab", 1);
    kurs(0, {m, b}, {a}, 1);
    kurs(1, {m}, {a}, 1);
    EXPECT_EQ(a->alleLehrer(), (std::vector<Lehrer*>{b, m}));
    EXPECT_TRUE(a->alleKopplungen().empty());
    EXPECT_FALSE(a->vertrittSchonAnDatum(QDate(2026, 3, 4), 1));
}

TEST_F(DeputatTest, SummenEinesFaches)
{
    Fach* f = fach("De");
    EXPECT_EQ(f->lehrerStunden() + f->klassenStunden(), 0);
    EXPECT_TRUE(f->klassen().empty());
    EXPECT_EQ(f->restWertString(), "0,00");

    Klasse* a = klasse("5a", 1);
    Klasse* b = klasse("5b", 0);
    klasse("5c", 2);
    kurs(0, {}, {a}, 3, f);
    // The two classes share one course, so its 2 lessons count once: classes 3 + 2 = 5, teachers
    // 3, rest 2.
    kurs(1, {}, {b, a}, 2, f)->setNichtZaehlenLehrer(true);
    EXPECT_EQ(f->lehrerStunden(), 3);
    EXPECT_EQ(f->klassenStunden(), 5);
    EXPECT_DOUBLE_EQ(f->lehrerWert(), 3.0);
    EXPECT_DOUBLE_EQ(f->klassenWert(), 5.0);
    EXPECT_EQ(f->restWertString(), "2,00");
    EXPECT_EQ(f->klassen(), (std::vector<Klasse*>{b, a}));
    EXPECT_EQ(f->kurseMitKlasse(b).size(), 1u);
}

// Unlike a teacher's remaining load, a subject's shows a small negative difference as it is.
TEST_F(DeputatTest, FachRestOhneRundungsregel)
{
    schule->setTeiler(10000);
    schule->setWertFormat(QStringLiteral("0.0000"));
    Fach* f = fach("De");
    kurs(0, {}, {}, 10000, f)->setNichtZaehlenLehrer(true);
    kurs(1, {}, {}, 10001, f)->setNichtZaehlenKlasse(true);
    EXPECT_EQ(f->restWertString(), "-0,0001");
}

TEST_F(DeputatTest, ZeilenDerGrunddatenUndWahllisten)
{
    Fach* de = fach("De");
    Fach* ma = fach("Ma");
    Lehrer* l = lehrer("Mü");
    Klasse* a = klasse("5a");
    soll(l, 10);
    Kurs* k1 = kurs(0, {l}, {a}, 3, de, 1);
    kurs(1, {l}, {}, 2, de);
    kurs(2, {l}, {}, 4, ma)->setNichtZaehlenLehrer(true);
    kurs(3, {}, {a}, 1, de);
    // The class lines count placed lessons over both versions, 3 + 3 = 6, and so do not change
    // with the current version; the teacher lines count wanted ones, 3 + 2 = 5.
    for (int i = 1; i <= 3; ++i) {
        setzung(k1, 1, i, 1);
        setzung(k1, 2, i, 2);
    }

    EXPECT_EQ(l->lehrerZeileFuerFach(de), "5 Mü");
    EXPECT_EQ(de->fachZeileFuerLehrer(l), "5 De");
    EXPECT_EQ(ma->fachZeileFuerLehrer(lehrer("X")), "0 Ma");
    EXPECT_EQ(a->klassenZeileFuerFach(de), "6 5a");
    EXPECT_EQ(de->fachZeileFuerKlasse(a), "6 De");
    schule->setAktuelleWoche(2);
    EXPECT_EQ(a->klassenZeileFuerFach(de), "6 5a");
    schule->setAktuelleWoche(1);

    // Ist 5 (the course not counting for teachers left out), in the subject 4 (counted anyway).
    EXPECT_EQ(l->uvZeileFuerFach(ma), "[4,00]-[1,00]-[5,00] Mü");
    EXPECT_EQ(ma->uvZeileFuerLehrer(l), "[4,00]-[1,00]-[5,00] Ma");
    EXPECT_EQ(l->uvZeileFuerFach(de), "[5,00]-[0,00]-[5,00] Mü");
}

TEST_F(DeputatTest, ZielwertDerAktuellenVersion)
{
    schule->setTeiler(2);
    Lehrer* l = lehrer("Mü");
    soll(l, 10);
    soll(l, 12, 2);
    l->setAktuellerSollWert(24);
    EXPECT_EQ(l->aktuellerSollWert(), 24);
    EXPECT_DOUBLE_EQ(l->aktuellerGeteilterWert(), 12.0);
    EXPECT_EQ(l->sollWertString(), "12,00");
    EXPECT_EQ(l->stundeInWoche(2)->wert(), 12);

    Lehrer* ohne = lehrer("O");
    // Without a target record for the version there is nothing to write to, and the setter does
    // not make one.
    ohne->setAktuellerSollWert(5);
    EXPECT_EQ(ohne->aktuellerSollWert(), 0);
}

TEST_F(DeputatTest, KurseEinesLehrersNachKlasseUndFach)
{
    Fach* de = fach("De");
    Lehrer* l = lehrer("Mü");
    Klasse* a = klasse("5a");
    Kurs* k1 = kurs(1, {l}, {a}, 3, de);
    Kurs* k0 = kurs(0, {l}, {a}, 3);
    EXPECT_EQ(l->kurseMitKlasse(a), (std::vector<Kurs*>{k0, k1}));
    EXPECT_EQ(l->kurseMitFach(de), (std::vector<Kurs*>{k1}));
    EXPECT_FALSE(l->fachGesetzt(de));
    // Placed in version 2 while 1 is current: both the query and the deletion look past the
    // current version.
    setzung(k1, 1, 1, 2);
    Setzung* andere = setzung(k0, 1, 2);
    EXPECT_TRUE(l->fachGesetzt(de));
    l->loescheSetzungenFuerFach(de);
    EXPECT_FALSE(l->fachGesetzt(de));
    EXPECT_TRUE(andere->isLive());
}

} // namespace
