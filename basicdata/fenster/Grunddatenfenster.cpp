/*
 * Provides the frame shared by the basic-data windows: a row of buttons, the info line, a free
 * area for the derived window and, for plan elements, the box of blocked hours. User edits pass
 * through aendere, which wraps them in an undo step; changes of the school come back through
 * aktualisiere, which refreshes the frame and then calls the derived window's aktualisiereInhalt.
 * The element lists keep element pointers in their items, written by fuelle and read by elementIn.
 * Moving to a neighbour or another kind of window closes this one unless Shift is held.
 */
#include "Grunddatenfenster.h"

#include "Einstellungen.h"
#include "Elementarten.h"
#include "Elementfenster.h"
#include "Fensterfabrik.h"
#include "Fensterkennung.h"
#include "Grunddatenschritt.h"
#include "Hinweisknopf.h"
#include "Praeferenzbindung.h"
#include "Records.h"
#include "Sperrungsmatrix.h"

#include <QApplication>
#include <QCheckBox>
#include <QCursor>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

namespace fk = fensterkennung;

Grunddatenfenster::Grunddatenfenster(Element* element, QWidget* parent)
    : Dokumentfenster(element->schule(), parent), element_(element)
{
    setObjectName(fk::grunddaten);
    setzeTitel(QStringLiteral("Grunddaten %1").arg(element->kuerzel()));
    // Must run before baueSperrung, which appends its box to the layout of the central widget set
    // here.
    baueRahmen();
    if (element->is<Planelement>())
        baueSperrung();
}

void Grunddatenfenster::baueRahmen()
{
    auto* mitte = new QWidget(this);
    auto* spalte = new QVBoxLayout(mitte);
    knoepfe_ = new QHBoxLayout;
    auto* voriger = new QPushButton(QStringLiteral("◀"), mitte);
    auto* naechster = new QPushButton(QStringLiteral("▶"), mitte);
    voriger->setToolTip(QStringLiteral("Voriges Element"));
    naechster->setToolTip(QStringLiteral("Nächstes Element"));
    connect(voriger, &QPushButton::clicked, this, [this] { schritt(-1); });
    connect(naechster, &QPushButton::clicked, this, [this] { schritt(1); });
    knoepfe_->addWidget(voriger);
    knoepfe_->addWidget(naechster);
    knoepfe_->addStretch();
    if (!element_->is<UV>())
        connect(wechselKnopf(QStringLiteral("Deputat"), fk::deputat), &QPushButton::clicked, this,
                [this] { wechsle(Elementfenster::depFenster(element_)); });
    // Null for elements without a plan, which therefore get no plan button.
    if (auto* p = dynamic_cast<Planelement*>(element_))
        connect(wechselKnopf(QStringLiteral("Plan"), fk::plan), &QPushButton::clicked, this,
                [this, p] { wechsle(Elementfenster::planFenster(p)); });
    druck_ = new QPushButton(QStringLiteral("Drucken …"), mitte);
    connect(druck_, &QPushButton::clicked, this, &Grunddatenfenster::drucke);
    knoepfe_->addWidget(druck_);
    spalte->addLayout(knoepfe_);

    auto* form = new QFormLayout;
    info_ = new QLineEdit(element_->info(), mitte);
    connect(info_, &QLineEdit::editingFinished, this, &Grunddatenfenster::infoGeaendert);
    form->addRow(QStringLiteral("Info"), info_);
    spalte->addLayout(form);
    // Derived windows add their widgets to this inner layout. The box of blocked hours is appended
    // below it, so it stays at the bottom even though the derived constructor runs later.
    inhalt_ = new QVBoxLayout;
    spalte->addLayout(inhalt_);
    setCentralWidget(mitte);
}

