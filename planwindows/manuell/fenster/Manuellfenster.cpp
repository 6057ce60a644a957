/*
 * Builds the window around a Manuellsitzung: four panes with a grid each, a bar of modes and a row
 * of course buttons. Input from a grid arrives with pane number, day and period, is resolved to a
 * lesson through the pane's Planraster and goes to the session according to the checked mode. For
 * display, baue() fetches the pane elements and a new conflict map from the session, and zeichne()
 * hands them to the grids. Store changes enter through aktualisiere(), which lets the session
 * forget deleted records first. Panes are numbered from 1, their arrays from 0.
 */
#include "Manuellfenster.h"

#include "Bildzeichner.h"
#include "Einstellungen.h"
#include "KuerzelMit.h"
#include "Manuellhilfe.h"
#include "Modusknopf.h"
#include "NachNr.h"
#include "Records.h"
#include "Schriften.h"
#include "Stundengrenze.h"
#include "Zeiger.h"

#include <QAction>
#include <QButtonGroup>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <stdexcept>

namespace {

// The base class needs the school before the session exists, so it comes from the first course
// that has one. Null entries are passed over.
Schule* schuleVon(const std::vector<Kurs*>& kurse)
{
    for (Kurs* k : kurse)
        if (k && k->schule())
            return k->schule();
    throw std::invalid_argument("manual placement needs a course");
}

// The widest period time in the small font of the symbol layout.
int zeitBreite(const QStringList& stunden)
{
    QFont klein = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    klein.setPointSize(9);
    const QFontMetrics m(klein);
    // Without titles the width stays 0, and the symbol layout then uses its smallest head width of
    // 38.
    int breite = 0;
    for (const QString& s : stunden)
        breite = std::max(breite, m.horizontalAdvance(s));
    return breite;
}

// The title of period s ends up at index s - 1.
QStringList stundenTitel(const Schule& schule, int stunden)
{
    QStringList t;
    for (int s = 1; s <= stunden; ++s)
        t << schule.titelFuerStunde(s);
    return t;
}

// The display choices from the preferences, the periods shown from the school's rules.
Manuellvorgaben vorgaben(const Schule& schule)
{
    const Einstellungen& e = Einstellungen::instanz();
    Manuellvorgaben v;
    v.art = e.lies(praef::planManuellArt);
    v.symbol = e.lies(praef::werkzeugDarstellung) != 0;
    v.raumAnzeigen = e.lies(praef::raumAnzeigen);
    v.untereinander = e.lies(praef::planUntereinander);
    v.gekoppelteFett = e.lies(praef::gekoppelteKurseFett);
    v.mehrereFett = e.lies(praef::kurseMitMehrerenFett);
    v.planBreite = schule.planBreite();
    v.planHoehe = schule.planHoehe();
    v.tage = schule.maximaleTage();
    v.stunden = stundengrenze::gezeigt(schule);
    // Bounding comes last, so that layout, grids and conflict map all work with the same days and
    // periods.
    return Manuellvorgaben::begrenzt(v);
}

} // namespace

// Reads the settings once and computes the layout from them before any pane is built. Without a
// primary screen the width passed is 0, which leaves the window width uncapped.
Manuellfenster::Manuellfenster(const std::vector<Kurs*>& kurse, QWidget* parent)
    : Dokumentfenster(schuleVon(kurse), parent),
      sitzung_(kurse),
      vorgaben_(vorgaben(*schule())),
      layout_(Manuelllayout::berechne(vorgaben_, zeitBreite(stundenTitel(*schule(), vorgaben_.stunden)),
                                      QGuiApplication::primaryScreen()
                                          ? QGuiApplication::primaryScreen()->availableGeometry().width()
                                          : 0)),
      fensterFrage_(this),
      frage_(&fensterFrage_)
{
    setzeTitel(QStringLiteral("Manuelles Rechnen"));
    baueLeiste();
    auto* flaeche = new QWidget;
    auto* raster = new QGridLayout(flaeche);
    const Manuellgitter::Masse m = masse();
    for (int nr = 1; nr <= 4; ++nr) {
        // All four panes are built even where the arrangement shows three, so the loops over the
        // pane arrays find a widget at each index. The pane without a place is only hidden.
        QWidget* bereich = baueBereich(nr, m);
        if (const auto platz = Manuelllayout::platz(vorgaben_.art, nr))
            raster->addWidget(bereich, platz->y(), platz->x());
        else
            bereich->hide();
    }
    // The row and column behind the last pane take up the spare space and keep the panes together
    // at the top left. With three panes in a row these are row 1 and column 3.
    raster->setRowStretch(raster->rowCount(), 1);
    raster->setColumnStretch(raster->columnCount(), 1);
    auto* rollen = new QScrollArea;
    rollen->setWidget(flaeche);
    rollen->setWidgetResizable(true);
    setCentralWidget(rollen);
    setMinimumSize(layout_.minimum);
    resize(layout_.fenster);

    baue();
    waehlePane(1);
}

