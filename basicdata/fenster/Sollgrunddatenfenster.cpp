/*
 * Adds a form with target load, actual and remaining load and a home-room button to an element's
 * window. A changed load goes to the model through aendere under a name; the way back is
 * aktualisiereInhalt, which refills the fields and then calls the hook aktualisiereSoll for
 * derived windows. A room is picked in a dialog and handed to raumwechsel, which receives the
 * question box as a callback.
 */
#include "Sollgrunddatenfenster.h"

#include "Elementarten.h"
#include "KuerzelOhneController.h"
#include "Records.h"
#include "Rueckfrage.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

Sollgrunddatenfenster::Sollgrunddatenfenster(Sollelement* element, QWidget* parent)
    : Grunddatenfenster(element, parent)
{
    felder_ = new QFormLayout;
    soll_ = new QSpinBox(centralWidget());
    soll_->setRange(0, 1000000);
    soll_->setValue(element->aktuellerSollWert());
    soll_->setEnabled(element->aktuelleSollStunde() != nullptr);
    // editingFinished also fires when the field merely loses the focus, so the comparison keeps an
    // unchanged value from becoming an edit.
    connect(soll_, &QSpinBox::editingFinished, this, [this] {
        if (soll_->value() != sollelement()->aktuellerSollWert())
            aendere(QStringLiteral("Soll ändern"), [this] { sollelement()->setAktuellerSollWert(soll_->value()); });
    });
    felder_->addRow(QStringLiteral("Soll"), soll_);
    werte_ = new QLabel(centralWidget());
    felder_->addRow(QStringLiteral("Ist / Rest"), werte_);
    raum_ = new QPushButton(centralWidget());
    connect(raum_, &QPushButton::clicked, this, &Sollgrunddatenfenster::raumAendern);
    felder_->addRow(QStringLiteral("Raum"), raum_);
    inhalt()->addLayout(felder_);
    // Virtual calls made during construction stop at this class, so the aktualisiereSoll reached
    // from here is the empty one; a derived window has to fill its own fields once it has built
    // them.
    Sollgrunddatenfenster::aktualisiereInhalt({});
}

Sollelement* Sollgrunddatenfenster::sollelement() const
{
    return static_cast<Sollelement*>(element());
}

QString Sollgrunddatenfenster::kuerzelOderOhne(const Element* element)
{
    return element ? element->kuerzel() : QStringLiteral("ohne");
}

void Sollgrunddatenfenster::aktualisiereInhalt(const store::ChangeSet& aenderungen)
{
    Sollelement* e = sollelement();
    // A refresh while the user is typing would overwrite the half-entered number.
    if (!soll_->hasFocus())
        soll_->setValue(e->aktuellerSollWert());
    soll_->setEnabled(e->aktuelleSollStunde() != nullptr);
    werte_->setText(QStringLiteral("%1 / %2").arg(e->istWertString(), e->restWertString()));
    raum_->setText(kuerzelOderOhne(e->raum()));
    aktualisiereSoll(aenderungen);
}

void Sollgrunddatenfenster::raumAendern()
{
    std::vector<Element*> raeume = elementarten::alsElemente(schule()->raeume());
    KuerzelOhneController wahl(schule(), raeume, sollelement()->raum(), this);
    if (wahl.exec() != 1)
        return;
    // Null means that "ohne" was chosen and the element is to have no home room.
    auto* neu = wahl.ohneGewaehlt() ? nullptr : static_cast<Raum*>(wahl.gewaehltesElement());
    raumwechsel::waehle(*sollelement(), neu,
                        [this](const QString& nachricht, const QString& text) { return frageRaum(nachricht, text); });
}

raumwechsel::Antwort Sollgrunddatenfenster::frageRaum(const QString& nachricht, const QString& text)
{
    switch (rueckfrage(this, nachricht, text,
                       {QStringLiteral("Ja"), QStringLiteral("Nein"), QStringLiteral("Abbrechen")}, 0)) {
    case 0: return raumwechsel::Antwort::Ja;
    case 1: return raumwechsel::Antwort::Nein;
    default: return raumwechsel::Antwort::Abbrechen;
    }
}