void Grunddatenfenster::baueSperrung()
{
    auto* box = new QGroupBox(QStringLiteral("Sperrungen"), centralWidget());
    auto* spalte = new QVBoxLayout(box);
    matrix_ = new Sperrungsmatrix(box);
    // The cast relies on the constructor, which calls this method for plan elements only;
    // elsewhere `matrix_` stays null, and aktualisiere tests for that.
    matrix_->setSperrung(static_cast<Planelement*>(element_)->aktuelleSperrung());
    matrix_->setBesitzer(element_);
    spalte->addWidget(matrix_, 0, Qt::AlignLeft);
    auto* farbe = praeferenzbindung::flag(box, praef::sperrKursfarbe, QStringLiteral("Kursfarben"));
    // The matrix follows the choice, also when another window makes it.
    Einstellungen::instanz().beobachte(this, praef::sperrKursfarbe, [this] { matrix_->aktualisiere(); });
    spalte->addWidget(farbe);
    sperrBox_ = box;
    passeSperrungAn();
    static_cast<QVBoxLayout*>(centralWidget()->layout())->addWidget(box, 0, Qt::AlignLeft);
}

// The box never gets narrower than the cells it holds, whatever the style's margins.
void Grunddatenfenster::passeSperrungAn()
{
    matrix_->setSichtbareTage(schule()->maximaleTage());
    // A result of 0 means there is no set width for this number of days, and none is fixed. For 5
    // days the width is 188, but a size hint of 200 would win.
    if (const int breite = sperrBoxBreite(schule()->maximaleTage()))
        sperrBox_->setFixedWidth(std::max(breite, sperrBox_->sizeHint().width()));
}

int Grunddatenfenster::sperrBoxBreite(int tage)
{
    switch (tage) {
    case 7: return 234;
    case 6: return 210;
    case 5: return 188;
    default: return 0;
    }
}

void Grunddatenfenster::infoGeaendert()
{
    // editingFinished also comes when the field merely loses focus, so without this comparison
    // leaving it untouched would create an undo step.
    if (info_->text() != element_->info())
        aendere(elementarten::zurZeile(elementarten::zeileVon(*element_)).infoAenderung,
                [this] { element_->setInfo(info_->text()); });
}

void Grunddatenfenster::aendere(const QString& name, const std::function<void()>& aenderung)
{
    // The action lives until the end of the method, so everything the callback changes falls into
    // this one named step. The callback runs before the method returns and may capture by
    // reference.
    store::Context::Action aktion(context(), name);
    aenderung();
}

void Grunddatenfenster::aktualisiere(const store::ChangeSet& aenderungen)
{
    // An element that is no longer live, such as a deleted one, must not be read for title or
    // contents.
    if (!element_->isLive())
        return;
    setzeTitel(QStringLiteral("Grunddaten %1").arg(element_->kuerzel()));
    // While the field has the focus its text may be half typed, so a change made elsewhere does
    // not overwrite it.
    if (!info_->hasFocus() && info_->text() != element_->info())
        info_->setText(element_->info());
    if (matrix_) {
        auto* p = static_cast<Planelement*>(element_);
        // The matrix gets a new record only when the element's current one is a different one. The
        // number of days is adapted in either case, as the school's setting may have changed.
        if (matrix_->sperrung() != p->aktuelleSperrung())
            matrix_->setSperrung(p->aktuelleSperrung());
        passeSperrungAn();
    }
    aktualisiereInhalt(aenderungen);
}

bool Grunddatenfenster::shift()
{
    return QApplication::keyboardModifiers().testFlag(Qt::ShiftModifier);
}

void Grunddatenfenster::schritt(int richtung)
{
    Element* nachbar = grunddatenschritt::nachbar(*element_, richtung);
    // Shift and the position are read before the other window opens, so that they reflect the
    // moment of the click.
    const bool bleiben = shift();
    const QPoint ecke = pos();
    QWidget* neu = Elementfenster::oeffne(nachbar, fk::grunddaten);
    // If no window could be opened, this one stays, so the user is not left without either.
    if (!neu || bleiben)
        return;
    // The neighbour takes over the exact place, so repeated clicks seem to leaf through one
    // window.
    neu->move(ecke);
    close();
}

void Grunddatenfenster::wechsle(QWidget* fenster)
{
    if (!fenster)
        return;
    fenster->raise();
    fenster->activateWindow();
    if (!shift())
        close();
}

