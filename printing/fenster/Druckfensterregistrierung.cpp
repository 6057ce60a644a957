/*
 * Builds a table with a row for each print and turns the rows into window kinds for the print
 * menu. No dialog is made while the table is built: a row only holds a maker, and `druck` wraps
 * that maker so that it receives the row's options group when it is called. `nurSchule`, `mitArt`
 * and `wochenplan` supply the makers that several rows share. `druckarten` builds the table once
 * and keeps it, and `registriereDruckfenster` walks it from top to bottom, so a row's position
 * decides its rank.
 */
#include "Druckfensterregistrierung.h"

#include "Deputatdialog.h"
#include "Druckoptionen.h"
#include "Fachuebersichtsdialog.h"
#include "Fensterarten.h"
#include "Fensterkennung.h"
#include "Kombidialog.h"
#include "Kombiuebersichtsdialog.h"
#include "Konferenzdialog.h"
#include "Kopplungsplandialog.h"
#include "Kuerzeldialog.h"
#include "Reststundendialog.h"
#include "UVTabellendialog.h"
#include "Uebersichtsdialog.h"
#include "Verteilungsdialog.h"
#include "Vertretungsplandialog.h"
#include "Vertretungsstundendialog.h"
#include "Vertretungsuebersichtsdialog.h"
#include "Wochenplandialog.h"

#include <functional>

