/*
 * Checks how a school creates, copies and removes courses. SetUp stores defaults for new courses,
 * three plan versions and grid templates for two of them; neuerKurs then creates a course,
 * optionally from a record whose kind decides what gets linked. Changes to records run inside
 * aktion, each call being one step that can be undone, and the results are read afterwards. The
 * copy and removal tests start from such a course and add lessons, links or grid marks before the
 * call under test.
 */
#include "SchulAufbau.h"

#include <QColor>

namespace {

// Three plan versions; the course templates of versions 1 and 2 block Monday period 1 resp. 2.
class KursanlageTest : public SchulAufbau {
protected:
    Raum* heimat = nullptr;
    Lehrer* lehrer = nullptr;
    Klasse* klasse = nullptr;

    void SetUp() override
    {
        SchulAufbau::SetUp();
        Kursvorgaben v;
        v.stunden = 4;
        v.faktor = 2;
        v.stundenProTag = 2;
        v.einzelstunden = 1;
        v.tabelle = 3;
        // Only the class flag is set. The teacher flag keeps its default, so a mix-up of the two
        // would show in the new course.
        v.nichtZaehlenKlasse = true;
        v.farbe = QColor(0x12, 0x34, 0x56);
        setzeRegel(schule, &Regeln::kurs, v);
        aktion([&] {
            // Version 3 gets no template, so a new course ends up with three number records but
            // only two grids.
            schule->setMaximaleWochen(3);
            for (int w = 1; w <= 2; ++w) {
                auto* vorlage = ctx.insert<Sperrung>();
                vorlage->setWoche(w);
                // setzeWert takes the value first, then day and period: value 1 on day 1 in period
                // w. That is cell 0 for version 1 and cell 7 for version 2.
                vorlage->setzeWert(1, 1, w);
                vorlage->setKursSchule(schule);
            }
            heimat = neu<Raum>();
            lehrer = neu<Lehrer>();
            klasse = neu<Klasse>();
        });
    }

