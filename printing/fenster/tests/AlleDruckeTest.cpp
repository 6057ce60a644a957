// Every print on the paper: each print of the program rendered to PDF on the large generated school
// and on a small school with extreme texts, under each page set-up a planner may choose, read back
// with pdftotext and rendered with pdftoppm; every word must lie inside the printable area of the
// page, no text be smaller than 6 points, no ink come within half a centimetre of the paper's edge,
// and what the print must show must all be there. Each set-up and school is a test of its own, in a
// few parts that run side by side.

#include "Datenmodell.h"
#include "Deputatdruck.h"
#include "Druckausgabe.h"
#include "Druckfensterregistrierung.h"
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

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>

namespace {

using S = vplan::Schluessel;

// A page set-up as a planner makes it: paper, orientation, the page's margins (at least the half
// centimetre printers keep), the print font's size, and whether the week is shown whole.
struct Einrichtung {
    const char* name;
    QPageSize::PageSizeId papier;
    QPageLayout::Orientation lage = QPageLayout::Portrait;
    double randCm = 0.5;
    double punkte = 9;
    bool ganzeWoche = false;

    QPageLayout seite() const
    {
        const double r = std::max(randCm / 2.54 * 72, Druckausgabe::mindestRand);
        return QPageLayout(QPageSize(papier), lage, QMarginsF(r, r, r, r), QPageLayout::Point);
    }
};

const std::vector<Einrichtung>& einrichtungen()
{
    static const std::vector<Einrichtung> e{
        {"A4hoch", QPageSize::A4},
        {"A4quer", QPageSize::A4, QPageLayout::Landscape},
        {"A5hoch", QPageSize::A5},
        {"Letter", QPageSize::Letter},
        {"A4Rand3cm", QPageSize::A4, QPageLayout::Portrait, 3},
        {"A4mit16pt", QPageSize::A4, QPageLayout::Portrait, 0.5, 16},
        {"A4quer16pt", QPageSize::A4, QPageLayout::Landscape, 0.5, 16},
        {"A4Woche7x16", QPageSize::A4, QPageLayout::Portrait, 0.5, 9, true},
        {"A6hoch", QPageSize::A6},
        {"A4mit6pt", QPageSize::A4, QPageLayout::Portrait, 0.5, 6},
    };
    return e;
}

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

// Seven days of sixteen periods, the new ones labelled like the others.
void ganzeWoche(Schulfall& f)
{
    Schule* s = f.schule;
    s->setMaximaleTage(7);
    const std::vector<Zeit*> zeiten = s->aktuelleZeiten();
    for (int nr = static_cast<int>(zeiten.size()) + 1; nr <= 16; ++nr) {
        Zeit* z = f.ctx.insert<Zeit>();
        z->setSchule(s);
        z->setNr(nr);
        z->setWoche(s->aktuelleWoche());
        z->speichereText(QStringLiteral("%1. Stunde").arg(nr));
    }
    f.bis = 16;
}

// A course taught to 90 classes: its list of classes is taller than any page. The school's own
// classes are among them, the others are added.
void neunzigKlassen(Schulfall& f)
{
    Schule* s = f.schule;
    Kurs* kurs = nullptr;
    for (Kurs* k : Schulfall::alle(s->kurse()))
        if (!kurs && !k->setzungen().empty())
            kurs = k;
    std::vector<Klasse*> klassen = Schulfall::alle(s->klassen());
    for (int nr = static_cast<int>(klassen.size()); nr < 90; ++nr) {
        Klasse* k = f.ctx.insert<Klasse>();
        k->setSchule(s);
        k->setNr(nr);
        k->setKuerzel(QStringLiteral("K%1").arg(nr));
        klassen.push_back(k);
    }
    for (Klasse* k : klassen)
        if (!kurs->klassen().contains(k))
            kurs->link(Kurs::Key::klassen, k);
}

// The last element of each kind gets an abbreviation of 40 characters.
void vierzigZeichen(Schule& s)
{
    auto lang = [](const QString& anfang) { return anfang + QString(40 - anfang.size(), QLatin1Char('W')); };
    Schulfall::alle(s.lehrer()).back()->setKuerzel(lang(QStringLiteral("L40")));
    Schulfall::alle(s.klassen()).back()->setKuerzel(lang(QStringLiteral("K40")));
    Schulfall::alle(s.raeume()).back()->setKuerzel(lang(QStringLiteral("R40")));
    Schulfall::alle(s.faecher()).back()->setKuerzel(lang(QStringLiteral("F40")));
    Schulfall::alle(s.kopplungen()).back()->setKuerzel(lang(QStringLiteral("Ko40")));
}

// Six teachers share 600 courses of two subjects: every teacher, class and subject has more
// courses than a page holds. Seven days of sixteen periods; names, infos, remarks and reasons of
// thousands of characters, a period title of half a million, a remark of 200 lines, a substitution
// remark of several pages, abbreviations of 40 characters and a course taught to 90 classes.
std::unique_ptr<Schulfall> extremeSchule()
{
    auto f = std::make_unique<Schulfall>();
    f->name = QStringLiteral("extrem");
    f->schule = SchulGenerator::erzeuge(f->ctx, {.lehrer = 6, .klassen = 3, .raeume = 4, .faecher = 2, .kurse = 600,
                                                 .kopplungen = 2, .uvs = 1, .wochen = 1, .fehlTage = 3, .fehlProTag = 3});
    f->wenige = 3;
    Schule* s = f->schule;
    store::Context::Action aktion(f->ctx, "Extrem");
    ganzeWoche(*f);
    for (Zeit* z : s->aktuelleZeiten())
        if (z->nr() == 1)
            z->speichereText(QString(500000, QLatin1Char('Z')));
    const QString wort(2000, QLatin1Char('W'));
    const QString text = lang(QStringLiteral("Bemerkung"), 400);
    for (Lehrer* l : s->lehrer())
        l->setInfo(text);
    Schulfall::alle(s->lehrer()).front()->setKuerzel(QStringLiteral("L") + wort);
    Schulfall::alle(s->klassen()).front()->setKuerzel(QStringLiteral("K") + wort);
    Schulfall::alle(s->raeume()).front()->setKuerzel(QStringLiteral("R") + wort);
    vierzigZeichen(*s);
    neunzigKlassen(*f);
    Schulfall::alle(s->faecher()).front()->setInfo(text);
    for (Kurs* k : s->kurse())
        k->setInfo(k->nr() % 2 ? text : wort);
    // Every day has reasons of both kinds.
    for (Fehl* x : s->fehle())
        x->setGrund(x->id() % 2 ? text : wort);
    f->tag = Vertretungsplaner::vollsterTag(*s);
    for (Vertretung* v : s->vertretungenAnDatum(f->tag)) {
        v->setLehrerInfo(lang(QStringLiteral("Notiz"), 400));
        v->setKlassenInfo(v->lehrerInfo());
    }
    QStringList zeilen;
    for (int n = 1; n <= 200; ++n)
        zeilen.append(QStringLiteral("Bemerkungszeile%1 %2").arg(n, 3, 10, QLatin1Char('0')).arg(n == 100 ? wort : QString()));
    f->bemerkung = zeilen.join(QLatin1Char('\n'));
    return f;
}

// The school as the set-up has it: its print font at that size, and the whole week where asked.
void richteEin(Schulfall& f, const Einrichtung& e)
{
    store::Context::Action aktion(f.ctx, "Seite einrichten");
    QFont schrift = Druckgrundlage::druckSchrift(*f.schule);
    schrift.setPointSizeF(e.punkte);
    f.schule->setDruckSchrift(schrift.toString());
    if (e.ganzeWoche)
        ganzeWoche(f);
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

// The extreme school's substitution remarks ("Notiz0 Notiz1 …", several pages long) go on over the
// pages: every word of them stands on the paper.
void ganzeNotizen(const Schulfall& s, const Woerter& w)
{
    if (s.name != QStringLiteral("extrem"))
        return;
    static const QRegularExpression notiz(QStringLiteral("^Notiz(\\d+)$"));
    std::set<int> da;
    for (const pdftext::Wort& x : w)
        if (const QRegularExpressionMatch m = notiz.match(x.text); m.hasMatch())
            da.insert(m.captured(1).toInt());
    EXPECT_EQ(da.size(), 400u) << "words of the substitution remark, up to Notiz" << (da.empty() ? -1 : *da.rbegin());
}

// Every period row of every plan or day group: the label of each period printed stands as often
// as the others (the first word of it; a label too long for its column, cut, by its beginning).
void alleStunden(Schulfall& s, Druck&, const Woerter& w)
{
    const QStringList texte = s.grundlage().zeitTexte;
    std::vector<int> n;
    for (int p = 1; p <= s.bis; ++p) {
        const QString erstes = texte.value(p - 1).split(QLatin1Char(' ')).front();
        n.push_back(anzahl(w, [&](const QString& t) {
            return erstes.size() > 20 ? t.startsWith(erstes.front()) && t.endsWith(QChar(0x2026)) : t == erstes;
        }));
    }
    const int meiste = *std::max_element(n.begin(), n.end());
    std::string fehlt;
    for (int p = 1; p <= s.bis; ++p)
        if (n[static_cast<std::size_t>(p - 1)] < meiste)
            fehlt += " " + std::to_string(p) + " (" + std::to_string(n[static_cast<std::size_t>(p - 1)]) + ")";
    EXPECT_GT(meiste, 0) << "no period label";
    EXPECT_TRUE(fehlt.empty()) << "period rows missing, label count of the others " << meiste << ":" << fehlt;
}

// Whether a word on the paper shows the abbreviation: whole, or a long one cut, by its beginning.
bool zeigt(const QString& wort, const QString& kuerzel)
{
    return wort == kuerzel ||
           (kuerzel.size() > 20 && wort.startsWith(kuerzel.left(3)) && wort.endsWith(QChar(0x2026)));
}

bool zeigtLehrer(const Schulfall& s, const QString& wort)
{
    return std::any_of(s.schule->lehrer().begin(), s.schule->lehrer().end(),
                       [&](const Lehrer* l) { return zeigt(wort, l->kuerzel()); });
}

// Every element's row: its abbreviation stands on the paper.
template <class T>
void alleZeilen(const Schulfall& s, const Woerter& w, const store::RecordSetView<T>& menge, std::size_t hoechstens)
{
    for (const T* e : s.alle(menge, hoechstens)) {
        const QString k = e->kuerzel();
        EXPECT_GT(anzahl(w, [&](const QString& t) { return zeigt(t, k); }), 0) << "no row of " << k.left(20).toStdString();
    }
}

// A print of the table: the print row it stands for, how it is made from a school and what it
// must show besides.
struct Druckfall {
    const QString& zeile;
    const char* name;
    std::function<std::unique_ptr<Druck>(Schulfall&)> druck;
    std::function<void(Schulfall&, Druck&, const Woerter&)> vollstaendig = {};
};

std::vector<Druckfall> druckfaelle()
{
    using E = Element;
    namespace fk = fensterkennung;
    return {
        {fk::lePlnDruck, "Wochenplaene Lehrer",
         [](Schulfall& s) {
             Wochenplanoptionen o;
             o.mitPartner = o.mitFa = o.mitZweitem = o.allePlaene = o.mitFarbe = o.mitSeite = o.mitDatum = true;
             return Wochenplandruck::erstelle(1, s.plaene(s.schule->lehrer(), s.wenige), s.woche(), o, s.grundlage());
         },
         alleStunden},
        {fk::klPlnDruck, "Wochenplaene Klassen nebeneinander",
         [](Schulfall& s) {
             Wochenplanoptionen o;
             o.mitPartner = o.mitFa = o.mitKo = o.nebeneinander = o.allePlaene = true;
             return Wochenplandruck::erstelle(2, s.plaene(s.schule->klassen(), s.wenige), s.woche(), o, s.grundlage());
         },
         alleStunden},
        {fk::raPlnDruck, "Wochenplaene Raeume",
         [](Schulfall& s) {
             Wochenplanoptionen o;
             o.mitPartner = o.mitFa = o.allePlaene = true;
             return Wochenplandruck::erstelle(5, s.plaene(s.schule->raeume(), s.wenige), s.woche(), o, s.grundlage());
         },
         alleStunden},
        {fk::leUebDruck, "Uebersicht Lehrer",
         [](Schulfall& s) {
             Uebersichtsoptionen o;
             o.mitKl = o.mitFa = o.mitRa = true;
             o.mitFarbe = o.mitSeite = true;
             return Uebersichtsdruck::erstelle(1, s.plaene(s.schule->lehrer(), 40), s.woche(), o, s.grundlage());
         },
         [](Schulfall& s, Druck&, const Woerter& w) { alleZeilen(s, w, s.schule->lehrer(), 40); }},
        {fk::klUebDruck, "Uebersicht Klassen untereinander",
         [](Schulfall& s) {
             Uebersichtsoptionen o;
             o.mitLe = o.mitKl = o.mitFa = o.mitRa = o.mitKo = true;
             o.untereinander = true;
             return Uebersichtsdruck::erstelle(2, s.plaene(s.schule->klassen(), 20), s.woche(), o, s.grundlage());
         },
         alleStunden},
        {fk::raUebDruck, "Uebersicht Raeume untereinander",
         [](Schulfall& s) {
             Uebersichtsoptionen o;
             o.mitLe = o.mitKl = o.mitFa = o.mitRa = o.mitKo = true;
             o.untereinander = true;
             return Uebersichtsdruck::erstelle(5, s.plaene(s.schule->raeume(), 20), s.woche(), o, s.grundlage());
         },
         alleStunden},
        {fk::koKlPlnDruck, "Kopplungsplaene Klassen",
         [](Schulfall& s) {
             Kopplungsplanoptionen o;
             o.mitKoBez = o.mitInfo = o.mitTeam = o.allePlaene = true;
             return Kopplungsplandruck::erstelle(2, s.plaene(s.schule->klassen(), s.wenige), s.woche(), o,
                                                 s.grundlage(), s.mass(), s.mass(true));
         },
         alleStunden},
        {fk::koLePlnDruck, "Kopplungsplaene Lehrer",
         [](Schulfall& s) {
             Kopplungsplanoptionen o;
             o.mitKoBez = o.mitInfo = o.allePlaene = true;
             return Kopplungsplandruck::erstelle(1, s.plaene(s.schule->lehrer(), s.wenige), s.woche(), o,
                                                 s.grundlage(), s.mass(), s.mass(true));
         },
         alleStunden},
        {fk::koUebDruck, "Kombiuebersicht nebeneinander",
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
        {fk::koUebDruck, "Kombiuebersicht untereinander",
         [](Schulfall& s) {
             std::vector<Planelement*> e = s.plaene(s.schule->lehrer(), 4);
             for (Planelement* p : s.plaene(s.schule->raeume(), 4))
                 e.push_back(p);
             Kombiuebersichtsoptionen o;
             o.untereinander = true;
             return Kombiuebersichtsdruck::erstelle(e, s.woche(), o, s.grundlage());
         },
         alleStunden},
        {fk::depDruck, "Deputate aller Kurse mit Bemerkung und Statistik",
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
        {fk::depDruck, "Deputate der Lehrer",
         [](Schulfall& s) {
             Deputatoptionen o;
             o.mitInfo = o.mitStatistik = true;
             return Deputatdruck::erstelle(*s.schule, E::LehrerArt, s.elemente(s.schule->lehrer(), s.wenige), o,
                                           s.grundlage(), s.mass());
         }},
        {fk::restDruck, "Reststunden der Klassen",
         [](Schulfall& s) {
             return Reststundendruck::erstelle(E::KlasseArt, s.elemente(s.schule->klassen()), {}, s.grundlage(), s.mass());
         }},
        {fk::faUebDruck, "Fachuebersicht",
         [](Schulfall& s) {
             Fachuebersichtsoptionen o;
             o.mitLeKue = o.mitLeName = o.mitKl = o.mitKo = o.mitRa = true;
             return Fachuebersichtsdruck::erstelle(*s.schule, s.alle(s.schule->faecher(), s.wenige), o, s.grundlage(),
                                                   s.mass());
         }},
        {fk::uvDruck, "Unterrichtsverteilungstabellen",
         [](Schulfall& s) { return UVTabellendruck::erstelle(s.alle(s.schule->uvs(), 2), {}, s.grundlage()); }},
        {fk::vertDruck, "Stundenverteilung Lehrer mit Hohlstunden",
         [](Schulfall& s) {
             Verteilungsoptionen o;
             o.mitHohlstunden = o.mitSperrungen = true;
             return Verteilungsdruck::erstelle(*s.schule, E::LehrerArt, s.elemente(s.schule->lehrer()), o, s.grundlage(),
                                               s.mass());
         },
         [](Schulfall& s, Druck&, const Woerter& w) {
             // Every teacher's gap count at the end of his row: of his line, or of the last line
             // below it where the days that do not fit the page's width go below.
             const auto istName = [&](const QString& t) { return t == QStringLiteral("Summe") || zeigtLehrer(s, t); };
             // The name column starts at the page's left margin, whatever its width.
             const double links = std::min_element(w.begin(), w.end(), [](const auto& a, const auto& b) {
                                      return a.x < b.x;
                                  })->x + 100;
             for (const Lehrer* l : s.schule->lehrer()) {
                 const auto zeile = std::find_if(w.begin(), w.end(), [&](const pdftext::Wort& x) {
                     return zeigt(x.text, l->kuerzel()) && x.x < links;
                 });
                 if (l->kuerzel().size() > 100)
                     continue;
                 ASSERT_NE(zeile, w.end()) << l->kuerzel().toStdString();
                 double ende = 1e9; // the next teacher's line or the sum's
                 for (const pdftext::Wort& x : w)
                     if (x.seite == zeile->seite && x.y > zeile->y + 2 && x.x < links && istName(x.text))
                         ende = std::min(ende, x.y);
                 const pdftext::Wort* letztes = nullptr;
                 for (const pdftext::Wort& x : w)
                     if (x.seite == zeile->seite && x.y > zeile->y - 2 && x.y < ende - 2 &&
                         (!letztes || x.y > letztes->y + 2 || (std::abs(x.y - letztes->y) < 2 && x.x > letztes->x)))
                         letztes = &x;
                 EXPECT_EQ(letztes->text, QString::number(l->hohlStunden())) << l->kuerzel().toStdString();
             }
         }},
        {fk::vertDruck, "Stundenverteilung Faecher",
         [](Schulfall& s) {
             return Verteilungsdruck::erstelle(*s.schule, E::FachArt, s.elemente(s.schule->faecher()), {}, s.grundlage(),
                                               s.mass());
         },
         [](Schulfall& s, Druck&, const Woerter& w) {
             // Every course line (its teacher first, a name too long cut with "…") and every subject's sum.
             const auto istLehrer = [&](const QString& t) { return t == QStringLiteral("???") || zeigtLehrer(s, t); };
             int kurse = 0;
             for (const Fach* f : s.schule->faecher())
                 kurse += static_cast<int>(f->alleKurse().size());
             EXPECT_EQ(anzahl(w, istLehrer), kurse);
             EXPECT_EQ(anzahl(w, [](const QString& t) { return t == QStringLiteral("Summe"); }),
                       static_cast<int>(s.schule->faecher().size()));
         }},
        {fk::vertDruck, "Stundenverteilung Kopplungen",
         [](Schulfall& s) {
             return Verteilungsdruck::erstelle(*s.schule, E::KopplungArt, s.elemente(s.schule->kopplungen()), {},
                                               s.grundlage(), s.mass());
         }},
        {fk::faKonfDruck, "Fachkonferenzen",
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
        {fk::klKonfDruck, "Klassenkonferenzen",
         [](Schulfall& s) {
             return Konferenzdruck::erstelle(*s.schule, E::KlasseArt, s.elemente(s.schule->klassen(), s.wenige), {},
                                             s.grundlage(), s.mass());
         }},
        {fk::kuerzelDruck, "Kuerzellisten",
         [](Schulfall& s) {
             Kuerzeloptionen o;
             o.mit.fill(true);
             return Kuerzeldruck::erstelle(*s.schule, o, s.grundlage(), s.mass());
         }},
        {fk::kombiDruck, "Kopplungskombinationen",
         [](Schulfall& s) { return Kombidialog(s.schule, zeilenoptionen(fensterkennung::kombiDruck)).erstelleDruck(); }},
        {fk::vPlnDruck, "Vertretungsplan des Tages",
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
             ganzeNotizen(s, w);
         }},
        {fk::leVUebDruck, "Vertretungsuebersicht Lehrer",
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
        {fk::klVUebDruck, "Vertretungsuebersicht Klassen",
         [](Schulfall& s) {
             const auto zeilen = Vertretungsuebersicht::rechne(s.schule, Vertretungsuebersicht::Art::Klassen,
                                                               s.tag.addDays(-7), s.tag);
             return vertretungsuebersichtsdruck::erstelle(2, zeilen.value(), *s.schule, s.grundlage(), s.mass(), true);
         },
         [](Schulfall& s, Druck&, const Woerter& w) {
             ganzeTexte(s, w);
             ganzeNotizen(s, w);
         }},
        {fk::vStdDruck, "Vertretungsstunden",
         [](Schulfall& s) { return vertretungsstundendruck::erstelle(*s.schule, s.grundlage(), s.mass(), true); },
         [](Schulfall& s, Druck&, const Woerter& w) { langeTexteUmbrochen(s, w); }},
    };
}

// Points from the paper's top left: the page less its margins (at least half a centimetre).
QRectF druckbar(const QPageLayout& seite)
{
    const QRectF papier = seite.fullRect(QPageLayout::Point);
    const QMarginsF rand = seite.margins(QPageLayout::Point);
    return papier.marginsRemoved(rand);
}

// Each of the PDF's `seiten` pages rendered at 50 dots per inch: the first pixel of ink within half
// a centimetre of the paper's edge, as "page n at x,y cm", or nothing. Pages that give no image (no
// renderer, a file it cannot read) are a finding too, never a pass.
QStringList tinteAmRand(const QString& pdf, const QString& ordner, int seiten)
{
    constexpr int dpi = 50;
    const QString vorsilbe = QDir(ordner).filePath(QStringLiteral("tinte"));
    QProcess p;
    p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-gray"), pdf, vorsilbe});
    p.waitForFinished(300000);
    // Whole pixels inside the band; a pixel the band's line crosses may take a line on it.
    const int band = static_cast<int>(0.5 / 2.54 * dpi);
    QStringList befunde;
    const QStringList bilder = QDir(ordner).entryList({QStringLiteral("tinte*.pgm")}, QDir::Files, QDir::Name);
    if (bilder.size() != seiten)
        befunde.append(QStringLiteral("%1 page images of %2 pages (pdftoppm: %3)")
                           .arg(bilder.size())
                           .arg(seiten)
                           .arg(p.errorString()));
    for (qsizetype i = 0; i < bilder.size(); ++i) {
        const QString datei = QDir(ordner).filePath(bilder[i]);
        const QImage bild(datei);
        bool gefunden = false;
        for (int y = 0; y < bild.height() && !gefunden; ++y)
            for (int x = 0; x < bild.width() && !gefunden; ++x) {
                const bool amRand = x < band || y < band || x >= bild.width() - band || y >= bild.height() - band;
                if (!amRand) {
                    x = bild.width() - band - 1;
                    continue;
                }
                if (qGray(bild.pixel(x, y)) < 160) {
                    befunde.append(QStringLiteral("ink within 0.5 cm of the edge, page %1 at %2,%3 cm")
                                       .arg(i + 1)
                                       .arg(x * 2.54 / dpi, 0, 'f', 2)
                                       .arg(y * 2.54 / dpi, 0, 'f', 2));
                    gefunden = true;
                }
            }
        QFile::remove(datei);
    }
    return befunde;
}

// The words outside the printable area and the words smaller than 6 points, the first few of each.
void imDruckbereich(const Woerter& w, const QRectF& bereich, double jePunkt)
{
    int draussen = 0, klein = 0;
    for (const pdftext::Wort& x : w) {
        const QRectF r(QPointF(x.x, x.y), QPointF(x.xMax, x.yMax));
        if (!bereich.contains(r) && draussen++ < 3)
            ADD_FAILURE() << "page " << x.seite << ": \"" << x.text.left(30).toStdString() << "\" at " << x.x << ","
                          << x.y << " to " << x.xMax << "," << x.yMax << " outside";
        // The font's box in the PDF and its measure here differ by up to 2 %.
        const double punkte = r.height() / jePunkt;
        if (punkte < 5.8 && klein++ < 3)
            ADD_FAILURE() << "page " << x.seite << ": \"" << x.text.left(30).toStdString() << "\" at " << x.x << ","
                          << x.y << " is " << punkte << " pt";
    }
    EXPECT_EQ(draussen, 0) << "words outside the printable area";
    EXPECT_EQ(klein, 0) << "words smaller than 6 pt";
}

// The prints of a set-up and school are taken in this many parts, every part a test of its own
// (each print in one of them), so that the tests run side by side.
constexpr std::size_t teile = 3;

struct Teilfall {
    std::size_t einrichtung;
    bool extrem;
    std::size_t teil;
};

void PrintTo(const Teilfall& f, std::ostream* os)
{
    *os << einrichtungen()[f.einrichtung].name << (f.extrem ? " extrem" : " gross") << " part " << f.teil + 1;
}

TEST(AlleDruckeFaelle, JedeDruckzeileHatIhrenFall)
{
    const std::vector<Druckfall> faelle = druckfaelle();
    for (const Druckart& zeile : druckarten())
        EXPECT_TRUE(std::any_of(faelle.begin(), faelle.end(), [&](const Druckfall& f) { return &f.zeile == zeile.kennung; }))
            << "no case for the print row " << zeile.kennung->toStdString();
}

class AlleDrucke : public ::testing::TestWithParam<Teilfall> {
protected:
    void SetUp() override
    {
        schule_ = GetParam().extrem ? extremeSchule() : grosseSchule();
        richteEin(*schule_, einrichtung());
    }
    const Einrichtung& einrichtung() const { return einrichtungen()[GetParam().einrichtung]; }

    std::unique_ptr<Schulfall> schule_;
    QTemporaryDir ordner;
};

TEST_P(AlleDrucke, JedesWortImDruckbereichKeineTinteAmRandUndAllesDa)
{
    Schulfall& s = *schule_;
    const Einrichtung& e = einrichtung();
    const QPageLayout seite = e.seite();
    // A word's box reaches a little past the glyphs it holds.
    const QRectF bereich = druckbar(seite).adjusted(-1, -1, 1, 1);
    const double jePunkt = pdftext::hoeheJePunkt(Druckgrundlage::druckSchrift(*s.schule));
    const std::vector<Druckfall> faelle = druckfaelle();
    for (std::size_t nr = GetParam().teil; nr < faelle.size(); nr += teile) {
        const Druckfall& fall = faelle[nr];
        SCOPED_TRACE(testing::Message() << fall.name << ", " << e.name << ", " << s.name.toStdString());
        std::unique_ptr<Druck> d = fall.druck(s);
        // TAVO_DRUCKE_ORDNER keeps every PDF there, to be looked at.
        const QString behalten = qEnvironmentVariable("TAVO_DRUCKE_ORDNER");
        const QString pfad = behalten.isEmpty()
                                 ? ordner.filePath(QStringLiteral("druck.pdf"))
                                 : QStringLiteral("%1/%2 %3 %4.pdf").arg(behalten, QLatin1String(e.name), s.name, QLatin1String(fall.name));
        ASSERT_TRUE(Druckausgabe::schreibePdf(*d, pfad, seite));
        const Woerter w = pdftext::woerter(pfad);
        EXPECT_FALSE(w.empty());
        imDruckbereich(w, bereich, jePunkt);
        const QStringList tinte = tinteAmRand(pfad, ordner.path(), d->seiten());
        for (qsizetype i = 0; i < std::min<qsizetype>(3, tinte.size()); ++i)
            ADD_FAILURE() << tinte[i].toStdString();
        EXPECT_EQ(tinte.size(), 0) << "pages with ink within 0.5 cm of the edge or without an image";
        if (fall.vollstaendig)
            fall.vollstaendig(s, *d, w);
    }
}

std::vector<Teilfall> alleFaelle()
{
    std::vector<Teilfall> f;
    for (std::size_t i = 0; i < einrichtungen().size(); ++i)
        for (bool extrem : {false, true})
            for (std::size_t teil = 0; teil < teile; ++teil)
                f.push_back({i, extrem, teil});
    return f;
}

INSTANTIATE_TEST_SUITE_P(Einrichtungen, AlleDrucke, ::testing::ValuesIn(alleFaelle()), [](const auto& p) {
    return std::string(einrichtungen()[p.param.einrichtung].name) + (p.param.extrem ? "_Extrem" : "_Gross") + "_Teil" +
           std::to_string(p.param.teil + 1);
});

} // namespace
