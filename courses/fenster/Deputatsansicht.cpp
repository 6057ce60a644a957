/*
 * Table view of courses whose mouse handling depends on modus_. In mode 2 a press stores the
 * course and the kind of drag in schiebKurs_ and art_; startDrag, ablageZiel and dropEvent read
 * them from there, because the mime data is a mere marker. Edits go through Kursaktionen, which
 * may ask first, or straight to kursbearbeitung. Copy and paste exchange encoded course references
 * tied to the document's id. Until setModell is called modell_ is null, and the handlers that need
 * it check for that.
 */
#include "Deputatsansicht.h"

#include "Context.h"
#include "Deputatsmodell.h"
#include "Kursaktionen.h"
#include "Kursdialoge.h"
#include "KursNummer.h"
#include "NachNr.h"
#include "Records.h"
#include "Zeilenwahl.h"

#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QContextMenuEvent>
#include <QDrag>
#include <QFontMetrics>
#include <QHeaderView>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>

namespace {

// A drag of this view carries nothing itself: what it copies stays in the view.
const QString zugTyp = QStringLiteral("application/x-de-tavo-kurszug");

// The %1 stays in the text here; Kursaktionen::ohneSetzungen fills it with the course's line.
QString raumFrage()
{
    return QStringLiteral("Der Kurs \n%1 \nist schon im Plan gesetzt.\nSchon benutzte Räume können deshalb nicht "
                          "gelöscht werden.\nSie können aber nichtbenutzte Räume löschen und andere Räume ergänzen.");
}

} // namespace

Deputatsansicht::Deputatsansicht(Schule& schule, Kursdialoge& dialoge, QWidget* parent)
    : QTableView(parent), schule_(schule), dialoge_(dialoge)
{
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Double click is left out of the triggers because mouseDoubleClickEvent decides itself
    // whether to edit, pick a colour or emit kursDoppelklick.
    setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed);
    setAcceptDrops(true);
    // This mode also switches dragging on; setModus restricts it to mode 2, and startDrag checks
    // the mode again.
    setDragDropMode(QAbstractItemView::DragDrop);
    setDefaultDropAction(Qt::CopyAction);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(27);
    setSortingEnabled(false);
    horizontalHeader()->setSectionsClickable(true);
}

void Deputatsansicht::setModell(Deputatsmodell* modell)
{
    modell_ = modell;
    setModel(modell);
    // Must follow setModel, which gives the view a new selection model; a connection made earlier
    // would hang on the old one.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &Deputatsansicht::auswahlGeaendert);
    // A model reset clears the selection without selectionChanged, so listeners would miss it
    // without this second connection.
    connect(modell, &QAbstractItemModel::modelReset, this, &Deputatsansicht::auswahlGeaendert);
}

void Deputatsansicht::setModus(int modus)
{
    // The clamp also keeps modus_ a valid index into the cursor table of setzeCursor: setModus(5)
    // ends as mode 2.
    modus_ = std::clamp(modus, 0, 2);
    setDragEnabled(modus_ == 2);
    setzeCursor();
}

void Deputatsansicht::setzeCursor()
{
    static const Qt::CursorShape form[] = {Qt::ArrowCursor, Qt::PointingHandCursor, Qt::OpenHandCursor};
    viewport()->setCursor(form[modus_]);
}

std::vector<Kurs*> Deputatsansicht::gewaehlteKurse() const
{
    return modell_ ? zeilenwahl::eintraege(*this, modell_->kurse()) : std::vector<Kurs*>();
}

