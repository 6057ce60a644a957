/*
 * Sends a print of four numbered pages through druckerausgabe::auftrag() into a PDF and reads the
 * text back, so that the sheets which came out can be named. Both cases run the same steps with a
 * fresh printer and print; only the page range set on the printer differs.
 */
#include "Druck.h"
#include "Druckauftrag.h"
#include "Druckerausgabe.h"
#include "Druckmaler.h"
#include "Pdftext.h"
#include "Seitenmass.h"

#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Four pages, each naming its number.
class Seitenzahldruck : public Druck {
public:
    Seitenzahldruck() : Druck(Druckgrundlage{}, Druckkopf{}) {}

protected:
    // Fixed at four whatever the page size, so the expected sheets do not depend on the printer's
    // paper.
    int planeSeiten(const Seitenmass&) override { return 4; }
    void zeichneSeite(Druckmaler& maler, int seite) const override
    {
        const Seitenmass& m = maler.mass();
        maler.text(QRectF(m.x0(), m.zeile(0), 200, m.zeilenHoehe), QStringLiteral("Blatt%1").arg(seite),
                   Druckmaler::Ausrichtung::links);
    }
};

} // namespace

// The printer's dialog may name a range of pages; only those reach the paper, else all of them.
TEST(Druckerausgabe, DruecktDenSeitenbereichDesDruckers)
{
    QTemporaryDir ordner;
    const struct {
        bool bereich;
        QStringList blaetter;
    } faelle[] = {
        {false, {QStringLiteral("Blatt1"), QStringLiteral("Blatt2"), QStringLiteral("Blatt3"), QStringLiteral("Blatt4")}},
        {true, {QStringLiteral("Blatt2"), QStringLiteral("Blatt3")}},
    };
    for (const auto& f : faelle) {
        // The flag goes into the name, so each case reads its own file.
        const QString pfad = ordner.filePath(QStringLiteral("druck%1.pdf").arg(f.bereich));
        QPrinter drucker(QPrinter::HighResolution);
        drucker.setOutputFormat(QPrinter::PdfFormat);
        drucker.setOutputFileName(pfad);
        if (f.bereich) {
            drucker.setPrintRange(QPrinter::PageRange);
            // Pages count from 1 and both ends belong to the range: 2 to 3 gives Blatt2 and
            // Blatt3.
            drucker.setFromTo(2, 3);
        }
        Seitenzahldruck druck;
        ASSERT_TRUE(druckerausgabe::auftrag(druck, drucker)->fuehreAus());
        QStringList gedruckt;
        for (const QString& seite : pdftext::seiten(pfad))
            gedruckt << seite.trimmed();
        EXPECT_EQ(gedruckt, f.blaetter) << "Bereich: " << f.bereich;
    }
}