// Collects what the four grids draw with. The line height follows from the plan font, whereas the
// cell size was computed by the layout from the preferences.
Manuellgitter::Masse Manuellfenster::masse() const
{
    Manuellgitter::Masse m;
    m.stil.schrift = Schriften::schrift(schule()->planSchrift());
    m.stil.zeilenHoehe = Bildzeichner::planHoehe(schule(), m.stil.schrift);
    m.stil.spaltenBreite = vorgaben_.planBreite;
    m.stil.untereinander = vorgaben_.untereinander;
    m.stil.raumAnzeigen = vorgaben_.raumAnzeigen;
    m.stil.gekoppelteFett = vorgaben_.gekoppelteFett;
    m.stil.mehrereFett = vorgaben_.mehrereFett;
    m.zelle = layout_.zelle;
    m.kopfBreite = layout_.kopfBreite;
    // The height is cut to a whole number before dividing: 14.9 gives 14 / 3 = 4.
    m.zeichen = static_cast<int>(m.stil.zeilenHoehe) / 3;
    for (int t = 1; t <= vorgaben_.tage; ++t)
        m.tage << Schule::titelFuerTag(t);
    m.stunden = stundenTitel(*schule(), vorgaben_.stunden);
    return m;
}

// Creates the frame, title, switch and grid of one pane and stores them at index nr - 1. The grids
// share the window's handlers, which tell the panes apart by the number sent along.
QWidget* Manuellfenster::baueBereich(int nr, const Manuellgitter::Masse& masse)
{
    const auto i = static_cast<std::size_t>(nr - 1);
    auto* box = new QFrame;
    box->setFrameShape(QFrame::StyledPanel);
    // Needed so that the highlight colour waehlePane() puts into the palette is painted as the
    // background.
    box->setAutoFillBackground(true);
    box_[i] = box;
    auto* spalte = new QVBoxLayout(box);
    auto* kopf = new QHBoxLayout;
    titel_[i] = new QLabel;
    QFont fett = titel_[i]->font();
    fett.setBold(true);
    titel_[i]->setFont(fett);
    // A click on the pane's frame or title makes it current as a click in its grid does.
    box->installEventFilter(this);
    titel_[i]->installEventFilter(this);
    kopf->addWidget(titel_[i], 1);
    anzeige_[i] = new QButtonGroup(box);
    // The segment is also the button id: zeichne() tests for id 1, and the keys 6 and 7 select ids
    // 0 and 1.
    for (int segment : {0, 1}) {
        auto* knopf = new QToolButton;
        knopf->setCheckable(true);
        knopf->setChecked(segment == 0);
        knopf->setText(segment == 0 ? QStringLiteral("Kl") : QStringLiteral("Ko"));
        anzeige_[i]->addButton(knopf, segment);
        kopf->addWidget(knopf);
    }
    // The switch only changes how a pane is drawn, so redrawing is enough and nothing is read
    // again from the session.
    connect(anzeige_[i], &QButtonGroup::idClicked, this, [this, nr] {
        zeichne();
        waehlePane(nr);
    });
    spalte->addLayout(kopf);
    gitter_[i] = new Manuellgitter(nr, masse);
    spalte->addWidget(gitter_[i]);
    connect(gitter_[i], &Manuellgitter::gedrueckt, this, &Manuellfenster::gedrueckt);
    connect(gitter_[i], &Manuellgitter::losgelassen, this, &Manuellfenster::keineMarken);
    connect(gitter_[i], &Manuellgitter::doppelklick, this, &Manuellfenster::doppelklick);
    connect(gitter_[i], &Manuellgitter::kontextmenue, this, &Manuellfenster::kontextmenue);
    connect(gitter_[i], &Manuellgitter::zieht, this, &Manuellfenster::zieht);
    connect(gitter_[i], &Manuellgitter::gezogen, this, &Manuellfenster::gezogen);
    return box;
}

