#include "Context.h"
#include "Datenmodell.h"
#include "Einstellungen.h"
#include "Records.h"

#include <gtest/gtest.h>

#include <map>
#include <random>

using store::Context;

namespace {

// A school whose lessons are placed, moved, swapped, fixed and deleted at random, in one or in
// every plan version; after every step and after undoing them all, every grid must show what a
// rebuild from the lessons would write, and no substitution may outlive its lesson.
class KursGitterTest : public ::testing::Test {
protected:
    static constexpr int wochen = 3;

    Context ctx{datenmodell()};
    Schule* schule = nullptr;
    std::vector<Lehrer*> lehrer;
    std::vector<Klasse*> klassen;
    std::vector<Raum*> raeume;
    std::vector<Kurs*> kurse;
    std::vector<store::Record*> besitzer;
    std::mt19937 zufall{11};

    int wahl(int n) { return static_cast<int>(zufall() % static_cast<unsigned>(n)); }
    template <class T>
    T* eines(const std::vector<T*>& v)
    {
        return v.empty() ? nullptr : v[static_cast<std::size_t>(wahl(static_cast<int>(v.size())))];
    }

    void SetUp() override
    {
        Einstellungen::verwendeDatei(QString());
        Context::Action a(ctx, "Aufbau");
        schule = ctx.insert<Schule>();
        schule->setMaximaleWochen(wochen);
        for (int i = 0; i < 3; ++i) {
            lehrer.push_back(element<Lehrer>(i));
            klassen.push_back(element<Klasse>(i));
            raeume.push_back(element<Raum>(i));
        }
        for (int i = 0; i < 6; ++i) {
            Kurs* k = ctx.insert<Kurs>();
            k->setSchule(schule);
            k->setNr(i);
            k->link(Kurs::Key::lehrer, lehrer[static_cast<std::size_t>(i % 3)]);
            k->link(Kurs::Key::klassen, klassen[static_cast<std::size_t>(i % 2)]);
            k->link(Kurs::Key::raeume, raeume[static_cast<std::size_t>(i % 3)]);
            k->link(Kurs::Key::raeume, raeume[static_cast<std::size_t>((i + 1) % 3)]);
            for (int w = 1; w <= wochen; ++w) {
                auto* st = ctx.insert<Stunde>();
                st->setKurs(k);
                st->setWoche(w);
                st->setWert(5);
            }
            gitter(k);
            kurse.push_back(k);
        }
        auto* kopplung = ctx.insert<Kopplung>();
        kopplung->setSchule(schule);
        kurse[4]->setKopplung(kopplung);
        kurse[5]->setKopplung(kopplung);
        besitzer.insert(besitzer.end(), kurse.begin(), kurse.end());
        ctx.clearUndo();
        ctx.setUndoLimit(1000);
    }

    template <class T>
    T* element(int nr)
    {
        T* e = ctx.insert<T>();
        e->setSchule(schule);
        e->setNr(nr);
        gitter(e);
        besitzer.push_back(e);
        return e;
    }

    template <class T>
    void gitter(T* b)
    {
        for (int w = 1; w <= wochen; ++w) {
            auto* g = ctx.insert<Sperrung>();
            g->setWoche(w);
            g->setWert(QByteArray(zelle::anzahl, '\0'));
            if constexpr (std::is_same_v<T, Kurs>)
                g->setKurs(b);
            else
                g->setPlanelement(b);
        }
    }

    std::vector<Setzung*> setzungen() const { return ctx.all<Setzung>().toVector(); }

    // With every version at once, an action takes the lesson's parallel lessons along.
    static std::vector<Setzung*> ziele(Setzung* s)
    {
        return Einstellungen::instanz().flag(QStringLiteral("aktionenGleichzeitig")) ? s->paralleleSetzungen()
                                                                                      : std::vector<Setzung*>{s};
    }

