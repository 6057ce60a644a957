// Every print on the paper: each print of the program rendered to PDF on the large generated school
// and on a small school with extreme texts, read back with pdftotext; every word must lie inside
// the printable area of the page, and what the print must show must all be there.

#include "Datenmodell.h"
#include "Deputatdruck.h"
#include "Druckausgabe.h"
#include "Druckgrundlage.h"
#include "Fachuebersichtsdruck.h"
#include "Fensterkennung.h"
#include "Kombidialog.h"
#include "Kombiuebersichtsdruck.h"
#include "Konferenzdruck.h"
#include "Kopplungsplandruck.h"
#include "Kuerzeldruck.h"
#include "NachNr.h"
#include "Pdftext.h"
#include "Records.h"
#include "Reststundendruck.h"
#include "SchulGenerator.h"
#include "Vertretungsplaner.h"
#include "Textmass.h"
#include "UVTabellendruck.h"
#include "Uebersichtsdruck.h"
#include "Verteilungsdruck.h"
#include "Vertretungsplandruck.h"
#include "Vertretungsstundendruck.h"
#include "Vertretungsuebersicht.h"
#include "Vertretungsuebersichtsdruck.h"
#include "Wochenplandruck.h"
#include "Zeilenoptionen.h"

#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <memory>

namespace {

using S = vplan::Schluessel;

// A school as a print sees it, with what the cases choose from it.
struct Schulfall {
    QString name;
    store::Context ctx{datenmodell()};
    Schule* schule = nullptr;
    QDate tag;          // the day with the most substitutions
    QString bemerkung;  // the day's general remark
    int bis = 10;       // the last period printed
    std::size_t wenige = 8; // elements of a kind printed where a print takes one page or more each

