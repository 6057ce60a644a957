/*
 * Turns a choice of elements into windows on the screen. A single element's window is raised and
 * activated, while several go through `kacheleInSpalte`, which opens them and picks a layout
 * function. `lege` then measures the frames, has the layout compute new ones and applies them,
 * converting from frame to inner geometry. No state is kept between calls; positions are read from
 * the windows each time.
 */
#include "Elementfensterbefehl.h"

#include "Elementfenster.h"
#include "Elementwahl.h"
#include "Fensterarten.h"
#include "Fensterfabrik.h"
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
    // The margins are the differences between inner and outer rectangle. With a frame top at 100
    // and an inner top at 130 the upper margin is 30, so a target frame starting at 0 gives an
    // inner top of 30. A window without a frame has margins of 0.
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
    // A missing window becomes an empty entry instead of being dropped, so that one index fits the
    // windows, the old frames and the new ones.
    for (QWidget* f : fenster)
        rahmen.push_back(f ? std::optional(f->frameGeometry()) : std::nullopt);
    const auto offen = std::find_if(fenster.begin(), fenster.end(), [](const QWidget* f) { return f != nullptr; });
    if (offen == fenster.end())
        return;
    // The title bar height of the first existing window stands for all of them.
    const Kachelung::Rahmen neu =
        anordnung(Elementfensterbefehl::sichtbarerBereich(), rahmen, Elementfensterbefehl::titelleistenHoehe(*offen));
    // A window for which the layout gives no frame stays where it is.
    for (std::size_t i = 0; i < fenster.size(); ++i)
        if (fenster[i] && neu[i])
            setzeRahmen(fenster[i], *neu[i]);
}

// Loads and tables are laid out as their windows' sizes suit; every other window in a grid.
void kacheleInSpalte(const std::vector<Element*>& elemente, int spalte)
{
    std::vector<QWidget*> fenster;
    // Opens the windows first, because `lege` needs their frames to compute the layout.
    for (Element* e : elemente)
        fenster.push_back(Elementfenster::inSpalte(e, spalte));
    // In column 1 the first element decides the layout for the whole list, so the list must not be
    // empty; `zeige` sees to that.
    if (spalte != 1)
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

void Elementfensterbefehl::neuesElementFenster(int elementArt, int spalte, Schule* schule, QWidget* hauptFenster)
{
    zeige(Elementwahl::waehle(schule, elementArt, hauptFenster), spalte);
}

bool Elementfensterbefehl::verfuegbar(int elementArt, int spalte)
{
    const Fensterfabrik& fabrik = Fensterfabrik::instanz();
    const std::vector<Fensterart>& arten = Fensterarten::alle();
    // Asks only by element kind, before an element is chosen. A row's extra condition on single
    // elements is not tested, so an offered entry can still yield no window for some of them.
    return std::any_of(arten.begin(), arten.end(), [&](const Fensterart& f) {
        return f.inSpalte(elementArt, spalte) && fabrik.hatElementfenster(*f.kennung);
    });
}

void Elementfensterbefehl::zeige(const std::vector<Element*>& elemente, int spalte)
{
    if (elemente.empty())
        return;
    if (elemente.size() > 1) {
        kacheleInSpalte(nachNr(elemente), spalte);
        return;
    }
    if (QWidget* fenster = Elementfenster::inSpalte(elemente.front(), spalte)) {
        fenster->raise();
        fenster->activateWindow();
    }
}

double Elementfensterbefehl::titelleistenHoehe(const QWidget* fenster)
{
    // A window that the platform has framed tells its own; before that, or on a platform that
    // draws no frames, the style's figure stands in.
    if (fenster && fenster->isWindow() && fenster->isVisible()) {
        // An inner top of 130 and a frame top of 100 give 30; 0 means that there is no frame to
        // measure.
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
