/*
 * Shows one distribution table as a grid of pictures and lets the user look at, set or delete its
 * courses, depending on a mode from 0 to 2. The grid offers its mouse presses to the window first,
 * which either handles them or leaves them to the normal table behaviour. Edits don't touch the
 * grid: they go to kursbearbeitung or Kursloeschung, and the table follows through aktualisiere,
 * which updates the model and fits the window again if needed. Courses already set in the plan are
 * checked before they are changed or deleted. Alt, Shift and Ctrl choose variants of an action and
 * are read at the moment it starts.
 */
#include "Tabellenfenster.h"

#include "Context.h"
#include "Druckknopf.h"
#include "Einstellungen.h"
#include "Elementfenster.h"
#include "Elementlisten.h"
#include "Fensterfabrik.h"
#include "Fensterkennung.h"
#include "Fenstermenge.h"
#include "Kursaktionen.h"
#include "Kursbearbeitung.h"
#include "Kursdialoge.h"
#include "Kursloeschung.h"
#include "Nachbarn.h"
#include "NachNr.h"
#include "Records.h"
#include "Tabellenmasse.h"
#include "Tabellenmodell.h"
#include "Transformerregister.h"
#include "WertTransformer.h"

#include <QActionGroup>
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QToolBar>

namespace {

// A cell or heading draws its picture on black when highlighted, on white otherwise.
void zeichne(QPainter* p, const QRect& r, const QImage& bild, bool hervor)
{
    // The fill covers the whole rectangle first, so the part that the picture doesn't reach is
    // painted too.
    p->fillRect(r, hervor ? Qt::black : Qt::white);
    p->drawImage(r.topLeft(), bild);
}

// Takes the cell's picture from the model under bildRolle and draws nothing else, so the usual
// text and focus frame of a delegate don't appear.
class Bildzelle : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override
    {
        zeichne(p, o.rect, i.data(Tabellenmodell::bildRolle).value<QImage>(), o.state & QStyle::State_Selected);
    }
};

// Asks the model for the heading's picture under the same role as the cells. Headings are never
// drawn highlighted, whatever is selected.
class Bildkopf : public QHeaderView {
public:
    using QHeaderView::QHeaderView;

protected:
    void paintSection(QPainter* p, const QRect& r, int abschnitt) const override
    {
        const QImage bild = model()->headerData(abschnitt, orientation(), Tabellenmodell::bildRolle).value<QImage>();
        zeichne(p, r, bild, false);
    }
};

// The grid hands its presses to the window, which decides by mode.
class Raster : public QTableView {
public:
    // Returns true if the window has dealt with the press. With false, or with no function set,
    // the table handles it as usual.
    std::function<bool(QMouseEvent*)> gedrueckt;

protected:
    void mousePressEvent(QMouseEvent* e) override
    {
        if (!gedrueckt || !gedrueckt(e))
            QTableView::mousePressEvent(e);
    }
    // Single characters are the window's keys.
    void keyPressEvent(QKeyEvent* e) override
    {
        // An ignored key event travels on to the parent, where Tabellenfenster::keyPressEvent
        // receives it. Otherwise the table would use the character for its keyboard search.
        if (e->text().size() == 1)
            e->ignore();
        else
            QTableView::keyPressEvent(e);
    }
};

// The %1 is left in the text on purpose of the caller: it goes unfilled to
// Kursaktionen::ohneSetzungen together with the course.
QString loeschFrage(const char* was)
{
    return QString::fromUtf8(was) + QStringLiteral(": Der Kurs \n%1 \nist schon im Plan gesetzt.");
}

} // namespace

// The rows are classes in a table by subject and teachers in the other sort, so this asks whether
// there would be at least one row.
bool Tabellenfenster::zeigbar(const UV& uv)
{
    return uv.fachorientiert() ? !uv.klassen().empty() : !uv.lehrer().empty();
}

