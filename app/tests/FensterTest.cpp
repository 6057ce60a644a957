/*
 * Tests how open windows are numbered, remembered in the document and opened again. A window is
 * registered in the document's Fenstermenge under its owner and an identifier; merkeFenster turns
 * the registered windows into lists of number, frame and date held by the owning records, and
 * saving writes these out. After reopening, Fenstergedaechtnis reads the lists and has the factory
 * build the windows. The plain tests check the list format and the number tables by themselves,
 * while the FensterTest cases run the whole path on a real document with stub windows.
 */
#include "AppUmgebung.h"

#include "Dokument.h"
#include "Elementfenster.h"
#include "Druckdialoge.h"
#include "Fensterarten.h"
#include "Fensterfabrik.h"
#include "Fenstergedaechtnis.h"
#include "Fensterkennung.h"
#include "Fensterliste.h"
#include "Fenstermenge.h"
#include "Fenstertyp.h"
#include "Records.h"

#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

#include <set>
#include <stdexcept>

namespace fk = fensterkennung;

namespace {

// A window of some subsystem: it reports the state it was made with.
class Zustandsfenster : public QWidget, public Fensterzustand {
public:
    explicit Zustandsfenster(Fensterangaben angaben = {}) : angaben_(std::move(angaben)) {}
    Fensterangaben fensterangaben() const override { return angaben_; }

private:
    Fensterangaben angaben_;
};

// Puts stub builders behind the identifiers the tests use, so that no real subsystem window is
// needed. The factory is one instance for the whole process, not part of the document, which is
// why this does not have to be repeated when a test reopens its document.
void registriereTestfenster()
{
    Fensterfabrik& f = Fensterfabrik::instanz();
    for (const QString& k : {fk::grunddaten, fk::deputat, fk::plan})
        f.registriereElementfenster(k, [](Element*) { return new Zustandsfenster; });
    // A table without rows declines to open.
    f.registriereElementfenster(fk::uvTabelle, [](Element*) { return nullptr; });
    // These builders hand the state on to the window. A restored window therefore reports the date
    // or section it was restored with, and the tests can read it back.
    for (const QString& k : {fk::vertretungen, fk::einstellungen, fk::vertretungsstunden, fk::fehl})
        f.registriereSchulfenster(k, [](Schule*, const Fensterangaben& a) { return new Zustandsfenster(a); });
    f.registriereVertretungsfenster(fk::vertretungswahl, [](Vertretung*) { return new Zustandsfenster; });
}

class FensterTest : public AppTest {
protected:
    // The school has to be found before schule() is of use to the tests, and its data is loaded
    // for the fixed day heute.
    void SetUp() override
    {
        AppTest::SetUp();
        registriereTestfenster();
        dokument_ = Dokument::neu();
        dokument_->findeSchule();
        dokument_->ladeDaten(heute);
    }
    // Deletes the windows while their document still exists, since menge() is a service of its
    // context. Two tests also call this halfway through to imitate quitting; it then runs a second
    // time at the end, on the reopened document.
    void TearDown() override
    {
        for (QWidget* f : menge().alle())
            delete f;
    }

    Schule* schule() const { return dokument_->schule(); }
    Fenstermenge& menge() const { return dokument_->context().service<Fenstermenge>(); }

    template <class T>
    T* neu()
    {
        // The insertion and the link to the school belong to one action, which ends when this
        // function returns.
        store::Context::Action action(dokument_->context(), QStringLiteral("Neu"));
        auto* r = dokument_->context().insert<T>();
        r->setSchule(schule());
        return r;
    }

    // Opens a window as a subsystem would, without asking the factory. The identifier may thus be
    // one that no builder knows, such as "Unbekannt". The frame is set after show(), so that it
    // has the last word on the window's place.
    QWidget* oeffneSchulfenster(const QString& kennung, const Fensterangaben& angaben, const QRect& rahmen)
    {
        auto* f = new Zustandsfenster(angaben);
        menge().anmelden(schule(), f, kennung);
        f->show();
        f->setGeometry(rahmen);
        return f;
    }

