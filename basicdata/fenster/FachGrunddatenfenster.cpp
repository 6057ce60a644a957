/*
 * Fills the common basic-data window for a subject with two flags and two lists, one of teachers
 * and one of classes. The constructor builds the widgets and then loads them through
 * aktualisiereInhalt, the same path that later changes of the school take. Double clicks on the
 * lists are handled by the base class; a right click is handled here and shows the courses that
 * link the clicked teacher or class with the subject.
 */
#include "FachGrunddatenfenster.h"

#include "NachNr.h"
#include "Records.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>

FachGrunddatenfenster::FachGrunddatenfenster(Fach* fach, QWidget* parent) : Grunddatenfenster(fach, parent)
{
    standard_ = schalter(QStringLiteral("Standardfach"), QStringLiteral("Standardeinstellung ändern"),
                         &Fach::istStandard, &Fach::setIstStandard);
    bereitschaft_ = schalter(QStringLiteral("Bereitschaft"), QStringLiteral("Bereitschaftseinstellung ändern"),
                             &Fach::istBereitschaft, &Fach::setIstBereitschaft);
    inhalt()->addWidget(standard_);
    inhalt()->addWidget(bereitschaft_);
    auto* listen = new QGridLayout;
    lehrer_ = elementListe(true);
    klassen_ = elementListe(true);
    listen->addWidget(new QLabel(QStringLiteral("Lehrer"), centralWidget()), 0, 0);
    listen->addWidget(new QLabel(QStringLiteral("Klassen"), centralWidget()), 0, 1);
    listen->addWidget(lehrer_, 1, 0);
    listen->addWidget(klassen_, 1, 1);
    // One handler serves both lists; the captured `liste` is needed to turn the click position
    // into an item.
    for (QListWidget* liste : {lehrer_, klassen_}) {
        liste->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(liste, &QWidget::customContextMenuRequested, this,
                [this, liste](const QPoint& p) { zeigeKurseVon(liste, p); });
    }
    inhalt()->addLayout(listen);
    hinweis(QStringLiteral("Bei den Lehrern steht ihre Summe der Wochenstunden in diesem Fach (aktuelle Planversion), "
                           "bei den Klassen die Zahl der gesetzten Stunden in allen Planversionen. Ein Rechtsklick "
                           "zeigt die Kurse."));
    // Called here because the base constructor runs before these widgets exist and could not reach
    // this override anyway.
    aktualisiereInhalt({});
}

Fach* FachGrunddatenfenster::fach() const
{
    // The constructor accepts nothing but a Fach, so the cast holds.
    return static_cast<Fach*>(element());
}

void FachGrunddatenfenster::aktualisiereInhalt(const store::ChangeSet&)
{
    // The change set is not looked at: flags and both lists are loaded afresh on each call, and a
    // selection in the lists is lost with it.
    Fach* f = fach();
    standard_->setChecked(f->istStandard());
    bereitschaft_->setChecked(f->istBereitschaft());
    Zeilen lehrer, klassen;
    for (Lehrer* l : nachNr(f->lehrer()))
        lehrer.emplace_back(l, l->lehrerZeileFuerFach(f));
    for (Klasse* k : f->klassen())
        klassen.emplace_back(k, k->klassenZeileFuerFach(f));
    fuelle(lehrer_, lehrer);
    fuelle(klassen_, klassen);
}

void FachGrunddatenfenster::zeigeKurseVon(QListWidget* liste, const QPoint& punkt)
{
    QListWidgetItem* item = liste->itemAt(punkt);
    // A click on the empty area below the entries hits no item and shows nothing.
    if (!item)
        return;
    liste->setCurrentItem(item);
    const Element* e = elementIn(item);
    std::vector<QString> zeilen;
    // Starts from the subject's courses and keeps those with the clicked element, so its courses
    // in other subjects do not appear. The element's kind decides whether the teachers or the
    // classes of a course are searched.
    for (Kurs* k : nachNr(fach()->kurse()))
        if ((e->is<Lehrer>() && k->lehrer().contains(static_cast<const Lehrer*>(e))) ||
            (e->is<Klasse>() && k->klassen().contains(static_cast<const Klasse*>(e))))
            zeilen.push_back(k->langZeileMitRaum());
    zeigeKurse(QString(), zeilen);
}