// uv is dereferenced at once and must not be null. The display setting symbol_ is read here once,
// so a later change of the preference doesn't alter an open window.
Tabellenfenster::Tabellenfenster(UV* uv, QWidget* parent)
    : Dokumentfenster(uv->schule(), parent), uv_(uv), dialoge_(uv->context()->service<Kursdialoge>()),
      symbol_(Einstellungen::instanz().lies(praef::werkzeugDarstellung) != 0)
{
    setzeTitel(QStringLiteral("UV-Tabelle %1").arg(uv->kuerzel()));
    QToolBar* leiste = addToolBar(QStringLiteral("Werkzeuge"));
    leiste->setMovable(false);
    modi_ = new QActionGroup(this);
    const QStringList modi{QStringLiteral("Zeigen"), QStringLiteral("Setzen"), QStringLiteral("Löschen")};
    // The place in the group is the mode number, on which setModus relies when it picks the action
    // to check. The group is exclusive, so checking one action unchecks the others.
    for (int i = 0; i < 3; ++i) {
        QAction* a = leiste->addAction(modi[i], this, [this, i] { setModus(i); });
        a->setCheckable(true);
        a->setChecked(i == 0);
        modi_->addAction(a);
    }
    leiste->addSeparator();
    anzeige_ = new QActionGroup(this);
    const QStringList anzeigen{uv->fachorientiert() ? QStringLiteral("Lehrer") : QStringLiteral("Fächer"),
                               QStringLiteral("Kopplungen")};
    for (int i = 0; i < 2; ++i) {
        // The model doesn't exist yet at this point. The lambda reads modell_ when it is
        // triggered, which can't happen before the constructor is done.
        QAction* a = leiste->addAction(anzeigen[i], this, [this, i] { modell_->setMitKopplung(i > 0); });
        a->setCheckable(true);
        a->setChecked(i == 0);
        anzeige_->addAction(a);
    }
    leiste->addSeparator();
    alleKnopf_ = leiste->addAction(QStringLiteral("Alle Kurse löschen"), this, [this] {
        alleLoeschen(QApplication::keyboardModifiers() & Qt::AltModifier);
    });
    alleKnopf_->setEnabled(false);
    leiste->addSeparator();
    druckknopf(*leiste, uv->schule(), fensterkennung::uvDruck, [this] {
        Fensterangaben angaben;
        angaben.element = uv_;
        return angaben;
    });
    leiste->addSeparator();
    leiste->addAction(QStringLiteral("Vorige"), this, [this] { vorige(); });
    leiste->addAction(QStringLiteral("Nächste"), this, [this] { naechste(); });
    QAction* grunddaten = leiste->addAction(QStringLiteral("Grunddaten"), this, [this] {
        if (QWidget* w = Elementfenster::grdatFenster(uv_)) {
            w->raise();
            // Basic data takes the place of this window, unless Shift is held; then both stay
            // open. If no window was opened, this one stays as well.
            if (!(QApplication::keyboardModifiers() & Qt::ShiftModifier))
                close();
        }
    });
    grunddaten->setEnabled(Fensterfabrik::instanz().hatElementfenster(fensterkennung::grunddaten));

    const Schule* s = uv->schule();
    modell_ = new Tabellenmodell(*uv, tabellenmasse::zellgroesse(s->planBreite(), s->planWertBreite(), s->planHoehe(), symbol_),
                                 this);
    // The local pointer keeps the derived type, which is needed further down to set gedrueckt.
    auto* raster = new Raster;
    raster_ = raster;
    raster_->setParent(this);
    raster_->setHorizontalHeader(new Bildkopf(Qt::Horizontal, raster_));
    raster_->setVerticalHeader(new Bildkopf(Qt::Vertical, raster_));
    raster_->setItemDelegate(new Bildzelle(raster_));
    raster_->setModel(modell_);
    raster_->setShowGrid(false);
    // Scrolling by pixels is also what makes the scroll bar's value usable as a distance in the
    // press handler below.
    raster_->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    raster_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    raster_->setSelectionMode(QAbstractItemView::MultiSelection);
    raster_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    raster_->setContextMenuPolicy(Qt::CustomContextMenu);
    raster->gedrueckt = [this](QMouseEvent* e) {
        const QModelIndex i = raster_->indexAt(e->position().toPoint());
        // Left to the table: presses beside the cells, other buttons and the whole of mode 2,
        // where deleting waits for a double click.
        if (!i.isValid() || e->button() != Qt::LeftButton || modus_ == 2)
            return false;
        if (modus_ == 0) {
            // With Alt the plain click of the grid, which selects the one cell.
            if (e->modifiers() & Qt::AltModifier)
                return false;
            zelleWaehlen(modell_->kurs(i));
            return true;
        }
        // The scroll value is added to get x from the left edge of the whole grid and not of the
        // visible part: scrolled by 200 and pressed at 35 gives 235.
        klick(i.row(), i.column(), raster_->horizontalScrollBar()->value() + e->position().x());
        return true;
    };
    connect(raster_, &QTableView::doubleClicked, this, [this](const QModelIndex& i) {
        doppelklick(i.row(), i.column(), QApplication::keyboardModifiers() & Qt::AltModifier);
    });
    connect(raster_, &QWidget::customContextMenuRequested, this, &Tabellenfenster::kontextMenue);
    connect(raster_->verticalHeader(), &QHeaderView::sectionDoubleClicked, this,
            [this](int a) { kopfDoppelklick(Qt::Vertical, a); });
    connect(raster_->horizontalHeader(), &QHeaderView::sectionDoubleClicked, this,
            [this](int a) { kopfDoppelklick(Qt::Horizontal, a); });
    // The model hears of vanishing courses in two ways: by the signal of Kursloeschung and from
    // each change set in which geloeschte finds some. Both end in lasseLos, so that it doesn't go
    // on using pointers to deleted courses.
    connect(&context().service<Kursloeschung>(), &Kursloeschung::kurseGehen, modell_, &Tabellenmodell::lasseLos);
    abgaenge_ = context().subscribe([this](const store::ChangeSet& c) {
        if (const std::vector<Kurs*> weg = Kursloeschung::geloeschte(c); !weg.empty())
            modell_->lasseLos(weg);
    });
    setCentralWidget(raster_);
    // Has to come last, since it needs the model's cell size and both headers.
    passeGroesseAn();
}

