// A column wider than the page at the floor of the frame's factor: every print whose one element's or
// day's column cannot go onto a page of its own narrows it to the page, its texts cut, and draws
// nothing past the printable area's right edge.

#include "Druckschule.h"
#include "Konferenzdruck.h"
#include "Kopplungsplandruck.h"
#include "Pdftext.h"
#include "UVTabellendruck.h"
#include "Uebersichtsdruck.h"
#include "Verteilungsdruck.h"
#include "Wochenplandruck.h"

#include <QImage>
#include <QPainter>
#include <QtMath>

#include <functional>

namespace {

// Paper points to pixels of the picture the pages are drawn on.
constexpr double proPunkt = 150.0 / 72;

class Seitenbreite : public Druckschule {
protected:
    Kopplung* ko = nullptr;

    // Abbreviations of 40 characters everywhere, a print font of 6 points (no text may get smaller,
    // so nothing is scaled) and a left margin of 4 cm.
    void SetUp() override
    {
        Druckschule::SetUp();
        auto lang = [](const char* anfang) {
            return QLatin1String(anfang) + QString(40 - static_cast<int>(qstrlen(anfang)), QLatin1Char('W'));
        };
        Kurs* kurs = *schule->kurse().begin();
        ko = koppeln({kurs});
        ma->setKuerzel(lang("L40"));
        k5a->setKuerzel(lang("K40"));
        r101->setKuerzel(lang("R40"));
        kurs->fach()->setKuerzel(lang("F40"));
        ko->setKuerzel(lang("Ko40"));
        QFont schrift = Druckgrundlage::druckSchrift(*schule);
        schrift.setPointSizeF(6);
        schule->setDruckSchrift(schrift.toString());
        schule->setDruckLinkerRand(4);
    }

    Schriftmass mass(bool fett = false) const
    {
        QFont schrift = Druckgrundlage::druckSchrift(*schule);
        schrift.setBold(fett);
        return Schriftmass(schrift);
    }

    // Each page drawn on A6 with margins of half a centimetre: the pixels inked right of the
    // printable area, beyond the half of its thinnest line.
    static int tinteRechts(Druck& d)
    {
        const QSizeF papier = QPageSize(QPageSize::A6).size(QPageSize::Point);
        const double rand = 72 / 2.54 * 0.5;
        const QRectF bereich(rand, rand, papier.width() - 2 * rand, papier.height() - 2 * rand);
        const int seiten = d.plane(bereich);
        const int grenze = static_cast<int>((bereich.right() + 1) * proPunkt) + 1;
        int tinte = 0;
        for (int seite = 1; seite <= seiten; ++seite) {
            QImage bild(qCeil(papier.width() * proPunkt), qCeil(papier.height() * proPunkt), QImage::Format_RGB32);
            bild.setDotsPerMeterX(qRound(150 / 0.0254));
            bild.setDotsPerMeterY(qRound(150 / 0.0254));
            bild.fill(Qt::white);
            {
                QPainter p(&bild);
                p.scale(proPunkt, proPunkt);
                d.zeichne(p, seite);
            }
            for (int y = 0; y < bild.height(); ++y)
                for (int x = grenze; x < bild.width(); ++x)
                    tinte += qGray(bild.pixel(x, y)) < 160 ? 1 : 0;
        }
        return tinte;
    }
};

} // namespace

TEST_F(Seitenbreite, KeineSpalteReichtUeberDasPapier)
{
    const Planbereich woche{1, 5, 1, 4};
    const struct {
        const char* name;
        std::function<std::unique_ptr<Druck>()> druck;
    } faelle[] = {
        {"Wochenplaene nebeneinander",
         [&] {
             Wochenplanoptionen o;
             o.mitPartner = o.mitFa = o.mitZweitem = o.mitKo = o.nebeneinander = o.allePlaene = true;
             return Wochenplandruck::erstelle(2, {k5a}, woche, o, grundlage());
         }},
        {"Uebersicht mit allen vier Feldern",
         [&] {
             Uebersichtsoptionen o;
             o.mitLe = o.mitFa = o.mitRa = o.mitKo = true;
             return Uebersichtsdruck::erstelle(2, {k5a}, woche, o, grundlage());
         }},
        {"Klassenkonferenz",
         [&] { return Konferenzdruck::erstelle(*schule, Element::KlasseArt, {k5a}, {}, grundlage(), mass()); }},
        {"Stundenverteilung der Kopplungen",
         [&] { return Verteilungsdruck::erstelle(*schule, Element::KopplungArt, {ko}, {}, grundlage(), mass()); }},
        {"Kopplungsplaene",
         [&] {
             Kopplungsplanoptionen o;
             o.mitKoBez = o.allePlaene = true;
             return Kopplungsplandruck::erstelle(1, {ma}, woche, o, grundlage(), mass(), mass(true));
         }},
        {"Unterrichtsverteilungstabelle",
         [&] {
             UV* uv = ctx.insert<UV>();
             uv->setSchule(schule);
             uv->link(UV::Key::klassen, k5a);
             uv->link(UV::Key::faecher, (*schule->kurse().begin())->fach());
             return UVTabellendruck::erstelle({uv}, {}, grundlage());
         }},
    };
    for (const auto& fall : faelle) {
        std::unique_ptr<Druck> d = fall.druck();
        EXPECT_EQ(tinteRechts(*d), 0) << fall.name;
    }
}
