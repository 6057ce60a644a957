/*
 * Links a scrolling plan grid to the actions on the timetable: a toolbar sets the mode, and that
 * mode with the modifier keys decides what a press, double click, right click or drag in a cell
 * does. The grid reports places; the handlers here read the lesson shown there, mark cells, offer
 * a menu and hand the choice to the plan actions together with a Planstand built for it. The
 * grid's highlighting doubles as the selection, so the order of clearing, marking and reading it
 * back matters. Modifier keys must pass through tasten() once before a handler uses them, because
 * the toolbar's Alt button counts as a held key.
 */
#include "Plangitterfenster.h"

#include "Bildzeichner.h"
#include "Einstellungen.h"
#include "Elementfenster.h"
#include "Fensterfabrik.h"
#include "Fensterkennung.h"
#include "Hilfeseiten.h"
#include "Modusknopf.h"
#include "Planaktionen.h"
#include "Planmenues.h"
#include "Records.h"
#include "Schriften.h"
#include "Schulfenster.h"
#include "Zeiger.h"
#include "Ziehentscheidung.h"

#include <QAction>
#include <QButtonGroup>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>
#include <cmath>

namespace {

// Turns a menu of the catalogue into a Qt menu and returns the entry chosen, or null.
const Menuepunkt* alsQtMenue(const Menue& menue, QPoint global, QWidget* eltern)
{
    // The menu lives on the stack and exec() blocks until it closes, so the submenus and actions
    // exist just long enough for the comparison below. The pointer returned points into the
    // caller's `menue` and is valid only as long as that is.
    QMenu qt(menue.titel, eltern);
    std::vector<std::pair<QAction*, const Menuepunkt*>> zuordnung;
    // A std::function rather than a plain lambda, because it has to call itself for the submenus.
    const std::function<void(QMenu&, const std::vector<Menuepunkt>&)> fuelle = [&](QMenu& m,
                                                                                   const std::vector<Menuepunkt>& pp) {
        for (const Menuepunkt& p : pp) {
            if (!p.untermenue.empty()) {
                QMenu* unter = m.addMenu(p.text);
                unter->setEnabled(p.aktiv);
                fuelle(*unter, p.untermenue);
                continue;
            }
            QAction* a = m.addAction(p.text);
            // An entry without a command can't be chosen even if it is marked active; it stands in
            // the menu as mere text.
            a->setEnabled(p.aktiv && p.befehl != Menuebefehl::keiner);
            zuordnung.emplace_back(a, &p);
        }
    };
    fuelle(qt, menue.punkte);
    QAction* gewaehlt = qt.exec(global);
    // A menu closed without a choice gives a null action, which matches no pair, so the result is
    // null as well.
    for (const auto& [a, p] : zuordnung)
        if (a == gewaehlt)
            return p;
    return nullptr;
}

// Lets a measure through only if it is finite and from 0 up to, but not including, 1000; anything
// else becomes 0. So 42.5 stays 42.5, while -1, 1000 and NaN all give 0.
double punkte(double wert)
{
    return std::isfinite(wert) && wert >= 0.0 && wert < 1000.0 ? wert : 0.0;
}


} // namespace