QPushButton* Grunddatenfenster::wechselKnopf(const QString& titel, const QString& kennung)
{
    auto* knopf = new QPushButton(titel, centralWidget());
    // The button is still shown, but disabled, when the factory knows no window of this kind.
    knopf->setEnabled(Fensterfabrik::instanz().hatElementfenster(kennung));
    // Before the print button exists, the new button goes to the end; afterwards it goes in front
    // of the last item. With 6 items, print being the last at index 5, it is inserted at 5 and
    // print moves to 6.
    knoepfe_->insertWidget(knoepfe_->count() - (druck_ ? 1 : 0), knopf);
    return knopf;
}

void Grunddatenfenster::hinweis(const QString& text)
{
    knoepfe_->addWidget(new Hinweisknopf(text, centralWidget()));
}

void Grunddatenfenster::ohneDruck()
{
    druck_->hide();
}

// The window as it stands on the screen, without its title bar, scaled onto the page.
void Grunddatenfenster::drucke()
{
    QPrinter drucker;
    QPrintDialog dialog(&drucker, this);
    if (dialog.exec() == QDialog::Accepted)
        druckeAuf(drucker);
}

void Grunddatenfenster::druckeAuf(QPrinter& drucker)
{
    QPainter maler(&drucker);
    QWidget* w = centralWidget();
    const QRectF seite = drucker.pageRect(QPrinter::DevicePixel);
    // The smaller ratio keeps the proportions and fits both directions: a window of 800 by 600 on
    // a page of 4000 by 6000 gives 5 and 10, so it is drawn with 5 as 4000 by 3000.
    const double faktor = std::min(seite.width() / w->width(), seite.height() / w->height());
    maler.scale(faktor, faktor);
    w->render(&maler);
}

QListWidget* Grunddatenfenster::elementListe(bool mitPlan)
{
    auto* liste = new QListWidget(centralWidget());
    // `mitPlan` is fixed per list when it is created; it decides whether Alt with a double click
    // may open the plan.
    connect(liste, &QListWidget::itemDoubleClicked, this,
            [mitPlan](QListWidgetItem* item) { oeffneAusListe(elementIn(item), mitPlan); });
    return liste;
}

void Grunddatenfenster::fuelle(QListWidget* liste, const Zeilen& zeilen)
{
    liste->clear();
    for (const auto& [element, text] : zeilen) {
        auto* item = new QListWidgetItem(text, liste);
        // Stored as an untyped pointer, which elementIn casts back to Element*; both places must
        // agree on that type. The item does not own the element, and the pointers are only renewed
        // when the list is filled again.
        item->setData(Qt::UserRole, QVariant::fromValue(static_cast<void*>(element)));
    }
}

Element* Grunddatenfenster::elementIn(const QListWidgetItem* item)
{
    // A null item gives a null element, which oeffneAusListe ignores.
    return item ? static_cast<Element*>(item->data(Qt::UserRole).value<void*>()) : nullptr;
}

void Grunddatenfenster::oeffneAusListe(Element* element, bool mitPlan)
{
    if (!element)
        return;
    const auto tasten = QApplication::keyboardModifiers();
    QWidget* fenster = nullptr;
    // Shift is tested first and wins over Alt when both are held. Alt on an element without a
    // plan, or in a list without `mitPlan`, falls through to the basic-data window.
    if (tasten.testFlag(Qt::ShiftModifier))
        fenster = Elementfenster::depFenster(element);
    else if (mitPlan && tasten.testFlag(Qt::AltModifier) && element->is<Planelement>())
        fenster = Elementfenster::planFenster(static_cast<Planelement*>(element));
    else
        fenster = Elementfenster::grdatFenster(element);
    if (fenster) {
        fenster->raise();
        fenster->activateWindow();
    }
}

void Grunddatenfenster::zeigeKurse(const QString& titel, const std::vector<QString>& zeilen)
{
    // The menu serves as a read-only list: its entries have no action attached, and exec returns
    // once it is closed, so it can live on the stack. Without courses no menu appears.
    QMenu menue(titel, this);
    for (const QString& z : zeilen)
        menue.addAction(z);
    if (!zeilen.empty())
        menue.exec(QCursor::pos());
}
