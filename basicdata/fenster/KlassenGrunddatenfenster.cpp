/*
 * Builds the class-specific fields below those of the target-load window and keeps them in step
 * with the class. `aktualisiereSoll` is the one place that fills the widgets; it also stores the
 * courses in `kursZeilen_` in list order, so that double click, context menu and deletion can turn
 * a row back into a course through `kursIn`. Changes go out through `aendere`, `klassendaten` or
 * `Kursuebernahme`, not through the widgets. Taking over courses first makes sure that the class
 * has no set hours, then asks for source and manner.
 */
#include "KlassenGrunddatenfenster.h"

#include "Elementarten.h"
#include "Fensterfabrik.h"
#include "Klassendaten.h"
#include "KuerzelMit.h"
#include "KuerzelOhneController.h"
#include "Kursuebernahme.h"
#include "Records.h"
#include "Rueckfrage.h"
#include "UebernahmeDialog.h"
#include "Zeilenwahl.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>

KlassenGrunddatenfenster::KlassenGrunddatenfenster(Klasse* klasse, QWidget* parent)
    : Sollgrunddatenfenster(klasse, parent)
{
    // The buttons are indexed 0 and 1, but the teachers are numbered 1 and 2, hence `i + 1` for
    // both the handler and the label.
    for (int i = 0; i < 2; ++i) {
        lehrer_[i] = new QPushButton(centralWidget());
        connect(lehrer_[i], &QPushButton::clicked, this, [this, i] { klassenlehrerAendern(i + 1); });
        felder()->addRow(QStringLiteral("Klassenlehrer %1").arg(i + 1), lehrer_[i]);
    }
    doppelt_ = new QCheckBox(QStringLiteral("Gekoppelte Kurse einzeln zählen"), centralWidget());
    // `setChecked` in `aktualisiereSoll` also emits `toggled`. The comparison keeps such a refresh
    // from adding an undo step, as the class then already has that value.
    connect(doppelt_, &QCheckBox::toggled, this, [this](bool an) {
        if (this->klasse()->kopplungenDoppelt() != an)
            aendere(QStringLiteral("Kopplungen zählen"), [this, an] { this->klasse()->setKopplungenDoppelt(an); });
    });
    felder()->addRow(QString(), doppelt_);

    kurse_ = new QListWidget(centralWidget());
    kurse_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    kurse_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(kurse_, &QWidget::customContextMenuRequested, this, &KlassenGrunddatenfenster::zeigeGekoppelte);
    connect(kurse_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        if (Kurs* kurs = kursIn(kurse_->row(item)))
            Fensterfabrik::instanz().kursfenster(kurs, this->klasse());
    });
    auto* knoepfe = new QHBoxLayout;
    auto* neu = new QPushButton(QStringLiteral("Neuer Kurs"), centralWidget());
    loeschen_ = new QPushButton(QStringLiteral("Kurse löschen"), centralWidget());
    auto* uebernahme = new QPushButton(QStringLiteral("Kurse übernehmen …"), centralWidget());
    connect(neu, &QPushButton::clicked, this, &KlassenGrunddatenfenster::neuerKurs);
    connect(loeschen_, &QPushButton::clicked, this, &KlassenGrunddatenfenster::loescheKurse);
    connect(uebernahme, &QPushButton::clicked, this, [this] { uebernehmen(this->klasse()); });
    connect(kurse_, &QListWidget::itemSelectionChanged, this,
            [this] { loeschen_->setEnabled(kurse_->selectionModel()->hasSelection()); });
    loeschen_->setEnabled(false);
    knoepfe->addWidget(neu);
    knoepfe->addWidget(loeschen_);
    knoepfe->addWidget(uebernahme);
    inhalt()->addWidget(kurse_);
    inhalt()->addLayout(knoepfe);
    hinweis(QStringLiteral("Die Kurse der Klasse stehen in der Reihenfolge ihrer Fächer. Ein Doppelklick öffnet einen "
                           "Kurs, ein Rechtsklick zeigt die Kurse, mit denen er gekoppelt ist."));
    // The first fill has to happen here: while the base constructor runs, a virtual call cannot
    // reach this class's override, and the widgets above do not exist yet.
    aktualisiereSoll({});
}

Klasse* KlassenGrunddatenfenster::klasse() const
{
    return static_cast<Klasse*>(element());
}