// Builds the toolbar first and connects the grid afterwards. The mode buttons and the Alt action
// must exist before the first zeigerErneuern(), since the pointer is worked out from both.
Plangitterfenster::Plangitterfenster(Schule* schule, Plangitter::Form form, QWidget* parent)
    : Dokumentfenster(schule, parent),
      symbolleiste_(Einstellungen::instanz().lies(praef::werkzeugDarstellung) != 0),
      gitter_(new Plangitter(form, this)), leiste_(addToolBar(QString())),
      modi_(new QButtonGroup(this)), klko_(new QButtonGroup(this)), fensterFrage_(this), frage_(&fensterFrage_)
{
    setCentralWidget(gitter_);
    leiste_->setMovable(false);
    leiste_->setToolButtonStyle(symbolleiste_ ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextOnly);
    // The mode is the button's id in the group: modus() reads it back with checkedId(), and the
    // keys 1 to 5 reach the ids 0 to 4. A mode added or moved must keep this range in step with
    // keyPressEvent().
    for (int m = zeigen; m <= loeschen; ++m) {
        QToolButton* b = modusknopf(m, symbolleiste_, this);
        modi_->addButton(b, m);
        leiste_->addWidget(b);
    }
    const auto knopf = [this](QButtonGroup* gruppe, const QString& text, const QString& kurz, int id) {
        auto* b = new QToolButton(this);
        b->setCheckable(true);
        b->setText(symbolleiste_ ? kurz : text);
        // The ids 0 and 1 follow the five mode keys, so id 0 is announced as key 6 and id 1 as key
        // 7, matching keyPressEvent().
        b->setToolTip(QStringLiteral("%1 (Taste %2)").arg(text).arg(id + 6));
        gruppe->addButton(b, id);
        leiste_->addWidget(b);
    };
    leiste_->addSeparator();
    knopf(klko_, QStringLiteral("Klasse"), QStringLiteral("Kl"), 0);
    knopf(klko_, QStringLiteral("Kopplung"), QStringLiteral("Ko"), 1);
    leiste_->addSeparator();
    wahltaste_ = leiste_->addAction(QStringLiteral("Alt"));
    wahltaste_->setCheckable(true);
    wahltaste_->setToolTip(QStringLiteral("wie mit gedrückter Alt-Taste: ohne Kopplung setzen, einzeln schieben, "
                                          "nur den Raum löschen"));
    // Switching the button changes what the next click does without any key event, so the pointer
    // has to be renewed here.
    connect(wahltaste_, &QAction::toggled, this, [this] { zeigerErneuern(QGuiApplication::queryKeyboardModifiers()); });
    QAction* info = leiste_->addAction(style()->standardIcon(QStyle::SP_MessageBoxInformation), QStringLiteral("Info"));
    connect(info, &QAction::triggered, this, [this, info] {
        // Behind the toolbar's extension button the popup opens under the toolbar.
        QWidget* infoKnopf = leiste_->widgetForAction(info);
        hilfeZeigen(infoKnopf && infoKnopf->isVisible() ? infoKnopf : leiste_);
    });
    modi_->button(zeigen)->setChecked(true);
    klko_->button(0)->setChecked(true);
    connect(modi_, &QButtonGroup::idClicked, this, [this] { zeigerErneuern(QGuiApplication::queryKeyboardModifiers()); });
    // idClicked comes from clicks only, not from setChecked(). Code that checks a button itself
    // must therefore pass the new state on, as keyPressEvent() does.
    connect(klko_, &QButtonGroup::idClicked, this, [this] { gitter_->setzeZeigKopplung(zeigKopplung()); });
    leiste_->addSeparator();
    QAction* manuell = leiste_->addAction(style()->standardIcon(QStyle::SP_MediaPlay), QStringLiteral("Manuell"), this,
                                          &Plangitterfenster::manuellRechnen);
    manuell->setToolTip(QStringLiteral("Manuelles Rechnen mit den Kursen der gewählten Stunden"));
    // Asked once, while the window is built: a factory for that window registered later does not
    // enable the button of a window already open.
    manuell->setEnabled(Fensterfabrik::instanz().hatSchulfenster(fensterkennung::manuell));

    // These three connections add the Alt button's state to the keys before calling the handler.
    // The drag below is connected directly, so gezogen() does this itself.
    connect(gitter_, &Plangitter::gedrueckt, this,
            [this](const Plangitter::Ort& o, Qt::KeyboardModifiers t, QPoint p) { gedrueckt(o, tasten(t), p); });
    connect(gitter_, &Plangitter::doppelklick, this,
            [this](const Plangitter::Ort& o, Qt::KeyboardModifiers t) { doppelklick(o, tasten(t)); });
    connect(gitter_, &Plangitter::kontextmenue, this,
            [this](const Plangitter::Ort& o, Qt::KeyboardModifiers t, QPoint p) { kontextmenue(o, tasten(t), p); });
    connect(gitter_, &Plangitter::gezogen, this, &Plangitterfenster::gezogen);
    // In this mode the marks last only while the button is held. In the other modes they stay,
    // because kurseDerAuswahl() and the room menu read them as the selection.
    connect(gitter_, &Plangitter::losgelassen, this, [this] {
        if (modus() == schieben)
            gitter_->keineHervorhebung();
    });
    // An empty choice installs the ordinary Qt menu, so menuewahl_ can be called from here on
    // without a check.
    setzeMenuewahl({});
    zeigerErneuern({});
    // Deleted lessons may be freed once the document has saved them away: the cells let go of
    // them within the same announcement, before anything could draw them.
    loeschungen_ = context().subscribe([this](const store::ChangeSet& c) {
        // Only announcements that contain deletions force the immediate refresh; other changes do
        // not trigger it here.
        if (!c.deleted().empty())
            aktualisiereJetzt();
    });
}

