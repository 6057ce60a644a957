/*
 * Draws one or more Planraster as a table and turns mouse, menu and drag events into signals that
 * name a cell. A week has the days of one raster as columns and its periods as rows; an overview
 * has one raster per column with its days stacked. ort() and ortVon() translate between cells and
 * lesson slots, rechteck() and ortAn() between cells and pixels, and painting and hit testing rest
 * on them. Highlights live in hervor_; a running drag keeps its start and target in zugStart_ and
 * zugZiel_ until beginneZiehen reports them.
 */
#include "Plangitter.h"

#include "Records.h"

#include <QContextMenuEvent>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

namespace {
// Pixels before the first cell and after each one, so cells repeat every width + 1. Hit testing,
// painting and size must all count it alike.
constexpr int abstand = 1;
const QColor kopfGrund(212, 212, 212);
} // namespace

Plangitter::Plangitter(Form form, QWidget* parent) : QAbstractScrollArea(parent), form_(form)
{
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    setMouseTracking(false);
}

// Keeps the pointers without taking ownership. The highlights are sized from the new raster_, so
// it has to be assigned first; clearing the drag places makes a drag still under way count as
// foreign.
void Plangitter::setzeRaster(const std::vector<Planraster*>& raster)
{
    raster_ = raster;
    hervor_.assign(static_cast<std::size_t>(spalten() * zeilen()), false);
    zugStart_ = zugZiel_ = Ort{};
    bereiteRollbalken();
    zeichneAlles();
}

void Plangitter::setzeStil(const Zellstil& stil, QSize zelle, QSize kopf)
{
    stil_ = stil;
    zelle_ = zelle;
    kopf_ = kopf;
    bereiteRollbalken();
    zeichneAlles();
}

void Plangitter::setzeKoepfe(const QStringList& spalten, const QStringList& zeilen)
{
    spaltenKoepfe_ = spalten;
    zeilenKoepfe_ = zeilen;
    zeichneAlles();
}

void Plangitter::setzeKopfbilder(const std::vector<QImage>& bilder)
{
    kopfbilder_ = bilder;
    zeichneAlles();
}

void Plangitter::setzeZeigKopplung(bool zeig)
{
    zeigKopplung_ = zeig;
    zeichneAlles();
}

int Plangitter::spalten() const
{
    if (raster_.empty())
        return 0;
    return form_ == Form::woche ? raster_.front()->tage() : static_cast<int>(raster_.size());
}

// The first raster sets the row count for the whole overview, so the rasters shown together need
// the same days and periods.
int Plangitter::zeilen() const
{
    if (raster_.empty())
        return 0;
    const Planraster* r = raster_.front();
    return form_ == Form::woche ? r->stunden() : r->tage() * r->stunden();
}

// Rows of an overview run through the periods of day 1, then day 2: with 8 periods, row 10 is day
// 10 / 8 + 1 = 2 and period 10 % 8 + 1 = 3. Days and periods count from 1, cells from 0. Outside
// the table an unset place comes back.
Plangitter::Ort Plangitter::ort(int spalte, int zeile) const
{
    Ort o;
    if (spalte < 0 || zeile < 0 || spalte >= spalten() || zeile >= zeilen())
        return o;
    o.spalte = spalte;
    o.zeile = zeile;
    if (form_ == Form::woche) {
        o.raster = raster_.front();
        o.tag = spalte + 1;
        o.stunde = zeile + 1;
    } else {
        o.raster = raster_[static_cast<std::size_t>(spalte)];
        o.tag = zeile / o.raster->stunden() + 1;
        o.stunde = zeile % o.raster->stunden() + 1;
    }
    o.index = o.raster->index(o.tag, o.stunde);
    return o;
}