void KlassenGrunddatenfenster::aktualisiereSoll(const store::ChangeSet&)
{
    Klasse* k = klasse();
    lehrer_[0]->setText(kuerzelOderOhne(k->klassenlehrer1()));
    lehrer_[1]->setText(kuerzelOderOhne(k->klassenlehrer2()));
    doppelt_->setChecked(k->kopplungenDoppelt());
    // By the number of the course's subject, as the class's timetable reads.
    kursZeilen_ = k->alleKurse();
    // Courses without a subject count as -1 and so precede subjects numbered from 0. Subject
    // numbers 3, none, 0, 3 become none, 0, 3, 3; being stable, the sort leaves the two courses of
    // subject 3 in their order from `alleKurse`.
    std::stable_sort(kursZeilen_.begin(), kursZeilen_.end(), [](const Kurs* a, const Kurs* b) {
        return (a->fach() ? a->fach()->nr() : -1) < (b->fach() ? b->fach()->nr() : -1);
    });
    // List and `kursZeilen_` must be refilled together and in the same order, because `kursIn`
    // uses the list row as index into the vector.
    kurse_->clear();
    for (const Kurs* kurs : kursZeilen_)
        kurse_->addItem(kurs->langZeile());
    loeschen_->setEnabled(false);
}

Kurs* KlassenGrunddatenfenster::kursIn(int zeile) const
{
    // With three courses, rows 0 to 2 give a course, while -1 and 3 give null. Callers pass -1 for
    // "no row" and must check the result.
    return zeile >= 0 && zeile < static_cast<int>(kursZeilen_.size()) ? kursZeilen_[static_cast<std::size_t>(zeile)]
                                                                       : nullptr;
}

void KlassenGrunddatenfenster::klassenlehrerAendern(int welcher)
{
    Lehrer* jetzt = welcher == 1 ? klasse()->klassenlehrer1() : klasse()->klassenlehrer2();
    // Any result but 1 leaves the teacher as is. Choosing "without" is a confirmed choice and
    // passes null below, which is different from cancelling.
    KuerzelOhneController wahl(schule(), elementarten::alsElemente(schule()->lehrer()), jetzt, this);
    if (wahl.exec() != 1)
        return;
    klassendaten::setzeKlassenlehrer(*klasse(), welcher,
                                     wahl.ohneGewaehlt() ? nullptr : static_cast<Lehrer*>(wahl.gewaehltesElement()));
}

void KlassenGrunddatenfenster::neuerKurs()
{
    klassendaten::neuerKurs(*klasse());
}

void KlassenGrunddatenfenster::loescheKurse()
{
    std::vector<Kurs*> auswahl;
    // Rows are turned into course pointers before anything is deleted, since row numbers lose
    // their meaning as soon as the list is refilled.
    for (const int zeile : zeilenwahl::zeilen(*kurse_))
        if (Kurs* k = kursIn(zeile))
            auswahl.push_back(k);
    klassendaten::loescheKurse(*klasse(), auswahl);
}

void KlassenGrunddatenfenster::zeigeGekoppelte(const QPoint& punkt)
{
    const QModelIndex index = kurse_->indexAt(punkt);
    // A right click below the last row has no valid index; it becomes -1, `kursIn` gives null and
    // no menu appears.
    Kurs* kurs = kursIn(index.isValid() ? index.row() : -1);
    if (!kurs)
        return;
    std::vector<QString> zeilen;
    for (const Kurs* k : kurs->gekoppelteKurse())
        zeilen.push_back(k->langZeile());
    zeigeKurse(QStringLiteral("Klassengrunddaten Contextmenu"), zeilen);
}

bool KlassenGrunddatenfenster::frageGesetzteStunden()
{
    // The answer is the index in the button list, so only "Ja" at 0 yields true.
    return rueckfrage(this,
                      QStringLiteral("Das Kopieren von Kursen einer anderen Klasse ist nicht möglich. Einige Kurse "
                                     "dieser Klasse sind schon im Plan gesetzt."),
                      QStringLiteral("Sollen die schon gesetzen Stunden aus dem Plan der Klasse entfernt werden?"),
                      {QStringLiteral("Ja"), QStringLiteral("Nein")}, 1) == 0;
}

void KlassenGrunddatenfenster::uebernehmen(Klasse* quelle)
{
    Klasse* ziel = klasse();
    // With set hours in the target, this call never copies: "Ja" removes the hours, "Nein" changes
    // nothing, and both end here. Copying then has to be started again.
    if (Kursuebernahme::zielGesetzt(*ziel)) {
        if (frageGesetzteStunden())
            Kursuebernahme::entferneGesetzteStunden(*ziel);
        return;
    }
    UebernahmeDialog dialog(ziel, quelle, this);
    const int code = dialog.exec();
    if (code == UebernahmeDialog::andereKlasse) {
        // Picking another class starts the whole procedure again with it as source, including the
        // check for set hours. Cancelling the picker ends without copying.
        KuerzelMit wahl(schule(), elementarten::alsElemente(schule()->klassen()), quelle, this);
        if (wahl.exec() == 1 && wahl.gewaehltesElement())
            uebernehmen(static_cast<Klasse*>(wahl.gewaehltesElement()));
    } else if (code == 1) {
        Kursuebernahme::uebernimm(*ziel, *quelle, Kursuebernahme::artAusZahl(dialog.art()), dialog.raumErsetzen());
    }
}
