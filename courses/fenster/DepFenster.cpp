/*
 * Shows the courses of one element, filtered by the null filter from the school's rules, in a
 * window whose height follows the row count up to the screen's limit. Stepping opens the
 * neighbour's window at this window's position and closes this one. The steps and the jumps to
 * basic data and plan share one rule: holding Shift keeps this window open.
 */
#include "DepFenster.h"

#include "Deputatsmodell.h"
#include "Elementfenster.h"
#include "Fensterfabrik.h"
#include "Fensterkennung.h"
#include "Nachbarn.h"
#include "Records.h"
#include "Tabellenmasse.h"

#include <QApplication>
#include <QScreen>
#include <QToolBar>

DepFenster::DepFenster(Element* element, QWidget* parent)
    : Kurslistenfenster(element->schule(), parent), element_(element)
{
    filter_ = nullfilterElement(element->schule()->regeln().depNullAnzeige);
    setzeTitel(QStringLiteral("Deputat %1").arg(element->kuerzel()));
    werkzeuge()->addSeparator();
    knopf(QStringLiteral("Voriger"), QStyle::SP_ArrowBack, [this] { voriger(); });
    knopf(QStringLiteral("Nächster"), QStyle::SP_ArrowForward, [this] { naechster(); });
    QAction* grunddaten = knopf(QStringLiteral("Grunddaten"), QStyle::SP_FileDialogInfoView, [this] { zuDenGrunddaten(); });
    grunddaten->setEnabled(Fensterfabrik::instanz().hatElementfenster(fensterkennung::grunddaten));
    // Couplings and subjects have no plan.
    if (element->is<Planelement>()) {
        QAction* plan = knopf(QStringLiteral("Plan"), QStyle::SP_DesktopIcon, [this] { zumPlan(); });
        plan->setEnabled(Fensterfabrik::instanz().hatElementfenster(fensterkennung::plan));
    }
    baue();
    resize(900, passendeHoehe());
}

// The limit is for the client area, so the frame is taken off the screen height: with 1040
// available and a frame of 30, the list gets at most 1010.
int DepFenster::passendeHoehe() const
{
    // Never taller than the screen: the list scrolls instead.
    const int hoehe = listenlayout::depFensterHoehe(modell()->rowCount(), layoutNummer());
    const QScreen* schirm = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!schirm)
        return hoehe;
    const int rahmen = frameGeometry().height() - geometry().height();
    return std::min(hoehe, schirm->availableGeometry().height() - std::max(rahmen, 0));
}

std::vector<Kurs*> DepFenster::kurse() const
{
    // An element that is no longer live gives an empty list instead of being asked for its
    // courses.
    if (!element_->isLive())
        return {};
    std::vector<Kurs*> liste = element_->alleKurse();
    std::erase_if(liste, [this](const Kurs* k) { return !zeigt(filter_, *k); });
    return liste;
}

int DepFenster::druckArt() const { return element_->art(); }

void DepFenster::nachAenderung()
{
    const int hoehe = passendeHoehe();
    // The width stays as the user set it; only the height follows the rows.
    if (hoehe != height())
        resize(width(), hoehe);
}

void DepFenster::weiterZu(QWidget* fenster)
{
    if (!fenster)
        return;
    fenster->raise();
    fenster->activateWindow();
    if (!(QApplication::keyboardModifiers() & Qt::ShiftModifier))
        close();
}

void DepFenster::schritt(int richtung)
{
    Element* ziel = nachbarn::element(*element_, richtung);
    if (!ziel)
        return;
    // Read before the other window opens, so the keys held at the step itself decide.
    const bool shift = QApplication::keyboardModifiers() & Qt::ShiftModifier;
    QWidget* neu = Elementfenster::oeffne(ziel, fensterkennung::deputat);
    if (!neu)
        return;
    if (!shift) {
        neu->move(pos());
        close();
    }
}

void DepFenster::zuDenGrunddaten()
{
    weiterZu(Elementfenster::grdatFenster(element_));
}

void DepFenster::zumPlan()
{
    // The check makes the downcast valid; for other elements the call does nothing.
    if (element_->is<Planelement>())
        weiterZu(Elementfenster::planFenster(static_cast<Planelement*>(element_)));
}