void Manuellfenster::baueLeiste()
{
    QToolBar* leiste = addToolBar(QStringLiteral("Manuell"));
    leiste->setMovable(false);
    modi_ = new QButtonGroup(this);
    // The mode number is the button id. modus() can therefore return the checked id, and the keys
    // 1 to 5 select ids 0 to 4.
    for (int m = zeigen; m <= loeschen; ++m) {
        QToolButton* knopf = modusknopf(m, vorgaben_.symbol);
        modi_->addButton(knopf, m);
        leiste->addWidget(knopf);
    }
    // idClicked is sent for clicks, not for setChecked(), so setzeModus() has to refresh the
    // pointer itself.
    connect(modi_, &QButtonGroup::idClicked, this, [this] { zeigerErneuern(QGuiApplication::keyboardModifiers()); });
    setzeModus(setzen);
    leiste->addSeparator();
    for (auto [titel, seite] : {std::pair{QStringLiteral("?"), Manuellhilfe::Seite::modi},
                                {QStringLiteral("Konflikte"), Manuellhilfe::Seite::konflikte}}) {
        auto* hilfe = new QPushButton(titel);
        // The init-capture is needed because a structured binding cannot be captured by name
        // before C++20.
        connect(hilfe, &QPushButton::clicked, this,
                [this, hilfe, seite = seite] { Manuellhilfe::zeige(seite, modus(), hilfe); });
        leiste->addWidget(hilfe);
    }
    // The course's buttons on a row of their own, so that three narrow panes still show them all.
    addToolBarBreak();
    baueKursleiste(addToolBar(QStringLiteral("Kurs")));
}

void Manuellfenster::baueKursleiste(QToolBar* leiste)
{
    leiste->setMovable(false);
    voriger_ = new QPushButton(QStringLiteral("◀"));
    naechster_ = new QPushButton(QStringLiteral("▶"));
    connect(voriger_, &QPushButton::clicked, this, [this] {
        sitzung_.voriger();
        baue();
    });
    connect(naechster_, &QPushButton::clicked, this, [this] {
        sitzung_.naechster();
        baue();
    });
    leiste->addWidget(voriger_);
    leiste->addWidget(naechster_);

    // With Control held, the room, class and teacher buttons offer every element of the school.
    const auto knopf = [&](const QString& titel, auto punkte, auto gewaehlt,
                           std::function<std::vector<Element*>()> alle = {}) {
        auto* b = new QPushButton(titel);
        // The handler outlives this method, so it holds copies of both functions and of the
        // optional list function. The entries are computed at the click and thus match the
        // session's state at that moment.
        connect(b, &QPushButton::clicked, this, [this, b, punkte, gewaehlt, alle] {
            if (alle && QGuiApplication::keyboardModifiers().testFlag(Qt::ControlModifier))
                waehleAusAllen(alle());
            else
                menue(b, punkte(sitzung_), gewaehlt);
        });
        leiste->addWidget(b);
    };
    // Returns a function that reads the school's elements at each click, in the order nachNr()
    // gives, and turns them into Element pointers so that one chooser serves rooms, classes and
    // teachers.
    const auto elemente = [this](auto von) {
        return [this, von]() -> std::vector<Element*> {
            std::vector<Element*> liste;
            for (auto* e : nachNr(von(*schule())))
                liste.push_back(e);
            return liste;
        };
    };
    knopf(QStringLiteral("Kurs"), manuellmenue::kurse, [this](const Manuellpunkt& p) {
        sitzung_.wechsleZumKurs(p.kurs);
        baue();
    });
    knopf(QStringLiteral("Raum"), manuellmenue::raeume, [this](const Manuellpunkt& p) {
        // The room menu supplies only rooms or the null entry for "ohne", which is what makes this
        // static cast valid.
        auto* raum = static_cast<Raum*>(p.element);
        // With "ohne" the pane keeps showing what it showed before.
        if (raum)
            zeige(aktuelleNr_, raum);
        sitzung_.waehleRaum(raum);
        // Conflicts depend on the room, so the map is computed again. baue() would also put the
        // session's elements back into all panes and replace the room just shown.
        karte_ = sitzung_.karte(vorgaben_.tage, vorgaben_.stunden, planstand());
        zeichne();
    }, elemente([](const Schule& s) { return s.raeume(); }));
    knopf(QStringLiteral("Kopplung"), manuellmenue::kopplung, [this](const Manuellpunkt& p) {
        // An entry without a course is "ohne": the current course stays, but is placed without its
        // coupling.
        if (p.kurs)
            sitzung_.waehleGekoppelten(p.kurs);
        else
            sitzung_.ohneKopplung();
        baue();
    });
    // Changes only what the current pane shows. The current course and its conflicts stay the
    // same, so neither the session nor the map is touched.
    const auto elementZeigen = [this](const Manuellpunkt& p) {
        zeige(aktuelleNr_, static_cast<Planelement*>(p.element));
        zeichne();
    };
    knopf(QStringLiteral("Klasse"), manuellmenue::klassen, elementZeigen,
          elemente([](const Schule& s) { return s.klassen(); }));
    knopf(QStringLiteral("Lehrer"), manuellmenue::lehrer, elementZeigen,
          elemente([](const Schule& s) { return s.lehrer(); }));
    knopf(QStringLiteral("Fach"), manuellmenue::faecher, [](const Manuellpunkt&) {});
    leiste->addSeparator();
    kursZeile_ = new QLabel;
    leiste->addWidget(kursZeile_);
}

