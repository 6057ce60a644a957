#pragma once

#include <QPageLayout>
#include <QRectF>
#include <QString>

class Druck;
class QPagedPaintDevice;

// The one way a print reaches paper: the printer (through `printing/fenster/Druckerausgabe`), the
// preview (which paints on its own printer) and a PDF file all paginate the print for the device's
// printable area and draw its pages in points, one after another.
class Druckausgabe {
public:
    // Printers reach no closer to the paper's edge than half a centimetre.
    static constexpr double mindestRand = 72 / 2.54 * 0.5;

    // The rectangle a print may use, in points from the top left of the page's paint rectangle:
    // the page less its margins, and never within `mindestRand` of the paper's edge.
    static QRectF druckbereich(const QPageLayout& seite);
    // False when the device cannot be painted on. With `bisSeite` 0 every page, else that range.
    static bool drucke(Druck& druck, QPagedPaintDevice& geraet, int vonSeite = 1, int bisSeite = 0);
    // False when the file cannot be written.
    static bool schreibePdf(Druck& druck, const QString& pfad, const QPageLayout& seite);
    // A4 portrait with the smallest margin printers reach, for PDF files made without a printer.
    static QPageLayout standardSeite();
};