int Plangitterfenster::modus() const
{
    return modi_->checkedId();
}

void Plangitterfenster::setzeModus(int modus)
{
    // An id without a button leaves the current mode as it is. setChecked() sends no idClicked,
    // hence the explicit renewal of the pointer.
    if (QAbstractButton* b = modi_->button(modus))
        b->setChecked(true);
    zeigerErneuern(QGuiApplication::queryKeyboardModifiers());
}

bool Plangitterfenster::zeigKopplung() const
{
    return klko_->checkedId() == 1;
}

// Replaces the way a menu is shown and answered. A function given here must return null or an
// entry of the very menu it was passed, because the callers go on to read that entry while their
// menu is alive.
void Plangitterfenster::setzeMenuewahl(Menuewahl wahl)
{
    if (wahl)
        menuewahl_ = std::move(wahl);
    else
        menuewahl_ = [this](const Menue& m, QPoint global) { return alsQtMenue(m, global, this); };
}

// Collects the courses of the marked cells, each once, leaving out empty cells and lessons without
// a course. Marked lessons of the courses 7, 3 and 7 give 7, 3 in a week grid, in the order of the
// selection, and 3, 7 in an overview, where they are sorted by number.
std::vector<Kurs*> Plangitterfenster::kurseDerAuswahl() const
{
    std::vector<Kurs*> kurse;
    for (const Plangitter::Ort& ort : gitter_->auswahl()) {
        const Setzung* s = ort.setzung();
        if (s && s->kurs() && std::find(kurse.begin(), kurse.end(), s->kurs()) == kurse.end())
            kurse.push_back(s->kurs());
    }
    if (uebersicht())
        std::sort(kurse.begin(), kurse.end(), [](const Kurs* a, const Kurs* b) { return a->nr() < b->nr(); });
    return kurse;
}

void Plangitterfenster::manuellRechnen()
{
    Fensterangaben angaben;
    angaben.kurse = kurseDerAuswahl();
    // Without a course there is nothing to calculate with; a notice with a single button is shown
    // and the window is not opened.
    if (angaben.kurse.empty()) {
        Blatt hinweis;
        hinweis.titel = QStringLiteral("Manuelles Rechnen");
        hinweis.ueberschrift = QStringLiteral("Aufruf des Manuellfensters nicht möglich.");
        hinweis.kursZeile = QStringLiteral("Erst muss ein Kurs ausgewählt werden.");
        hinweis.knoepfe.push_back({QStringLiteral("Ok"), antwort::ok, true});
        frage_->frage(hinweis);
        return;
    }
    oeffneSchulfenster(schule(), fensterkennung::manuell, angaben);
}

// Built anew on each call from the school's current setting. A handler that needs it for both the
// menu and the action keeps one copy, so that both work from the same state.
Planstand Plangitterfenster::planstand() const
{
    return Planstand::von(schule(), schule()->gleichzeitig());
}