int Manuellfenster::modus() const
{
    return modi_->checkedId();
}

void Manuellfenster::setzeModus(int modus)
{
    // A number without a button leaves the mode as it is.
    if (QAbstractButton* b = modi_->button(modus))
        b->setChecked(true);
    zeigerErneuern(QGuiApplication::keyboardModifiers());
}

void Manuellfenster::zeigerErneuern(Qt::KeyboardModifiers tasten)
{
    // Setting always takes the coupling in use here: Option changes nothing in set mode.
    if (modus() == setzen)
        tasten &= ~Qt::AltModifier;
    const QCursor zeiger = Zeiger::fuer(modus(), tasten, false).cursor();
    // The toolbar sets the first mode before the panes are built, so a grid can still be missing
    // here.
    for (Manuellgitter* g : gitter_)
        if (g)
            g->setCursor(zeiger);
}

void Manuellfenster::markiereUeberall(const std::vector<Setzung*>& setzungen)
{
    std::vector<std::pair<int, int>> orte;
    for (const Setzung* s : setzungen)
        orte.emplace_back(s->tag(), s->stunde());
    for (Manuellgitter* g : gitter_)
        g->markiere(orte);
}

void Manuellfenster::keineMarken()
{
    for (Manuellgitter* g : gitter_)
        g->markiere({});
}

// Makes the pane current and then marks slots, which keineMarken() clears on release. In show mode
// Alt marks the other slots of the pressed lesson's course in this pane. In move mode Control
// marks, in all panes, the lessons konfliktfreieQuellen() picks for the pressed slot.
void Manuellfenster::gedrueckt(int nr, int tag, int stunde, Qt::KeyboardModifiers tasten)
{
    waehlePane(nr);
    const Planraster* r = raster(nr);
    Setzung* s = gezeigt(nr, tag, stunde);
    // A lesson can only be found through the pane's grid, so if `s` is set, `r` is too.
    if (modus() == zeigen && tasten.testFlag(Qt::AltModifier) && s) {
        std::vector<std::pair<int, int>> orte;
        for (const Setzung* x : s->kurs()->aktuelleSetzungen())
            if (r->index(x->tag(), x->stunde()) >= 0)
                orte.emplace_back(x->tag(), x->stunde());
        gitter(nr)->markiere(orte);
    } else if (modus() == schieben && tasten.testFlag(Qt::ControlModifier) && r && tag > 0) {
        // Only the displayed lesson of each cell in this pane is a candidate. The pressed slot
        // itself may be empty, in which case `s` is null.
        std::vector<Setzung*> kandidaten;
        for (int i = 0; i < r->anzahl(); ++i)
            if (Setzung* x = r->zelle(i).angezeigte())
                kandidaten.push_back(x);
        markiereUeberall(planaktion::konfliktfreieQuellen(kandidaten, s, tag, stunde, tasten.testFlag(Qt::AltModifier), planstand()));
    }
}

