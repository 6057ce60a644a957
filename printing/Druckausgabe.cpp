#include "Druckausgabe.h"

#include "Dateischreiber.h"
#include "Druckauftrag.h"
#include "Druck.h"

#include <QBuffer>
#include <QPdfWriter>

#include <algorithm>

bool Druckausgabe::drucke(Druck& druck, QPagedPaintDevice& geraet, int vonSeite, int bisSeite)
{
    return Druckauftrag(druck, geraet, vonSeite, bisSeite).fuehreAus();
}

bool Druckausgabe::schreibePdf(Druck& druck, const QString& pfad, const QPageLayout& seite)
{
    // The pages are made in memory and the file is written whole by the program's one writer, so
    // a failed print leaves an older file as it was and a link under the name is never followed.
    QBuffer inhalt;
    inhalt.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&inhalt);
        pdf.setCreator(QStringLiteral("Tavo"));
        pdf.setPageLayout(seite);
        if (!drucke(druck, pdf))
            return false;
    }
    return !inhalt.data().isEmpty() && Dateischreiber::schreibe(pfad, inhalt.data()).isEmpty();
}

QPageLayout Druckausgabe::standardSeite()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                       QMarginsF(mindestRand, mindestRand, mindestRand, mindestRand), QPageLayout::Point);
}

QRectF Druckausgabe::druckbereich(const QPageLayout& seite)
{
    const QMarginsF rand = seite.margins(QPageLayout::Point);
    const QRectF bereich = seite.paintRect(QPageLayout::Point);
    const double links = std::max(0.0, mindestRand - rand.left());
    const double oben = std::max(0.0, mindestRand - rand.top());
    const double rechts = std::max(0.0, mindestRand - rand.right());
    const double unten = std::max(0.0, mindestRand - rand.bottom());
    return QRectF(links, oben, std::max(1.0, bereich.width() - links - rechts),
                  std::max(1.0, bereich.height() - oben - unten));
}