// Remembers courses by pointer rather than by row, runs the change, then looks up where the
// courses are now. If the current course moves from row 3 to row 7, row 7 becomes current in the
// same column. A course that has left the list is not found, and no current cell is set for it.
void Deputatsansicht::behalteStelle(const std::function<void()>& aenderung)
{
    if (!modell_) {
        aenderung();
        return;
    }
    const std::vector<Kurs*> gewaehlt = gewaehlteKurse();
    const Kurs* aktuell = modell_->kurs(currentIndex().row());
    const int spalte = currentIndex().column();
    const int oben = verticalScrollBar()->value();
    {
        // Holds back auswahlGeaendert while the rows are in flux, so listeners don't read a
        // half-changed selection; the emit at the end makes up for it.
        const QSignalBlocker still(this);
        aenderung();
    }
    zeilenwahl::setzeEintraege(*this, modell_->kurse(), gewaehlt);
    const auto& kurse = modell_->kurse();
    if (const auto it = std::find(kurse.begin(), kurse.end(), aktuell); aktuell && it != kurse.end()) {
        // Blocking the selection model keeps the view from reacting to the new current cell, for
        // instance by scrolling to it. NoUpdate leaves the restored selection as it is.
        const QSignalBlocker still(selectionModel());
        selectionModel()->setCurrentIndex(modell_->index(static_cast<int>(it - kurse.begin()), spalte),
                                          QItemSelectionModel::NoUpdate);
    }
    // Restored after the selection and the current cell, so that neither step can shift it again.
    verticalScrollBar()->setValue(oben);
    emit auswahlGeaendert();
}

// Returns true when the click has been used up, even if the chooser was cancelled. False lets
// mousePressEvent go on with normal selection, which happens for columns outside 4 to 8 and when
// lessons remain in the plan.
bool Deputatsansicht::bearbeiteSpalte(Kurs& kurs, int spalte)
{
    Kursaktionen aktionen(window(), dialoge_);
    if (spalte == 8) {
        // The answer is not needed here: with lessons still set the rooms may be edited too, since
        // raeume is told to keep those in use.
        aktionen.ohneSetzungen(kurs, raumFrage());
        aktionen.raeume(kurs, true);
        return true;
    }
    if (spalte < 4 || spalte > 7)
        return false;
    if (!aktionen.ohneSetzungen(kurs, Kursaktionen::gesetztText()))
        return false;
    switch (spalte) {
    case 4: aktionen.lehrer(kurs); break;
    case 5: aktionen.fach(kurs); break;
    case 6: aktionen.klassen(kurs); break;
    default: aktionen.kopplung(kurs); break;
    }
    return true;
}

void Deputatsansicht::mousePressEvent(QMouseEvent* event)
{
    const QModelIndex i = indexAt(event->position().toPoint());
    // Outside the rows nothing happens, not even to the selection.
    if (!i.isValid() || !modell_)
        return;
    Kurs* kurs = modell_->kurs(i.row());
    const int spalte = modell_->spalte(i.column());
    if (modus_ == 1 && event->button() == Qt::LeftButton && kurs && bearbeiteSpalte(*kurs, spalte))
        return;
    if (modus_ == 2) {
        // Recorded at the press because startDrag gets no position. Where the column allows no
        // drag, schiebKurs_ becomes null, and that alone stops startDrag.
        art_ = kurs ? kursbearbeitung::zugartFuerSpalte(spalte, *kurs) : kursbearbeitung::Zugart::Keine;
        schiebKurs_ = art_ == kursbearbeitung::Zugart::Keine ? nullptr : kurs;
    }
    // The base class does the selecting and notices when a press turns into a drag.
    QTableView::mousePressEvent(event);
}

void Deputatsansicht::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QModelIndex i = indexAt(event->position().toPoint());
    if (!i.isValid() || !modell_)
        return;
    const int spalte = modell_->spalte(i.column());
    Kurs* kurs = modell_->kurs(i.row());
    // Both special cases hold in mode 0 only; in modes 1 and 2 a double click on column 2 reaches
    // kursDoppelklick like other columns.
    if (modus_ == 0 && spalte == 2 && kurs) {
        const QColor farbe = QColorDialog::getColor(kurs->zellFarbe(), this, QStringLiteral("Kursfarbe"));
        // A cancelled colour dialog returns an invalid colour, and the course then keeps its own.
        if (farbe.isValid())
            kursbearbeitung::setzeFarbe(*kurs, farbe.name());
        return;
    }
    if (modus_ == 0 && Deputatsmodell::bearbeitbar(spalte)) {
        edit(i);
        return;
    }
    if (kurs)
        emit kursDoppelklick(kurs);
}

void Deputatsansicht::contextMenuEvent(QContextMenuEvent* event)
{
    const QModelIndex i = indexAt(event->pos());
    if (!i.isValid())
        return;
    // The menu is built before the row is selected, so a right click on a column without a menu
    // leaves the selection alone.
    if (const std::unique_ptr<QMenu> menue = kontextMenue(i.row(), i.column())) {
        selectRow(i.row());
        menue->exec(event->globalPos());
    }
}

