#include "Druck.h"
#include "Druckausgabe.h"
#include "Druckmaler.h"
#include "Druckvorschau.h"
#include "Pdftext.h"
#include "Seitenmass.h"

#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QLabel>
#include <QPrinter>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

namespace {

// As many pages as a column of 24,000 points takes at the printable height, each naming its
// number: a landscape or smaller page needs more of them.
class Spaltendruck : public Druck {
public:
    Spaltendruck() : Druck(Druckgrundlage{}, Druckkopf{}) {}
    static int seitenFuer(const QPageLayout& seite) { return Spaltendruck().plane(Druckausgabe::druckbereich(seite)); }

protected:
    int planeSeiten(const Seitenmass& mass) override { return static_cast<int>(std::ceil(24000 / mass.druckbereich.height())); }
    void zeichneSeite(Druckmaler& maler, int seite) const override
    {
        const Seitenmass& m = maler.mass();
        maler.text(QRectF(m.x0(), m.zeile(0), 200, m.zeilenHoehe), QStringLiteral("Blatt%1").arg(seite),
                   Druckmaler::Ausrichtung::links);
    }
};

class Vorschau : public ::testing::Test {
protected:
    Vorschau() : drucker(QPrinter::HighResolution)
    {
        drucker.setPageSize(QPageSize(QPageSize::A4));
        drucker.setPageOrientation(QPageLayout::Portrait);
        vorschau = std::make_unique<Druckvorschau>(std::make_unique<Spaltendruck>(), drucker);
        vorschau->resize(900, 700);
        vorschau->show();
        QApplication::processEvents();
    }
    // The page of which the most is in view; of equals the first.
    int meistGesehen() const
    {
        int beste = 0, seite = 0;
        for (int n = 1; n <= vorschau->seiten(); ++n) {
            const int hoehe = vorschau->seite(n)->visibleRegion().boundingRect().height();
            if (hoehe > beste) {
                beste = hoehe;
                seite = n;
            }
        }
        return seite;
    }
    void warteAufGezeichnet(int seiten = 1)
    {
        QDeadlineTimer frist(30000);
        while (vorschau->gezeichnet() < seiten && !frist.hasExpired())
            QApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    QAction* knopf(const QString& tipp) const
    {
        for (QAction* a : vorschau->findChildren<QAction*>())
            if (a->toolTip() == tipp)
                return a;
        return nullptr;
    }

    QPrinter drucker;
    std::unique_ptr<Druckvorschau> vorschau;
};

} // namespace

// Turning the page or setting it up plans the print anew for it: as many pages as the printer
// would print, of the new shape, and the page in view drawn again.
TEST_F(Vorschau, AusrichtungUndEinrichtungPlanenDieSeitenNeu)
{
    const QPageLayout hoch = drucker.pageLayout();
    ASSERT_EQ(vorschau->seiten(), Spaltendruck::seitenFuer(hoch));
    QPageLayout a5 = hoch;
    a5.setPageSize(QPageSize(QPageSize::A5));
    QPageLayout breitRand = hoch;
    breitRand.setMargins(QMarginsF(85, 85, 85, 85));
    for (const QPageLayout& seite : {a5, breitRand, hoch}) {
        drucker.setPageLayout(seite);
        vorschau->seiteGeaendert();
        warteAufGezeichnet();
        EXPECT_EQ(vorschau->seiten(), Spaltendruck::seitenFuer(seite));
        const QSizeF punkte = seite.fullRectPoints().size();
        EXPECT_NEAR(vorschau->seite(1)->width() / punkte.width(), vorschau->seite(1)->height() / punkte.height(), 0.01);
        EXPECT_GT(vorschau->gezeichnet(), 0);
    }
    const int hochSeiten = vorschau->seiten();
    const QSize hochGroesse = vorschau->seite(1)->size();
    knopf(QStringLiteral("Querformat"))->trigger();
    warteAufGezeichnet();
    EXPECT_EQ(drucker.pageLayout().orientation(), QPageLayout::Landscape) << "the shared printer holds it for the next print";
    EXPECT_EQ(vorschau->seiten(), Spaltendruck::seitenFuer(drucker.pageLayout()));
    EXPECT_GT(vorschau->seiten(), hochSeiten);
    EXPECT_GT(vorschau->seite(1)->width(), vorschau->seite(1)->height());
    EXPECT_GT(vorschau->gezeichnet(), 0);
    knopf(QStringLiteral("Hochformat"))->trigger();
    EXPECT_EQ(vorschau->seiten(), hochSeiten);
    EXPECT_EQ(vorschau->seite(1)->size(), hochGroesse) << "the whole page still fits";
}

// The print dialog may turn the page: the pages printed and the pages the preview shows after
// are the same.
TEST_F(Vorschau, ZeigtNachDemDruckDieGedrucktenSeiten)
{
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("quer.pdf"));
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setOutputFileName(pfad);
    drucker.setPageOrientation(QPageLayout::Landscape);
    vorschau->druckeJetzt();
    const int quer = Spaltendruck::seitenFuer(drucker.pageLayout());
    EXPECT_EQ(vorschau->seiten(), quer);
    EXPECT_GT(vorschau->seite(1)->width(), vorschau->seite(1)->height());
    const QStringList gedruckt = pdftext::seiten(pfad);
    ASSERT_EQ(gedruckt.size(), quer);
    EXPECT_EQ(gedruckt.front().trimmed(), QStringLiteral("Blatt1"));
    EXPECT_EQ(gedruckt.back().trimmed(), QStringLiteral("Blatt%1").arg(quer));
}

