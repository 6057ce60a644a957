/*
 * Builds a linked set of HTML pages from a queue of closures that render pages and lay them in a
 * file store, so the caller decides when the next one runs. The constructor fills the queue kind
 * by kind, schritt() runs one entry per call, and schliesse() finishes the store once the queue is
 * done. A missing folder or a failure in the store shows through fehler(), which stops further
 * steps and bars the close. exportiere() drives the same sequence in a single call.
 */
#include "Stundenplanseiten.h"

#include "Austauschformat.h"
#include "Htmltext.h"
#include "NachNr.h"
#include "Plantabellen.h"
#include "Records.h"
#include "Stilvorlage.h"
#include "Webablage.h"

#include <QDir>

#include <functional>
#include <memory>

using htmltext::sauber;

const QString Stundenplanseiten::sichernText = QStringLiteral("Die Seiten werden auf die Platte geschrieben …");

namespace {

// Closures copy this struct and run later, so the pointers must refer to string literals. The
// titles and stage texts contain umlauts and are decoded as UTF-8; the file name is also inserted
// as Latin-1 and must stay ASCII.
struct Art {
    const char* schritt;
    const char* titel;      // of an element's page
    const char* listentitel;
    const char* liste;      // file of the list page
};

} // namespace

// The pages as a list of steps, one page each, laid in the order the site links them.
class Stundenplanseiten::Lauf {
public:
    // Members are initialised in the order of their declaration, so o_ must stay declared before
    // tabellen_, which keeps a reference to it, and before ablage_, which takes its encoding from
    // it. The options are copied and the caller's may go away; the school is only referenced.
    Lauf(const Schule& schule, Planseitenoptionen o, const QString& ordner, Dateistapel::Sync sync)
        : schule_(schule), o_(std::move(o)), tabellen_(schule, o_), ablage_(ordner, Textkodierung(o_.codierung), std::move(sync))
    {
    }

    template <class T>
    void art(const Art& a, std::vector<T*> elemente);
    void kurseUndIndex();
    Webablage& ablage() { return ablage_; }
    // The closures capture this, so a filled run must keep its address; Stundenplanseiten
    // therefore holds it by pointer.
    std::vector<std::function<void(Austauschfortschritt&)>> schritte;

private:
    QString rahmen(const QString& titel, const QString& kopf, const QString& inhalt) const;
    template <class T>
    QString elementseite(const Art& a, const std::vector<T*>& alle, std::size_t i) const;
    QString listenseite(const Art& a, const std::vector<Element*>& alle) const;

    const Schule& schule_;
    const Planseitenoptionen o_;
    Plantabellen tabellen_;
    Webablage ablage_;
};

namespace {
const QString zurueckZumIndex = QStringLiteral("<br><br><a href=\"index.html\">zurück</a>\n");

} // namespace

// Title, heading and content go in unchanged, so callers must already have passed text from
// records through sauber(); only the school name is treated here. The charset comes from the
// store's own encoding, which keeps the declaration in step with the bytes.
QString Stundenplanseiten::Lauf::rahmen(const QString& titel, const QString& kopf, const QString& inhalt) const
{
    return QLatin1String("<html>\n<head>\n<title>") + titel + QLatin1String("</title>\n<meta charset=\"") +
           ablage_.kodierung().htmlName() +
           QLatin1String("\">\n<link rel=\"stylesheet\" href=\"kavelo.css\" type=\"text/css\">\n</head>\n<body>\n"
                         "<h3>") +
           sauber(o_.schulName) + QLatin1String("</h3>\n<h3>") + kopf + QLatin1String("</h3>\n") + inhalt +
           QLatin1String("</body>\n</html>");
}