    void zufaelligerSchritt()
    {
        if (wahl(10) == 0)
            Einstellungen::instanz().setzeWert(QStringLiteral("aktionenGleichzeitig"), wahl(2) == 0);
        Context::Action a(ctx, "Zufall");
        Setzung* s = eines(setzungen());
        switch (wahl(14)) {
        case 0:
        case 1:
        case 10:
        case 11:
        case 12:
        case 13:
            eines(kurse)->neueSetzungAnTag(1 + wahl(5), 1 + wahl(4), wahl(2) == 0);
            break;
        case 2: // move
            if (s) {
                const int tag = 1 + wahl(5), stunde = 1 + wahl(4);
                for (Setzung* z : ziele(s)) {
                    z->setTag(tag);
                    z->setStunde(stunde);
                }
            }
            break;
        case 3: // swap
            if (Setzung* t = eines(setzungen()); s && t) {
                const int tag = s->tag(), stunde = s->stunde();
                s->setTag(t->tag());
                s->setStunde(t->stunde());
                t->setTag(tag);
                t->setStunde(stunde);
            }
            break;
        case 4: // fix
            if (s)
                for (Setzung* z : ziele(s))
                    z->setFixiert(!s->fixiert());
            break;
        case 5: // delete
            if (s)
                for (Setzung* z : ziele(s))
                    z->kurs()->loescheSetzung(z);
            break;
        case 6:
            eines(kurse)->loescheAktuelleSetzungen();
            break;
        case 7:
            if (s)
                s->setRaum(wahl(3) == 0 ? nullptr : eines(raeume));
            break;
        case 8:
            if (s) {
                auto* v = ctx.insert<Vertretung>();
                v->setSchule(schule);
                v->setSetzung(s);
            }
            break;
        case 9: {
            const int tag = 1 + wahl(5), stunde = 1 + wahl(4);
            if (wahl(2) == 0)
                eines(kurse)->sperrungEntfernenAnTag(tag, stunde);
            else
                eines(lehrer)->sperrungInWoche(1 + wahl(wochen))->setzeWert(1, tag, stunde);
            if (wahl(4) == 0)
                schule->setAktuelleWoche(1 + wahl(wochen));
            break;
        }
        }
    }

    // Owner -> version -> cell -> the mark a rebuild writes: the highest lesson mark there.
    std::map<const store::Record*, std::map<int, std::map<int, int>>> neuAufgebaut() const
    {
        std::map<const store::Record*, std::map<int, std::map<int, int>>> m;
        for (const Setzung* s : setzungen()) {
            const int z = zelle::index(s->tag(), s->stunde());
            const Kurs* k = s->kurs();
            const int mark = 2 + (k->kopplung() ? 1 : 0) + (s->fixiert() ? 2 : 0);
            auto trage = [&](const store::Record* b) { m[b][s->woche()][z] = std::max(m[b][s->woche()][z], mark); };
            trage(k);
            for (const Lehrer* l : k->lehrer())
                trage(l);
            for (const Klasse* c : k->klassen())
                trage(c);
            if (s->raum() && k->raeume().contains(s->raum()))
                trage(s->raum());
        }
        return m;
    }

    static store::RecordSetView<Sperrung> gitterVon(const store::Record* b)
    {
        return b->is<Kurs>() ? static_cast<const Kurs*>(b)->sperrung() : static_cast<const Planelement*>(b)->sperrung();
    }

    void pruefe()
    {
        auto soll = neuAufgebaut();
        for (const store::Record* b : besitzer)
            for (const Sperrung* g : gitterVon(b))
                for (int z = 0; z < zelle::anzahl; ++z) {
                    const int block = g->wert().at(z) == 1 ? 1 : 0;
                    const int mark = soll[b][g->woche()][z];
                    ASSERT_EQ(g->wertAnZelle(z), mark ? mark : block)
                        << b->entity().name() << " " << b->id() << " woche " << g->woche() << " zelle " << z;
                }
        for (const Kurs* k : kurse) {
            int aktuell = 0;
            for (const Setzung* s : k->setzungen())
                aktuell += s->woche() == schule->aktuelleWoche() ? 1 : 0;
            ASSERT_EQ(k->anzahlAktuelleSetzungen(), aktuell);
        }
        for (const Vertretung* v : ctx.all<Vertretung>())
            ASSERT_TRUE(v->setzung() && v->setzung()->isLive());
    }
};

TEST_F(KursGitterTest, EveryGridMatchesARebuildThroughActionsAndTheirUndo)
{
    std::size_t hoechstens = 0;
    for (int i = 0; i < 400; ++i) {
        zufaelligerSchritt();
        ASSERT_NO_FATAL_FAILURE(pruefe()) << "step " << i;
        hoechstens = std::max(hoechstens, setzungen().size());
    }
    EXPECT_GT(hoechstens, 30u);
    while (ctx.canUndo()) {
        ctx.undo();
        ASSERT_NO_FATAL_FAILURE(pruefe());
    }
    EXPECT_TRUE(setzungen().empty());
}

} // namespace