Zellstil Plangitterfenster::zellstil() const
{
    const Einstellungen& e = Einstellungen::instanz();
    Zellstil stil;
    stil.schrift = Schriften::schrift(schule()->planSchrift());
    // The row height is computed from the font, so the font must be set before this line.
    stil.zeilenHoehe = Bildzeichner::planHoehe(schule(), stil.schrift);
    // An unusable stored width becomes 0 here and does not reach the drawing as NaN or a negative
    // number.
    stil.spaltenBreite = punkte(schule()->planBreite());
    stil.untereinander = e.lies(praef::planUntereinander);
    stil.raumAnzeigen = e.lies(praef::raumAnzeigen);
    stil.gekoppelteFett = e.lies(praef::gekoppelteKurseFett);
    stil.mehrereFett = e.lies(praef::kurseMitMehrerenFett);
    return stil;
}

void Plangitterfenster::planZeigen(Planelement* element)
{
    // Menu entries need not carry an element, and fuehreAus() passes them on unchecked, so null is
    // an ordinary case here.
    if (!element)
        return;
    if (QWidget* f = Elementfenster::planFenster(element)) {
        f->raise();
        f->activateWindow();
    }
}

// With the Alt button down, Shift becomes Shift and Alt; with it up, the keys stay as they are.
// Applying it twice changes nothing more.
Qt::KeyboardModifiers Plangitterfenster::tasten(Qt::KeyboardModifiers gedrueckt) const
{
    return wahltaste_->isChecked() ? gedrueckt | Qt::AltModifier : gedrueckt;
}

// Takes the keys really held and adds the Alt button itself. To be called after each change of
// mode, keys or Alt button, or the pointer promises a different action from the one a click
// performs.
void Plangitterfenster::zeigerErneuern(Qt::KeyboardModifiers gedrueckt)
{
    gitter_->viewport()->setCursor(Zeiger::fuer(modus(), tasten(gedrueckt), uebersicht()).cursor());
}

void Plangitterfenster::hilfeZeigen(QWidget* knopf)
{
    hilfeseiten::zeige(
        {{QStringLiteral("Zeigen"), QStringLiteral("Ein Klick auf eine Stunde zeigt alle Stunden ihres Kurses.\n"
                                                    "Doppelklick: das Kursfenster der Stunde.\nRechtsklick: welcher "
                                                    "Kurs einer Kopplung angezeigt wird.")},
         {QStringLiteral("Setzen"),
          QStringLiteral("Klick auf eine freie Stunde: Kurs mit Raum setzen.\nKlick auf eine Stunde: Raum ändern "
                         "(Umschalt: nur diese Stunde, Strg: Stunden hinzunehmen).\nAlt: ohne Kopplung setzen.\n"
                         "Rechtsklick: wo ein Kurs gesetzt werden kann.")},
         {QStringLiteral("Schieben"),
          QStringLiteral("Stunde ziehen: verschieben, gekoppelte Kurse mit.\nAlt: nur diese Stunde.\nUmschalt: die "
                         "beiden Stunden für die ganze Schule tauschen.\nStrg-Klick: welche Stunden konfliktfrei "
                         "hierher könnten.")},
         {QStringLiteral("Fixieren"), QStringLiteral("Doppelklick auf eine Stunde: fixieren oder lösen.")},
         {QStringLiteral("Löschen"), QStringLiteral("Doppelklick auf eine Stunde: löschen.\nAlt: nur den Raum löschen.")}},
        modus(), knopf);
}

void Plangitterfenster::keyPressEvent(QKeyEvent* event)
{
    const QString text = event->text();
    // Keys that yield no single character, such as Shift or Alt alone, still change the pointer
    // and then go on to the base class. A key with exactly one character ends in this method,
    // whether or not it is one of the digits.
    if (text.size() != 1) {
        zeigerErneuern(event->modifiers());
        Dokumentfenster::keyPressEvent(event);
        return;
    }
    const QChar c = text.front();
    // The digit's distance from '1' is the button id: '4' gives 3.
    if (c >= u'1' && c <= u'5')
        modi_->button(c.unicode() - u'1')->setChecked(true);
    else if (c == u'6' || c == u'7')
        klko_->button(c == u'7' ? 1 : 0)->setChecked(true);
    // Checking the buttons above triggered no idClicked, so pointer and coupling display are both
    // brought up to date by hand.
    zeigerErneuern(event->modifiers());
    gitter_->setzeZeigKopplung(zeigKopplung());
}