std::unique_ptr<QMenu> Deputatsansicht::kontextMenue(int zeile, int column)
{
    Kurs* kurs = modell_ ? modell_->kurs(zeile) : nullptr;
    // Without a course the column becomes -1, which the next check turns away together with the
    // columns that have no menu.
    const int spalte = kurs ? modell_->spalte(column) : -1;
    if (spalte != 4 && spalte != 6 && spalte != 7 && spalte != 8)
        return nullptr;
    auto menue = std::make_unique<QMenu>(QStringLiteral("Deputat Contextmenu"), this);
    // Each item carries its element itself: abbreviations may repeat.
    const auto eintrag = [&](Element* e, bool haken) {
        QAction* a = menue->addAction(e->kuerzel());
        a->setCheckable(true);
        a->setChecked(haken);
        // Copies both pointers, because the item is triggered after this method has returned and
        // its locals are gone.
        connect(a, &QAction::triggered, this, [kurs, e] { kursbearbeitung::zeige(*kurs, e); });
    };
    if (spalte == 4)
        for (Lehrer* l : nachNr(kurs->lehrer()))
            eintrag(l, l == kurs->angezeigterLehrer());
    else if (spalte == 6)
        for (Klasse* k : nachNr(kurs->klassen()))
            eintrag(k, k == kurs->angezeigteKlasse());
    else if (spalte == 8) {
        // The ticks mark rooms that lessons use, so several can be set, while for teachers and
        // classes the tick marks the one shown.
        const std::vector<Raum*> benutzt = kurs->gesetzteRaeume();
        for (Raum* r : nachNr(kurs->raeume()))
            eintrag(r, std::find(benutzt.begin(), benutzt.end(), r) != benutzt.end());
    } else
        for (const Kurs* k : kurs->gekoppelteKurse()) {
            // These items have no handler: they list the coupled courses, with this one ticked.
            QAction* a = menue->addAction(k->langZeile());
            a->setCheckable(true);
            a->setChecked(k == kurs);
        }
    return menue;
}

void Deputatsansicht::keyPressEvent(QKeyEvent* event)
{
    // Copy has to be caught before the base class, which would put the current cell's text on the
    // clipboard.
    if (event->matches(QKeySequence::Copy))
        kopiere();
    else if (event->matches(QKeySequence::Paste))
        fuegeEin();
    else if (event->text().size() == 1 && event->text()[0].isDigit())
        event->ignore(); // the window's mode keys
    else
        QTableView::keyPressEvent(event);
}

void Deputatsansicht::kopiere()
{
    // With nothing selected the clipboard keeps its content.
    const std::vector<Kurs*> kurse = gewaehlteKurse();
    if (kurse.empty())
        return;
    auto* daten = new QMimeData;
    const QUuid dokument = schule_.context()->service<kursnummer::Dokumentkennung>().kennung();
    daten->setData(kursnummer::mimeTyp, kursnummer::kodiere(dokument, {kurse.begin(), kurse.end()}));
    // The clipboard takes ownership of daten.
    QApplication::clipboard()->setMimeData(daten);
}

// Looks at the format alone. References from another document pass here and are refused later by
// fuegeEin, when decoding with this document's id fails.
bool Deputatsansicht::kannEinfuegen() const
{
    const QMimeData* daten = QApplication::clipboard()->mimeData();
    return daten && daten->hasFormat(kursnummer::mimeTyp);
}

std::vector<Kurs*> Deputatsansicht::fuegeEin()
{
    if (!kannEinfuegen())
        return {};
    const QMimeData* daten = QApplication::clipboard()->mimeData();
    const QUuid dokument = schule_.context()->service<kursnummer::Dokumentkennung>().kennung();
    const auto ids = kursnummer::dekodiere(daten->data(kursnummer::mimeTyp), dokument);
    if (!ids) {
        dialoge_.hinweis(window(), QStringLiteral("Einsetzen nicht möglich."),
                         QStringLiteral("Die Kurse im Zwischenspeicher gehören nicht zu diesem Dokument."));
        return {};
    }
    return kursbearbeitung::fuegeKopienEin(schule_, kursnummer::kurse(schule_, *ids));
}

