/*
 * Turns one day of substitution records into static HTML pages and writes them to a folder.
 * exportiere first settles the target folder, then builds a page builder whose constructor filters
 * and sorts the day's records once. The page methods afterwards only read those shared lists, so
 * the pages agree with each other. Each page is a string that helpers append to: header, absence
 * lists, a table grouped by class or by a chosen key, footer. The finished strings go to one
 * Webablage, with the index last, and its error text and file list become the result.
 */
#include "HtmlVertretungsplan.h"

#include "Austauschformat.h"
#include "Dateischreiber.h"
#include "Htmltext.h"
#include "NachNr.h"
#include "Records.h"
#include "Schultage.h"
#include "Stilvorlage.h"
#include "Webablage.h"

#include <QDir>
#include <QLocale>

#include <algorithm>
#include <climits>
#include <functional>

using htmltext::sauber;

namespace {

using Liste = std::vector<Vertretung*>;
using Schluessel = std::function<int(const Vertretung*)>;

// Stands in wherever a teacher, class or room is absent, both as a cell text and as a group
// heading.
const QString ohne = QStringLiteral("----");

// A record without a lesson counts as hour 0 and would sort first; waehleAus drops such records,
// so the page lists hold none.
int stunde(const Vertretung* v)
{
    return v->setzung() ? v->setzung()->stunde() : 0;
}

// May be null, so callers test the course before asking it for a teacher or class.
const Kurs* kurs(const Vertretung* v)
{
    return v->setzung() ? v->setzung()->kurs() : nullptr;
}

// A missing element gets the largest int, which puts records without a teacher or class at the end
// of an ascending sort.
int nrVon(const Element* e)
{
    return e ? e->nr() : INT_MAX;
}

int lehrerNr(const Vertretung* v)
{
    return nrVon(kurs(v) ? kurs(v)->angezeigterLehrer() : nullptr);
}

int klassenNr(const Vertretung* v)
{
    return nrVon(kurs(v) ? kurs(v)->angezeigteKlasse() : nullptr);
}

// Sorts a copy by several keys, the first key weighing most. With {stunde, lehrerNr}, the pairs
// (3,7), (2,9), (2,4) come out as (2,4), (2,9), (3,7). The caller's list keeps its order.
Liste sortiert(Liste liste, const std::vector<Schluessel>& schluessel)
{
    // The sort has to be stable: records equal in all keys keep the id order that waehleAus gave
    // them.
    std::stable_sort(liste.begin(), liste.end(), [&](const Vertretung* a, const Vertretung* b) {
        for (const Schluessel& s : schluessel)
            if (s(a) != s(b))
                return s(a) < s(b);
        // Equal records must compare as not less, or the comparison would break the strict
        // ordering std::stable_sort requires.
        return false;
    });
    return liste;
}

// Works on a copy and follows the pointers, so the vector must hold no null.
template <class T>
std::vector<T*> nachId(std::vector<T*> v)
{
    std::sort(v.begin(), v.end(), [](const T* a, const T* b) { return a->id() < b->id(); });
    return v;
}

Liste nachStunden(const Liste& l)
{
    return sortiert(l, {stunde, lehrerNr});
}

// Holds references to the school and the order, not copies, so both must outlive it. exportiere
// keeps it as a local while its own arguments are alive.
class Seiten {
public:
    Seiten(const Schule& schule, const HtmlVertretungsplan::Auftrag& a) : schule_(schule), a_(a), k_(a.konfiguration)
    {
        waehleAus();
    }

    QString index() const;
    QString vp() const;
    QString er() const;
    // Decides both whether er.html is written and whether the index links to it, so link and file
    // cannot drift apart.
    bool mitEr() const { return a_.seiten.gemeinsam == 1; }

private:
    void waehleAus();
    QString kopf(const QString& titel, const QString& ueberschrift) const;
    QString fuss() const;
    // The locale is fixed to German, so the date on the page does not depend on the settings of
    // the computer.
    QString datumText(const QDate& d) const { return QLocale(QLocale::German, QLocale::Germany).toString(d, QLocale::LongFormat); }
    QString name(const Lehrer* l) const;
    void fehlListe(QString& s, const char* titel, const std::vector<Fehl*>& fehle) const;
    void gruppiert(QString& s, const Liste& liste, bool alsVP, int matrix) const;
    void jeKlasse(QString& s, const Liste& liste, bool alsVP) const;
    void titelzeile(QString& s, const QString& titel) const;
    void zeile(QString& s, const Vertretung* v, const Klasse* klasse, bool alsVP) const;