// Built anew for each query, so a changed `gleichzeitig` setting of the school counts from the
// next one on.
Planstand Manuellfenster::planstand() const
{
    return Planstand::von(schule(), schule()->gleichzeitig());
}

// Resets all four panes to the session's elements, including one the user had pointed at something
// else. Drawing comes last because it hands out the new grids together with the map.
void Manuellfenster::baue()
{
    for (int nr = 1; nr <= 4; ++nr)
        zeige(nr, sitzung_.bereiche()[static_cast<std::size_t>(nr - 1)]);
    karte_ = sitzung_.karte(vorgaben_.tage, vorgaben_.stunden, planstand());
    zeichne();
}

void Manuellfenster::zeige(int nr, Planelement* element)
{
    const auto i = static_cast<std::size_t>(nr - 1);
    // Replacing the Planraster destroys the old one, whose plain pointer the grid was given.
    // Callers therefore go on to zeichne(), which passes the new pointer.
    raster_[i] = element ? std::make_unique<Planraster>(element, vorgaben_.tage, vorgaben_.stunden) : nullptr;
    if (raster_[i])
        raster_[i]->fuelle();
    titel_[i]->setText(element ? element->kuerzel() : QString());
    // The first segment's label depends on the kind of element shown; its id stays 0.
    anzeige_[i]->button(0)->setText(element && element->art() == 2 ? QStringLiteral("Le") : QStringLiteral("Kl"));
}

// Gives each grid its data, which is null for an empty pane, and the one conflict map they share.
// The buttons for stepping are enabled only when the list holds more than one course.
void Manuellfenster::zeichne()
{
    for (std::size_t i = 0; i < 4; ++i)
        gitter_[i]->zeige({raster_[i].get(), &karte_, sitzung_.aktuellerKurs(), anzeige_[i]->checkedId() == 1});
    kursZeile_->setText(sitzung_.aktuellerKurs()->restZeile());
    voriger_->setEnabled(sitzung_.schrittMoeglich());
    naechster_->setEnabled(sitzung_.schrittMoeglich());
}

void Manuellfenster::aktualisiere(const store::ChangeSet& aenderungen)
{
    // Has to come before fuelle(), which reads the current course. When no course is left, that
    // pointer is stale, so the window closes and returns without touching the session again.
    if (!sitzung_.vergiss(aenderungen.deleted())) {
        close();
        return;
    }
    // The room chosen for placing survives a change in the store, while a coupling left out
    // through "ohne" is switched on again.
    sitzung_.fuelle(true, false);
    baue();
}

void Manuellfenster::waehlePane(int nr)
{
    aktuelleNr_ = nr;
    for (Manuellgitter* g : gitter_)
        g->setzeAktiv(g->nr() == nr);
    for (std::size_t i = 0; i < box_.size(); ++i) {
        // Starts from the window's own palette for each pane, so the previously current pane loses
        // its highlight.
        QPalette farben = palette();
        if (static_cast<int>(i) + 1 == nr) {
            farben.setColor(QPalette::Window, farben.color(QPalette::Highlight));
            farben.setColor(QPalette::WindowText, farben.color(QPalette::HighlightedText));
        }
        box_[i]->setPalette(farben);
    }
}

bool Manuellfenster::eventFilter(QObject* objekt, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress)
        for (std::size_t i = 0; i < box_.size(); ++i)
            if (objekt == box_[i] || objekt == titel_[i])
                waehlePane(static_cast<int>(i) + 1);
    // The click is only observed here and goes on to the base class.
    return Dokumentfenster::eventFilter(objekt, event);
}

// Null for an empty pane, for a slot outside its grid and for a cell that displays no lesson.
// Callers rely on the reverse: a lesson found means that grid and index are valid.
Setzung* Manuellfenster::gezeigt(int nr, int tag, int stunde) const
{
    const Planraster* r = raster(nr);
    const int i = r ? r->index(tag, stunde) : -1;
    return i >= 0 ? r->zelle(i).angezeigte() : nullptr;
}