void Plangitterfenster::keyReleaseEvent(QKeyEvent* event)
{
    // Letting go of a modifier changes the meaning of the next click just as pressing it does.
    zeigerErneuern(event->modifiers());
    Dokumentfenster::keyReleaseEvent(event);
}

// Takes from each slot only the lesson on display, even where the cell holds several, and skips
// empty slots.
std::vector<Setzung*> Plangitterfenster::gezeigteSetzungen(const Planraster* raster) const
{
    std::vector<Setzung*> gezeigt;
    for (int i = 0; i < raster->anzahl(); ++i)
        if (Setzung* s = raster->zelle(i).angezeigte())
            gezeigt.push_back(s);
    return gezeigt;
}

void Plangitterfenster::gedrueckt(const Plangitter::Ort& ort, Qt::KeyboardModifiers tasten, QPoint global)
{
    if (!ort.gueltig())
        return;
    const bool alt = tasten & Qt::AltModifier;
    Setzung* s = ort.setzung();
    switch (modus()) {
    case zeigen:
        gitter_->keineHervorhebung();
        // For a plan of art 5 the marks are limited to lessons in the clicked lesson's room; for
        // the others null lifts that limit.
        if (s)
            gitter_->hebeKursHervor(s->kurs(), ort.raster, ort.raster->art() == 5 ? s->raum() : nullptr);
        break;
    case setzen:
        if (uebersicht())
            gitter_->keineHervorhebung();
        // An empty cell always gets the menu for placing a course. On a lesson, Alt leads there
        // too in a week grid, without coupling; in an overview Alt on a lesson opens the room menu
        // for that lesson alone, and placing always includes the coupling.
        if (!s || (alt && !uebersicht()))
            setzmenue(ort, uebersicht() || !alt, global);
        else
            raummenue(ort, tasten, global);
        break;
    case schieben:
        gitter_->keineHervorhebung();
        // With Ctrl no drag begins; the cells found stay marked until the button is released.
        if (tasten & Qt::ControlModifier) {
            konfliktfreieQuellen(ort, alt);
            break;
        }
        if (s)
            gitter_->hebeKursHervor(s->kurs(), ort.raster, nullptr);
        gitter_->hebeHervor(ort);
        // Blocks until the drag is over, and gezogen() runs inside this call. Lessons may have
        // moved by then, so neither `s` nor the marks should be relied on after it.
        gitter_->beginneZiehen(ort, tasten);
        break;
    case fixieren:
    case loeschen:
        gitter_->keineHervorhebung();
        if (s)
            gitter_->hebeHervor(ort);
        break;
    default: break;
    }
}

void Plangitterfenster::setzmenue(const Plangitter::Ort& ort, bool mitKopplung, QPoint global)
{
    gitter_->keineHervorhebung();
    const Menue menue = planmenues::setzmenue(ort.raster->element()->alleKurse(), ort.tag, ort.stunde, mitKopplung);
    // The entry points into the local `menue`, so it has to be carried out before this method
    // returns.
    if (const Menuepunkt* p = menuewahl_(menue, global))
        fuehreAus(*p, menue, ort, mitKopplung);
}

