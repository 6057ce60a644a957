/*
 * Shows the week plan of one element and keeps it current. The constructor fills raster_, builds
 * the toolbar, hands raster and heads to the grid and measures last, because the size depends on
 * all of them. Later a change set passes through aktualisiere into raster_, which names the cells
 * the grid has to repaint. The toolbar's arrows lead through schritt to a neighbour's window that
 * takes this one's place, and beteiligte collects the plans that are tiled next to it.
 */
#include "Planfenster.h"

#include "Druckknopf.h"
#include "Elementfenster.h"
#include "Elementfensterbefehl.h"
#include "Fensterkennung.h"
#include "NachNr.h"
#include "Planelemente.h"
#include "Records.h"
#include "Schriften.h"
#include "Stundengrenze.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QLayout>
#include <QStyle>
#include <QScreen>
#include <QToolBar>

#include <algorithm>
#include <set>


Planfenster::Planfenster(Planelement* element, QWidget* parent)
    : Plangitterfenster(element->schule(), Plangitter::Form::woche, parent),
      raster_(element, element->schule()->maximaleTage(), stundengrenze::gezeigt(*element->schule()))
{
    setzeTitel(QStringLiteral("Plan %1").arg(element->kuerzel()));
    raster_.fuelle();
    baueLeiste();
    QStringList tage, stunden;
    for (int t = 1; t <= raster_.tage(); ++t)
        tage << Schule::titelFuerTag(t);
    for (int s = 1; s <= raster_.stunden(); ++s)
        stunden << schule()->titelFuerStunde(s);
    // The grid stores this pointer and reads the cells through it when painting, so raster_ has to
    // stay where it is while the grid can draw.
    gitter()->setzeRaster({&raster_});
    gitter()->setzeKoepfe(tage, stunden);
    passeGroesseAn();
}

// The element's commands: with texts on a row of their own under the edit modes, as symbols on
// the same row. The window is as wide as its grid; what the toolbars cannot show there they
// offer behind their extension button.
void Planfenster::baueLeiste()
{
    if (!symbolleiste())
        addToolBarBreak();
    QToolBar* l = addToolBar(QString());
    l->setMovable(false);
    l->setToolButtonStyle(leiste()->toolButtonStyle());
    befehle_ = l;
    const QStyle* s = style();
    l->addAction(s->standardIcon(QStyle::SP_ArrowLeft), QStringLiteral("◀"), this,
                 [this] { schritt(false, QGuiApplication::keyboardModifiers()); })
        ->setToolTip(QStringLiteral("voriger Plan"));
    l->addAction(s->standardIcon(QStyle::SP_ArrowRight), QStringLiteral("▶"), this,
                 [this] { schritt(true, QGuiApplication::keyboardModifiers()); })
        ->setToolTip(QStringLiteral("nächster Plan"));
    // Brings the window found by finde to the front, then closes this one unless Shift is held.
    // The keys are read at the click, and a null result only skips the raising.
    const auto weiter = [this](QWidget* (*finde)(Element*)) {
        const bool bleibt = QGuiApplication::keyboardModifiers() & Qt::ShiftModifier;
        if (QWidget* f = finde(element())) {
            f->raise();
            f->activateWindow();
        }
        if (!bleibt)
            close();
    };
    l->addAction(s->standardIcon(QStyle::SP_FileDialogDetailedView), QStringLiteral("Grunddaten"), this,
                 [weiter] { weiter(&Elementfenster::grdatFenster); });
    l->addAction(s->standardIcon(QStyle::SP_FileDialogListView), QStringLiteral("Deputat"), this,
                 [weiter] { weiter(&Elementfenster::depFenster); });
    // In a room's plan (5) beteiligte() collects nothing, so the button is left out there.
    if (raster_.art() != 5) {
        QAction* alle = l->addAction(s->standardIcon(QStyle::SP_DesktopIcon), QStringLiteral("Alle"), this,
                                     [this] { alleBeteiligtenAnzeigen(); });
        alle->setToolTip(raster_.art() == 1 ? QStringLiteral("alle beteiligten Klassenpläne anzeigen")
                                            : QStringLiteral("alle beteiligten Lehrerpläne anzeigen"));
    }
    namespace fk = fensterkennung;
    const int art = raster_.art();
    druckknopf(*l, schule(), art == 1 ? fk::lePlnDruck : art == 2 ? fk::klPlnDruck : fk::raPlnDruck, [this, art] {
        Fensterangaben angaben;
        angaben.art = art;
        angaben.element = element();
        return angaben;
    })->setIcon(s->standardIcon(QStyle::SP_DialogSaveButton));
}