    // Replaced when a test reopens its file. Records fetched before that belong to the old
    // document and must be looked up again through schule().
    std::unique_ptr<Dokument> dokument_;
};

TEST(Fensterliste, ListenUeberlebenDasSpeichernUndFremdesWirdLeer)
{
    // The second entry has number 0 and no date: both must survive the round trip, because 0 is
    // what an element's window of an unnumbered kind is stored with.
    const std::vector<TavoFenster> liste = {{1, QStringLiteral("{{10, 20}, {300, 200}}"), QDate(2024, 3, 6)},
                                            {0, QStringLiteral("{{0, 0}, {1, 1}}"), QDate()}};
    EXPECT_EQ(Fensterliste::lies(Fensterliste::schreibe(liste)), liste);
    EXPECT_TRUE(Fensterliste::lies(Fensterliste::schreibe({})).empty());
    EXPECT_TRUE(Fensterliste::lies(QByteArray("40,40,1024,768")).empty());
    // A list cut short by three bytes is dropped as a whole; the intact first entry is not
    // salvaged.
    EXPECT_TRUE(Fensterliste::lies(Fensterliste::schreibe(liste).chopped(3)).empty());

    // The frame is text of the form {{x, y}, {width, height}}, here {{-5, 7}, {640, 480}}.
    // Negative positions are valid, while a width of 0 is refused like text that is no frame at
    // all.
    EXPECT_EQ(TavoFenster::alsRechteck(TavoFenster::alsRahmen(QRect(-5, 7, 640, 480))), QRect(-5, 7, 640, 480));
    EXPECT_FALSE(TavoFenster::alsRechteck(QStringLiteral("{{1, 2}, {0, 4}}")));
    EXPECT_FALSE(TavoFenster::alsRechteck(QStringLiteral("quatsch")));
}

// Runs each case from identifier and state to number, and from that number back. The result 0
// means that the school scale has no number for the combination, so such a window cannot be
// remembered there.
TEST(Fenstertyp, KennungenUndZustaendeGebenIhreArtUndZurueck)
{
    struct Fall {
        QString kennung;
        Fensterangaben angaben;
        int art;
    };
    // Each helper fills a single state field, the one by which rows of that identifier are told
    // apart.
    const auto mitArt = [](int a) { Fensterangaben f; f.art = a; return f; };
    const auto mitBereich = [](const char* b) { Fensterangaben f; f.bereich = QString::fromUtf8(b); return f; };
    const auto mitZeile = [](int z) { Fensterangaben f; f.zeile = z; return f; };
    const auto mitPruefArt = [](int p) { Fensterangaben f; f.pruefArt = p; return f; };
    // One identifier can own several numbers: fehl gives 3 for art 1 and 5 for art 5, but 0 for
    // art 3, which has no row. "Vertrstd" gets 0 because identifiers are matched with their case,
    // and plan gets 0 because its number is on the element scale only.
    const std::vector<Fall> faelle = {
        {fk::vertretungen, {}, 1},           {fk::deputat, {}, 2},
        {fk::fehl, mitArt(1), 3},            {fk::fehl, mitArt(5), 5},
        {fk::fehl, mitArt(3), 0},            {fk::einstellungen, mitBereich("Eckdaten"), 6},
        {fk::einstellungen, mitBereich("Zeiten"), 13}, {fk::einstellungen, mitBereich("Vertretung"), 15},
        {fk::einstellungen, mitBereich("Drucken"), 0}, {fk::uebersicht, mitArt(2), 18},
        {fk::statistikUV, {}, 25},           {fk::kuerzel, mitZeile(3), 29},
        {fk::kuerzel, mitZeile(6), 0},       {fk::pruefen, mitPruefArt(8), 0},
        {fk::kombi, {}, 39},                 {fk::vertretungsstunden, {}, 40},
        {fk::vUebKl, {}, 42},                {QStringLiteral("Vertrstd"), {}, 0},
        {fk::plan, {}, 0},
    };
    for (const Fall& fall : faelle) {
        const int art = Fenstertyp::schulArt(fall.kennung, fall.angaben);
        EXPECT_EQ(art, fall.art) << fall.kennung.toStdString();
        if (art == 0)
            continue;
        // The way back may not yield a row that merely shares the identifier, so the number is
        // computed again from the returned identifier and state together.
        const auto zurueck = Fenstertyp::schulFenster(art);
        ASSERT_TRUE(zurueck) << art;
        EXPECT_EQ(Fenstertyp::schulArt(zurueck->kennung, zurueck->angaben), art);
    }
    // 16 is a gap inside the school scale, between 15 and 17, and 43 lies just past its last
    // number.
    EXPECT_FALSE(Fenstertyp::schulFenster(16));
    EXPECT_FALSE(Fenstertyp::schulFenster(43));
    EXPECT_EQ(Fenstertyp::elementArt(fk::lkTabelle), 5);
    EXPECT_EQ(Fenstertyp::elementArt(fk::vertretungen), 0);
    EXPECT_FALSE(Fenstertyp::elementKennung(6));
}

TEST(Fensterarten, JedeNummerStehtEinmalUndFuehrtZuIhrerZeileZurueck)
{
    // One set per scale, because the same number may stand on several scales: 1 is a valid element
    // number and a valid school number. A failed insert reveals a duplicate within a scale.
    std::set<int> element, schule, druck;
    for (const Fensterart& f : Fensterarten::alle()) {
        if (f.elementArt > 0) {
            EXPECT_TRUE(element.insert(f.elementArt).second) << f.elementArt;
            EXPECT_EQ(Fenstertyp::elementArt(*f.kennung), f.elementArt);
        }
        if (f.schulArt > 0) {
            EXPECT_TRUE(schule.insert(f.schulArt).second) << f.schulArt;
            EXPECT_EQ(Fenstertyp::schulArt(*f.kennung, f.angaben), f.schulArt);
        }
        if (f.druckTag > 0) {
            EXPECT_TRUE(druck.insert(f.druckTag).second) << f.druckTag;
        }
    }
    // The tags are distinct by now, so the size of the set is the number of rows with a print
    // dialog and has to match what Druckdialoge offers.
    EXPECT_EQ(druck.size(), static_cast<std::size_t>(Druckdialoge::anzahl()));
    EXPECT_EQ(Fenstertyp::vertretungsArt(fk::vertretungswahl), 1);
}

// Remembered windows are stored under their numbers: a kind that takes another's number, or gives
// its own kind a new one, is refused and changes nothing; the same row again is taken.
TEST(Fensterarten, EineVergebeneNummerWirdLautAbgelehnt)
{
    // Builds a row with a number on just one scale, chosen through the member pointer. The row
    // keeps the address of the identifier, not a copy, so the string passed in has to outlive it.
    const auto zeile = [](const QString& kennung, int Fensterart::*skala, int nummer) {
        Fensterart f;
        f.kennung = &kennung;
        f.*skala = nummer;
        return f;
    };
    const std::size_t vorher = Fensterarten::alle().size();
    // 39 belongs to kombi. The next line fails the other way round: 44 is free, but kombi already
    // has its number.
    EXPECT_THROW(Fensterarten::registriere(zeile(fk::termine, &Fensterart::schulArt, 39)), std::logic_error);
    EXPECT_THROW(Fensterarten::registriere(zeile(fk::kombi, &Fensterart::schulArt, 44)), std::logic_error);
    EXPECT_THROW(Fensterarten::registriere(zeile(fk::manuell, &Fensterart::elementArt, 3)), std::logic_error);
    EXPECT_THROW(Fensterarten::registriere(zeile(fk::vertretungen, &Fensterart::vertretungsArt, 1)),
                 std::logic_error);
    // Here the state decides: fehl with art 1 is already 3, and 4 is held by fehl with art 2.
    Fensterart fehlAlsKlasse = zeile(fk::fehl, &Fensterart::schulArt, 4);
    fehlAlsKlasse.merkmal = Fensterart::Merkmal::art;
    fehlAlsKlasse.angaben.art = 1;
    EXPECT_THROW(Fensterarten::registriere(fehlAlsKlasse), std::logic_error) << "the teachers' absences are 3";
    const Fensterart kombi = *Fensterarten::mitSchulArt(39);
    Fensterarten::registriere(kombi);
    // The four refused numbers and the repeated row have left no trace: the table has not grown,
    // 39 still leads to kombi, and termine still has no number.
    EXPECT_EQ(Fensterarten::alle().size(), vorher);
    EXPECT_EQ(*Fensterarten::mitSchulArt(39)->kennung, fk::kombi);
    EXPECT_EQ(Fenstertyp::schulArt(fk::termine, {}), 0);
}

TEST_F(FensterTest, FinderGebenDasOffeneFensterOderKeins)
{
    auto* lehrer = neu<Lehrer>();
    auto* uv = neu<UV>();
    // The first call builds, registers and shows the window; the second finds the registered one
    // and returns it instead of building another.
    QWidget* erstes = Elementfenster::depFenster(lehrer);
    ASSERT_NE(erstes, nullptr);
    EXPECT_TRUE(erstes->isVisible());
    EXPECT_EQ(Elementfenster::depFenster(lehrer), erstes);
    EXPECT_NE(Elementfenster::grdatFenster(lehrer), erstes);
    EXPECT_EQ(Elementfenster::uvFenster(uv), nullptr);
    EXPECT_EQ(Elementfenster::lkFenster(uv), nullptr);
    EXPECT_EQ(Elementfenster::inSpalte(uv, 1), nullptr) << "its table declines to open";
    EXPECT_EQ(Elementfenster::inSpalte(uv, 2), nullptr);
    // Two windows from three successful calls, as the repeated depFenster call added none.
    EXPECT_EQ(menge().fensterVon(lehrer).size(), 2u);

    erstes->close();
    // Closing alone does not remove the widget; once the pending deletion has run, the set no
    // longer lists it and depFenster can open a new one.
    loescheGeschlossene();
    EXPECT_EQ(menge().fensterVon(lehrer).size(), 1u);
    EXPECT_NE(Elementfenster::depFenster(lehrer), nullptr);
}

// Remembered at quit, saved, opened again: the same windows come back in the same places.
TEST_F(FensterTest, GemerkteFensterKommenNachDemWiederoeffnenZurueck)
{
    auto* lehrer = neu<Lehrer>();
    Elementfenster::grdatFenster(lehrer)->setGeometry(10, 20, 300, 200);
    Elementfenster::planFenster(lehrer)->setGeometry(40, 50, 500, 400);
    // No row has a number for "Notizen". The teacher's list keeps the window as an entry with
    // number 0, whereas the school's "Unbekannt" below is left out of its list altogether.
    auto* fremdes = new Zustandsfenster;
    menge().anmelden(lehrer, fremdes, QStringLiteral("Notizen"));
    Fensterangaben tag1;
    tag1.datum = QDate(2024, 3, 4);
    Fensterangaben tag2;
    tag2.datum = QDate(2024, 3, 5);
    oeffneSchulfenster(fk::vertretungen, tag1, QRect(100, 100, 320, 240));
    oeffneSchulfenster(fk::vertretungen, tag2, QRect(120, 120, 320, 240));
    Fensterangaben zeiten;
    zeiten.bereich = QStringLiteral("Zeiten");
    oeffneSchulfenster(fk::einstellungen, zeiten, QRect(200, 150, 600, 420));
    oeffneSchulfenster(QStringLiteral("Unbekannt"), {}, QRect(0, 0, 10, 10));

    // Has to come before saving, which writes the lists, and before TearDown(), after which no
    // window is left to remember.
    dokument_->merkeFenster();
    const QString pfad = datei(QStringLiteral("fenster.tavo"));
    dokument_->sichereUnter(pfad);
    TearDown();
    dokument_ = Dokument::oeffne(pfad);
    dokument_->findeSchule();
    dokument_->ladeDaten(heute);

    // The old pointer went with the old document; the school has a single teacher, so the first
    // one is the right one.
    Lehrer* wieder = *schule()->lehrer().begin();
    const std::vector<TavoFenster> lehrerListe = Fensterliste::lies(wieder->fenster());
    ASSERT_EQ(lehrerListe.size(), 3u);
    EXPECT_EQ(lehrerListe[0].art, 1);
    EXPECT_EQ(lehrerListe[0].rahmen, QStringLiteral("{{10, 20}, {300, 200}}"));
    EXPECT_EQ(lehrerListe[1].art, 3);
    EXPECT_EQ(lehrerListe[2].art, 0);
    const std::vector<TavoFenster> schulListe = Fensterliste::lies(schule()->fenster());
    ASSERT_EQ(schulListe.size(), 3u);
    EXPECT_EQ(schulListe[0], (TavoFenster{1, QStringLiteral("{{100, 100}, {320, 240}}"), tag1.datum}));
    EXPECT_EQ(schulListe[1].datum, tag2.datum);
    EXPECT_EQ(schulListe[2], (TavoFenster{13, QStringLiteral("{{200, 150}, {600, 420}}"), QDate()}));

    // Entries with number 0 open nothing: the teacher's three entries bring back two windows.
    Fenstergedaechtnis::stelleAlleWiederHer(schule());
    const auto lehrerFenster = menge().fensterVon(wieder);
    ASSERT_EQ(lehrerFenster.size(), 2u);
    EXPECT_EQ(lehrerFenster[0].kennung, fk::grunddaten);
    EXPECT_EQ(lehrerFenster[0].fenster->geometry(), QRect(10, 20, 300, 200));
    EXPECT_EQ(lehrerFenster[1].kennung, fk::plan);
    EXPECT_EQ(lehrerFenster[1].fenster->geometry(), QRect(40, 50, 500, 400));
    const auto schulFenster = menge().fensterVon(schule());
    ASSERT_EQ(schulFenster.size(), 3u);
    // Casts across from QWidget to the window's other base. This works because the school windows
    // here are all Zustandsfenster; for another widget the result would be null.
    const auto angaben = [](const Fenstermenge::Eintrag& e) {
        return dynamic_cast<const Fensterzustand*>(e.fenster.data())->fensterangaben();
    };
    // Both windows have the same identifier, and only the stored date tells them apart.
    EXPECT_EQ(angaben(schulFenster[0]).datum, tag1.datum);
    EXPECT_EQ(angaben(schulFenster[1]).datum, tag2.datum);
    EXPECT_EQ(schulFenster[2].kennung, fk::einstellungen);
    EXPECT_EQ(angaben(schulFenster[2]).bereich, QStringLiteral("Zeiten"));
    EXPECT_EQ(schulFenster[2].fenster->geometry(), QRect(200, 150, 600, 420));
}

// A second window kind of a substitution, declared by its row alone, is remembered under its own
// number and opened again beside the substitute choice.
TEST_F(FensterTest, EineZweiteVertretungsfensterartKommtZurueck)
{
    // Static because the row refers to this string by address for as long as it is registered.
    static const QString notiz = QStringLiteral("Vertretungsnotiz");
    Fensterarten::registriere(Fensterart::vertretung(notiz, 2, [](Vertretung*) { return new Zustandsfenster; }));
    // Takes the row out again even if an ASSERT leaves the test early. The table is shared by the
    // whole process, so a leftover row would show up in later tests that read it.
    struct Vergessen {
        ~Vergessen() { Fensterarten::vergiss(notiz); }
    } vergessen;
    auto* vertretung = neu<Vertretung>();
    const std::vector<std::pair<QString, QRect>> offen = {{fk::vertretungswahl, QRect(10, 20, 300, 200)},
                                                          {notiz, QRect(60, 70, 320, 240)}};
    for (const auto& [kennung, rahmen] : offen) {
        // The window is registered by hand after being built, since merkeFenster goes by the
        // registered windows.
        QWidget* f = Fensterfabrik::instanz().vertretungsfenster(kennung, vertretung);
        ASSERT_NE(f, nullptr);
        menge().anmelden(vertretung, f, kennung);
        f->show();
        f->setGeometry(rahmen);
    }

    dokument_->merkeFenster();
    const QString pfad = datei(QStringLiteral("vertretung.tavo"));
    dokument_->sichereUnter(pfad);
    TearDown();
    dokument_ = Dokument::oeffne(pfad);
    dokument_->findeSchule();
    dokument_->ladeDaten(heute);

    Vertretung* wieder = *schule()->vertretung().begin();
    const std::vector<TavoFenster> gemerkt = Fensterliste::lies(wieder->fenster());
    ASSERT_EQ(gemerkt.size(), 2u);
    EXPECT_EQ(gemerkt[0].art, 1);
    EXPECT_EQ(gemerkt[1].art, 2);
    Fenstergedaechtnis::stelleAlleWiederHer(schule());
    const auto zurueck = menge().fensterVon(wieder);
    ASSERT_EQ(zurueck.size(), offen.size());
    // The windows come back in the order in which they were registered, so both lists can be
    // compared by index.
    for (std::size_t i = 0; i < offen.size(); ++i) {
        EXPECT_EQ(zurueck[i].kennung, offen[i].first);
        EXPECT_EQ(zurueck[i].fenster->geometry(), offen[i].second);
    }
}

TEST_F(FensterTest, VertretungsfensterSchliessenZusammenAuchDieZaehler)
{
    auto* vertretung = neu<Vertretung>();
    // QPointer turns null when its widget is deleted, which is how the test later sees which
    // windows were closed.
    QPointer<QWidget> zaehler = oeffneSchulfenster(fk::vertretungsstunden, {}, QRect(0, 0, 100, 100));
    Fensterangaben fehl;
    fehl.art = 2;
    fehl.datum = heute;
    QPointer<QWidget> fehlFenster = oeffneSchulfenster(fk::fehl, fehl, QRect(0, 0, 100, 100));
    QPointer<QWidget> einstellungen = oeffneSchulfenster(fk::einstellungen, {}, QRect(0, 0, 100, 100));
    // This window belongs to the substitution, so it is remembered in that record's list as number
    // 1 on its own scale and does not appear in the school's.
    QPointer<QWidget> wahl = Fensterfabrik::instanz().vertretungsfenster(fk::vertretungswahl, vertretung);
    menge().anmelden(vertretung, wahl, fk::vertretungswahl);

    dokument_->merkeFenster();
    const auto gemerkt = Fensterliste::lies(schule()->fenster());
    ASSERT_EQ(gemerkt.size(), 2u) << "Einstellungen ohne Bereich werden nicht gemerkt";
    EXPECT_EQ(gemerkt[0].art, 40);
    EXPECT_EQ(gemerkt[1].art, 4);
    EXPECT_EQ(Fensterliste::lies(vertretung->fenster()).front().art, 1);

    // Reaches across owners: two of the school's windows and the one of the substitution close,
    // while the settings stay open.
    Fenstergedaechtnis::schliesseVertretungsfenster(schule());
    loescheGeschlossene();
    EXPECT_TRUE(zaehler.isNull());
    EXPECT_TRUE(fehlFenster.isNull());
    EXPECT_TRUE(wahl.isNull());
    EXPECT_FALSE(einstellungen.isNull());
}

TEST_F(FensterTest, DieFensterEinesGeloeschtenElementsSchliessen)
{
    auto* lehrer = neu<Lehrer>();
    auto* anderer = neu<Lehrer>();
    QPointer<QWidget> weg = Elementfenster::grdatFenster(lehrer);
    QPointer<QWidget> bleibt = Elementfenster::grdatFenster(anderer);
    {
        // The block ends the action before the check. The second teacher's window shows that
        // closing goes by the element, not by the kind of window.
        store::Context::Action action(dokument_->context(), QStringLiteral("Löschen"));
        dokument_->context().remove(lehrer);
    }
    loescheGeschlossene();
    EXPECT_TRUE(weg.isNull());
    EXPECT_FALSE(bleibt.isNull());
}

} // namespace