    const Schule& schule_;
    const HtmlVertretungsplan::Auftrag& a_;
    const Vertretungsplankonfiguration& k_;
    // Rows of the substitution table; with gemischt set it also takes the records where only the
    // room is missing.
    Liste le_;
    // Rows of the replacement-room table, empty when gemischt is set.
    Liste ra_;
    // The day's absences of teachers, classes and rooms, each list ordered by element number and
    // then by id.
    std::vector<Fehl*> fehlLe_, fehlKl_, fehlRa_;
};

// Fills all five lists and is called once, from the constructor. The filters come first, then the
// split by what is missing, then the absences.
void Seiten::waehleAus()
{
    Liste basis;
    for (Vertretung* v : schule_.vertretung()) {
        // Records without a lesson are dropped here because the hour and the course are both read
        // through the lesson.
        if (v->datum() != a_.tag || !v->setzung())
            continue;
        // With this option, a record that names no substitute teacher stays off the pages.
        if (a_.seiten.nurVertreteneStunden && !v->lehrer())
            continue;
        // Unless records without a class are wanted, the course must exist and have a displayed
        // class.
        if (!k_.mitVOhneKl && !(kurs(v) && kurs(v)->angezeigteKlasse()))
            continue;
        basis.push_back(v);
    }
    basis = nachId(basis); // a fixed order before every sort, so the same day gives the same pages
    for (Vertretung* v : basis) {
        if (v->leFehlt())
            le_.push_back(v);
        // A record that lacks both teacher and room goes into both lists when they are separate.
        // When they are mixed it has already entered le_ above, and the second condition keeps it
        // from appearing twice.
        if (v->raFehlt() && !(k_.gemischt && v->leFehlt()))
            (k_.gemischt ? le_ : ra_).push_back(v);
    }
    for (Fehl* f : nachId(schule_.fehle().toVector())) {
        if (f->datum() != a_.tag || !f->planelement())
            continue;
        // The kind decides the list and also the real type behind planelement: 1 is a teacher,
        // which the cast relies on, 2 a class, and other values are treated as rooms.
        switch (f->art()) {
        case 1:
            // Teachers for whom istAufsicht holds are left out of the list of absent teachers.
            if (!static_cast<const Lehrer*>(f->planelement())->istAufsicht())
                fehlLe_.push_back(f);
            break;
        case 2: fehlKl_.push_back(f); break;
        default: fehlRa_.push_back(f);
        }
    }
    // Stable on top of the id order, so several absences of the same element keep a fixed
    // sequence.
    const auto nachElement = [](std::vector<Fehl*>& v) {
        std::stable_sort(v.begin(), v.end(),
                         [](const Fehl* a, const Fehl* b) { return a->planelement()->nr() < b->planelement()->nr(); });
    };
    nachElement(fehlLe_);
    nachElement(fehlKl_);
    nachElement(fehlRa_);
}

// Gives the info text only if it is asked for and not empty, otherwise the abbreviation. The
// result is not escaped; callers pass it through sauber.
QString Seiten::name(const Lehrer* l) const
{
    if (!l)
        return ohne;
    return k_.mitLeName && !l->info().isEmpty() ? l->info() : l->kuerzel();
}

// Both arguments enter the markup unescaped, so they must be fixed texts, as vp and er pass them.
// The school name and the date are escaped here.
QString Seiten::kopf(const QString& titel, const QString& ueberschrift) const
{
    QString s = QLatin1String("<html>\n<head>\n<title>") + titel + QLatin1String("</title>\n");
    if (a_.seiten.automatisch) {
        // Only numbers go into the script, each in place of its fixed token.
        QString skript = Stilvorlage::mitgeliefert(QStringLiteral("scroll.js")).value_or(QString());
        // A negative setting becomes 0 before it reaches the script.
        skript.replace(QLatin1String("@PAUSE@"), QString::number(std::max(0, a_.seiten.millisekunden)));
        skript.replace(QLatin1String("@SCHRITT@"), QString::number(std::max(0, a_.seiten.pixel)));
        // Minutes become milliseconds: 5 gives 300000. The product is formed in 64 bits because
        // from 35792 minutes on it would no longer fit a 32-bit int.
        skript.replace(QLatin1String("@NEULADEN@"), QString::number(qint64(std::max(0, a_.seiten.minuten)) * 60000));
        s += skript;
    }
    s += QLatin1String("<meta charset=\"UTF-8\">\n<link rel=\"stylesheet\" href=\"kavelo.css\" type=\"text/css\">\n"
                       "</head>\n<body");
    // Calls start() by name, so the script template has to define a function of that name.
    if (a_.seiten.automatisch)
        s += QLatin1String(" onLoad=start()");
    s += QLatin1String(">\n");
    // Counting starts at 1: a setting of 3 writes two breaks, 0 or 1 writes none. fuss uses the
    // same count at the bottom.
    for (int i = 1; i < a_.seiten.leerzeilen; ++i)
        s += QLatin1String("<br>\n");
    s += QLatin1String("<h3>") + sauber(a_.seiten.schulName) + QLatin1String("</h3>\n<h3>") + ueberschrift +
         QStringLiteral(" für ") + sauber(datumText(a_.tag)) + QLatin1String("</h3>\n<hr>\n");
    return s;
}

QString Seiten::fuss() const
{
    QString s;
    for (int i = 1; i < a_.seiten.leerzeilen; ++i)
        s += QLatin1String("<br>\n");
    return s + QLatin1String("</body>\n</html>");
}

QString Seiten::index() const
{
    // Goes up one level and into the neighbour's folder, so it fits only day folders lying side by
    // side; exportiere writes the index only in that case. The two-argument arg fills both places
    // in one pass, so inserted text is not searched for further placeholders.
    const auto tagLink = [&](const QDate& d) {
        return QStringLiteral("<a href=\"../%1/index.html\">%2</a>\n")
            .arg(HtmlVertretungsplan::tagesordner(d), sauber(datumText(d)));
    };
    QString s = QStringLiteral("<html>\n<head>\n<title>Vertretungsinformationssystem</title>\n<meta charset=\"UTF-8\">\n"
                               "<link rel=\"stylesheet\" href=\"kavelo.css\" type=\"text/css\">\n</head>\n<body>\n");
    s += QLatin1String("<h3>") + sauber(a_.seiten.schulName) +
         QLatin1String("</h3>\n<h3>Vertretungsinformationssystem</h3>\n<br><br>\n<h3>") + sauber(datumText(a_.tag)) +
         QLatin1String("</h3>\n<br><br><br><br>\n<a href=\"vp.html\">Vertretungsplan</a>\n");
    if (mitEr())
        s += QLatin1String("<br><br>\n<a href=\"er.html\">Ersatzraumplan</a>\n");
    // The neighbouring days are computed from the number of school days and the holiday test in
    // the order, not from folders on the disk.
    const Schultage schultage(schule_.maximaleTage(), a_.istFerien);
    s += QLatin1String("<br><br>\n") + tagLink(schultage.vor(a_.tag)) + QLatin1String("<br><br>\n") +
         tagLink(schultage.nach(a_.tag));
    return s + QLatin1String("</body>\n</html>");
}

// Puts the remark and the chosen absence lists above the table. A vpMatrix of 0 lists by class,
// where a record can appear several times; other values use gruppiert, where it appears once.
QString Seiten::vp() const
{
    QString s = kopf(QStringLiteral("Vertretungsplan"), QStringLiteral("Vertretungsplan"));
    if (k_.mitAllgBem && !a_.bemerkung.isEmpty())
        s += sauber(a_.bemerkung) + QLatin1String("<hr>\n");
    if (k_.fehlLe)
        fehlListe(s, "fehlende Lehrer\n", fehlLe_);
    if (k_.fehlKl)
        fehlListe(s, "fehlende Klassen\n", fehlKl_);
    if (k_.fehlRa)
        fehlListe(s, "fehlende Räume\n", fehlRa_);
    if (le_.empty())
        s += QLatin1String("Es sind keine Vertretungsdaten vorhanden.\n");
    else if (k_.vpMatrix == 0)
        jeKlasse(s, le_, true);
    else
        gruppiert(s, le_, true, k_.vpMatrix);
    // The room plan joins this page only when gemeinsam is 0. With gemischt set it is omitted,
    // since its rows are already in the table above.
    if (a_.seiten.gemeinsam == 0 && !k_.gemischt) {
        s += QStringLiteral("<hr>\n<h3>Ersatzraumplan für ") + sauber(datumText(a_.tag)) + QLatin1String("</h3>\n<hr>\n");
        if (ra_.empty())
            s += QLatin1String("Es sind keine Ersatzraumdaten vorhanden.\n");
        else if (k_.vpMatrix == 0)
            jeKlasse(s, ra_, false);
        else
            gruppiert(s, ra_, false, k_.erMatrix);
    }
    return s + fuss();
}

QString Seiten::er() const
{
    QString s = kopf(QStringLiteral("Ersatzraumplan"), QStringLiteral("Ersatzraumplan"));
    if (!a_.bemerkung.isEmpty())
        s += sauber(a_.bemerkung) + QLatin1String("<hr>\n");
    if (ra_.empty())
        s += QLatin1String("Es sind keine Ersatzraumdaten vorhanden.\n");
    else
        gruppiert(s, ra_, false, k_.erMatrix);
    return s + fuss();
}

// Writes one small table per absence inside an outer table. Nothing at all is written for an empty
// list, not even the title, which is read as UTF-8 because of its umlauts.
void Seiten::fehlListe(QString& s, const char* titel, const std::vector<Fehl*>& fehle) const
{
    if (fehle.empty())
        return;
    const QLatin1String zelle("<td><div class=\"Null\">\n");
    const QLatin1String zelleZu("</div></td>\n");
    s += QString::fromUtf8(titel) + QLatin1String("<table>\n<tr>\n");
    for (std::size_t i = 0; i < fehle.size(); ++i) {
        const Fehl* f = fehle[i];
        // Starts a new row after four entries: nine absences give rows of 4, 4 and 1. The test for
        // i > 0 avoids an empty first row.
        if (i > 0 && i % 4 == 0)
            s += QLatin1String("</tr><tr>\n");
        s += QLatin1String("<td>\n<table>\n");
        if (k_.mitGrund)
            s += zelle + sauber(f->grund()) + zelleZu;
        const Planelement* e = f->planelement();
        // The cast holds because art 1 marks a teacher, the same rule by which waehleAus filled
        // the lists.
        const QString n = f->art() == 1 ? name(static_cast<const Lehrer*>(e)) : e->kuerzel();
        s += zelle + sauber(n) + zelleZu + zelle + sauber(schule_.zeitFuerStunde(f->ersteStunde(), a_.tag)) +
             QLatin1String(" - ") + sauber(schule_.zeitFuerStunde(f->letzteStunde(), a_.tag)) + zelleZu;
        s += QLatin1String("</table>\n</td>\n");
    }
    s += QLatin1String("</tr>\n</table>\n<hr>\n");
}

// Spans five columns, matching the five cells zeile writes; change both together.
void Seiten::titelzeile(QString& s, const QString& titel) const
{
    s += QLatin1String("<tr><th colspan = 5><div class=\"Titel\">\n") + sauber(titel) +
         QLatin1String("</div></th></tr>\n");
}

// Picks a sort order and a matching title function, then walks the sorted rows and writes a
// heading whenever the title changes. The first sort key must bring rows of the same title
// together, or a heading would be repeated further down.
void Seiten::gruppiert(QString& s, const Liste& liste, bool alsVP, int matrix) const
{
    Liste reihe;
    std::function<QString(const Vertretung*)> titel;
    const auto periode = [](const Vertretung* v) { return v->zeitKurzZeile2(); };
    // The same matrix number means different things for the two tables: 1 groups substitutions by
    // the substitute teacher, but room changes by the displayed teacher of the course.
    if (alsVP && matrix == 1) {
        reihe = sortiert(liste, {[](const Vertretung* v) { return v->vertrLeNr(); }, stunde});
        titel = [&](const Vertretung* v) { return name(v->lehrer()); };
    } else if (alsVP && matrix == 2) {
        reihe = sortiert(liste, {[](const Vertretung* v) { return v->fehlLeNr(); }, stunde});
        titel = [&](const Vertretung* v) {
            // Several teachers may be missing; the heading names the first, and the placeholder
            // appears if there is none.
            const std::vector<Lehrer*> f = v->fehlendeLehrer();
            return name(f.empty() ? nullptr : f.front());
        };
    } else if (!alsVP && matrix == 0) {
        reihe = sortiert(liste, {klassenNr, stunde});
        titel = [](const Vertretung* v) {
            const Klasse* k = kurs(v) ? kurs(v)->angezeigteKlasse() : nullptr;
            return k ? k->kuerzel() : ohne;
        };
    } else if (!alsVP && matrix == 1) {
        reihe = sortiert(liste, {lehrerNr, stunde});
        titel = [&](const Vertretung* v) { return name(kurs(v) ? kurs(v)->angezeigterLehrer() : nullptr); };
    } else if (!alsVP && matrix == 2) {
        reihe = sortiert(liste, {[](const Vertretung* v) { return v->fehlRaNr(); }, stunde});
        titel = [](const Vertretung* v) {
            const std::vector<Raum*> f = v->fehlendeRaeume();
            return f.empty() ? ohne : f.front()->kuerzel();
        };
    } else {
        // Other matrix values group by period, with rows ordered by hour and then by the teacher's
        // number.
        reihe = nachStunden(liste);
        titel = periode;
    }
    s += QLatin1String("<table>\n");
    QString letzter;
    for (const Vertretung* v : reihe) {
        const QString t = titel(v);
        if (t != letzter) {
            titelzeile(s, t);
            letzter = t;
        }
        zeile(s, v, nullptr, alsVP);
    }
    s += QLatin1String("</table>\n<hr>\n");
}

// Repeats a record under each class of its course: a lesson shared by two classes appears twice,
// once under each heading. Classes without records get no heading.
void Seiten::jeKlasse(QString& s, const Liste& liste, bool alsVP) const
{
    s += QLatin1String("<table>\n");
    for (const Klasse* klasse : nachNr(schule_.klassen())) {
        Liste mit;
        for (Vertretung* v : liste)
            if (kurs(v) && kurs(v)->klassen().contains(const_cast<Klasse*>(klasse)))
                mit.push_back(v);
        if (mit.empty())
            continue;
        titelzeile(s, klasse->kuerzel());
        for (const Vertretung* v : nachStunden(mit))
            zeile(s, v, klasse, alsVP);
    }
    // Records without any class match no heading in the loop above, so the substitution table
    // gathers them at the end under the placeholder. The room table has no such block.
    if (alsVP && k_.mitVOhneKl) {
        Liste ohneKlasse;
        for (Vertretung* v : liste)
            if (!kurs(v) || kurs(v)->klassen().empty())
                ohneKlasse.push_back(v);
        if (!ohneKlasse.empty())
            titelzeile(s, ohne);
        for (const Vertretung* v : nachStunden(ohneKlasse))
            zeile(s, v, nullptr, alsVP);
    }
    s += QLatin1String("</table>\n<hr>\n");
}

// Writes one row of five cells: time, original, arrow, replacement, remark. klasse is the
// heading's class in jeKlasse, and null where rows are not listed under a class.
void Seiten::zeile(QString& s, const Vertretung* v, const Klasse* klasse, bool alsVP) const
{
    const QDate geaendert = v->adhocDatum();
    // The change date carries no time, so noon is assumed: a change dated 4 March is highlighted
    // until noon on 5 March. A change date after jetzt gives a negative distance and is
    // highlighted too.
    const bool markiert = k_.mitAdhoc && geaendert.isValid() && QDateTime(geaendert, QTime(12, 0)).secsTo(a_.jetzt) <= 86400;
    const QString auf = markiert ? QStringLiteral("<div class=\"Adhoc\">\n") : QString();
    const QString zu = markiert ? QStringLiteral("</div>\n") : QString();
    // Inserts the content as it is, so record texts must come in escaped.
    const auto zelle = [&](const char* art, const QString& inhalt) {
        s += QLatin1String("<td><div class=\"") + QLatin1String(art) + QLatin1String("\">") + auf + inhalt +
             zu + QLatin1String("</div></td>");
    };
    // The values are matched by position, so their order must follow the members of Elemente. Both
    // sets share the mitKo and mitLeName options and differ in which parts are shown.
    Vertretung::Elemente original{k_.orLe, k_.orKl, k_.mitKo, k_.orFa, k_.orRa, k_.mitLeName, klasse};
    Vertretung::Elemente vertretend{k_.veLe, k_.veKl, k_.mitKo, k_.veFa, k_.veRa, k_.mitLeName, klasse};
    s += QLatin1String("<tr>");
    zelle("Eins", sauber(v->zeitKurzZeile2()));
    zelle("Zwei", sauber(v->originalElemente(original)));
    zelle("Drei", QStringLiteral("==>"));
    zelle("Vier", sauber(v->vertretungsElemente(vertretend, alsVP)));
    // One setting chooses between the remark for classes and the one for teachers; the row never
    // shows both.
    zelle("Fuenf", sauber(k_.mitBemSchueler ? v->klassenInfo() : v->lehrerInfo()));
    s += QLatin1String("</tr>\n");
}

} // namespace

