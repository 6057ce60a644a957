/*
 * Lists the courses of a coupling in the order `nachNr` gives them, as text that cannot be
 * selected. The list is emptied and refilled on every update.
 */
#include "KopplungsGrunddatenfenster.h"

#include "NachNr.h"
#include "Records.h"

#include <QBoxLayout>
#include <QLabel>
#include <QListWidget>

KopplungsGrunddatenfenster::KopplungsGrunddatenfenster(Kopplung* kopplung, QWidget* parent)
    : Grunddatenfenster(kopplung, parent)
{
    ohneDruck();
    inhalt()->addWidget(new QLabel(QStringLiteral("Kurse"), centralWidget()));
    kurse_ = new QListWidget(centralWidget());
    kurse_->setSelectionMode(QAbstractItemView::NoSelection);
    inhalt()->addWidget(kurse_);
    // The base constructor cannot reach this override, so the first fill is started here, once the
    // list exists.
    aktualisiereInhalt({});
}

void KopplungsGrunddatenfenster::aktualisiereInhalt(const store::ChangeSet&)
{
    kurse_->clear();
    for (const Kurs* k : nachNr(static_cast<Kopplung*>(element())->kurse()))
        kurse_->addItem(k->langZeileMitRaum());
}
