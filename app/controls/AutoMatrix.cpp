/*
 * Shows the table's ranks in a grid and turns mouse presses into edits, which `Automatiktabelle`
 * carries out. A press on a number sets `quelle_` and starts a drag; a press beside it switches a
 * link. `quelle_` holds the cell being dragged until the drag is over, `markiert_` the cell last
 * aimed at, and both are painted inverted. The table is not owned and may be null, which paints an
 * empty field and refuses every press.
 */
#include "AutoMatrix.h"

#include "Automatiktabelle.h"
#include "Records.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>

namespace {

const QString ziehTyp = QStringLiteral("application/x-tavo-automatikzelle");
// The left 32 of a cell's 44 pixels hold the number and start drags; the other 12 are the link
// strip.
constexpr int zahlBreite = 32;

// Cells are counted along the days first: with 7 days, index 9 is column 2 of row 1, at x 88 and y
// 22.
QRect zellRechteck(int index)
{
    return {(index % zelle::tage) * AutoMatrix::breite, (index / zelle::tage) * AutoMatrix::hoehe, AutoMatrix::breite,
            AutoMatrix::hoehe};
}

} // namespace

AutoMatrix::AutoMatrix(QWidget* parent) : QWidget(parent)
{
    setAcceptDrops(true);
    setCursor(Qt::PointingHandCursor);
    setFixedSize(sizeHint());
}

QSize AutoMatrix::sizeHint() const
{
    return {zelle::tage * breite, zelle::stunden * hoehe};
}

void AutoMatrix::setTabelle(Automatik* tabelle)
{
    tabelle_ = tabelle;
    markiert_ = -1;
    update();
}

int AutoMatrix::zelleBei(const QPoint& p)
{
    // Negative points must be caught before the division, which rounds towards zero and would put
    // x = -5 in column 0.
    if (p.x() < 0 || p.y() < 0 || p.x() >= zelle::tage * breite || p.y() >= zelle::stunden * hoehe)
        return -1;
    return (p.y() / hoehe) * zelle::tage + p.x() / breite;
}

// The picture of a cell's edges: a red bar where a link crosses the edge, a grey one where none
// does, nothing where the grid ends. Drawn at 60 % opacity under the number.
QImage AutoMatrix::kantenBild(const QString& name) const
{
    QImage bild(breite, hoehe, QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setOpacity(0.6);
    auto kante = [&](QChar art, int y) {
        if (art != QLatin1Char('W'))
            p.fillRect(QRect(zahlBreite + 2, y, breite - zahlBreite - 4, hoehe / 2),
                       art == QLatin1Char('R') ? QColor(220, 40, 40) : QColor(200, 200, 200));
    };
    // Characters 4 and 5 follow "Auto" and stand for the top and bottom edge; each bar fills its
    // half of the cell's height.
    kante(name.at(4), 0);
    kante(name.at(5), hoehe / 2);
    return bild;
}

void AutoMatrix::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    if (!tabelle_)
        return;
    const auto eintraege = tabelle_->eintraege();
    QFont schrift = font();
    schrift.setPixelSize(13);
    p.setFont(schrift);
    for (int i = 0; i < zelle::anzahl; ++i) {
        const QRect r = zellRechteck(i);
        const bool hervor = i == markiert_ || i == quelle_;
        p.fillRect(r, hervor ? Qt::black : Qt::white);
        p.drawImage(r.topLeft(), kantenBild(Automatiktabelle::bildName(eintraege, i)));
        p.setPen(hervor ? Qt::white : Qt::black);
        // The sign only marks a link, so the rank is shown without it.
        p.drawText(QRect(r.left(), r.top(), zahlBreite - 2, hoehe), Qt::AlignRight | Qt::AlignVCenter,
                   QString::number(std::abs(eintraege[static_cast<std::size_t>(i)])));
        p.setPen(QColor(210, 210, 210));
        // One pixel less, because `drawRect` draws its right and bottom lines just outside the
        // given size.
        p.drawRect(r.adjusted(0, 0, -1, -1));
    }
}

bool AutoMatrix::klick(const QPoint& punkt)
{
    const int index = zelleBei(punkt);
    if (!tabelle_ || index < 0)
        return false;
    markiert_ = -1;
    // Only records where the drag starts; `mousePressEvent` runs the drag itself, so this can be
    // called without one.
    if (punkt.x() % breite < zahlBreite) {
        quelle_ = index;
        update();
        return true;
    }
    // Of the 22 pixel rows, 0 to 10 mean the link from above and 11 to 21 the link to the next
    // period.
    const bool oben = punkt.y() % hoehe <= 10;
    Automatiktabelle::schalteVerbindung(tabelle_, index, oben);
    markiert_ = index;
    update();
    return true;
}

void AutoMatrix::mousePressEvent(QMouseEvent* event)
{
    const QPoint punkt = event->position().toPoint();
    // After a link was switched `quelle_` is still -1, so no drag follows.
    if (!klick(punkt) || quelle_ < 0)
        return;
    auto* daten = new QMimeData;
    // The data is empty: the type marks the drag and `quelle_` says which cell it carries.
    daten->setData(ziehTyp, QByteArray());
    auto* drag = new QDrag(this);
    drag->setMimeData(daten);
    // Returns only when the drag is over. `dropEvent` runs during it and needs `quelle_`, so the
    // reset has to come after.
    drag->exec(Qt::MoveAction);
    quelle_ = -1;
    update();
}

void AutoMatrix::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->source() == this && event->mimeData()->hasFormat(ziehTyp))
        event->acceptProposedAction();
}

void AutoMatrix::dragMoveEvent(QDragMoveEvent* event)
{
    const int index = zelleBei(event->position().toPoint());
    if (event->source() != this || index < 0) {
        event->ignore();
        return;
    }
    // The highlight follows the pointer to show where the number would land.
    markiert_ = index;
    update();
    event->acceptProposedAction();
}

void AutoMatrix::dropEvent(QDropEvent* event)
{
    const int ziel = zelleBei(event->position().toPoint());
    if (event->source() != this || ziel < 0 || quelle_ < 0 || !tabelle_)
        return;
    event->acceptProposedAction();
    // Dropping a number on its own cell changes nothing, as `tausche` returns for equal indices.
    // The repaint follows when `exec` returns in `mousePressEvent`.
    Automatiktabelle::tausche(tabelle_, quelle_, ziel);
    markiert_ = ziel;
}