// Carries out the action of the current mode on the slot. Setting and moving also work on an empty
// slot, because they place the current course; showing, fixing and deleting need a displayed
// lesson.
void Manuellfenster::doppelklick(int nr, int tag, int stunde, Qt::KeyboardModifiers tasten)
{
    Setzung* s = gezeigt(nr, tag, stunde);
    switch (modus()) {
    case zeigen:
        if (s) {
            sitzung_.zeige(s);
            baue();
        }
        break;
    case setzen:
    case schieben:
        sitzung_.setze(tag, stunde, *frage_, planstand());
        break;
    case fixieren:
        // The whole cell is passed along with the displayed lesson, since a cell can hold several.
        if (s)
            sitzung_.fixiere(raster(nr)->zelle(raster(nr)->index(tag, stunde)).setzungen, *s, planstand());
        break;
    case loeschen:
        // With Alt held, only the room is taken from the lesson.
        if (s)
            sitzung_.loesche(*s, tasten.testFlag(Qt::AltModifier), *frage_, planstand());
        break;
    default:
        break;
    }
}

// Decides for zieht() and gezogen() alike whether a drag counts: move mode, no Control, and a
// lesson of the current course. Control is excluded because pressing with it marks possible
// sources instead.
Setzung* Manuellfenster::ziehbar(int nr, int tag, int stunde, Qt::KeyboardModifiers tasten) const
{
    Setzung* s = gezeigt(nr, tag, stunde);
    const bool ziehen = modus() == schieben && !tasten.testFlag(Qt::ControlModifier);
    return ziehen && s && s->kurs() == sitzung_.aktuellerKurs() ? s : nullptr;
}

// The target slot is marked in every pane while the lesson is dragged.
void Manuellfenster::zieht(int nr, int vonTag, int vonStunde, int ueberTag, int ueberStunde,
                           Qt::KeyboardModifiers tasten)
{
    if (!ziehbar(nr, vonTag, vonStunde, tasten))
        return;
    // A day of 0 or less means the pointer is over no slot, and the marks are cleared.
    for (Manuellgitter* g : gitter_)
        g->markiere(ueberTag > 0 ? std::vector<std::pair<int, int>>{{ueberTag, ueberStunde}}
                                 : std::vector<std::pair<int, int>>{});
}

void Manuellfenster::gezogen(int nr, int vonTag, int vonStunde, int nachTag, int nachStunde,
                             Qt::KeyboardModifiers tasten)
{
    // Tested again on release, because the keys may have changed during the drag.
    Setzung* s = ziehbar(nr, vonTag, vonStunde, tasten);
    if (!s)
        return;
    // The course counts as coupled when its coupling list holds more than one course. A target
    // outside the grid is passed on too; ziehe() checks it before deciding.
    const Ziehbeginn beginn{true, s->kurs()->gekoppelteKurse().size() > 1, tasten.testFlag(Qt::ShiftModifier),
                            tasten.testFlag(Qt::AltModifier)};
    sitzung_.ziehe(*s, nachTag, nachStunde, beginn, *frage_, planstand());
}

// Offers the slot's conflicts in set and move mode, and the lessons of the cell in show mode. The
// other modes have no menu here.
void Manuellfenster::kontextmenue(int nr, int tag, int stunde, QPoint global)
{
    waehlePane(nr);
    if (modus() == setzen || modus() == schieben) {
        // Reads the map already drawn instead of asking again, so the menu matches the marks on
        // screen. The sorted copy also gives the chosen index its meaning.
        const std::vector<Konflikt> konflikte = Manuellsitzung::geordnet(karte_.an(tag, stunde));
        std::vector<QString> titel;
        for (const Konflikt& k : konflikte)
            titel.push_back(k.info());
        const int wahl = waehle(titel, std::vector<bool>(titel.size(), false), global);
        if (wahl >= 0)
            if (Kurs* k = Manuellsitzung::kursVon(konflikte[static_cast<std::size_t>(wahl)])) {
                sitzung_.wechsleZumKurs(k);
                baue();
            }
        return;
    }
    const Planraster* r = raster(nr);
    if (modus() != zeigen || !gezeigt(nr, tag, stunde))
        return;
    // A copy is sorted, so the cell keeps its own order. The chosen index refers to this sorted
    // copy.
    std::vector<Setzung*> setzungen = r->zelle(r->index(tag, stunde)).setzungen;
    std::sort(setzungen.begin(), setzungen.end(), [](const Setzung* a, const Setzung* b) { return a->nr() < b->nr(); });
    const bool mitInfo = QGuiApplication::keyboardModifiers().testFlag(Qt::AltModifier);
    std::vector<QString> titel;
    for (const Setzung* s : setzungen)
        titel.push_back(mitInfo ? s->langZeileMitRaumUndInfo() : s->langZeileMitRaum());
    const int wahl = waehle(titel, std::vector<bool>(titel.size(), false), global);
    if (wahl >= 0)
        planaktion::anzeigeWaehlen(*setzungen[static_cast<std::size_t>(wahl)], r->element());
}