template <class T>
QString Stundenplanseiten::Lauf::elementseite(const Art& a, const std::vector<T*>& alle, std::size_t i) const
{
    const T& e = *alle[i];
    const QString name = QString::fromUtf8(a.titel) + QLatin1Char(' ') + sauber(e.kuerzel()) + QLatin1Char(' ') +
                         sauber(e.info());
    QString inhalt;
    // Chosen at compile time: types derived from Planelement get a week plan, and any other type
    // used here must offer kurse(). The branch not taken is not compiled for that type.
    if constexpr (std::is_base_of_v<Planelement, T>) {
        tabellen_.wochenplan(inhalt, e);
    } else {
        tabellen_.kurstabelle(inhalt, nachNr(e.kurse()));
    }
    // The previous of the first is the last and the next of the last the first.
    const T& vor = *alle[(i + alle.size() - 1) % alle.size()];
    // With three pages, i = 0 gives (0 + 3 - 1) % 3 = 2 for the previous one and i = 2 gives 3 % 3
    // = 0 for the next. Adding the size before subtracting keeps the unsigned index from wrapping.
    // A single element links to itself.
    const T& nach = *alle[(i + 1) % alle.size()];
    inhalt += QLatin1String("<br><br><a href=\"") + htmltext::seite(vor) + QLatin1String("\"><--</a>\n<a href=\"") +
              QLatin1String(a.liste) + QStringLiteral("\">zurück</a>\n<a href=\"") + htmltext::seite(nach) +
              QLatin1String("\">--></a>\n");
    return rahmen(name, name, inhalt);
}

QString Stundenplanseiten::Lauf::listenseite(const Art& a, const std::vector<Element*>& alle) const
{
    QString inhalt = QStringLiteral("<table>\n<tr>\n");
    for (std::size_t i = 0; i < alle.size(); ++i) {
        inhalt += QLatin1String("<td>\n<a href=\"") + htmltext::seite(*alle[i]) + QLatin1String("\">") +
                  sauber(alle[i]->kuerzel()) + QLatin1String("</a>\n</td>\n");
        // Five cells make a row. The second condition prevents an empty last row: ten elements
        // break after the fifth but not after the tenth.
        if ((i + 1) % 5 == 0 && i + 1 < alle.size())
            inhalt += QLatin1String("</tr>\n<tr>\n");
    }
    inhalt += QLatin1String("</tr>\n</table>\n") + zurueckZumIndex;
    const QString titel = QString::fromUtf8(a.listentitel);
    return rahmen(titel, titel, inhalt);
}

template <class T>
void Stundenplanseiten::Lauf::art(const Art& a, std::vector<T*> elemente)
{
    // The steps run long after this call has returned, so they share ownership of one list instead
    // of each copying it.
    const auto alle = std::make_shared<const std::vector<T*>>(std::move(elemente));
    schritte.push_back([a](Austauschfortschritt& f) { f.stufe(QString::fromUtf8(a.schritt)); });
    for (std::size_t i = 0; i < alle->size(); ++i)
        schritte.push_back([this, a, alle, i](Austauschfortschritt& f) {
            // The page is rendered when the step runs, not when it is queued, so records are read
            // at that moment and only one page's text is built at a time.
            ablage_.legeSeite(htmltext::seite(*(*alle)[i]), elementseite(a, *alle, i));
            f.stand(static_cast<int>(i + 1), static_cast<int>(alle->size()));
        });
    // Queued even for an empty kind, because the index links to this list page regardless. The
    // braces build a vector of base pointers from the typed one.
    schritte.push_back([this, a, alle](Austauschfortschritt&) {
        ablage_.legeSeite(QString::fromUtf8(a.liste), listenseite(a, {alle->begin(), alle->end()}));
    });
}