namespace {

namespace fk = fensterkennung;
namespace dr = praef::druck;
using Angaben = Fensterangaben;
using Macher = Fensterfabrik::Schulmacher;

// A print's dialog, made with the options group of its row.
using Dialogmacher = std::function<QWidget*(Schule*, const Angaben&, const Druckoptionen&)>;

// A dialog that takes only the school, or the school and an element kind, besides its options.
template <class Dialog>
Dialogmacher nurSchule()
{
    // The dialog is made without a parent and returned as a raw pointer, so whoever calls the
    // maker takes it over. The window details are ignored here.
    return [](Schule* s, const Angaben&, const Druckoptionen& o) -> QWidget* { return new Dialog(s, o); };
}

template <class Dialog>
Dialogmacher mitArt(int art)
{
    // The kind is captured by value, because the maker is called long after `mitArt` has returned.
    return [art](Schule* s, const Angaben&, const Druckoptionen& o) -> QWidget* { return new Dialog(s, art, o); };
}

Dialogmacher wochenplan(int art)
{
    // Unlike `mitArt`, this also passes on the element from the window details, so the dialog can
    // start with it.
    return [art](Schule* s, const Angaben& a, const Druckoptionen& o) -> QWidget* {
        return new Wochenplandialog(s, art, a.element, o);
    };
}

// Keeps only the address of `kennung`, so the identifier must outlive the table; a temporary
// string would leave the row with a dangling pointer. The title is decoded as UTF-8 because the
// titles contain umlauts and the ellipsis character.
Druckart zeile(const QString& kennung, int tag, const QString& unter, const char* titel, Macher dialog)
{
    Druckart d;
    d.kennung = &kennung;
    d.tag = tag;
    d.untermenue = unter;
    d.titel = QString::fromUtf8(titel);
    d.dialog = std::move(dialog);
    return d;
}

// A print with its options group: the one place the group is named, handed to its dialog.
Druckart druck(const QString& kennung, int tag, const QString& unter, const char* titel, const dr::Name& optionen,
               Dialogmacher dialog)
{
    // Adapts a maker with three arguments to the two that a row's maker takes. The group is
    // captured by reference and a `Druckoptionen` is built from it at each call, so `optionen`
    // must live as long as the row.
    Druckart d = zeile(kennung, tag, unter, titel,
                       [&optionen, dialog = std::move(dialog)](Schule* s, const Angaben& a) -> QWidget* {
                           return dialog(s, a, Druckoptionen(optionen));
                       });
    d.optionen = &optionen;
    return d;
}

// For dialogs that take their kind straight from the window details and have no fallback of their
// own: the kind set here is what `alsFensterart` puts into those details.
Druckart startetAuf(Druckart d, int art)
{
    d.startArt = art;
    return d;
}

std::vector<Druckart> baue()
{
    const QString plaene = QStringLiteral("Pläne");
    const QString uebersichten = QStringLiteral("Übersichten");
    const QString listen = QStringLiteral("Listen");
    const QString vertretung = QStringLiteral("Vertretung");
    // Made ahead of the list because it needs a shortcut and the `heute` mark, which `zeile` does
    // not set. It goes through `zeile` rather than `druck`, so its `optionen` stays null and
    // readers of the table must allow for that.
    Druckart vertretungsplan = zeile(fk::vPlnDruck, 18, vertretung, "Vertretungsplan …",
                                     [](Schule* s, const Angaben& a) -> QWidget* {
                                         return new Vertretungsplandialog(s, a.datum);
                                     });
    vertretungsplan.kurz = QKeySequence::Print;
    vertretungsplan.heute = true;
    return {
        druck(fk::lePlnDruck, 4, plaene, "Lehrerpläne …", dr::lePln, wochenplan(1)),
        druck(fk::klPlnDruck, 5, plaene, "Klassenpläne …", dr::klPln, wochenplan(2)),
        druck(fk::raPlnDruck, 6, plaene, "Raumpläne …", dr::raPln, wochenplan(5)),
        druck(fk::koLePlnDruck, 7, plaene, "Kopplungspläne Lehrer …", dr::koLePln, mitArt<Kopplungsplandialog>(1)),
        druck(fk::koKlPlnDruck, 8, plaene, "Kopplungspläne Klassen …", dr::koKlPln, mitArt<Kopplungsplandialog>(2)),
        druck(fk::leUebDruck, 9, uebersichten, "Lehrer …", dr::leUeb, mitArt<Uebersichtsdialog>(1)),
        druck(fk::klUebDruck, 10, uebersichten, "Klassen …", dr::klUeb, mitArt<Uebersichtsdialog>(2)),
        druck(fk::raUebDruck, 11, uebersichten, "Räume …", dr::raUeb, mitArt<Uebersichtsdialog>(5)),
        druck(fk::koUebDruck, 13, uebersichten, "Gemischt …", dr::koUeb, nurSchule<Kombiuebersichtsdialog>()),
        druck(fk::kuerzelDruck, 1, listen, "Kürzel …", dr::kue, nurSchule<Kuerzeldialog>()),
        startetAuf(druck(fk::depDruck, 2, listen, "Deputate …", dr::dep,
                         [](Schule* s, const Angaben& a, const Druckoptionen& o) -> QWidget* {
                             return new Deputatdialog(s, a.art, a.element, o);
                         }),
                   1),
        druck(fk::uvDruck, 3, listen, "UV-Tabellen …", dr::uv,
              [](Schule* s, const Angaben& a, const Druckoptionen& o) -> QWidget* {
                  return new UVTabellendialog(s, a.element, o);
              }),
        druck(fk::faUebDruck, 12, listen, "Fächer …", dr::faUeb, nurSchule<Fachuebersichtsdialog>()),
        startetAuf(druck(fk::restDruck, 14, listen, "Reststunden …", dr::rest,
                         [](Schule* s, const Angaben& a, const Druckoptionen& o) -> QWidget* {
                             return new Reststundendialog(s, a.art, o);
                         }),
                   1),
        druck(fk::vertDruck, 15, listen, "Stundenverteilung …", dr::vert,
              [](Schule* s, const Angaben& a, const Druckoptionen& o) -> QWidget* {
                  // This row has no start kind, so the details registered for it carry 0, which
                  // becomes 1 here; a caller that names kind 2 gets 2.
                  return new Verteilungsdialog(s, a.art > 0 ? a.art : 1, o);
              }),
        druck(fk::faKonfDruck, 16, listen, "Fachkonferenzen …", dr::faKonf, mitArt<Konferenzdialog>(4)),
        druck(fk::klKonfDruck, 17, listen, "Klassenkonferenzen …", dr::klKonf, mitArt<Konferenzdialog>(2)),
        druck(fk::kombiDruck, 22, listen, "Kombinationen von Kopplungen …", dr::kombi, nurSchule<Kombidialog>()),
        vertretungsplan,
        druck(fk::vStdDruck, 19, vertretung, "Vertretungsstunden …", dr::vStd, nurSchule<Vertretungsstundendialog>()),
        druck(fk::leVUebDruck, 20, vertretung, "Vertretungen der Lehrer …", dr::leVUeb,
              mitArt<Vertretungsuebersichtsdialog>(1)),
        druck(fk::klVUebDruck, 21, vertretung, "Vertretungen der Klassen …", dr::klVUeb,
              mitArt<Vertretungsuebersichtsdialog>(2)),
    };
}

// `rang` is the place in the menu and is separate from the tag: the row for Kürzel has tag 1 but,
// as the tenth row, rank 9.
Fensterart alsFensterart(const Druckart& d, int rang)
{
    Fensterart f;
    f.kennung = d.kennung;
    f.druckTag = d.tag;
    f.angaben.art = d.startArt;
    f.druckHeute = d.heute;
    f.menueplatz = {Menueeintrag::Menue::Drucken, d.untermenue, d.titel, d.kurz, rang};
    f.schulmacher = d.dialog;
    return f;
}

} // namespace

const std::vector<Druckart>& druckarten()
{
    // Built on the first call and never changed afterwards, so references to the table and its
    // rows stay valid for later callers.
    static const std::vector<Druckart> tabelle = baue();
    return tabelle;
}

void registriereDruckfenster()
{
    int rang = 0;
    for (const Druckart& d : druckarten())
        Fensterarten::registriere(alsFensterart(d, rang++));
    // The table rows carry no start values, so these are named separately, by address.
    Praeferenzen::meldeStartwerte({&praef::druckVertrUebLeVon, &praef::druckVertrUebLeBis, &praef::druckVertrUebKlVon,
                                   &praef::druckVertrUebKlBis});
}