// Sets the sections and the window to the model's present size. It runs again after rebuilds, and
// then replaces a size that the user has given the window.
void Tabellenfenster::passeGroesseAn()
{
    const QSize z = modell_->zelle();
    for (QHeaderView* kopf : {raster_->horizontalHeader(), raster_->verticalHeader()}) {
        kopf->setSectionResizeMode(QHeaderView::Fixed);
        kopf->setMinimumSectionSize(1);
    }
    // A section is one pixel larger than the cell each way: a cell of 40 by 20 gets 41 by 21. The
    // headers take the same measures, so a heading is as large as a cell.
    raster_->horizontalHeader()->setDefaultSectionSize(z.width() + 1);
    raster_->verticalHeader()->setDefaultSectionSize(z.height() + 1);
    raster_->horizontalHeader()->setFixedHeight(z.height() + 1);
    raster_->verticalHeader()->setFixedWidth(z.width() + 1);
    const bool lehrerTabelle = !uv_->fachorientiert();
    const QSize gross = tabellenmasse::groessterInhalt(z, modell_->columnCount(), modell_->rowCount(), symbol_, lehrerTabelle);
    // The window is cut to the free area of its screen: content 2400 wide on 1920 becomes 1920,
    // and the rest is scrolled. If no screen is known at all, the full size is used.
    const QScreen* schirm = screen() ? screen() : QApplication::primaryScreen();
    const int breite = schirm ? std::min(gross.width(), schirm->availableGeometry().width()) : gross.width();
    const int hoehe = schirm ? std::min(gross.height(), schirm->availableGeometry().height()) : gross.height();
    setMinimumSize(tabellenmasse::kleinsterInhalt(z, symbol_, lehrerTabelle, 0));
    resize(breite, hoehe);
}