void Stundenplanseiten::Lauf::kurseUndIndex()
{
    schritte.push_back([this](Austauschfortschritt& f) {
        f.stufe(QStringLiteral("Erzeuge Kursübersicht"));
        QString kurse;
        tabellen_.kurstabelle(kurse, nachNr(schule_.kurse()));
        const QString ku = QStringLiteral("Kursübersicht");
        ablage_.legeSeite(QStringLiteral("ku.html"), rahmen(ku, ku, kurse + zurueckZumIndex));
    });
    schritte.push_back([this](Austauschfortschritt&) {
        const QString index = QStringLiteral("<br><br><br><br><a href=\"le.html\">Lehrer</a>\n<br><br>"
                                             "<a href=\"kl.html\">Klassen</a>\n<br><br><a href=\"ra.html\">Räume</a>\n"
                                             "<br><br><a href=\"fa.html\">Fächer</a>\n<br><br>"
                                             "<a href=\"ko.html\">Kopplungen</a>\n<br><br><a href=\"ku.html\">Kurse</a>\n");
        const QString titel = QStringLiteral("Planinformationssystem");
        // The index is the last name to change: a site it leads to is whole, style sheet included.
        if (o_.mitCSS && ablage_.ok()) {
            // Read in this last step, so a sheet saved while pages were being laid is the one
            // used. If none can be read, the run continues without laying one.
            const std::optional<QString> css = Stilvorlage::lade();
            if (css)
                ablage_.legeText(QStringLiteral("kavelo.css"), *css);
        }
        ablage_.legeSeite(QStringLiteral("index.html"), rahmen(titel, titel, index));
    });
}

Stundenplanseiten::Stundenplanseiten(const Schule& schule, const Planseitenoptionen& optionen, const QString& ordner,
                                     Dateistapel::Sync sync)
    : lauf_(std::make_unique<Lauf>(schule, optionen, ordner, std::move(sync)))
{
    // The run object already exists here, so the other methods can use it; its queue stays empty
    // and schritt() returns false at once.
    if (!QDir(ordner).exists()) {
        ordnerFehlt_ = QStringLiteral("Den Ordner „%1“ gibt es nicht.").arg(QDir::toNativeSeparators(ordner));
        return;
    }
    lauf_->art({"Erzeuge Lehrerpläne", "Lehrerplan", "Lehrer", "le.html"}, nachNr(schule.lehrer()));
    lauf_->art({"Erzeuge Klassenpläne", "Klassenplan", "Klassen", "kl.html"}, nachNr(schule.klassen()));
    lauf_->art({"Erzeuge Raumpläne", "Raumplan", "Räume", "ra.html"}, nachNr(schule.raeume()));
    lauf_->art({"Erzeuge Kopplungsübersichten", "Kopplung", "Kopplungen", "ko.html"}, nachNr(schule.kopplungen()));
    lauf_->art({"Erzeuge Fächerübersichten", "Fach", "Fächer", "fa.html"}, nachNr(schule.faecher()));
    lauf_->kurseUndIndex();
}

// Defined here because the unique_ptr needs the complete type of Lauf to destroy it, and the
// header only declares that class.
Stundenplanseiten::~Stundenplanseiten() = default;

bool Stundenplanseiten::schritt(Austauschfortschritt& fortschritt)
{
    if (!fehler().isEmpty() || naechster_ >= lauf_->schritte.size())
        return false;
    // The position advances before the step runs, so no step is ever repeated.
    lauf_->schritte[naechster_++](fortschritt);
    // False comes back together with the last step, not one call later. It does not tell
    // completion from failure; fehler() does.
    return fehler().isEmpty() && naechster_ < lauf_->schritte.size();
}

bool Stundenplanseiten::schliesse()
{
    return fehler().isEmpty() && lauf_->ablage().schliesse();
}

QString Stundenplanseiten::fehler() const
{
    return ordnerFehlt_.isEmpty() ? lauf_->ablage().fehler() : ordnerFehlt_;
}

QString Stundenplanseiten::exportiere(const Schule& schule, const Planseitenoptionen& optionen, const QString& ordner,
                                      Austauschfortschritt& fortschritt)
{
    Stundenplanseiten seiten(schule, optionen, ordner);
    while (seiten.schritt(fortschritt)) {
    }
    fortschritt.stufe(sichernText);
    // The closing message appears only when the pages are in place; after a failed step
    // schliesse() returns false without touching the store.
    if (seiten.schliesse())
        fortschritt.stufe(QStringLiteral("Fertig. Die Daten sind gespeichert."));
    return seiten.fehler();
}