// Undoes the scrolling, the heads and the first gap, then divides. Unscrolled, with a head of 70
// and cells 40 wide, x = 111 leaves 40 and falls into the gap, while x = 112 leaves 41 and hits
// column 1.
Plangitter::Ort Plangitter::ortAn(QPoint punkt) const
{
    const int x = punkt.x() + horizontalScrollBar()->value() - kopf_.width() - abstand;
    const int y = punkt.y() + verticalScrollBar()->value() - kopf_.height() - abstand;
    if (punkt.x() < kopf_.width() || punkt.y() < kopf_.height() || x < 0 || y < 0)
        return {};
    const int spalte = x / (zelle_.width() + abstand);
    const int zeile = y / (zelle_.height() + abstand);
    // The point between two cells belongs to neither.
    if (x % (zelle_.width() + abstand) >= zelle_.width() || y % (zelle_.height() + abstand) >= zelle_.height())
        return {};
    return ort(spalte, zeile);
}

// The reverse of ort(): with 8 periods, day 2 and period 3 give row 1 * 8 + 3 - 1 = 10. A slot
// outside the raster, or a raster not shown here, gives an unset place.
Plangitter::Ort Plangitter::ortVon(const Planraster* raster, int tag, int stunde) const
{
    if (!raster || raster->index(tag, stunde) < 0)
        return {};
    if (form_ == Form::woche)
        return raster == raster_.front() ? ort(tag - 1, stunde - 1) : Ort{};
    for (std::size_t s = 0; s < raster_.size(); ++s)
        if (raster_[s] == raster)
            return ort(static_cast<int>(s), (tag - 1) * raster->stunden() + stunde - 1);
    return {};
}

// In viewport coordinates, so a cell scrolled away can lie under the heads or have a negative
// position.
QRect Plangitter::rechteck(int spalte, int zeile) const
{
    return QRect(kopf_.width() + abstand + spalte * (zelle_.width() + abstand) - horizontalScrollBar()->value(),
                 kopf_.height() + abstand + zeile * (zelle_.height() + abstand) - verticalScrollBar()->value(),
                 zelle_.width(), zelle_.height());
}

// The indices belong to the raster and not to the table, so the same list from fuelle works in
// both forms.
void Plangitter::zeichneNeu(const Planraster* raster, const std::vector<int>& indizes)
{
    for (int i : indizes) {
        const Ort o = ortVon(raster, raster->tagVon(i), raster->stundeVon(i));
        if (o.gueltig())
            viewport()->update(rechteck(o.spalte, o.zeile));
    }
}

void Plangitter::zeichneAlles()
{
    viewport()->update();
}

// Repaints only on a real change, which matters because ziehenUeber calls this for the whole table
// at each drag move. Negative places are ignored, so callers may pass the result of ortVon
// unchecked.
void Plangitter::hebeHervor(const Ort& o, bool an)
{
    if (o.spalte < 0 || o.zeile < 0)
        return;
    // An element of vector<bool> is a proxy for one bit; assigning to h writes into hervor_.
    std::vector<bool>::reference h = hervor_[static_cast<std::size_t>(hervorIndex(o.spalte, o.zeile))];
    if (h == an)
        return;
    h = an;
    viewport()->update(rechteck(o.spalte, o.zeile));
}

bool Plangitter::hervorgehoben(const Ort& o) const
{
    return o.spalte >= 0 && o.zeile >= 0 && hervor_[static_cast<std::size_t>(hervorIndex(o.spalte, o.zeile))];
}

void Plangitter::keineHervorhebung()
{
    for (int z = 0; z < zeilen(); ++z)
        for (int s = 0; s < spalten(); ++s)
            hebeHervor(ort(s, z), false);
}

// Row by row from the top, left to right within a row.
std::vector<Plangitter::Ort> Plangitter::auswahl() const
{
    std::vector<Ort> orte;
    for (int z = 0; z < zeilen(); ++z)
        for (int s = 0; s < spalten(); ++s)
            if (hervor_[static_cast<std::size_t>(hervorIndex(s, z))])
                orte.push_back(ort(s, z));
    return orte;
}

