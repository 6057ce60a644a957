#include "Elementfensterbefehl.h"

#include "Elementfenster.h"
#include "Elementwahl.h"
#include "Fensterfabrik.h"
#include "Fensterkennung.h"
#include "Kachelung.h"
#include "NachNr.h"
#include "Records.h"

#include <QApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>

#include <algorithm>

namespace {

// Where there is no screen to ask.
const QRect ohneBildschirm(0, 0, 1024, 768);

// A frame is the whole window; the geometry that Qt sets leaves out the window's border.
void setzeRahmen(QWidget* fenster, const QRect& rahmen)
{
    const QRect innen = fenster->geometry();
    const QRect aussen = fenster->frameGeometry();
    const QMargins rand(innen.left() - aussen.left(), innen.top() - aussen.top(), aussen.right() - innen.right(),
                        aussen.bottom() - innen.bottom());
    fenster->setGeometry(rahmen.marginsRemoved(rand));
}

using Anordnung = Kachelung::Rahmen (*)(const QRect&, const Kachelung::Rahmen&, double);

void lege(const std::vector<QWidget*>& fenster, Anordnung anordnung)
{
    Kachelung::Rahmen rahmen;
    for (QWidget* f : fenster)
        rahmen.push_back(f ? std::optional(f->frameGeometry()) : std::nullopt);
    const auto offen = std::find_if(fenster.begin(), fenster.end(), [](const QWidget* f) { return f != nullptr; });
    if (offen == fenster.end())
        return;
    const Kachelung::Rahmen neu =
        anordnung(Elementfensterbefehl::sichtbarerBereich(), rahmen, Elementfensterbefehl::titelleistenHoehe(*offen));
    for (std::size_t i = 0; i < fenster.size(); ++i)
        if (fenster[i] && neu[i])
            setzeRahmen(fenster[i], *neu[i]);
}

void kacheleNachArt(const std::vector<Element*>& elemente, int fensterArt)
{
    std::vector<QWidget*> fenster;
    for (Element* e : elemente)
        fenster.push_back(Elementfenster::nachFensterArt(e, fensterArt));
    if (fensterArt != 1)
        lege(fenster, &Kachelung::raster);
    else if (elemente.front()->is<UV>())
        lege(fenster, &Kachelung::kaskade);
    else
        lege(fenster, &Kachelung::deputatRaster);
}

} // namespace

void Elementfensterbefehl::kachele(const std::vector<QWidget*>& fenster)
{
    lege(fenster, &Kachelung::raster);
}

void Elementfensterbefehl::neuesElementFenster(int tag, Schule* schule, QWidget* hauptFenster)
{
    neuesElementFenster(tag, Elementwahl::waehle(schule, elementArt(tag), hauptFenster));
}

void Elementfensterbefehl::neuesElementFenster(int tag, const std::vector<Element*>& elemente)
{
    zeige(elemente, fensterArt(tag));
}

bool Elementfensterbefehl::verfuegbar(int tag)
{
    const Fensterfabrik& fabrik = Fensterfabrik::instanz();
    switch (fensterArt(tag)) {
    case 0: return fabrik.hatElementfenster(fensterkennung::grunddaten);
    case 2: return fabrik.hatElementfenster(fensterkennung::plan);
    default:
        if (elementArt(tag) == Element::AndereArt)
            return fabrik.hatElementfenster(fensterkennung::uvTabelle) ||
                   fabrik.hatElementfenster(fensterkennung::lkTabelle);
        return fabrik.hatElementfenster(fensterkennung::deputat);
    }
}

int Elementfensterbefehl::elementArt(int tag)
{
    const int art = tag / 10;
    return art >= Element::LehrerArt && art <= Element::RaumArt ? art : Element::AndereArt;
}

int Elementfensterbefehl::fensterArt(int tag)
{
    switch (tag % 10) {
    case 1: return 0;
    case 2: return 1;
    default: return hatPlan(elementArt(tag)) ? 2 : 1;
    }
}

bool Elementfensterbefehl::hatPlan(int elementArt)
{
    return elementArt == Element::LehrerArt || elementArt == Element::KlasseArt || elementArt == Element::RaumArt;
}

void Elementfensterbefehl::zeige(const std::vector<Element*>& elemente, int fensterArt)
{
    if (elemente.empty())
        return;
    if (elemente.size() > 1) {
        kacheleNachArt(nachNr(elemente), fensterArt);
        return;
    }
    if (QWidget* fenster = Elementfenster::nachFensterArt(elemente.front(), fensterArt)) {
        fenster->raise();
        fenster->activateWindow();
    }
}

double Elementfensterbefehl::titelleistenHoehe(const QWidget* fenster)
{
    // A window that the platform has framed tells its own; before that, or on a platform that
    // draws no frames, the style's figure stands in.
    if (fenster && fenster->isWindow() && fenster->isVisible()) {
        const int oben = fenster->geometry().top() - fenster->frameGeometry().top();
        if (oben > 0)
            return oben;
    }
    const QStyle* stil = fenster ? fenster->style() : QApplication::style();
    return stil->pixelMetric(QStyle::PM_TitleBarHeight);
}

QRect Elementfensterbefehl::sichtbarerBereich()
{
    const QScreen* bildschirm = QGuiApplication::primaryScreen();
    if (!bildschirm || bildschirm->availableGeometry().isEmpty())
        return ohneBildschirm;
    return bildschirm->availableGeometry();
}