// The mode is clamped because it serves as an index into the actions and the cursor shapes.
// Checking the action keeps the toolbar in step when the mode comes from a key; it emits no
// triggered signal, so this method isn't called again.
void Tabellenfenster::setModus(int modus)
{
    modus_ = std::clamp(modus, 0, 2);
    modi_->actions()[modus_]->setChecked(true);
    alleKnopf_->setEnabled(modus_ == 2);
    raster_->clearSelection();
    setzeCursor(false);
}

void Tabellenfenster::setzeCursor(bool alt)
{
    alleKnopfTitel(alt);
    static const Qt::CursorShape form[] = {Qt::ArrowCursor, Qt::PointingHandCursor, Qt::ForbiddenCursor};
    // Alt changes the cursor in mode 2 alone, where it means deleting a part of the course instead
    // of the whole.
    raster_->viewport()->setCursor(modus_ == 2 && alt ? Qt::CrossCursor : form[modus_]);
}

void Tabellenfenster::alleKnopfTitel(bool alt)
{
    const QString teil = uv_->fachorientiert() ? QStringLiteral("Alle Lehrer löschen") : QStringLiteral("Alle Fächer löschen");
    alleKnopf_->setText(alt ? teil : QStringLiteral("Alle Kurse löschen"));
}

// A course can stand in several cells, and all of them are selected together. With null, just the
// old selection is cleared.
void Tabellenfenster::zelleWaehlen(Kurs* kurs)
{
    raster_->clearSelection();
    if (!kurs)
        return;
    for (const auto& [z, s] : modell_->tabelle().zellenVon(kurs))
        raster_->selectionModel()->select(modell_->index(z, s), QItemSelectionModel::Select);
}

// Handles a press in mode 1. On a course, the value area opens the hours menu; elsewhere the
// course must first be free of settings in the plan. Then a dialog offers teachers or a subject,
// and the choice is written. x counts from the left edge of the whole grid, as the press handler
// computes it.
void Tabellenfenster::klick(int zeile, int spalte, double x)
{
    raster_->clearSelection();
    raster_->selectionModel()->select(modell_->index(zeile, spalte), QItemSelectionModel::Select);
    Kurs* kurs = modell_->kurs(modell_->index(zeile, spalte));
    Kursaktionen aktionen(this, dialoge_);
    if (kurs) {
        if (tabellenmasse::imWertBereich(x, modell_->zelle().width(), schule()->planWertBreite())) {
            stundenMenue(*kurs, raster_->viewport()->mapToGlobal(raster_->visualRect(modell_->index(zeile, spalte)).center()));
            return;
        }
        // False ends the click before anything is changed. An empty cell has no course to ask
        // about and passes null on to the edit below.
        if (!aktionen.ohneSetzungen(*kurs, Kursaktionen::gesetztText()))
            return;
    }
    const Verteilungstabelle& t = modell_->tabelle();
    // The casts follow the layout of the table: by subject, classes are the rows and subjects the
    // columns; otherwise teachers are the rows and classes the columns.
    Klasse* klasse = static_cast<Klasse*>(uv_->fachorientiert() ? t.zeilenElement(zeile) : t.spaltenElement(spalte));
    if (uv_->fachorientiert()) {
        auto* fach = static_cast<Fach*>(t.spaltenElement(spalte));
        const std::vector<Element*> vorwahl = kurs ? alsElemente(nachNr(kurs->lehrer())) : std::vector<Element*>{};
        // Offers the teachers of the column's subject and preselects those the course has now.
        // Without a result nothing is written.
        const auto gewaehlt = dialoge_.mehrfach(this, {schule(), alsElemente(nachNr(fach->lehrer())), vorwahl, fach, nullptr});
        if (!gewaehlt)
            return;
        Kurs* k = kursbearbeitung::setzeLehrerInZelle(*schule(), kurs, fach, klasse, alsArt<Lehrer>(*gewaehlt));
        aktionen.warneDoppelteLehrer(*k);
    } else {
        auto* lehrer = static_cast<Lehrer*>(t.zeilenElement(zeile));
        std::vector<Element*> vorwahl;
        // A course may have no subject yet; then nothing is preselected.
        if (kurs && kurs->fach())
            vorwahl.push_back(kurs->fach());
        const auto gewaehlt = dialoge_.einfach(this, {schule(), alsElemente(nachNr(lehrer->faecher())), vorwahl, nullptr, lehrer});
        if (gewaehlt)
            kursbearbeitung::setzeFachInZelle(*schule(), kurs, lehrer, klasse, static_cast<Fach*>(*gewaehlt));
    }
}

