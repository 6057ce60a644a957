/*
 * Drives one print page by page onto a paged device. The constructor plans the print before it
 * clamps the range, since the page count is known only then, and opens the painter;
 * `naechsteSeite` draws and advances until the range is used up, and `beende` closes the painter.
 */
#include "Druckauftrag.h"

#include "Druck.h"
#include "Druckausgabe.h"

#include <QPagedPaintDevice>

#include <algorithm>

Druckauftrag::Druckauftrag(Druck& druck, QPagedPaintDevice& geraet, int vonSeite, int bisSeite)
    : druck_(druck), geraet_(geraet), erste_(std::max(1, vonSeite)), letzte_(0), naechste_(erste_), begonnen_(false)
{
    druck.plane(Druckausgabe::druckbereich(geraet.pageLayout()));
    letzte_ = bisSeite > 0 ? std::min(bisSeite, druck.seiten()) : druck.seiten();
    begonnen_ = painter_.begin(&geraet);
    if (begonnen_)
        painter_.setRenderHint(QPainter::Antialiasing);
}

bool Druckauftrag::naechsteSeite()
{
    if (!begonnen_ || naechste_ > letzte_)
        return false;
    // The device starts with a page of its own; asking for one before the first would leave a
    // blank sheet.
    if (naechste_ > erste_)
        geraet_.newPage();
    painter_.save();
    painter_.scale(geraet_.logicalDpiX() / 72.0, geraet_.logicalDpiY() / 72.0);
    druck_.zeichne(painter_, naechste_);
    painter_.restore();
    ++naechste_;
    // Already false after the last page has been drawn, so false does not mean that nothing was
    // drawn.
    return naechste_ <= letzte_;
}

bool Druckauftrag::beende()
{
    return begonnen_ && painter_.end();
}

bool Druckauftrag::fuehreAus()
{
    while (naechsteSeite()) {
    }
    return beende();
}