// First settles which cells are marked, then offers rooms for exactly those. The cell must hold a
// lesson, since `s` is used unchecked; gedrueckt() sends empty cells to setzmenue() instead.
void Plangitterfenster::raummenue(const Plangitter::Ort& ort, Qt::KeyboardModifiers tasten, QPoint global)
{
    Setzung* s = ort.setzung();
    const bool alt = tasten & Qt::AltModifier;
    if (!uebersicht() && (tasten & Qt::ControlModifier)) {
        // Ctrl adds or removes single lessons, but only within one course. With a lesson of course
        // A marked, a Ctrl click on course B changes nothing and opens no menu, while one on
        // another lesson of A extends the selection.
        const std::vector<Plangitter::Ort> schon = gitter_->auswahl();
        if (!schon.empty() && schon.front().setzung() && schon.front().setzung()->kurs() != s->kurs())
            return;
        gitter_->hebeHervor(ort, !gitter_->hervorgehoben(ort));
    } else {
        gitter_->keineHervorhebung();
        // The key for a single lesson differs: Alt or Ctrl in an overview, Shift in a week grid,
        // where Ctrl was already dealt with above.
        const bool nurDiese = uebersicht() ? alt || (tasten & Qt::ControlModifier) : bool(tasten & Qt::ShiftModifier);
        if (nurDiese) {
            gitter_->hebeHervor(ort);
        } else {
            for (const Setzung* k : planmenues::kursauswahl(*s, ort.raster->art() == 5))
                gitter_->hebeHervor(gitter_->ortVon(ort.raster, k->tag(), k->stunde()));
        }
    }
    // The lessons are read back from the grid, so the room goes to the cells the user sees marked.
    // The list is empty when Ctrl has just unmarked the last one, and then there is no menu.
    std::vector<Setzung*> auswahl;
    for (const Plangitter::Ort& o : gitter_->auswahl())
        if (Setzung* a = o.setzung())
            auswahl.push_back(a);
    if (auswahl.empty() || !s->kurs())
        return;
    const Planstand stand = planstand();
    const Menue menue = planmenues::raummenue(*s->kurs(), auswahl, stand.gleichzeitig, !(uebersicht() && alt));
    const Menuepunkt* p = menuewahl_(menue, global);
    if (p && p->befehl == Menuebefehl::raumSetzen)
        planaktion::raumSetzen(auswahl, p->raum, *frage_, stand);
}

void Plangitterfenster::konfliktfreieQuellen(const Plangitter::Ort& ort, bool ohneRaum)
{
    // Only lessons on display in the same plan are candidates. The target cell may be empty, in
    // which case a null lesson is passed on.
    const std::vector<Setzung*> frei = planaktion::konfliktfreieQuellen(gezeigteSetzungen(ort.raster), ort.setzung(),
                                                                        ort.tag, ort.stunde, ohneRaum, planstand());
    for (const Setzung* s : frei)
        gitter_->hebeHervor(gitter_->ortVon(ort.raster, s->tag(), s->stunde()));
}

// Carries out the commands that concern one cell. Setting a room is not among them: it needs the
// whole selection and is done in raummenue().
void Plangitterfenster::fuehreAus(const Menuepunkt& p, const Menue& menue, const Plangitter::Ort& ort,
                                  bool mitKopplung)
{
    switch (p.befehl) {
    case Menuebefehl::kursSetzen:
        if (p.kurs)
            planaktion::kursSetzen({p.kurs, p.raum, ort.tag, ort.stunde, mitKopplung}, planstand());
        break;
    case Menuebefehl::anzeigeWaehlen:
        if (p.setzung)
            planaktion::anzeigeWaehlen(*p.setzung, ort.raster->element());
        break;
    case Menuebefehl::setzorteZeigen: setzorteZeigen(p, ort, mitKopplung); break;
    case Menuebefehl::planOeffnen: planZeigen(p.element); break;
    case Menuebefehl::allePlaeneOeffnen:
        // Goes through the top level of the menu only, not its submenus; entries without an
        // element fall out in planZeigen().
        for (const Menuepunkt& andere : menue.punkte)
            planZeigen(andere.element);
        break;
    default: break;
    }
}

void Plangitterfenster::setzorteZeigen(const Menuepunkt& p, const Plangitter::Ort& ort, bool mitKopplung)
{
    gitter_->keineHervorhebung();
    if (!p.kurs)
        return;
    const Planraster* r = ort.raster;
    // Tries every slot of the plan with the chosen course and room. The index is turned into day
    // and period and then into a place, because marking needs the grid's column and row.
    for (int i = 0; i < r->anzahl(); ++i)
        if (planaktion::setzbar(*p.kurs, p.raum, r->tagVon(i), r->stundeVon(i), mitKopplung))
            gitter_->hebeHervor(gitter_->ortVon(r, r->tagVon(i), r->stundeVon(i)));
}