void Deputatsansicht::startDrag(Qt::DropActions)
{
    if (modus_ != 2 || !schiebKurs_)
        return;
    QString text;
    switch (art_) {
    case kursbearbeitung::Zugart::Raeume: text = schiebKurs_->raumString(); break;
    case kursbearbeitung::Zugart::Klassen: text = schiebKurs_->klassenString(); break;
    case kursbearbeitung::Zugart::Lehrer: text = schiebKurs_->lehrerString(); break;
    default: text = schiebKurs_->info(); break;
    }
    const QFontMetrics fm(font());
    QPixmap bild(fm.size(0, text) + QSize(4, 2));
    // A new pixmap has undefined content, and the 70 percent opaque course colour would blend with
    // it.
    bild.fill(Qt::transparent);
    {
        // The inner block ends the painter before the pixmap is handed to the drag.
        QPainter p(&bild);
        QColor farbe = schiebKurs_->zellFarbe();
        farbe.setAlphaF(0.7f);
        p.fillRect(bild.rect(), farbe);
        p.drawText(bild.rect(), Qt::AlignLeft | Qt::AlignTop, text);
    }
    auto* daten = new QMimeData;
    // The content is never read; ablageZiel asks only whether the format is present.
    daten->setData(zugTyp, QByteArrayLiteral("A"));
    auto* zug = new QDrag(this);
    zug->setMimeData(daten);
    zug->setPixmap(bild);
    zug->setHotSpot(QPoint(25, 0));
    // Runs until the drag ends, so dropEvent is handled inside this call while schiebKurs_ and
    // art_ are still those of the press.
    zug->exec(Qt::CopyAction);
}

// Gives the course under the pointer if the current drag may be dropped there, otherwise null.
// dragMoveEvent and dropEvent both use it, so what is shown as allowed is judged as the drop is.
Kurs* Deputatsansicht::ablageZiel(const QPoint& pos, const QMimeData* daten) const
{
    if (!daten || !daten->hasFormat(zugTyp) || !schiebKurs_ || !modell_)
        return nullptr;
    // Only onto a row, not between rows.
    if (dropIndicatorPosition() != QAbstractItemView::OnItem && dropIndicatorPosition() != QAbstractItemView::OnViewport)
        return nullptr;
    Kurs* ziel = modell_->kurs(indexAt(pos).row());
    return ziel && kursbearbeitung::ablageErlaubt(art_, *schiebKurs_, *ziel) ? ziel : nullptr;
}

void Deputatsansicht::dragEnterEvent(QDragEnterEvent* event)
{
    // Another course list uses the same format, but its dragged course is stored in that view, so
    // drags from elsewhere are refused.
    if (event->source() == this && event->mimeData()->hasFormat(zugTyp))
        event->acceptProposedAction();
    else
        event->ignore();
}

void Deputatsansicht::dragMoveEvent(QDragMoveEvent* event)
{
    // The base class goes first because it updates dropIndicatorPosition, which ablageZiel reads;
    // its own accepting is then overridden.
    QTableView::dragMoveEvent(event);
    if (event->source() == this && ablageZiel(event->position().toPoint(), event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void Deputatsansicht::dropEvent(QDropEvent* event)
{
    Kurs* ziel = event->source() == this ? ablageZiel(event->position().toPoint(), event->mimeData()) : nullptr;
    if (!ziel) {
        event->ignore();
        return;
    }
    // The base class is not called, so the model's own drop handling does not run in addition.
    legeAb(art_, *schiebKurs_, *ziel);
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

void Deputatsansicht::legeAb(kursbearbeitung::Zugart art, const Kurs& quelle, Kurs& ziel)
{
    Kursaktionen aktionen(window(), dialoge_);
    if (kursbearbeitung::ablageFragt(art, ziel))
        aktionen.ohneSetzungen(ziel, Kursaktionen::gesetztText());
    // Copying teachers can put one twice into a coupling; the other kinds add no teacher, so only
    // this one warns.
    if (kursbearbeitung::kopiere(art, quelle, ziel) && art == kursbearbeitung::Zugart::Lehrer)
        aktionen.warneDoppelteLehrer(ziel);
}