// Adds to the highlights already there. A null nurRaster means all shown rasters, a null nurRaum
// any room.
void Plangitter::hebeKursHervor(const Kurs* kurs, const Planraster* nurRaster, const Raum* nurRaum)
{
    if (!kurs)
        return;
    for (Setzung* s : kurs->aktuelleSetzungen()) {
        if (nurRaum && s->raum() != nurRaum)
            continue;
        for (const Planraster* r : raster_)
            if (!nurRaster || r == nurRaster)
                hebeHervor(ortVon(r, s->tag(), s->stunde()));
    }
}

bool Plangitter::nimmtAn(const Ort& start, const Ort& ziel) const
{
    // An overview takes a drag only within the plan it came from.
    return ziel.gueltig() && start.gueltig() && (form_ == Form::woche || ziel.spalte == start.spalte);
}

void Plangitter::ziehenUeber(const Ort& start, const Ort& ziel)
{
    if (!nimmtAn(start, ziel))
        return;
    const Setzung* s = start.setzung();
    const Kurs* kurs = s ? s->kurs() : nullptr;
    for (int z = 0; z < zeilen(); ++z)
        for (int sp = 0; sp < spalten(); ++sp) {
            const Ort o = ort(sp, z);
            const Setzung* hier = o.setzung();
            // An empty start cell has no course: every empty cell lights up with it.
            const bool gleich = (hier ? hier->kurs() : nullptr) == kurs;
            // The same call also switches off cells that no longer match, so no clearing is needed
            // between two moves.
            hebeHervor(o, o == start || o == ziel || gleich);
        }
}

// Runs a whole drag: exec() returns only when it is over, and meanwhile the drag handlers of this
// widget are called from its event loop. zugStart_ must be set before that, since eigenerZug
// checks it.
void Plangitter::beginneZiehen(const Ort& start, Qt::KeyboardModifiers tasten)
{
    zugStart_ = start;
    zugTasten_ = tasten;
    zugZiel_ = Ort{};
    auto* drag = new QDrag(this);
    auto* daten = new QMimeData;
    // The content is a dummy; the receiving side tests only the format and the source widget.
    daten->setData(ziehTyp(), QByteArray("x"));
    drag->setMimeData(daten);
    QPixmap bild(zelle_);
    bild.fill(Qt::white);
    {
        QPainter maler(&bild);
        // zeichneZelle paints at the cell's place in the viewport, so the painter is shifted to
        // bring that corner to the pixmap's origin.
        maler.translate(-rechteck(start.spalte, start.zeile).topLeft());
        zeichneZelle(maler, start.spalte, start.zeile);
    }
    drag->setPixmap(bild);
    drag->setHotSpot(QPoint(zelle_.width() / 2, zelle_.height() / 2));
    drag->exec(Qt::MoveAction);
    // dropEvent has filled this in if the drop was accepted. A cancelled drag leaves it unset, and
    // gezogen is emitted all the same, so receivers must check the target.
    const Ort ziel = zugZiel_;
    zugStart_ = zugZiel_ = Ort{};
    emit gezogen(start, ziel, tasten);
    // Last, so the cells stay lit while the receivers of gezogen do their work.
    keineHervorhebung();
}

bool Plangitter::eigenerZug(const QDropEvent* event) const
{
    return event->source() == this && zugStart_.gueltig() && event->mimeData()->hasFormat(ziehTyp());
}

void Plangitter::dragEnterEvent(QDragEnterEvent* event)
{
    if (eigenerZug(event))
        event->acceptProposedAction();
    else
        event->ignore();
}

void Plangitter::dragMoveEvent(QDragMoveEvent* event)
{
    const Ort ziel = ortAn(event->position().toPoint());
    if (!eigenerZug(event) || !nimmtAn(zugStart_, ziel)) {
        event->ignore();
        return;
    }
    ziehenUeber(zugStart_, ziel);
    event->acceptProposedAction();
}