// Used for creating the folder and for the index links, so one change here keeps both in step. Day
// and month have no leading zero.
QString HtmlVertretungsplan::tagesordner(const QDate& tag)
{
    return QStringLiteral("Vertretung-%1-%2-%3").arg(tag.day()).arg(tag.month()).arg(tag.year());
}

HtmlVertretungsplan::Ergebnis HtmlVertretungsplan::exportiere(const Schule& schule, const Auftrag& auftrag,
                                                              Austauschfortschritt& fortschritt)
{
    Ergebnis e;
    e.ordner = auftrag.seiten.mitTagesordner ? QDir(auftrag.ordner).filePath(tagesordner(auftrag.tag)) : auftrag.ordner;
    // The chosen folder itself must exist already; only the day folder below it is created.
    if (!QDir(auftrag.ordner).exists()) {
        e.fehler = QStringLiteral("Den Ordner „%1“ gibt es nicht.").arg(QDir::toNativeSeparators(auftrag.ordner));
        return e;
    }
    // A link planted under the day folder's name would carry the pages out of the chosen folder.
    if (const QString grund = Dateischreiber::keinOrdner(e.ordner); auftrag.seiten.mitTagesordner && !grund.isEmpty()) {
        e.fehler = QStringLiteral("Der Tagesordner wurde nicht angelegt. %1").arg(grund);
        return e;
    }
    // mkpath also succeeds for a folder that exists, so exporting the same day again reuses its
    // folder.
    if (!QDir().mkpath(e.ordner)) {
        e.fehler = QStringLiteral("Der Tagesordner „%1“ konnte nicht angelegt werden; es wurde nichts gespeichert.")
                       .arg(QDir::toNativeSeparators(e.ordner));
        return e;
    }
    // The records are selected here, before the first page is written.
    const Seiten seiten(schule, auftrag);
    // A few pages, written where the windows wait: each synced on its own, not the whole disk.
    Webablage ablage(e.ordner, Textkodierung(0), &Dateistapel::jedeDatei);
    fortschritt.stufe(QStringLiteral("Der Vertretungsplan wird gespeichert."));
    ablage.legeSeite(QStringLiteral("vp.html"), seiten.vp());
    if (seiten.mitEr())
        ablage.legeSeite(QStringLiteral("er.html"), seiten.er());
    // If no style sheet can be loaded, this file is skipped and the export goes on.
    if (auftrag.seiten.mitCSS && ablage.ok())
        if (const std::optional<QString> css = Stilvorlage::lade())
            ablage.legeText(QStringLiteral("kavelo.css"), *css);
    // Last, so that it links only pages that are there.
    if (auftrag.seiten.mitTagesordner && ablage.ok()) {
        fortschritt.stufe(QStringLiteral("Der Index wird gespeichert."));
        ablage.legeSeite(QStringLiteral("index.html"), seiten.index());
    }
    ablage.schliesse();
    // Error and file list are read after schliesse, so that a failure reported while closing can
    // still reach the caller, and the final progress message depends on the same state.
    e.fehler = ablage.fehler();
    e.dateien = ablage.geschrieben();
    if (ablage.ok())
        fortschritt.stufe(QStringLiteral("Fertig. Die Daten sind gespeichert."));
    return e;
}
