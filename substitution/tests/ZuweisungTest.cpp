#include "Vertretungsschule.h"

#include "Zuweisung.h"

namespace {

using store::Context;

// Lesson of A (factor 2) in 5a, Monday period 3, room R1; A is absent, so it has a record.
class ZuweisungTest : public Vertretungsschule {
protected:
    Kurs* c = nullptr;
    Vertretung* v = nullptr;
    QStringList gefragt;
    bool antwort = false;

    void SetUp() override
    {
        Vertretungsschule::SetUp();
        setzeRegel(schule, &Regeln::bereitschaftAnrechnen, false);
        {
            Context::Action aufbau(ctx, "Aufbau");
            c = kurs({a}, {k5a}, 2);
            setzung(c, 1, 3, r1);
        }
        fehltUndErzeugt(a, stunde(3));
        v = vertretungen().at(0);
    }

    Rueckfrage frage()
    {
        return [this](const QString& meldung, const QString&) {
            gefragt << meldung;
            return antwort;
        };
    }

    void lehrer(Lehrer* t)
    {
        Context::Action aktion(ctx, "Vertretungslehrer ändern");
        Zuweisung(v).trageLehrerEin(t, frage());
    }

    // K's own lesson of another course at the same slot.
    Setzung* eigeneStunde(std::initializer_list<Klasse*> klassen, Fach* fach = nullptr)
    {
        Context::Action aufbau(ctx, "Aufbau");
        Kurs* eigen = kurs({k}, klassen);
        if (fach)
            eigen->setFach(fach);
        return setzung(eigen, 1, 3, r2);
    }
};

TEST_F(ZuweisungTest, FreierLehrerWirdAngerechnetUndAbgenommen)
{
    lehrer(k);
    EXPECT_TRUE(gefragt.isEmpty());
    EXPECT_EQ(v->lehrer(), k);
    EXPECT_TRUE(v->angerechnet());
    EXPECT_EQ(k->vStunden1(), 2);
    EXPECT_EQ(k->vStunden2(), 2);
    lehrer(b);
    EXPECT_EQ(k->vStunden1(), 0);
    EXPECT_EQ(b->vStunden1(), 2);
    lehrer(nullptr);
    EXPECT_EQ(b->vStunden1(), 0);
    ctx.undo();
    EXPECT_EQ(b->vStunden1(), 2);
    EXPECT_EQ(v->lehrer(), b);

    // A lesson deleted from the plan takes its substitution along; the hour stays counted.
    {
        Context::Action aktion(ctx, "Stunde löschen");
        ctx.remove(v->setzung());
    }
    EXPECT_FALSE(v->isLive());
    EXPECT_EQ(b->vStunden1(), 2);
}

TEST_F(ZuweisungTest, BefundeFragenUndNeinAendertNichts)
{
    struct Fall {
        const char* name;
        std::function<void()> lage;
        const char* meldung;
    };
    const Fall faelle[] = {
        {"fehlt", [&] { fehl(k, montag, stunde(3)); }, "Lehrer K fehlt in dieser Stunde."},
        {"gesperrt",
         [&] {
             Sperrung* g = neu<Sperrung>();
             g->setPlanelement(k);
             g->setWoche(1);
             g->setzeWert(1, 1, 3);
         },
         "Lehrer K ist in dieser Stunde gesperrt."},
        {"Unterricht", [&] { setzung(kurs({k}, {k5b}), 1, 3, r2); }, "Lehrer K hat in dieser Stunde schon Unterricht."},
        {"Team", [&] { c->link(Kurs::Key::lehrer, k); }, "Lehrer K unterrichtet im gleichen Kurs (Team)."},
        {"vertritt schon",
         [&] {
             Vertretung* andere = Vertretung::erzeuge(schule, setzung(kurs({b}, {k5b}), 1, 3, r2), montag);
             andere->setLehrer(k);
         },
         "Lehrer K vertritt in dieser Stunde schon."},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        {
            Context::Action aufbau(ctx, "Lage");
            fall.lage();
        }
        const int vorher = k->vStunden1();
        gefragt.clear();
        antwort = false;
        lehrer(k);
        ASSERT_EQ(gefragt, QStringList{QString::fromUtf8(fall.meldung)});
        EXPECT_EQ(v->lehrer(), nullptr);
        EXPECT_EQ(k->vStunden1(), vorher);
        ctx.undo();
    }
}

// "Ja" for a teacher who teaches then: he comes uncounted, his own lesson gets a record without
// teacher linked to this one; taking him off takes that record back.
TEST_F(ZuweisungTest, TrotzdemMitEigenerStunde)
{
    Setzung* eigen = eigeneStunde({k5b});
    antwort = true;
    lehrer(k);
    EXPECT_EQ(v->lehrer(), k);
    EXPECT_FALSE(v->angerechnet());
    EXPECT_EQ(k->vStunden1(), 0);
    ASSERT_NE(v->zu(), nullptr);
    EXPECT_EQ(v->zu()->setzung(), eigen);
    EXPECT_EQ(v->zu()->lehrer(), nullptr);
    EXPECT_FALSE(v->zu()->angerechnet());
    Vertretung* verlassen = v->zu();
    lehrer(nullptr);
    EXPECT_FALSE(verlassen->isLive());
    EXPECT_EQ(v->zu(), nullptr);
}

TEST_F(ZuweisungTest, EigeneStundeFaelltAus)
{
    Setzung* eigen = eigeneStunde({k5b});
    fehltUndErzeugt(k5b, stunde(3));
    lehrer(k);
    EXPECT_TRUE(gefragt.isEmpty());
    EXPECT_EQ(v->lehrer(), k);
    EXPECT_TRUE(v->angerechnet());
    EXPECT_EQ(k->vStunden1(), 2 - 1); // his own lesson fell out (-1), this one counts (+2)
    ASSERT_NE(v->zu(), nullptr);
    EXPECT_EQ(v->zu()->setzung(), eigen);
    EXPECT_FALSE(v->zu()->gueltig());
}

// A stand-by lesson takes him silently and uncounted; the next teacher on the same record is
// counted again, as the finding is judged anew for each check.
TEST_F(ZuweisungTest, BereitschaftZaehltNichtUndGiltNurEinmal)
{
    Fach* bereitschaft = nullptr;
    {
        Context::Action aufbau(ctx, "Aufbau");
        bereitschaft = element<Fach>("BER", 2);
        bereitschaft->setIstBereitschaft(true);
    }
    eigeneStunde({}, bereitschaft);
    lehrer(k);
    EXPECT_TRUE(gefragt.isEmpty());
    EXPECT_EQ(v->lehrer(), k);
    EXPECT_FALSE(v->angerechnet());
    EXPECT_EQ(k->vStunden1(), 0);
    lehrer(b);
    EXPECT_TRUE(v->angerechnet());
    EXPECT_EQ(b->vStunden1(), 2);

    setzeRegel(schule, &Regeln::bereitschaftAnrechnen, true);
    lehrer(k);
    EXPECT_TRUE(v->angerechnet());
    EXPECT_EQ(k->vStunden1(), 2);
}

TEST_F(ZuweisungTest, VerlegteUndStattStunde)
{
    Setzung* spaeter = nullptr;
    {
        Context::Action aufbau(ctx, "Aufbau");
        spaeter = setzung(kurs({b}, {k5a}, 3), 2, 6, r2);
    }
    lehrer(k);
    ASSERT_EQ(k->vStunden1(), 2);
    {
        Context::Action aktion(ctx, "Vertretungslehrer ändern");
        Zuweisung(v).trageVerlegtEin(b, spaeter, montag.addDays(1));
    }
    // K gives his hour back; B brings his own lesson forward and gives no extra hour.
    EXPECT_EQ(k->vStunden1(), 0);
    EXPECT_EQ(b->vStunden1(), 0);
    EXPECT_EQ(v->lehrer(), b);
    ASSERT_NE(v->zu(), nullptr);
    EXPECT_EQ(v->zu()->setzung(), spaeter);
    EXPECT_EQ(v->zu()->von(), v);

    lehrer(k);
    EXPECT_EQ(k->vStunden1(), 2);
    EXPECT_EQ(v->zu(), nullptr);
    {
        Context::Action aktion(ctx, "Stattvertretung eintragen");
        Zuweisung(v).trageStattEin(spaeter, montag.addDays(1));
    }
    // K holds this lesson instead of a lesson that would have taken place: no extra hour.
    EXPECT_EQ(k->vStunden1(), 0);
    EXPECT_FALSE(v->angerechnet());
    ASSERT_NE(v->zu(), nullptr);
    lehrer(nullptr);
    EXPECT_EQ(k->vStunden1(), 0);
}

TEST_F(ZuweisungTest, Raum)
{
    antwort = false;
    {
        Context::Action aufbau(ctx, "Aufbau");
        setzung(kurs({b}, {k5b}), 1, 3, r2);
    }
    {
        Context::Action aktion(ctx, "Vertretungsraum ändern");
        Zuweisung(v).trageRaumEin(r2, frage());
    }
    EXPECT_EQ(gefragt, QStringList{QStringLiteral("Raum R2 ist in dieser Stunde schon besetzt.")});
    EXPECT_EQ(v->raum(), r1);
    // The lesson in R2 falls out with its class: the room is free.
    fehltUndErzeugt(k5b, stunde(3));
    gefragt.clear();
    {
        Context::Action aktion(ctx, "Vertretungsraum ändern");
        Zuweisung(v).trageRaumEin(r2, frage());
    }
    EXPECT_TRUE(gefragt.isEmpty());
    EXPECT_EQ(v->raum(), r2);
    EXPECT_EQ(a->vStunden1() + b->vStunden1() + k->vStunden1(), -1) << "a room changes no counter";
}

} // namespace