void Plangitter::dragLeaveEvent(QDragLeaveEvent* event)
{
    keineHervorhebung();
    // Outside the grid only the start remains lit, showing where the drag came from.
    hebeHervor(zugStart_);
    event->accept();
}

void Plangitter::dropEvent(QDropEvent* event)
{
    const Ort ziel = ortAn(event->position().toPoint());
    if (!eigenerZug(event) || !nimmtAn(zugStart_, ziel)) {
        event->ignore();
        return;
    }
    // Only notes the target; the signal follows once exec() has returned, so receivers do not run
    // inside the drop event.
    zugZiel_ = ziel;
    event->acceptProposedAction();
}

void Plangitter::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mousePressEvent(event);
        return;
    }
    // A press on the heads does not reach gedrueckt. In an overview it marks the column, and only
    // the head strip is repainted.
    if (event->position().y() < kopf_.height()) {
        const int spalte = kopfSpalteAn(event->position().toPoint());
        if (form_ == Form::uebersicht && spalte >= 0) {
            markierterKopf_ = spalte;
            viewport()->update(QRect(0, 0, viewport()->width(), kopf_.height()));
        }
        return;
    }
    // The place can be unset, for example on the period heads or in a gap between cells.
    emit gedrueckt(ortAn(event->position().toPoint()), event->modifiers(), event->globalPosition().toPoint());
}

void Plangitter::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit losgelassen(ortAn(event->position().toPoint()));
}

void Plangitter::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint p = event->position().toPoint();
    if (p.y() < kopf_.height()) {
        if (const int spalte = kopfSpalteAn(p); spalte >= 0)
            emit kopfDoppelklick(spalte);
        return;
    }
    emit doppelklick(ortAn(p), event->modifiers());
}

// Like ortAn, but for the column heads, which move only with the horizontal scroll bar. The
// corner, the gaps and the space right of the last column give -1.
int Plangitter::kopfSpalteAn(QPoint punkt) const
{
    if (punkt.y() >= kopf_.height() || punkt.x() < kopf_.width())
        return -1;
    const int x = punkt.x() + horizontalScrollBar()->value() - kopf_.width() - abstand;
    if (x < 0 || x % (zelle_.width() + abstand) >= zelle_.width())
        return -1;
    const int spalte = x / (zelle_.width() + abstand);
    return spalte < spalten() ? spalte : -1;
}

void Plangitter::contextMenuEvent(QContextMenuEvent* event)
{
    emit kontextmenue(ortAn(event->pos()), event->modifiers(), event->globalPos());
}

void Plangitter::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    bereiteRollbalken();
}

// Head, first gap, cells with their gaps, and the frame on both sides: five columns of 40 beside a
// head of 70 need 70 + 1 + 5 * 41 = 276 pixels plus the frame.
QSize Plangitter::ganzeGroesse() const
{
    const int rahmen = 2 * frameWidth();
    return {kopf_.width() + abstand + spalten() * (zelle_.width() + abstand) + rahmen,
            kopf_.height() + abstand + zeilen() * (zelle_.height() + abstand) + rahmen};
}

void Plangitter::bereiteRollbalken()
{
    const int rahmen = 2 * frameWidth();
    const QSize inhalt = ganzeGroesse() - QSize(rahmen, rahmen);
    // Scroll bars shown while the grid was smaller would keep themselves in view by the room they
    // take: what fits the whole area needs none.
    const QSize frei = maximumViewportSize();
    const bool passt = inhalt.width() <= frei.width() && inhalt.height() <= frei.height();
    const QSize sicht = passt ? frei : viewport()->size();
    // The range is what does not fit: content 276 wide in a view of 200 scrolls from 0 to 76, and
    // content that fits gets 0.
    horizontalScrollBar()->setRange(0, std::max(0, inhalt.width() - sicht.width()));
    verticalScrollBar()->setRange(0, std::max(0, inhalt.height() - sicht.height()));
    horizontalScrollBar()->setPageStep(sicht.width());
    verticalScrollBar()->setPageStep(sicht.height());
    horizontalScrollBar()->setSingleStep(zelle_.width() + abstand);
    verticalScrollBar()->setSingleStep(zelle_.height() + abstand);
}