void Tabellenfenster::stundenMenue(Kurs& kurs, const QPoint& wo)
{
    QMenu menue(QStringLiteral("UVStunden Setzmenu"), this);
    const std::vector<double> werte = kursbearbeitung::stundenMenue(kurs);
    const auto format = Transformerregister::instanz().wertTransformer();
    // An entry passes on its place in the list and not the hours it shows: the fourth entry calls
    // stundenSetzen with 3. The course is captured by reference and has to live until exec
    // returns.
    for (std::size_t i = 0; i < werte.size(); ++i)
        menue.addAction(format->text(werte[i]), this, [this, &kurs, i] { stundenSetzen(kurs, static_cast<int>(i)); });
    menue.exec(wo);
}

void Tabellenfenster::stundenSetzen(Kurs& kurs, int stunden)
{
    // The question is put just when the new hours clash with what is set in the plan. On a yes the
    // settings are removed before the hours are written, so the order of the two calls matters.
    if (kursbearbeitung::stundenBrauchenFrage(kurs, stunden)
        && dialoge_.frage(this,
                          QStringLiteral("Stundenänderung nicht möglich. Der Kurs \n%1 \nist schon mit zu vielen Stunden im "
                                         "Plan gesetzt.")
                              .arg(kurs.langZeileMitRaum()),
                          QStringLiteral("Sollen die gesetzen Stunden aus den Plänen entfernt werden?")))
        kursbearbeitung::loescheAlleSetzungen({&kurs}, QStringLiteral("Stunden im Plan löschen"));
    kursbearbeitung::setzeStundenAusMenue(kurs, stunden);
}

// Opens the course window in mode 0 and deletes in mode 2. Mode 1 is left out, since there the
// single press already does the work. With Alt the course stays and loses just its teachers in a
// table by subject, or its subject in the other sort.
void Tabellenfenster::doppelklick(int zeile, int spalte, bool alt)
{
    Kurs* kurs = modell_->kurs(modell_->index(zeile, spalte));
    if (!kurs || modus_ == 1)
        return;
    if (modus_ == 0) {
        Fensterfabrik::instanz().kursfenster(kurs, nullptr);
        return;
    }
    const bool fachorientiert = uv_->fachorientiert();
    Kursaktionen aktionen(this, dialoge_);
    const bool frei = alt ? aktionen.ohneSetzungen(*kurs, loeschFrage(fachorientiert ? "Lehrer löschen" : "Fach löschen"),
                                                   QStringLiteral("Sollen die Stunden aus dem Plan entfernt werden?"))
                          : aktionen.ohneSetzungen(*kurs, loeschFrage("Kurs löschen"),
                                                   QStringLiteral("Soll der Kurs trotzdem gelöscht werden?"));
    if (!frei)
        return;
    // After entferne the course is gone, so kurs must not be used below this point.
    if (!alt)
        context().service<Kursloeschung>().entferne(*schule(), {kurs});
    else if (fachorientiert)
        kursbearbeitung::loescheLehrer({kurs}, QStringLiteral("Lehrer löschen"));
    else
        kursbearbeitung::loescheFach({kurs}, QStringLiteral("Fach löschen"));
    // The release of Alt may have gone to a dialog and not to this window, so cursor and button
    // title are put back here.
    setzeCursor(false);
}

