/*
 * Builds one page per area, stacks them and lets one show at a time. The constructor and the
 * toolbar buttons both go through zeigeBereich, which refuses to leave a page while a spin box
 * holds unacceptable text, ends the running edit, then shows and loads the new page and fits the
 * window to it. Names, pages and toolbar actions are matched purely by index, so the three must
 * keep the same order. A change of the school is passed on to the current page alone.
 */
#include "Einstellungsfenster.h"

#include "Automatikseite.h"
#include "Deputatseite.h"
#include "Eckdatenseite.h"
#include "Fensterkennung.h"
#include "Grunddatenseite.h"
#include "Kalenderseite.h"
#include "Kurseseite.h"
#include "Plaeneseite.h"
#include "Versionenseite.h"
#include "Vertretungsseite.h"
#include "Weitereseite.h"
#include "Zeitenseite.h"

#include <QAbstractSpinBox>
#include <QActionGroup>
#include <QApplication>
#include <QLineEdit>
#include <QStackedWidget>
#include <QToolBar>

const QStringList& Einstellungsfenster::bereiche()
{
    static const QStringList b = {"Eckdaten", "Grunddaten", "Deputate", "Pläne",     "Kurse",
                                  "Versionen", "Kalender",  "Zeiten",   "Automatik", "Vertretung",
                                  "Weitere"};
    return b;
}

Einstellungsfenster::Einstellungsfenster(Schule* schule, const QString& bereich, QWidget* parent)
    : Dokumentfenster(schule, parent)
    , stapel_(new QStackedWidget(this))
    , knoepfe_(new QActionGroup(this))
{
    setObjectName(fensterkennung::einstellungen);
    // Same order as bereiche(), since seite() uses the index of a name as an index into this
    // vector. A name added there without a page at the same place would open the wrong page or
    // reach past the end.
    seiten_ = {new Eckdatenseite(schule, stapel_),  new Grunddatenseite(schule, stapel_),
               new Deputatseite(schule, stapel_),   new Plaeneseite(schule, stapel_),
               new Kurseseite(schule, stapel_),     new Versionenseite(schule, stapel_),
               new Kalenderseite(schule, stapel_),  new Zeitenseite(schule, stapel_),
               new Automatikseite(schule, stapel_), new Vertretungsseite(schule, stapel_),
               new Weitereseite(schule, stapel_)};
    auto* leiste = addToolBar(QStringLiteral("Bereiche"));
    leiste->setMovable(false);
    leiste->setToolButtonStyle(Qt::ToolButtonTextOnly);
    for (int i = 0; i < bereiche().size(); ++i) {
        stapel_->addWidget(seiten_[static_cast<std::size_t>(i)]);
        QAction* knopf = leiste->addAction(bereiche()[i]);
        knopf->setCheckable(true);
        knoepfe_->addAction(knopf);
        // The action group has already checked the clicked button when this runs. If the switch is
        // refused, the check goes back to the button of the page still shown. setChecked does not
        // emit triggered, so this causes no second switch.
        connect(knopf, &QAction::triggered, this, [this, i] {
            if (!zeigeBereich(bereiche()[i]))
                knoepfe_->actions()[bereiche().indexOf(bereich_)]->setChecked(true);
        });
    }
    setCentralWidget(stapel_);
    // Comes after the loop because zeigeBereich needs the filled stack and the actions. An empty
    // or unknown name opens the first area.
    zeigeBereich(bereiche().contains(bereich) ? bereich : bereiche().front());
}

Einstellungsseite* Einstellungsfenster::seite(const QString& bereich) const
{
    const int i = static_cast<int>(bereiche().indexOf(bereich));
    return i < 0 ? nullptr : seiten_[static_cast<std::size_t>(i)];
}

bool Einstellungsfenster::zeigeBereich(const QString& bereich)
{
    Einstellungsseite* neu = seite(bereich);
    if (!neu)
        return false;
    // Ending the edit in progress: a field that cannot take its text keeps the pane.
    if (auto* feld = qobject_cast<QAbstractSpinBox*>(QApplication::focusWidget());
        feld && isAncestorOf(feld) && !feld->hasAcceptableInput()) {
        QApplication::beep();
        return false;
    }
    // Losing the focus makes a field hand over its typed value. This happens before bereich_
    // changes, so the old page is still the current one when that value is written.
    if (QWidget* f = QApplication::focusWidget(); f && isAncestorOf(f))
        f->clearFocus();
    bereich_ = bereich;
    knoepfe_->actions()[bereiche().indexOf(bereich)]->setChecked(true);
    // Only the pane shown counts for the window's size.
    for (Einstellungsseite* s : seiten_)
        s->setSizePolicy(s == neu ? QSizePolicy::Preferred : QSizePolicy::Ignored,
                         s == neu ? QSizePolicy::Preferred : QSizePolicy::Ignored);
    stapel_->setCurrentWidget(neu);
    // Loads the page before the window is measured below, because its contents can change the size
    // hint.
    neu->zeige();
    // The window takes the pane's size; its top edge stays where it is.
    const QPoint oben = pos();
    adjustSize();
    resize(sizeHint().expandedTo(minimumSizeHint()));
    move(oben);
    setzeTitel(QStringLiteral("Einstellungen: ") + bereich);
    return true;
}

Fensterangaben Einstellungsfenster::fensterangaben() const
{
    Fensterangaben a;
    a.bereich = bereich_;
    return a;
}

// The other panes read the school again when they are shown.
void Einstellungsfenster::aktualisiere(const store::ChangeSet&)
{
    // bereich_ is empty until the first page has been shown; seite() then returns null and there
    // is nothing to refresh.
    if (Einstellungsseite* s = seite(bereich_))
        s->aktualisiere();
}