void Plangitter::paintEvent(QPaintEvent* event)
{
    QPainter maler(viewport());
    maler.fillRect(event->rect(), palette().color(QPalette::Mid));
    if (raster_.empty())
        return;
    const int h = horizontalScrollBar()->value(), v = verticalScrollBar()->value();
    // Skips columns that end left of the area to repaint. When that area starts inside the head
    // the quotient can turn negative, hence the 0.
    const int ersteSpalte = std::max(0, (h + event->rect().left() - kopf_.width()) / (zelle_.width() + abstand));
    const int ersteZeile = std::max(0, (v + event->rect().top() - kopf_.height()) / (zelle_.height() + abstand));
    for (int z = ersteZeile; z < zeilen(); ++z) {
        if (rechteck(0, z).top() > event->rect().bottom())
            break;
        for (int s = ersteSpalte; s < spalten(); ++s) {
            const QRect r = rechteck(s, z);
            if (r.left() > event->rect().right())
                break;
            if (r.intersects(event->rect()))
                zeichneZelle(maler, s, z);
        }
    }
    // Painted after the cells, because scrolled cells reach into the head area and have to be
    // covered.
    zeichneKoepfe(maler);
}

void Plangitter::zeichneZelle(QPainter& maler, int spalte, int zeile) const
{
    const Ort o = ort(spalte, zeile);
    if (o.gueltig())
        Zellzeichner::zeichneSlot(maler, rechteck(spalte, zeile), o.raster->zelle(o.index).angezeigte(),
                                  o.raster->art(), o.raster->gesperrt(o.index), zeigKopplung_, stil_, hervorgehoben(o));
}

void Plangitter::zeichneKoepfe(QPainter& maler) const
{
    const QRect sicht = viewport()->rect();
    maler.save();
    maler.fillRect(QRect(0, 0, sicht.width(), kopf_.height()), kopfGrund);
    maler.fillRect(QRect(0, 0, kopf_.width(), sicht.height()), kopfGrund);
    maler.setPen(Qt::black);
    maler.setFont(font());
    // Without the clip, heads scrolled to the left would run over the corner and the period
    // column.
    maler.setClipRect(QRect(kopf_.width(), 0, sicht.width(), kopf_.height()));
    for (int s = 0; s < spalten(); ++s) {
        const QRect r(rechteck(s, 0).left(), 0, zelle_.width(), kopf_.height());
        if (s == markierterKopf_)
            maler.fillRect(r, palette().color(QPalette::Highlight));
        // Pictures go before texts, column by column: one without a picture falls back to its
        // text, if it has one.
        if (static_cast<std::size_t>(s) < kopfbilder_.size())
            maler.drawImage(r.topLeft(), kopfbilder_[static_cast<std::size_t>(s)]);
        else if (s < spaltenKoepfe_.size())
            maler.drawText(r, Qt::AlignCenter, spaltenKoepfe_[s]);
    }
    maler.setClipRect(QRect(0, kopf_.height(), kopf_.width(), sicht.height()));
    // Stops at the shorter of rows and labels; labels set before the raster are simply not drawn
    // yet.
    for (int z = 0; z < zeilen() && z < zeilenKoepfe_.size(); ++z) {
        const QRect r(2, rechteck(0, z).top(), kopf_.width() - 4, zelle_.height());
        maler.drawText(r, Qt::AlignLeft | Qt::AlignVCenter, zeilenKoepfe_[z]);
    }
    maler.restore();
}