    Druckgrundlage grundlage() const
    {
        return Druckgrundlage::von(*schule, name, QString(), Schriftmass(Druckgrundlage::druckSchrift(*schule)));
    }
    Schriftmass mass(bool fett = false) const
    {
        QFont schrift = Druckgrundlage::druckSchrift(*schule);
        schrift.setBold(fett);
        return Schriftmass(schrift);
    }
    template <class T>
    static std::vector<T*> alle(const store::RecordSetView<T>& menge, std::size_t hoechstens = 100000)
    {
        std::vector<T*> v = nachNr(menge);
        if (v.size() > hoechstens)
            v.resize(hoechstens);
        return v;
    }
    template <class T>
    static std::vector<Element*> elemente(const store::RecordSetView<T>& menge, std::size_t hoechstens = 100000)
    {
        std::vector<Element*> e;
        for (T* x : alle(menge, hoechstens))
            e.push_back(x);
        return e;
    }
    template <class T>
    static std::vector<Planelement*> plaene(const store::RecordSetView<T>& menge, std::size_t hoechstens)
    {
        std::vector<Planelement*> e;
        for (T* x : alle(menge, hoechstens))
            e.push_back(x);
        return e;
    }
    Planbereich woche() const { return {1, std::clamp(schule->maximaleTage(), 1, 7), 1, bis}; }
};

std::unique_ptr<Schulfall> grosseSchule()
{
    auto f = std::make_unique<Schulfall>();
    f->name = QStringLiteral("gross");
    f->schule = SchulGenerator::erzeuge(f->ctx, SchulGroesse::gross());
    f->tag = Vertretungsplaner::vollsterTag(*f->schule);
    f->bemerkung = QStringLiteral("Heute 7. Stunde Lehrerkonferenz.");
    return f;
}

QString lang(const QString& wort, int mal)
{
    QStringList teile;
    for (int i = 0; i < mal; ++i)
        teile.append(QStringLiteral("%1%2").arg(wort).arg(i));
    return teile.join(QLatin1Char(' '));
}

// Six teachers share 600 courses of two subjects: every teacher, class and subject has more
// courses than a page holds. Seven days of sixteen periods; names, infos, remarks and reasons of
// thousands of characters, a period title of half a million, and a remark of 200 lines.
std::unique_ptr<Schulfall> extremeSchule()
{
    auto f = std::make_unique<Schulfall>();
    f->name = QStringLiteral("extrem");
    f->schule = SchulGenerator::erzeuge(f->ctx, {.lehrer = 6, .klassen = 3, .raeume = 4, .faecher = 2, .kurse = 600,
                                                 .kopplungen = 2, .uvs = 1, .wochen = 1, .fehlTage = 3, .fehlProTag = 3});
    f->bis = 16;
    f->wenige = 3;
    Schule* s = f->schule;
    store::Context::Action aktion(f->ctx, "Extrem");
    s->setMaximaleTage(7);
    std::vector<Zeit*> zeiten = s->aktuelleZeiten();
    for (int nr = static_cast<int>(zeiten.size()) + 1; nr <= 16; ++nr) {
        Zeit* z = f->ctx.insert<Zeit>();
        z->setSchule(s);
        z->setNr(nr);
        z->setWoche(s->aktuelleWoche());
    }
    for (Zeit* z : s->aktuelleZeiten())
        z->speichereText(z->nr() == 1 ? QString(500000, QLatin1Char('Z')) : QStringLiteral("%1. Stunde").arg(z->nr()));
    const QString wort(2000, QLatin1Char('W'));
    const QString text = lang(QStringLiteral("Bemerkung"), 400);
    for (Lehrer* l : s->lehrer())
        l->setInfo(text);
    Schulfall::alle(s->lehrer()).front()->setKuerzel(QStringLiteral("L") + wort);
    Schulfall::alle(s->klassen()).front()->setKuerzel(QStringLiteral("K") + wort);
    Schulfall::alle(s->raeume()).front()->setKuerzel(QStringLiteral("R") + wort);
    Schulfall::alle(s->faecher()).front()->setInfo(text);
    for (Kurs* k : s->kurse())
        k->setInfo(k->nr() % 2 ? text : wort);
    // Every day has reasons of both kinds.
    for (Fehl* x : s->fehle())
        x->setGrund(x->id() % 2 ? text : wort);
    f->tag = Vertretungsplaner::vollsterTag(*s);
    QStringList zeilen;
    for (int n = 1; n <= 200; ++n)
        zeilen.append(QStringLiteral("Bemerkungszeile%1 %2").arg(n, 3, 10, QLatin1Char('0')).arg(n == 100 ? wort : QString()));
    f->bemerkung = zeilen.join(QLatin1Char('\n'));
    return f;
}

std::vector<Vertretungsplaneinstellung> einstellungen()
{
    Vertretungsplaneinstellung klassen, vertreter;
    for (S s : {S::vpCheck, S::erCheck, S::orMitLehrer, S::orMitKlasse, S::orMitFach, S::orMitRaum, S::veMitLehrer,
                S::veMitKlasse, S::veMitFach, S::veMitRaum, S::mitFehlLe, S::mitFehlKl, S::mitFehlRa, S::mitGrund,
                S::mitAllgBem, S::mitSeite, S::mitDatum})
        klassen.setze(s, 1);
    vertreter.nr = 2;
    for (S s : {S::vpCheck, S::orMitLehrer, S::orMitKlasse, S::orMitRaum, S::veMitLehrer, S::veMitRaum, S::mitSeite,
                S::mitAllgBem, S::mitFehlLe, S::mitGrund})
        vertreter.setze(s, 1);
    vertreter.setze(S::vpMatrix, 1);
    vertreter.setze(S::bemWo, 1);
    return {klassen, vertreter};
}

using Woerter = std::vector<pdftext::Wort>;

int anzahl(const Woerter& w, const std::function<bool(const QString&)>& passt)
{
    return static_cast<int>(std::count_if(w.begin(), w.end(), [&](const pdftext::Wort& x) { return passt(x.text); }));
}

bool enthaelt(const Woerter& w, const QString& text)
{
    return anzahl(w, [&](const QString& t) { return t == text; }) > 0;
}

// The large school's absence reasons are short: none is cut ("fehlt (Krankheit)").
void ganzeTexte(const Schulfall& s, const Woerter& w)
{
    if (s.name == QStringLiteral("gross")) {
        EXPECT_EQ(anzahl(w, [](const QString& t) { return t.startsWith(QLatin1Char('(')) && t.contains(QChar(0x2026)); }),
                  0);
    }
}

// The extreme school's long texts ("Bemerkung0 Bemerkung1 …", longer than a page) wrap in their
// columns: their words are all there, one after the other, down to a page of lines.
void langeTexteUmbrochen(const Schulfall& s, const Woerter& w)
{
    if (s.name != QStringLiteral("extrem"))
        return;
    static const QRegularExpression bemerkung(QStringLiteral("^\\(?Bemerkung(\\d+)\\)?$"));
    std::set<int> da;
    for (const pdftext::Wort& x : w) {
        const QRegularExpressionMatch m = bemerkung.match(x.text);
        if (m.hasMatch())
            da.insert(m.captured(1).toInt());
    }
    int n = 0;
    while (da.count(n))
        ++n;
    EXPECT_GE(n, 40) << "the words of a long text up to Bemerkung" << n;
}

// The extreme school's long texts are words "Bemerkung0" to "Bemerkung399": a text wider than its
// column wraps in it, so its first twenty words each stand whole on the paper, at least `mal` times.
void ersteWoerterGanz(const Schulfall& s, const Woerter& w, int mal)
{
    if (s.name != QStringLiteral("extrem"))
        return;
    for (int i = 1; i < 20; ++i) {
        const QString wort = QStringLiteral("Bemerkung%1").arg(i);
        EXPECT_GE(anzahl(w, [&](const QString& t) { return t == wort; }), mal) << wort.toStdString();
    }
}

// A print of the table: how it is made from a school and what it must show besides.
struct Druckfall {
    const char* name;
    std::function<std::unique_ptr<Druck>(Schulfall&)> druck;
    std::function<void(Schulfall&, Druck&, const Woerter&)> vollstaendig = {};
};

std::vector<Druckfall> druckfaelle()
{
    using E = Element;
    return {
        {"Wochenplaene Lehrer",
         [](Schulfall& s) {
             Wochenplanoptionen o;
             o.mitPartner = o.mitFa = o.mitZweitem = o.allePlaene = o.mitFarbe = o.mitSeite = o.mitDatum = true;
             return Wochenplandruck::erstelle(1, s.plaene(s.schule->lehrer(), s.wenige), s.woche(), o, s.grundlage());
         }},
        {"Wochenplaene Klassen nebeneinander",
         [](Schulfall& s) {
             Wochenplanoptionen o;
             o.mitPartner = o.mitFa = o.mitKo = o.nebeneinander = o.allePlaene = true;
             return Wochenplandruck::erstelle(2, s.plaene(s.schule->klassen(), s.wenige), s.woche(), o, s.grundlage());
         }},
        {"Uebersicht Lehrer",
         [](Schulfall& s) {
             Uebersichtsoptionen o;
             o.felder = {true, true, true, false};
             o.mitFarbe = o.mitSeite = true;
             return Uebersichtsdruck::erstelle(1, s.plaene(s.schule->lehrer(), 40), s.woche(), o, s.grundlage());
         }},
        {"Uebersicht Raeume untereinander",
         [](Schulfall& s) {
             Uebersichtsoptionen o;
             o.felder = {true, true, true, true};
             o.untereinander = true;
             return Uebersichtsdruck::erstelle(5, s.plaene(s.schule->raeume(), 20), s.woche(), o, s.grundlage());
         }},
        {"Kopplungsplaene",
         [](Schulfall& s) {
             Kopplungsplanoptionen o;
             o.mitKoBez = o.mitInfo = o.mitTeam = o.allePlaene = true;
             return Kopplungsplandruck::erstelle(2, s.plaene(s.schule->klassen(), s.wenige), s.woche(), o,
                                                 s.grundlage(), s.mass(), s.mass(true));
         }},
        {"Kombiuebersicht nebeneinander",
         [](Schulfall& s) {
             std::vector<Planelement*> e = s.plaene(s.schule->raeume(), 3);
             for (Planelement* p : s.plaene(s.schule->lehrer(), 3))
                 e.push_back(p);
             for (Planelement* p : s.plaene(s.schule->klassen(), 3))
                 e.push_back(p);
             Kombiuebersichtsoptionen o;
             o.mitSeite = true;
             return Kombiuebersichtsdruck::erstelle(e, s.woche(), o, s.grundlage());
         }},
        {"Deputate aller Kurse mit Bemerkung und Statistik",
         [](Schulfall& s) {
             Deputatoptionen o;
             o.mitLe = o.mitKl = o.mitRa = o.mitZusatz = o.mitInfo = o.mitStatistik = true;
             return Deputatdruck::erstelle(*s.schule, 6, {}, o, s.grundlage(), s.mass());
         },
         [](Schulfall& s, Druck& d, const Woerter& w) {
             // The title row with its "Statistik" on every page.
             EXPECT_EQ(anzahl(w, [](const QString& t) { return t == QStringLiteral("Statistik"); }), d.seiten());
             // Every long course remark (the odd courses') wraps in its column.
             int lange = 0;
             for (const Kurs* k : s.schule->kurse())
                 lange += k->info().contains(QLatin1Char(' ')) ? 1 : 0;
             ersteWoerterGanz(s, w, lange);
         }},
        {"Deputate der Lehrer",
         [](Schulfall& s) {
             Deputatoptionen o;
             o.mitInfo = o.mitStatistik = true;
             return Deputatdruck::erstelle(*s.schule, E::LehrerArt, s.elemente(s.schule->lehrer(), s.wenige), o,
                                           s.grundlage(), s.mass());
         }},
        {"Reststunden der Klassen",
         [](Schulfall& s) {
             return Reststundendruck::erstelle(E::KlasseArt, s.elemente(s.schule->klassen()), {}, s.grundlage(), s.mass());
         }},
        {"Fachuebersicht",
         [](Schulfall& s) {
             Fachuebersichtsoptionen o;
             o.mitLeKue = o.mitLeName = o.mitKl = o.mitKo = o.mitRa = true;
             return Fachuebersichtsdruck::erstelle(*s.schule, s.alle(s.schule->faecher(), s.wenige), o, s.grundlage(),
                                                   s.mass());
         }},
        {"Unterrichtsverteilungstabellen",
         [](Schulfall& s) { return UVTabellendruck::erstelle(s.alle(s.schule->uvs(), 2), {}, s.grundlage()); }},
        {"Stundenverteilung Lehrer mit Hohlstunden",
         [](Schulfall& s) {
             Verteilungsoptionen o;
             o.mitHohlstunden = o.mitSperrungen = true;
             return Verteilungsdruck::erstelle(*s.schule, E::LehrerArt, s.elemente(s.schule->lehrer()), o, s.grundlage(),
                                               s.mass());
         },
         [](Schulfall& s, Druck&, const Woerter& w) {
             // Every teacher's gap count at the end of his row: of his line, or of the last line
             // below it where the days that do not fit the page's width go below.
             std::set<QString> namen{QStringLiteral("Summe")};
             for (const Lehrer* l : s.schule->lehrer())
                 namen.insert(l->kuerzel());
             for (const Lehrer* l : s.schule->lehrer()) {
                 const auto zeile = std::find_if(w.begin(), w.end(), [&](const pdftext::Wort& x) {
                     return x.text == l->kuerzel() && x.x < 100;
                 });
                 if (l->kuerzel().size() > 100)
                     continue;
                 ASSERT_NE(zeile, w.end()) << l->kuerzel().toStdString();
                 double ende = 1e9; // the next teacher's line or the sum's
                 for (const pdftext::Wort& x : w)
                     if (x.seite == zeile->seite && x.y > zeile->y + 2 && x.x < 100 && namen.count(x.text))
                         ende = std::min(ende, x.y);
                 const pdftext::Wort* letztes = nullptr;
                 for (const pdftext::Wort& x : w)
                     if (x.seite == zeile->seite && x.y > zeile->y - 2 && x.y < ende - 2 &&
                         (!letztes || x.y > letztes->y + 2 || (std::abs(x.y - letztes->y) < 2 && x.x > letztes->x)))
                         letztes = &x;
                 EXPECT_EQ(letztes->text, QString::number(l->hohlStunden())) << l->kuerzel().toStdString();
             }
         }},
        {"Stundenverteilung Faecher",
         [](Schulfall& s) {
             return Verteilungsdruck::erstelle(*s.schule, E::FachArt, s.elemente(s.schule->faecher()), {}, s.grundlage(),
                                               s.mass());
         },
         [](Schulfall& s, Druck&, const Woerter& w) {
             // Every course line (its teacher first, a name too long cut with "…") and every subject's sum.
             std::set<QString> lehrer{QStringLiteral("???")};
             for (const Lehrer* l : s.schule->lehrer())
                 lehrer.insert(l->kuerzel());
             const auto istLehrer = [&](const QString& t) {
                 return lehrer.count(t) > 0 || (t.startsWith(QStringLiteral("LWW")) && t.endsWith(QChar(0x2026)));
             };
             int kurse = 0;
             for (const Fach* f : s.schule->faecher())
                 kurse += static_cast<int>(f->alleKurse().size());
             EXPECT_EQ(anzahl(w, istLehrer), kurse);
             EXPECT_EQ(anzahl(w, [](const QString& t) { return t == QStringLiteral("Summe"); }),
                       static_cast<int>(s.schule->faecher().size()));
         }},
        {"Stundenverteilung Kopplungen",
         [](Schulfall& s) {
             return Verteilungsdruck::erstelle(*s.schule, E::KopplungArt, s.elemente(s.schule->kopplungen()), {},
                                               s.grundlage(), s.mass());
         }},
        {"Fachkonferenzen",
         [](Schulfall& s) {
             return Konferenzdruck::erstelle(*s.schule, E::FachArt, s.elemente(s.schule->faecher()), {}, s.grundlage(),
                                             s.mass());
         },
         [](Schulfall&, Druck& d, const Woerter& w) {
             // Every course entry of every teacher.
             int eintraege = 0;
             for (const auto& b : static_cast<Konferenzdruck&>(d).bloecke())
                 for (const auto& l : b.lehrer)
                     eintraege += static_cast<int>(l.kurse.size());
             EXPECT_EQ(anzahl(w, [](const QString& t) { return t.startsWith(QLatin1Char('[')); }), eintraege);
         }},
        {"Klassenkonferenzen",
         [](Schulfall& s) {
             return Konferenzdruck::erstelle(*s.schule, E::KlasseArt, s.elemente(s.schule->klassen(), s.wenige), {},
                                             s.grundlage(), s.mass());
         }},
        {"Kuerzellisten",
         [](Schulfall& s) {
             Kuerzeloptionen o;
             o.mit.fill(true);
             return Kuerzeldruck::erstelle(*s.schule, o, s.grundlage(), s.mass());
         }},
        {"Kopplungskombinationen",
         [](Schulfall& s) { return Kombidialog(s.schule, zeilenoptionen(fensterkennung::kombiDruck)).erstelleDruck(); }},
        {"Vertretungsplan des Tages",
         [](Schulfall& s) {
             return Vertretungsplandruck::erstelle(*s.schule, s.tag, s.bemerkung, einstellungen(), s.grundlage(), s.mass());
         },
         [](Schulfall& s, Druck&, const Woerter& w) {
             // Every line of the remark and, in both configurations, every absent teacher's periods.
             for (const QString& zeile : s.bemerkung.split(QLatin1Char('\n')))
                 EXPECT_TRUE(enthaelt(w, zeile.split(QLatin1Char(' ')).front())) << zeile.left(40).toStdString();
             int fehlend = 0;
             for (const Fehl* f : s.schule->fehle())
                 fehlend += f->datum() == s.tag && dynamic_cast<const Lehrer*>(f->planelement()) ? 1 : 0;
             EXPECT_GE(anzahl(w, [](const QString& t) { return t == QStringLiteral("Lehrer:"); }), 2);
             // "1. Stunde - 3. Stunde": one dash per absence and configuration, or more.
             EXPECT_GE(anzahl(w, [](const QString& t) { return t == QStringLiteral("-"); }), 2 * fehlend);
             // A long reason wraps in its entry's column (the first configuration lists every
             // absence, the second the teachers'), and so does a line's long remark.
             int lange = 0;
             for (const Fehl* f : s.schule->fehle()) {
                 if (f->datum() != s.tag || !f->grund().contains(QLatin1Char(' ')))
                     continue;
                 const auto* l = dynamic_cast<const Lehrer*>(f->planelement());
                 lange += !l ? 1 : l->istAufsicht() ? 0 : 2;
             }
             ersteWoerterGanz(s, w, lange);
         }},
        {"Vertretungsuebersicht Lehrer",
         [](Schulfall& s) {
             const auto zeilen = Vertretungsuebersicht::rechne(s.schule, Vertretungsuebersicht::Art::Lehrer,
                                                               s.tag.addDays(-7), s.tag);
             return vertretungsuebersichtsdruck::erstelle(1, zeilen.value(), *s.schule, s.grundlage(), s.mass(), false);
         },
         [](Schulfall& s, Druck& d, const Woerter& w) {
             // A date in every row, and one in every page's head.
             const auto zeilen = Vertretungsuebersicht::rechne(s.schule, Vertretungsuebersicht::Art::Lehrer,
                                                               s.tag.addDays(-7), s.tag);
             static const QRegularExpression datum(QStringLiteral("^\\d\\d\\.\\d\\d\\.\\d\\d$"));
             EXPECT_EQ(anzahl(w, [](const QString& t) { return datum.match(t).hasMatch(); }),
                       static_cast<int>(zeilen->size()) + d.seiten());
             ganzeTexte(s, w);
             langeTexteUmbrochen(s, w);
         }},
        {"Vertretungsuebersicht Klassen",
         [](Schulfall& s) {
             const auto zeilen = Vertretungsuebersicht::rechne(s.schule, Vertretungsuebersicht::Art::Klassen,
                                                               s.tag.addDays(-7), s.tag);
             return vertretungsuebersichtsdruck::erstelle(2, zeilen.value(), *s.schule, s.grundlage(), s.mass(), true);
         },
         [](Schulfall& s, Druck&, const Woerter& w) { ganzeTexte(s, w); }},
        {"Vertretungsstunden",
         [](Schulfall& s) { return vertretungsstundendruck::erstelle(*s.schule, s.grundlage(), s.mass(), true); },
         [](Schulfall& s, Druck&, const Woerter& w) { langeTexteUmbrochen(s, w); }},
    };
}

// Points from the paper's top left: the page less its margins.
QRectF druckbar(const QPageLayout& seite)
{
    const QRectF papier = seite.fullRect(QPageLayout::Point);
    const QMarginsF rand = seite.margins(QPageLayout::Point);
    return papier.marginsRemoved(rand);
}

class AlleDrucke : public ::testing::TestWithParam<bool> {
protected:
    static void SetUpTestSuite()
    {
        grosse = grosseSchule().release();
        extreme = extremeSchule().release();
    }
    static void TearDownTestSuite()
    {
        delete grosse;
        delete extreme;
    }
    Schulfall& schule() const { return GetParam() ? *extreme : *grosse; }