// Whatever the zoom, the fit or the columns, the page the planner is at stays the one in view.
TEST_F(Vorschau, ZoomBehaeltDieSeite)
{
    ASSERT_GE(vorschau->seiten(), 25);
    vorschau->zeigeSeite(20);
    ASSERT_EQ(meistGesehen(), 20);
    const std::function<void()> schritte[] = {
        [&] { knopf(QStringLiteral("Vergrößern"))->trigger(); },
        [&] { knopf(QStringLiteral("Verkleinern"))->trigger(); },
        [&] { knopf(QStringLiteral("Verkleinern"))->trigger(); },
        [&] { knopf(QStringLiteral("An die Seitenbreite anpassen"))->trigger(); },
        [&] { vorschau->setzeZoom(2); },
        [&] { knopf(QStringLiteral("Gegenüberliegende Seiten anzeigen"))->trigger(); },
        [&] { knopf(QStringLiteral("Ganze Seite anzeigen"))->trigger(); },
        [&] { knopf(QStringLiteral("Einzelne Seiten anzeigen"))->trigger(); },
        [&] { vorschau->resize(700, 900); },
    };
    for (std::size_t i = 0; i < std::size(schritte); ++i) {
        schritte[i]();
        QApplication::processEvents();
        EXPECT_EQ(vorschau->aktuelleSeite(), 20) << "Schritt " << i;
        EXPECT_EQ(meistGesehen(), 20) << "Schritt " << i;
    }
}

// First, previous, next and last page and the page number field take the planner there; two
// facing pages are turned together; scrolling moves the field along.
TEST_F(Vorschau, BlaetternZeigtDieSeite)
{
    const int letzte = vorschau->seiten();
    auto* feld = vorschau->findChild<QSpinBox*>();
    ASSERT_TRUE(feld);
    struct Fall {
        const char* tipp;
        int seite;
    };
    for (const Fall& f : {Fall{"Letzte Seite", letzte}, Fall{"Erste Seite", 1}, Fall{"Nächste Seite", 2},
                          Fall{"Nächste Seite", 3}, Fall{"Vorherige Seite", 2}}) {
        knopf(QString::fromUtf8(f.tipp))->trigger();
        QApplication::processEvents();
        EXPECT_EQ(vorschau->aktuelleSeite(), f.seite) << f.tipp;
        EXPECT_EQ(feld->value(), f.seite) << f.tipp;
        if (f.seite != letzte) {
            EXPECT_EQ(meistGesehen(), f.seite) << f.tipp;
        }
    }
    feld->setValue(7);
    EXPECT_EQ(vorschau->aktuelleSeite(), 7);
    EXPECT_EQ(meistGesehen(), 7);
    QStringList texte;
    for (const QLabel* l : vorschau->findChildren<QLabel*>())
        texte << l->text().trimmed();
    EXPECT_TRUE(texte.contains(QStringLiteral("von %1").arg(letzte))) << texte.join(QLatin1Char('|')).toStdString();
    knopf(QStringLiteral("Gegenüberliegende Seiten anzeigen"))->trigger();
    knopf(QStringLiteral("Nächste Seite"))->trigger();
    EXPECT_EQ(vorschau->aktuelleSeite(), 9);
    EXPECT_EQ(vorschau->seite(9)->y(), vorschau->seite(8)->y()) << "8 and 9 face each other";
    EXPECT_LT(vorschau->seite(8)->x(), vorschau->seite(9)->x());
    auto* senkrecht = vorschau->findChild<QScrollArea*>()->verticalScrollBar();
    senkrecht->setValue(senkrecht->maximum());
    EXPECT_EQ(vorschau->aktuelleSeite(), meistGesehen());
    EXPECT_EQ(feld->value(), meistGesehen());
    EXPECT_GE(meistGesehen(), letzte - 1);
}

// All pages at once: every page in view and drawn, over as many turns of the event loop as the
// drawing takes.
TEST_F(Vorschau, AlleSeitenZeigtJedeSeite)
{
    knopf(QStringLiteral("Alle Seiten anzeigen"))->trigger();
    warteAufGezeichnet(vorschau->seiten());
    EXPECT_EQ(vorschau->gezeichnet(), vorschau->seiten());
    for (int n = 1; n <= vorschau->seiten(); ++n)
        EXPECT_FALSE(vorschau->seite(n)->visibleRegion().isEmpty()) << n;
}