void Plangitterfenster::doppelklick(const Plangitter::Ort& ort, Qt::KeyboardModifiers tasten)
{
    // An invalid place yields a null lesson, so the plan is touched below only where a lesson was
    // found.
    Setzung* s = ort.setzung();
    if (modus() == fixieren) {
        // The action receives all lessons of the cell as well as the one on display.
        if (s)
            planaktion::fixieren(ort.raster->zelle(ort.index).setzungen, *s, planstand());
        gitter_->keineHervorhebung();
    } else if (modus() == loeschen && s) {
        planaktion::loeschen(*s, tasten & Qt::AltModifier, *frage_, planstand());
    } else if (modus() == zeigen && s && s->kurs()) {
        // Next and previous in the course window walk the courses of the clicked plan's element.
        Fensterfabrik::instanz().kursfenster(s->kurs(), ort.raster->element());
    }
}

void Plangitterfenster::kontextmenue(const Plangitter::Ort& ort, Qt::KeyboardModifiers tasten, QPoint global)
{
    if (!ort.gueltig())
        return;
    const bool alt = tasten & Qt::AltModifier;
    const planmenues::Gitter art = uebersicht() ? planmenues::Gitter::uebersicht : planmenues::Gitter::plan;
    Setzung* s = ort.setzung();
    std::optional<Menue> menue;
    // Which menu appears depends on mode and cell: showing and moving need a lesson, moving also a
    // week grid, while placing works on an empty cell too. In the remaining cases `menue` stays
    // empty and the right click does nothing.
    if (modus() == zeigen && s) {
        menue = planmenues::zeigmenue(ort.raster->zelle(ort.index).setzungen, alt, art);
    } else if (modus() == setzen) {
        menue = planmenues::setzKontextmenue(ort.raster->element()->alleKurse(), art);
    } else if (modus() == schieben && s && !uebersicht()) {
        menue = planmenues::schiebmenue(s);
    }
    if (!menue)
        return;
    // When placing, the existing selection is kept, as this menu is built from the plan's courses
    // and not from the clicked cell.
    if (modus() != setzen) {
        gitter_->keineHervorhebung();
        gitter_->hebeHervor(ort);
    }
    const bool mitKopplung = uebersicht() || !alt;
    if (const Menuepunkt* p = menuewahl_(*menue, global))
        fuehreAus(*p, *menue, ort, mitKopplung);
}

void Plangitterfenster::gezogen(const Plangitter::Ort& start, const Plangitter::Ort& ziel,
                                Qt::KeyboardModifiers beiBeginn)
{
    // `beiBeginn` are the keys from the start of the drag, so releasing Alt or Shift on the way
    // does not change the action. The Alt button is added as it stands now.
    const Qt::KeyboardModifiers tasten = this->tasten(beiBeginn);
    Setzung* s = start.setzung();
    Ziehbeginn beginn;
    beginn.mitSetzung = s != nullptr;
    beginn.gekoppelt = s && s->kurs() && s->kurs()->kopplung();
    beginn.shift = tasten & Qt::ShiftModifier;
    beginn.option = tasten & Qt::AltModifier;
    const Planstand stand = planstand();
    // The decision gets facts only: lesson, coupling, keys, whether the grid accepts the target,
    // and whether it is the start cell. Swapping uses just the two days and periods; the moves use
    // the lesson and differ only in the last value, which takes coupled courses along or not.
    switch (entscheideZiehen(beginn, gitter_->nimmtAn(start, ziel), ziel == start)) {
    case Ziehentscheidung::stundenTauschen:
        planaktion::stundenTauschen(*schule(), start.tag, start.stunde, ziel.tag, ziel.stunde, *frage_, stand);
        break;
    case Ziehentscheidung::einzeln: planaktion::verschieben({s, ziel.tag, ziel.stunde, false}, *frage_, stand); break;
    case Ziehentscheidung::mitKopplung:
        planaktion::verschieben({s, ziel.tag, ziel.stunde, true}, *frage_, stand);
        break;
    case Ziehentscheidung::nichts: break;
    }
    // Reached for every outcome, also when nothing was moved, so no marks of the drag are left
    // behind.
    gitter_->keineHervorhebung();
    // The keys are queried afresh, because those from the start of the drag may have been released
    // since.
    zeigerErneuern(QGuiApplication::queryKeyboardModifiers());
}
