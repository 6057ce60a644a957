/*
 * Draws the cells of a KuerzelListe and keeps which of them are selected. auswahl_ and bilder_ run
 * parallel to liste_.zellen(), and platz turns a cell pointer into the shared index, so it accepts
 * only pointers into this matrix's own list. A click goes from the pixel through zelleBei to a
 * cell, changes auswahl_ and asks for a repaint.
 */
#include "KuerzelMatrix.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

KuerzelMatrix::KuerzelMatrix(KuerzelListe liste, bool mehrfach, QSizeF zelle, const QFont& schrift, QWidget* parent)
    : QWidget(parent), liste_(std::move(liste)), mehrfach_(mehrfach),
      zelle_(static_cast<int>(std::ceil(zelle.width())), static_cast<int>(std::ceil(zelle.height())))
{
    setFont(schrift);
    for (const KuerzelZelle& z : liste_.zellen())
        auswahl_.push_back(z.vorgewaehlt);
    setFixedSize(sizeHint());
}

QSize KuerzelMatrix::sizeHint() const
{
    return {zelle_.width() * liste_.spalten(), zelle_.height() * liste_.zeilen()};
}

QRect KuerzelMatrix::zellRechteck(int zeile, int spalte) const
{
    return {QPoint(spalte * zelle_.width(), zeile * zelle_.height()), zelle_};
}

void KuerzelMatrix::setBilder(std::vector<QImage> bilder)
{
    bilder_ = std::move(bilder);
    update();
}

const KuerzelZelle* KuerzelMatrix::zelleBei(const QPoint& punkt) const
{
    // Integer division rounds towards zero, so without this test a point slightly left of or above
    // the grid would hit the first column or row.
    if (punkt.x() < 0 || punkt.y() < 0)
        return nullptr;
    return liste_.zelleAn(punkt.y() / zelle_.height(), punkt.x() / zelle_.width());
}

std::vector<const KuerzelZelle*> KuerzelMatrix::ausgewaehlt() const
{
    std::vector<const KuerzelZelle*> zellen;
    for (std::size_t i = 0; i < auswahl_.size(); ++i)
        if (auswahl_[i])
            zellen.push_back(&liste_.zellen()[i]);
    // The pointers stay valid as long as the matrix, whose list does not change after
    // construction.
    return zellen;
}

void KuerzelMatrix::waehleNichts()
{
    std::fill(auswahl_.begin(), auswahl_.end(), false);
    update();
}

void KuerzelMatrix::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    for (const KuerzelZelle& z : liste_.zellen()) {
        const QRect r = zellRechteck(z.zeile, z.spalte);
        const bool an = auswahl_[platz(&z)];
        if (an)
            p.fillRect(r, palette().highlight());
        QRect text = r.adjusted(4, 0, -2, 0);
        // bilder_ is empty until setBilder is called and may be shorter than the list, hence the
        // test of the index before the access.
        if (platz(&z) < bilder_.size() && !bilder_[platz(&z)].isNull()) {
            const QImage& bild = bilder_[platz(&z)];
            p.drawImage(QPoint(r.left() + 3, r.center().y() - bild.height() / 2), bild);
            // Leaves 3 pixels on both sides of the picture: one 16 pixels wide puts the text 22
            // pixels from the cell's left edge.
            text.setLeft(r.left() + 6 + bild.width());
        }
        p.setPen(an ? palette().highlightedText().color() : palette().text().color());
        p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, z.titel);
    }
}

void KuerzelMatrix::mouseReleaseEvent(QMouseEvent* event)
{
    // The place where the button is released counts, not where it was pressed.
    const KuerzelZelle* z = zelleBei(event->position().toPoint());
    if (!z || event->button() != Qt::LeftButton)
        return;
    if (mehrfach_) {
        auswahl_[platz(z)] = !auswahl_[platz(z)];
    } else {
        std::fill(auswahl_.begin(), auswahl_.end(), false);
        auswahl_[platz(z)] = true;
    }
    update();
    // Comes after the selection is stored, since a receiver may read ausgewaehlt() at once.
    if (!mehrfach_)
        emit gewaehlt(z);
}
