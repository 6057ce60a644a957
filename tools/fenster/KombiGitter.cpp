/*
 * Lays out, paints and hit-tests a grid with a title row and a conflict column, and turns mouse
 * input into signals about cells. Painting goes from a cell through rechteck to its pixels, input
 * from a pixel through stelleBei back to a cell, so both must use the same spacing. What a cell
 * shows, whether it can be dragged and which cursor applies come from callbacks that may be unset.
 * A left press ends either in a click signal or in a drag whose source stays in quelle_ until the
 * drag is over.
 */
#include "KombiGitter.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>

namespace {
// Nothing travels in the drag: the surface keeps its source cell itself.
const QString ziehTyp = QStringLiteral("application/x-tavo-kombizelle");
} // namespace

KombiGitter::KombiGitter(QWidget* parent) : QWidget(parent)
{
    setAcceptDrops(true);
    // Without tracking, move events come only while a button is held, and the cursor would not
    // follow a plain hover.
    setMouseTracking(true);
}

void KombiGitter::setZeiger(Zeigerwahl zeiger)
{
    zeiger_ = std::move(zeiger);
    zeigerErneuern();
}

void KombiGitter::zeigerErneuern()
{
    // No mouse event is at hand here, so the pointer is read globally; outside the widget it maps
    // to Bereich::Keiner.
    if (zeiger_)
        setCursor(zeiger_(stelleBei(mapFromGlobal(QCursor::pos())).bereich));
}

void KombiGitter::mouseMoveEvent(QMouseEvent* event)
{
    if (zeiger_)
        setCursor(zeiger_(stelleBei(event->position().toPoint()).bereich));
    QWidget::mouseMoveEvent(event);
}

void KombiGitter::setGroesse(int zeilen, int spalten, QSize zelle, int konfliktBreite)
{
    zeilen_ = zeilen;
    spalten_ = spalten;
    zelle_ = zelle;
    konflikt_ = konfliktBreite;
    // sizeHint computes from the four fields above, so they must be set first.
    setFixedSize(sizeHint());
    update();
}

QSize KombiGitter::sizeHint() const
{
    // Every cell takes one extra pixel for the line after it, and one row is added for the titles.
    // The defaults give 30 + 1 + 74 = 105 by 2 * 22 = 44.
    return {konflikt_ + 1 + spalten_ * (zelle_.width() + 1), (zeilen_ + 1) * (zelle_.height() + 1)};
}

QRect KombiGitter::rechteck(Stelle s) const
{
    // With cells of 73 by 21 and a conflict column of 30, column 2 starts at x = 31 + 2 * 74 = 179
    // and row 0 at y = 22, below the titles.
    const int x = s.bereich == Bereich::Konflikt ? 0 : konflikt_ + 1 + s.spalte * (zelle_.width() + 1);
    const int y = s.bereich == Bereich::Titel ? 0 : (s.zeile + 1) * (zelle_.height() + 1);
    const int breite = s.bereich == Bereich::Konflikt ? konflikt_ : zelle_.width();
    return {x, y, breite, zelle_.height()};
}

KombiGitter::Stelle KombiGitter::stelleBei(const QPoint& p) const
{
    // With a cell height of 21, y from 0 to 21 gives -1, the title row, and 22 to 43 gives row 0.
    // Division rounds towards zero, so a small negative y would also look like the title and is
    // rejected next.
    const int zeile = p.y() / (zelle_.height() + 1) - 1;
    if (p.x() < 0 || p.y() < 0 || zeile >= zeilen_)
        return {};
    if (p.x() < konflikt_)
        return zeile >= 0 ? Stelle{Bereich::Konflikt, zeile, -1} : Stelle{};
    const int spalte = (p.x() - konflikt_ - 1) / (zelle_.width() + 1);
    // On the line right of the conflict column the division yields column 0 as well, hence the
    // separate test on x.
    if (p.x() <= konflikt_ || spalte >= spalten_)
        return {};
    return zeile < 0 ? Stelle{Bereich::Titel, -1, spalte} : Stelle{Bereich::Raster, zeile, spalte};
}