    // Runs the creation as an action of its own and hands the new course out of the lambda. A null
    // element gives a course with the defaults and no links.
    Kurs* neuerKurs(store::Record* element)
    {
        Kurs* k = nullptr;
        aktion([&] { k = schule->neuerKurs(element); });
        return k;
    }
};

TEST_F(KursanlageTest, NeuerKursNimmtVorgabenUndVorlagen)
{
    Kurs* k = neuerKurs(nullptr);
    EXPECT_EQ(k->schule(), schule);
    EXPECT_EQ(k->nr(), 1);
    EXPECT_EQ(k->faktor(), 2);
    EXPECT_EQ(k->stundenProTag(), 2);
    EXPECT_EQ(k->einzelstunden(), 1);
    EXPECT_EQ(k->tabelle(), 3);
    EXPECT_FALSE(k->nichtZaehlenLehrer());
    EXPECT_TRUE(k->nichtZaehlenKlasse());
    EXPECT_FALSE(k->nichtVerplanen());
    EXPECT_EQ(QColor(k->farbe()), QColor(0x12, 0x34, 0x56));
    EXPECT_TRUE(k->lehrer().empty() && k->klassen().empty() && k->raeume().empty());
    EXPECT_EQ(k->fach(), nullptr);
    EXPECT_EQ(k->kopplung(), nullptr);
    EXPECT_TRUE(k->setzungen().empty());

    // The assertions stop the test here, before a missing record would be dereferenced.
    ASSERT_EQ(k->stunden().size(), 3u);
    for (int w = 1; w <= 3; ++w) {
        ASSERT_NE(k->stundeInWoche(w), nullptr) << w;
        EXPECT_EQ(k->stundeInWoche(w)->wert(), 4);
        EXPECT_EQ(k->stundeInWoche(w)->schule(), schule);
    }
    // One grid per template, with the template's blocks.
    ASSERT_EQ(k->sperrung().size(), 2u);
    for (int w = 1; w <= 2; ++w) {
        const Sperrung* g = k->sperrungInWoche(w);
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(g->schule(), schule);
        EXPECT_EQ(g->wert(), schule->kursSperrungInWoche(w)->wert());
        EXPECT_EQ(g->wertAnTag(1, w), 1);
    }
}

TEST_F(KursanlageTest, ElementWirdNachSeinerArtVerknuepft)
{
    aktion([&] {
        // The home room has to be set before the course is created, since the new course takes its
        // room from the teacher or class at that moment.
        lehrer->setRaum(heimat);
        klasse->setRaum(heimat);
    });
    Kurs* mitLehrer = neuerKurs(lehrer);
    EXPECT_EQ(mitLehrer->lehrer().toVector(), std::vector<Lehrer*>{lehrer});
    EXPECT_EQ(mitLehrer->raeume().toVector(), std::vector<Raum*>{heimat});

    Kurs* mitKlasse = neuerKurs(klasse);
    EXPECT_EQ(mitKlasse->klassen().toVector(), std::vector<Klasse*>{klasse});
    EXPECT_EQ(mitKlasse->raeume().toVector(), std::vector<Raum*>{heimat});
    // A class brings itself and its room, but no teacher.
    EXPECT_TRUE(mitKlasse->lehrer().empty());

    Kurs* mitRaum = neuerKurs(heimat);
    EXPECT_EQ(mitRaum->raeume().toVector(), std::vector<Raum*>{heimat});
    EXPECT_TRUE(mitRaum->lehrer().empty());

    Fach* fach = nullptr;
    Kopplung* kopplung = nullptr;
    aktion([&] {
        fach = neu<Fach>();
        kopplung = neu<Kopplung>();
    });
    EXPECT_EQ(neuerKurs(fach)->fach(), fach);
    EXPECT_EQ(neuerKurs(kopplung)->kopplung(), kopplung);

    // Any other record links nothing.
    Kurs* mitSchule = neuerKurs(schule);
    EXPECT_TRUE(mitSchule->raeume().empty() && mitSchule->lehrer().empty() && mitSchule->klassen().empty());
}

TEST_F(KursanlageTest, LehrerOhneHeimatraumGibtKeinenRaum)
{
    Kurs* k = neuerKurs(lehrer);
    EXPECT_TRUE(k->raeume().empty());
}

TEST_F(KursanlageTest, NummernZaehlenDieKurseDerSchule)
{
    // A new course gets the number of existing courses plus one, so the eleventh gets 11.
    for (int i = 0; i < 10; ++i)
        neuerKurs(nullptr);
    EXPECT_EQ(neuerKurs(nullptr)->nr(), 11);
    Kurs* kopie = nullptr;
    aktion([&] { kopie = schule->neuerKursAlsKopieVon(schule->kurse().toVector().front()); });
    // With 11 courses present the copy gets 13, not 12: copies do not follow the plain count plus
    // one.
    EXPECT_EQ(kopie->nr(), 13);
}

TEST_F(KursanlageTest, KopieBehaeltNurSperrungenUndKeineSetzungen)
{
    Kurs* quelle = neuerKurs(lehrer);
    Fach* fach = nullptr;
    aktion([&] {
        fach = neu<Fach>();
        quelle->setFach(fach);
        quelle->link(Kurs::Key::klassen, klasse);
        quelle->link(Kurs::Key::raeume, heimat);
        quelle->setInfo(QStringLiteral("Förderkurs"));
        // Only version 2 differs from the default of 4, so the copy shows whether numbers are
        // carried over version by version.
        quelle->stundeInWoche(2)->setWert(5);
        // roh is a local copy, and changing it leaves the grid alone until setWert writes it back.
        // Cell 10 is day 4, period 2, because 4 + 14 - 8 = 10.
        QByteArray roh = quelle->sperrungInWoche(1)->wert();
        roh[10] = 2; // a lesson mark kept by an older file
        quelle->sperrungInWoche(1)->setWert(roh);
        auto* s = neu<Setzung>();
        s->setKurs(quelle);
    });
    Kurs* kopie = nullptr;
    aktion([&] { kopie = schule->neuerKursAlsKopieVon(quelle); });

    EXPECT_TRUE(kopie->setzungen().empty());
    EXPECT_EQ(kopie->lehrer().toVector(), std::vector<Lehrer*>{lehrer});
    EXPECT_EQ(kopie->klassen().toVector(), std::vector<Klasse*>{klasse});
    EXPECT_EQ(kopie->raeume().toVector(), std::vector<Raum*>{heimat});
    EXPECT_EQ(kopie->fach(), fach);
    EXPECT_EQ(kopie->info(), QStringLiteral("Förderkurs"));
    EXPECT_EQ(kopie->faktor(), quelle->faktor());
    EXPECT_EQ(kopie->farbe(), quelle->farbe());
    EXPECT_EQ(kopie->stundeInWoche(2)->wert(), 5);
    EXPECT_EQ(kopie->stundeInWoche(3)->wert(), 4);

    const QByteArray bloecke = kopie->sperrungInWoche(1)->wert();
    ASSERT_EQ(bloecke.size(), 112);
    // Only the template's block in cell 0 may survive. The 2 in cell 10 marks a lesson, and the
    // copy has no lessons.
    for (int i = 0; i < 112; ++i)
        EXPECT_EQ(int(bloecke[i]), i == 0 ? 1 : 0) << i;
}

TEST_F(KursanlageTest, EntfernenNimmtDieSetzungenAllerVersionen)
{
    Kurs* k = neuerKurs(lehrer);
    aktion([&] {
        for (int w : {1, 2}) {
            auto* s = neu<Setzung>();
            s->setKurs(k);
            s->setWoche(w);
        }
    });
    // The removal is a separate action from the creation of the lessons, so the single undo below
    // reverts just the removal and brings back the course with both lessons.
    aktion([&] { schule->entferneKurse({k}); });
    EXPECT_FALSE(k->isLive());
    EXPECT_TRUE(schule->setzungen().empty());
    EXPECT_TRUE(lehrer->kurse().empty());

    ctx.undo();
    EXPECT_EQ(k->setzungen().size(), 2u);
    // An empty list removes nothing.
    aktion([&] { schule->entferneKurse({}); });
    EXPECT_TRUE(k->isLive());
}

} // namespace