void Tabellenfenster::alleLoeschen(bool alt)
{
    // This is a copy of the list, so it stays unchanged while the deletions alter the table.
    const std::vector<Kurs*> kurse = modell_->tabelle().kurse();
    const bool fachorientiert = uv_->fachorientiert();
    const bool gesetzt = std::any_of(kurse.begin(), kurse.end(), [](const Kurs* k) { return k->schonGesetzt(); });
    if (gesetzt) {
        const QString text = alt ? (fachorientiert ? QStringLiteral("Lehrer aus allen Kursen löschen")
                                                   : QStringLiteral("Fächer aus allen Kursen löschen"))
                                 : QStringLiteral("Alle Kurse löschen");
        const QString info = alt ? QStringLiteral("Sollen die Stunden aus dem Plan entfernt werden?")
                                 : QStringLiteral("Sollen die Kurse trotzdem gelöscht werden?");
        if (dialoge_.frage(this, text + QStringLiteral(": Einige Kurse sind schon im Plan gesetzt."), info))
            kursbearbeitung::loescheAlleSetzungen(kurse, QStringLiteral("Stunden im Plan löschen"));
        // Checked again after the question: if it was declined, or if any setting is still there,
        // the method stops and no course is changed. With no course set in the plan, neither
        // question nor check takes place.
        if (std::any_of(kurse.begin(), kurse.end(), [](const Kurs* k) { return k->schonGesetzt(); })) {
            setzeCursor(false);
            return;
        }
    }
    if (!alt)
        context().service<Kursloeschung>().entferne(*schule(), kurse, QStringLiteral("Alle Kurse löschen"));
    else if (fachorientiert)
        kursbearbeitung::loescheLehrer(kurse, QStringLiteral("Alle Lehrer aus den Kursen löschen"));
    else
        kursbearbeitung::loescheFach(kurse, QStringLiteral("Alle Fächer aus den Kursen löschen"));
    // The table is built anew at once and the window fitted again, since its rows and columns can
    // differ once the courses have changed.
    aktualisiereJetzt();
    modell_->baueNeu();
    passeGroesseAn();
    setzeCursor(false);
}

void Tabellenfenster::kontextMenue(const QPoint& wo)
{
    const QModelIndex i = raster_->indexAt(wo);
    Kurs* kurs = i.isValid() ? modell_->kurs(i) : nullptr;
    // The course's cells are selected in every mode, or the selection is cleared beside a course;
    // the menu itself belongs to mode 0.
    zelleWaehlen(kurs);
    if (!kurs || modus_ != 0)
        return;
    const bool alt = QApplication::keyboardModifiers() & Qt::AltModifier;
    QMenu menue(QStringLiteral("UV Contextmenu"), this);
    for (Kurs* k : kurs->gekoppelteKurse()) {
        // The element comes from the clicked course and not from the coupled one in the entry, so
        // each entry hands the same one to the course window.
        store::Record* element = uv_->fachorientiert() ? static_cast<store::Record*>(kurs->angezeigterLehrer())
                                                       : static_cast<store::Record*>(kurs->fach());
        menue.addAction(alt ? k->langZeileMitInfo() : k->langZeileMitRaum(), this,
                        [k, element] { Fensterfabrik::instanz().kursfenster(k, element); });
    }
    menue.exec(raster_->viewport()->mapToGlobal(wo));
}

