#include "Druckausgabe.h"

#include "Druck.h"

#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

#include <algorithm>

bool Druckausgabe::drucke(Druck& druck, QPagedPaintDevice& geraet, int vonSeite, int bisSeite)
{
    const QRectF bereich = geraet.pageLayout().paintRectPoints();
    druck.plane(QRectF(0, 0, bereich.width(), bereich.height()));
    const int erste = std::max(1, vonSeite);
    const int letzte = bisSeite > 0 ? std::min(bisSeite, druck.seiten()) : druck.seiten();
    QPainter painter;
    if (!painter.begin(&geraet))
        return false;
    painter.setRenderHint(QPainter::Antialiasing);
    const double faktor = geraet.logicalDpiX() / 72.0;
    for (int seite = erste; seite <= letzte; ++seite) {
        if (seite > erste)
            geraet.newPage();
        painter.save();
        painter.scale(faktor, geraet.logicalDpiY() / 72.0);
        druck.zeichne(painter, seite);
        painter.restore();
    }
    return painter.end();
}

bool Druckausgabe::drucke(Druck& druck, QPrinter& drucker)
{
    const bool bereich = drucker.printRange() == QPrinter::PageRange;
    return drucke(druck, drucker, bereich ? drucker.fromPage() : 1, bereich ? drucker.toPage() : 0);
}

bool Druckausgabe::schreibePdf(Druck& druck, const QString& pfad, const QPageLayout& seite)
{
    // QPdfWriter reports no failure of its own: the file is tried first.
    {
        QFile probe(pfad);
        if (!probe.open(QIODevice::WriteOnly))
            return false;
    }
    QPdfWriter pdf(pfad);
    pdf.setCreator(QStringLiteral("Tavo"));
    pdf.setPageLayout(seite);
    if (!drucke(druck, pdf))
        return false;
    return QFile(pfad).size() > 0;
}

QPageLayout Druckausgabe::standardSeite()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(14, 14, 14, 14),
                       QPageLayout::Point);
}