void KombiGitter::markiere(Stelle stelle)
{
    markiert_ = stelle;
    update();
}

void KombiGitter::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // This fill stays visible in the one-pixel gaps and so forms the grid lines.
    p.fillRect(rect(), palette().mid());
    auto zeichne = [&](Stelle s) {
        const QRect r = rechteck(s);
        const bool hell = !(s.bereich == markiert_.bereich && s.zeile == markiert_.zeile && s.spalte == markiert_.spalte);
        p.fillRect(r, hell ? Qt::white : Qt::black);
        if (bild_)
            p.drawImage(r.topLeft(), bild_(s.bereich, s.zeile, s.spalte, r.size()));
    };
    for (int spalte = 0; spalte < spalten_; ++spalte)
        zeichne({Bereich::Titel, -1, spalte});
    for (int zeile = 0; zeile < zeilen_; ++zeile) {
        zeichne({Bereich::Konflikt, zeile, -1});
        for (int spalte = 0; spalte < spalten_; ++spalte)
            zeichne({Bereich::Raster, zeile, spalte});
    }
}

void KombiGitter::mousePressEvent(QMouseEvent* event)
{
    const Stelle s = stelleBei(event->position().toPoint());
    if (s.bereich == Bereich::Keiner)
        return;
    // Marking comes before the button test, so a right press marks its cell too.
    markiere(s);
    if (event->button() != Qt::LeftButton)
        return;
    // A press that starts a drag emits no geklickt.
    if (s.bereich == Bereich::Raster && ziehbar_ && ziehbar_(s.zeile, s.spalte)) {
        zieheVon(s);
        return;
    }
    emit geklickt(s, event->globalPosition().toPoint(), event->modifiers());
}

void KombiGitter::mouseDoubleClickEvent(QMouseEvent* event)
{
    const Stelle s = stelleBei(event->position().toPoint());
    if (s.bereich != Bereich::Keiner)
        emit doppelGeklickt(s);
}

void KombiGitter::contextMenuEvent(QContextMenuEvent* event)
{
    const Stelle s = stelleBei(event->pos());
    if (s.bereich != Bereich::Keiner)
        emit kontextmenue(s, event->globalPos(), event->modifiers());
}

void KombiGitter::zieheVon(Stelle stelle)
{
    quelle_ = stelle;
    auto* daten = new QMimeData;
    daten->setData(ziehTyp, QByteArray());
    auto* drag = new QDrag(this);
    drag->setMimeData(daten);
    const QRect r = rechteck(stelle);
    if (bild_)
        drag->setPixmap(QPixmap::fromImage(bild_(stelle.bereich, stelle.zeile, stelle.spalte, r.size())));
    // exec returns only when the drag has ended, and dropEvent runs inside it. The source may
    // therefore be cleared only afterwards.
    drag->exec(Qt::MoveAction);
    quelle_ = {};
    markiere({});
}

void KombiGitter::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->source() == this && event->mimeData()->hasFormat(ziehTyp))
        event->acceptProposedAction();
}

void KombiGitter::dragMoveEvent(QDragMoveEvent* event)
{
    const Stelle s = stelleBei(event->position().toPoint());
    if (event->source() == this && s.bereich == Bereich::Raster) {
        markiere(s);
        event->acceptProposedAction();
    } else {
        event->ignore();
    }
}

void KombiGitter::dropEvent(QDropEvent* event)
{
    const Stelle s = stelleBei(event->position().toPoint());
    if (event->source() != this || s.bereich != Bereich::Raster || quelle_.bereich != Bereich::Raster)
        return;
    event->acceptProposedAction();
    // A drop on the source cell is reported too, with equal coordinates.
    emit gezogen(quelle_.zeile, quelle_.spalte, s.zeile, s.spalte);
}