// The modifiers are tested in a fixed order. Ctrl on a row heading adds a row and opens nothing.
// Otherwise Shift wins over Alt, and Alt counts just for elements that are a Planelement; for
// others it falls through to the basic data.
void Tabellenfenster::kopfDoppelklick(Qt::Orientation richtung, int abschnitt)
{
    const Verteilungstabelle& t = modell_->tabelle();
    Element* e = richtung == Qt::Vertical ? t.zeilenElement(abschnitt) : t.spaltenElement(abschnitt);
    if (!e)
        return;
    const Qt::KeyboardModifiers tasten = QApplication::keyboardModifiers();
    if (richtung == Qt::Vertical && (tasten & Qt::ControlModifier)) {
        modell_->zeileHinzufuegen(abschnitt);
        return;
    }
    QWidget* fenster = nullptr;
    if (tasten & Qt::ShiftModifier)
        fenster = Elementfenster::depFenster(e);
    else if ((tasten & Qt::AltModifier) && e->is<Planelement>())
        fenster = Elementfenster::planFenster(static_cast<Planelement*>(e));
    else
        fenster = Elementfenster::grdatFenster(e);
    if (fenster) {
        fenster->raise();
        fenster->activateWindow();
    }
}

void Tabellenfenster::schritt(int richtung)
{
    UV* ziel = nachbarn::tabelle(*uv_, richtung);
    if (!ziel)
        return;
    // The neighbour is checked before anything opens. If it can't be shown, its error text appears
    // and this window stays.
    const UV::Tabellenfehler fehler = ziel->tabellenFehler();
    if (fehler.code != 0) {
        dialoge_.hinweis(this, fehler.text, QString());
        return;
    }
    // The window sort depends on the target's own orientation, which may differ from that of this
    // table. The new window takes over this one's position, and this one closes unless Shift is
    // held.
    QWidget* neu = Elementfenster::oeffne(ziel, ziel->fachorientiert() ? fensterkennung::uvTabelle : fensterkennung::lkTabelle);
    if (neu && !(QApplication::keyboardModifiers() & Qt::ShiftModifier)) {
        neu->move(pos());
        close();
    }
}

void Tabellenfenster::aktualisiere(const store::ChangeSet& aenderungen)
{
    // Comes first because everything below reads the table, which no longer exists then.
    if (!uv_->isLive()) {
        close();
        return;
    }
    // A change of the current week rebuilds the whole model without looking at the single changes.
    // Otherwise the model takes over the changes itself and tells by its result whether the window
    // has to be fitted again.
    if (aenderungen.changed(schule(), Schule::Key::aktuelleWoche)) {
        modell_->baueNeu();
        passeGroesseAn();
        return;
    }
    if (modell_->aktualisiere(aenderungen))
        passeGroesseAn();
}

void Tabellenfenster::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Alt) {
        setzeCursor(true);
        return;
    }
    const QString t = event->text();
    // Keys without exactly one character, such as the arrows, go to the base class. Any single
    // character is used up here, even if it has no meaning.
    if (t.size() != 1) {
        Dokumentfenster::keyPressEvent(event);
        return;
    }
    // The keys '1' to '3' give the modes 0 to 2, so '2' is "Setzen". '6' and '7' give the display
    // 0 and 1; there the model is called directly, because setChecked alone doesn't trigger the
    // action.
    if (t[0] >= QLatin1Char('1') && t[0] <= QLatin1Char('3'))
        setModus(t[0].unicode() - '1');
    else if (t[0] == QLatin1Char('6') || t[0] == QLatin1Char('7')) {
        const int i = t[0].unicode() - '6';
        anzeige_->actions()[i]->setChecked(true);
        modell_->setMitKopplung(i > 0);
    }
    alleKnopf_->setEnabled(modus_ == 2);
    setzeCursor(false);
    aktualisiereJetzt();
}

void Tabellenfenster::keyReleaseEvent(QKeyEvent* event)
{
    // Ends the Alt display begun in keyPressEvent. The event still goes on to the base class.
    if (event->key() == Qt::Key_Alt)
        setzeCursor(false);
    Dokumentfenster::keyReleaseEvent(event);
}