void Manuellfenster::menue(QWidget* knopf, const std::vector<Manuellpunkt>& punkte,
                           const std::function<void(const Manuellpunkt&)>& gewaehlt)
{
    // Also reached for a course without a coupling, or without rooms: the click then does nothing.
    if (punkte.empty())
        return;
    std::vector<QString> titel;
    std::vector<bool> markiert;
    for (const Manuellpunkt& p : punkte) {
        titel.push_back(p.titel);
        markiert.push_back(p.markiert);
    }
    // Opens the menu at the button's lower left corner.
    const int wahl = waehle(titel, markiert, knopf->mapToGlobal(QPoint(0, knopf->height())));
    if (wahl >= 0)
        gewaehlt(punkte[static_cast<std::size_t>(wahl)]);
}

// Lets the user pick from all elements of one kind and shows the result in the current pane. An
// element that does not belong to the course is shown as well, but zeigeAn() leaves the course
// unchanged for it.
void Manuellfenster::waehleAusAllen(const std::vector<Element*>& alle)
{
    if (alle.empty())
        return;
    const Kurs* k = sitzung_.aktuellerKurs();
    Element* vorwahl = nullptr;
    // The list holds a single kind, so at most one of the three displayed elements is found in it.
    for (Element* e : {static_cast<Element*>(k->angezeigterRaum()), static_cast<Element*>(k->angezeigteKlasse()),
                       static_cast<Element*>(k->angezeigterLehrer())})
        if (e && std::find(alle.begin(), alle.end(), e) != alle.end())
            vorwahl = e;
    KuerzelMit waehler(schule(), alle, vorwahl, this);
    // Any result other than 1 counts as cancelled.
    if (waehler.exec() != 1)
        return;
    if (auto* e = dynamic_cast<Planelement*>(waehler.gewaehltesElement())) {
        sitzung_.zeigeAn(e);
        zeige(aktuelleNr_, e);
        zeichne();
    }
}

// Returns the index of the chosen title, or -1 when the menu was left without a choice. `markiert`
// needs one value per title.
int Manuellfenster::waehle(const std::vector<QString>& titel, const std::vector<bool>& markiert, QPoint wo)
{
    // When set, this function replaces the menu. Its result is used as an index by the callers,
    // which test only for negative values.
    if (menuewahl_)
        return menuewahl_(titel, wo);
    QMenu menue(this);
    for (std::size_t i = 0; i < titel.size(); ++i) {
        QAction* a = menue.addAction(titel[i]);
        // Only marked entries are checkable, so the others show no empty box.
        a->setCheckable(markiert[i]);
        a->setChecked(markiert[i]);
        a->setData(static_cast<int>(i));
    }
    const QAction* gewaehlt = menue.exec(wo);
    return gewaehlt ? gewaehlt->data().toInt() : -1;
}

void Manuellfenster::keyReleaseEvent(QKeyEvent* event)
{
    // Releasing a modifier can change the pointer just as pressing it does.
    zeigerErneuern(event->modifiers());
    Dokumentfenster::keyReleaseEvent(event);
}

void Manuellfenster::keyPressEvent(QKeyEvent* event)
{
    zeigerErneuern(event->modifiers());
    const QString taste = event->text();
    // Keys without exactly one character, and combinations with Control or Meta, belong to the
    // base class. Other characters end here, even when they have no function.
    if (taste.size() != 1 || event->modifiers().testAnyFlags(Qt::ControlModifier | Qt::MetaModifier)) {
        Dokumentfenster::keyPressEvent(event);
        return;
    }
    // Gives -1 for a character that is not a digit, which matches neither branch.
    const int ziffer = taste.at(0).digitValue();
    if (ziffer >= 1 && ziffer <= 5)
        setzeModus(ziffer - 1);
    else if (ziffer == 6 || ziffer == 7)
        for (QButtonGroup* g : anzeige_)
            g->button(ziffer - 6)->setChecked(true);
    // Needed because setChecked() sends no idClicked, so the handler that redraws after a click
    // does not run.
    zeichne();
}