    static inline Schulfall* grosse = nullptr;
    static inline Schulfall* extreme = nullptr;
    QTemporaryDir ordner;
};

TEST_P(AlleDrucke, JedesWortImDruckbereichUndAllesDa)
{
    Schulfall& s = schule();
    const QPageLayout seite = Druckausgabe::standardSeite();
    // A word's box reaches a little past the glyphs it holds.
    const QRectF bereich = druckbar(seite).adjusted(-1, -1, 1, 1);
    for (const Druckfall& fall : druckfaelle()) {
        SCOPED_TRACE(fall.name);
        std::unique_ptr<Druck> d = fall.druck(s);
        // TAVO_DRUCKE_ORDNER keeps every PDF there, to be looked at.
        const QString behalten = qEnvironmentVariable("TAVO_DRUCKE_ORDNER");
        const QString pfad = behalten.isEmpty() ? ordner.filePath(QStringLiteral("druck.pdf"))
                                                : QStringLiteral("%1/%2 %3.pdf").arg(behalten, s.name, QLatin1String(fall.name));
        ASSERT_TRUE(Druckausgabe::schreibePdf(*d, pfad, seite));
        const Woerter w = pdftext::woerter(pfad);
        EXPECT_FALSE(w.empty());
        int draussen = 0;
        for (const pdftext::Wort& x : w)
            if (!bereich.contains(QRectF(QPointF(x.x, x.y), QPointF(x.xMax, x.yMax))) && draussen++ < 3)
                ADD_FAILURE() << "page " << x.seite << ": \"" << x.text.left(30).toStdString() << "\" at " << x.x << ","
                              << x.y << " to " << x.xMax << "," << x.yMax;
        EXPECT_EQ(draussen, 0);
        if (fall.vollstaendig)
            fall.vollstaendig(s, *d, w);
    }
}

INSTANTIATE_TEST_SUITE_P(Schulen, AlleDrucke, ::testing::Values(false, true),
                         [](const auto& p) { return p.param ? std::string("Extrem") : std::string("Gross"); });

} // namespace
