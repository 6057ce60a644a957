#pragma once

#include <QPainter>

#include <algorithm>

class Druck;
class QPagedPaintDevice;

// One print onto a device, a page at a time, so that a window may draw the pages in slices
// between turns of its event loop: made, it has paginated the print for the device and begun
// painting; each `naechsteSeite` draws one more page; `beende` finishes the device.
class Druckauftrag {
public:
    // With `bisSeite` 0 every page, else that range.
    Druckauftrag(Druck& druck, QPagedPaintDevice& geraet, int vonSeite = 1, int bisSeite = 0);
    Druckauftrag(const Druckauftrag&) = delete;
    Druckauftrag& operator=(const Druckauftrag&) = delete;

    // False when the device cannot be painted on; nothing is drawn then.
    bool begonnen() const { return begonnen_; }
    // Draws the next page; false once none is left.
    bool naechsteSeite();
    int gedruckt() const { return naechste_ - erste_; }
    int anzahl() const { return std::max(0, letzte_ - erste_ + 1); }
    // False when the device could not be finished (a file not written).
    bool beende();
    // Every page left at once, then `beende`.
    bool fuehreAus();

private:
    const Druck& druck_;
    QPagedPaintDevice& geraet_;
    QPainter painter_;
    int erste_;
    int letzte_;
    int naechste_;
    bool begonnen_;
};