void Planfenster::passeGroesseAn()
{
    const Zellstil stil = zellstil();
    // A cell holds two fields, or three with the room. With a column width of 40 and a row height
    // of 15, three fields give 120 by 15 side by side and 40 by 45 stacked.
    const int n = stil.raumAnzeigen ? 3 : 2;
    int cw = static_cast<int>(stil.untereinander ? stil.spaltenBreite : stil.spaltenBreite * n);
    int ch = static_cast<int>(stil.untereinander ? stil.zeilenHoehe * n : stil.zeilenHoehe);
    cw = std::max(cw, 30);
    ch = std::max(ch, 15);
    // The symbol layout's period heads are as wide as the longest period time in the small font.
    QStringList zeiten;
    for (int s = 1; s <= raster_.stunden(); ++s)
        zeiten << schule()->titelFuerStunde(s);
    QFont klein = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    klein.setPointSize(9);
    const int tw = symbolleiste() ? static_cast<int>(Schriften::zeitBreiteFuerFont(klein, zeiten)) + 10 : 70;
    gitter()->setzeStil(stil, QSize(cw, ch), QSize(tw, 20));
    // As large as the grid with its heads: the toolbars make do with that width and offer the rest
    // behind their extension button, so the longest of them must not widen the window; their
    // height is what the window's layout adds to the grid. The smallest window shows three days
    // and three periods.
    const int breite = std::max(gitter()->ganzeGroesse().width(), symbolleiste() ? 354 : 350);
    // Asked only after setzeStil, since the grid's new cell size enters the hint; subtracting the
    // grid then leaves the height of the toolbars.
    const int hoehe = sizeHint().height();
    const int leisten = hoehe - gitter()->ganzeGroesse().height();
    // Counts a one-pixel gap before the first cell and one after each: a head of 70 and cells of
    // 40 give 70 + 3 * 41 + 1 = 194.
    const int drei = gitter()->kopfGroesse().width() + 3 * (cw + 1) + 1;
    // Otherwise the layout would impose its own minimum, toolbars included, over the smaller one
    // set next.
    layout()->setSizeConstraint(QLayout::SetNoConstraint);
    setMinimumSize(std::min(drei, breite), gitter()->kopfGroesse().height() + 3 * (ch + 1) + 1 + leisten);
    const QScreen* schirm = QGuiApplication::primaryScreen();
    // Only the width is held to the screen; the height stays as computed.
    resize(schirm ? std::min(breite, schirm->availableGeometry().width()) : breite, hoehe);
}

void Planfenster::aktualisiere(const store::ChangeSet& aenderungen)
{
    // A deleted element's window is closing.
    const std::vector<store::Record*>& weg = aenderungen.deleted();
    // Compares pointers only and returns before raster_ could read the deleted element.
    if (std::find(weg.begin(), weg.end(), element()) != weg.end())
        return;
    // fuelle returns the indices of cells to repaint, so the rest of the grid keeps its picture.
    if (raster_.betroffen(aenderungen))
        gitter()->zeichneNeu(&raster_, raster_.fuelle(&aenderungen));
}

Planelement* Planfenster::nachbar(const Planelement* element, bool vorwaerts, bool ohneRaum)
{
    const std::vector<Planelement*> liste = planelemente(element->schule(), element->art());
    const auto it = std::find(liste.begin(), liste.end(), element);
    // An element that is not in its school's list has no neighbour; schritt then does nothing.
    if (it == liste.end())
        return nullptr;
    const int n = static_cast<int>(liste.size());
    const int start = static_cast<int>(it - liste.begin());
    const auto bei = [&](int schritte) {
        // The remainder of a negative number is negative in C++, hence the second modulo: one step
        // back from 0 among 5 gives (-1 + 5) % 5 = 4.
        return liste[static_cast<std::size_t>(((start + (vorwaerts ? schritte : -schritte)) % n + n) % n)];
    };
    // Starts at 1 and stops before n, so the element itself is not a hit; without one the plain
    // neighbour is taken.
    if (ohneRaum && element->art() != 5)
        for (int s = 1; s < n; ++s)
            if (bei(s)->hatSetzungOhneRaum())
                return bei(s);
    return bei(1);
}

// The set drops elements met in several courses, the vector collects them, and nachNr settles the
// order at the end. Courses marked nichtVerplanen are passed over.
std::vector<Planelement*> Planfenster::beteiligte(const Planelement* element)
{
    std::vector<Planelement*> liste;
    std::set<Planelement*> gesehen;
    for (const Kurs* k : element->alleKurse()) {
        if (k->nichtVerplanen())
            continue;
        const auto dazu = [&](Planelement* e) {
            if (gesehen.insert(e).second)
                liste.push_back(e);
        };
        if (element->art() == 1)
            for (Klasse* kl : k->klassen())
                dazu(kl);
        else if (element->art() == 2)
            for (Lehrer* le : k->lehrer())
                dazu(le);
    }
    return nachNr(liste);
}

void Planfenster::schritt(bool vorwaerts, Qt::KeyboardModifiers tasten)
{
    Planelement* ziel = nachbar(element(), vorwaerts, tasten & Qt::AltModifier);
    if (!ziel)
        return;
    // If no plan window comes back, this one stays open and nothing is lost.
    auto* neu = qobject_cast<Planfenster*>(Elementfenster::oeffne(ziel, fensterkennung::plan));
    if (!neu)
        return;
    neu->setzeModus(modus());
    if (tasten & Qt::ShiftModifier)
        return;
    // The new window takes over the position, which must be read before this one closes. With
    // Shift both stay and the new one is not moved.
    neu->move(frameGeometry().topLeft());
    close();
}

void Planfenster::alleBeteiligtenAnzeigen()
{
    std::vector<QWidget*> fenster{this};
    for (Planelement* e : beteiligte(element()))
        fenster.push_back(Elementfenster::planFenster(e));
    Elementfensterbefehl::kachele(fenster);
}
