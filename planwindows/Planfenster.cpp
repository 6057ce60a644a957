/*
 * Shows the week plan of one teacher, class or room. raster_ works out the cells and gitter()
 * draws them: the constructor fills the raster before handing it over, and a later change set
 * refills it and redraws what fuelle() reports. The second toolbar row steps to a neighbour's
 * plan, opens the element's other windows, tiles the plans of those involved and offers the print
 * dialog.
 */
#include "Planfenster.h"

#include "Druckknopf.h"
#include "Einstellungen.h"
#include "Elementfenster.h"
#include "Elementfensterbefehl.h"
#include "Fensterkennung.h"
#include "NachNr.h"
#include "Planelemente.h"
#include "Records.h"

#include <QGuiApplication>
#include <QScreen>
#include <QToolBar>

#include <algorithm>
#include <set>


Planfenster::Planfenster(Planelement* element, QWidget* parent)
    : Plangitterfenster(element->schule(), Plangitter::Form::woche, parent),
      raster_(element, element->schule()->maximaleTage(),
              Einstellungen::instanz().lies(praef::planStdProTag))
{
    setzeTitel(QStringLiteral("Plan %1").arg(element->kuerzel()));
    raster_.fuelle();
    baueLeiste();
    QStringList tage, stunden;
    for (int t = 1; t <= raster_.tage(); ++t)
        tage << Schule::titelFuerTag(t);
    for (int s = 1; s <= raster_.stunden(); ++s)
        stunden << schule()->titelFuerStunde(s);
    gitter()->setzeRaster({&raster_});
    gitter()->setzeKoepfe(tage, stunden);
    // Comes last, because it measures the filled raster and the toolbar befehle_, which
    // baueLeiste() creates.
    passeGroesseAn();
}

// The element's commands get a row of their own under the edit modes, so that the window needs
// little more than its days' width and several plans fit side by side.
void Planfenster::baueLeiste()
{
    addToolBarBreak();
    QToolBar* l = addToolBar(QString());
    l->setMovable(false);
    befehle_ = l;
    l->addAction(QStringLiteral("◀"), this, [this] { schritt(false, QGuiApplication::keyboardModifiers()); });
    l->addAction(QStringLiteral("▶"), this, [this] { schritt(true, QGuiApplication::keyboardModifiers()); });
    // The buttons below copy this helper, since it is a local that ends with baueLeiste(). Shift
    // is read at the click, before another window is activated, and keeps the plan open.
    const auto weiter = [this](QWidget* (*finde)(Element*)) {
        const bool bleibt = QGuiApplication::keyboardModifiers() & Qt::ShiftModifier;
        if (QWidget* f = finde(element())) {
            f->raise();
            f->activateWindow();
        }
        if (!bleibt)
            close();
    };
    l->addAction(QStringLiteral("Grunddaten"), this, [weiter] { weiter(&Elementfenster::grdatFenster); });
    l->addAction(QStringLiteral("Deputat"), this, [weiter] { weiter(&Elementfenster::depFenster); });
    // beteiligte() finds nobody for a room, so a room's plan has no such button.
    if (raster_.art() != 5) {
        QAction* alle = l->addAction(QStringLiteral("Alle"), this, [this] { alleBeteiligtenAnzeigen(); });
        alle->setToolTip(raster_.art() == 1 ? QStringLiteral("alle beteiligten Klassenpläne anzeigen")
                                            : QStringLiteral("alle beteiligten Lehrerpläne anzeigen"));
    }
    namespace fk = fensterkennung;
    const int art = raster_.art();
    druckknopf(*l, schule(), art == 1 ? fk::lePlnDruck : art == 2 ? fk::klPlnDruck : fk::raPlnDruck, [art] {
        Fensterangaben angaben;
        angaben.art = art;
        return angaben;
    });
}

void Planfenster::passeGroesseAn()
{
    const Zellstil stil = zellstil();
    // A cell holds two texts, or three with the room. They multiply the height when stacked and
    // the width when side by side: three stacked lines of 12 make a cell 36 high.
    const int n = stil.raumAnzeigen ? 3 : 2;
    int cw = static_cast<int>(stil.untereinander ? stil.spaltenBreite : stil.spaltenBreite * n);
    int ch = static_cast<int>(stil.untereinander ? stil.zeilenHoehe * n : stil.zeilenHoehe);
    cw = std::max(cw, 30);
    ch = std::max(ch, 15);
    const int tw = 70;
    gitter()->setzeStil(stil, QSize(cw, ch), QSize(tw, 20));
    // Wide enough for the days and for every command of both rows.
    const int breite = std::max({raster_.tage() * (cw + 1) + 1 + tw + 40, 350, leiste()->sizeHint().width(),
                                 befehle_->sizeHint().width()});
    const int hoehe = raster_.stunden() * (ch + 1) + 1 + 20 + 80 + befehle_->sizeHint().height();
    const QScreen* schirm = QGuiApplication::primaryScreen();
    resize(schirm ? std::min(breite, schirm->availableGeometry().width()) : breite, hoehe);
}

void Planfenster::aktualisiere(const store::ChangeSet& aenderungen)
{
    // A deleted element's window is closing.
    const std::vector<store::Record*>& weg = aenderungen.deleted();
    if (std::find(weg.begin(), weg.end(), element()) != weg.end())
        return;
    if (raster_.betroffen(aenderungen))
        gitter()->zeichneNeu(&raster_, raster_.fuelle(&aenderungen));
}

// Finds the next or previous element of the same kind, going round at the ends, or null if the
// element is not in its school's list. With ohneRaum it looks for the nearest one with a lesson
// lacking a room and falls back to the direct neighbour; rooms ignore that wish.
Planelement* Planfenster::nachbar(const Planelement* element, bool vorwaerts, bool ohneRaum)
{
    const std::vector<Planelement*> liste = planelemente(element->schule(), element->art());
    const auto it = std::find(liste.begin(), liste.end(), element);
    if (it == liste.end())
        return nullptr;
    const int n = static_cast<int>(liste.size());
    const int start = static_cast<int>(it - liste.begin());
    const auto bei = [&](int schritte) {
        // The remainder of a negative number is negative in C++, hence the added n: one step back
        // from index 0 of 5 gives -1, then 4, the last element.
        return liste[static_cast<std::size_t>(((start + (vorwaerts ? schritte : -schritte)) % n + n) % n)];
    };
    if (ohneRaum && element->art() != 5)
        for (int s = 1; s < n; ++s)
            if (bei(s)->hatSetzungOhneRaum())
                return bei(s);
    return bei(1);
}

// Collects the classes of a teacher's courses or the teachers of a class's, leaving out courses
// marked nichtVerplanen. The set only filters duplicates, as its own order is that of the
// pointers; nachNr() sorts the result.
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
    // The cast also yields null if no window came back, and then this plan stays open.
    auto* neu = qobject_cast<Planfenster*>(Elementfenster::oeffne(ziel, fensterkennung::plan));
    if (!neu)
        return;
    // The edit mode goes along in either case; without Shift the new plan also takes this one's
    // position, read before closing.
    neu->setzeModus(modus());
    if (tasten & Qt::ShiftModifier)
        return;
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
