/*
 * Adds e-mail, two switches and the list of subjects to the target-load window of a teacher. Edits
 * run as named undo steps through `aendere` or through `faecherwahl`, and `aktualisiereSoll`
 * brings the teacher's values back into the widgets. Each subject row keeps its element, which the
 * context menu reads to find the teacher's courses in that subject.
 */
#include "LehrerGrunddatenfenster.h"

#include "Elementarten.h"
#include "Faecherwahl.h"
#include "KuerzelWahlController.h"
#include "Records.h"
#include "Rueckfrage.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

LehrerGrunddatenfenster::LehrerGrunddatenfenster(Lehrer* lehrer, QWidget* parent)
    : Sollgrunddatenfenster(lehrer, parent)
{
    email_ = new QLineEdit(lehrer->email(), centralWidget());
    // `editingFinished` also comes when the field is left without a change; the comparison avoids
    // an undo step that does nothing.
    connect(email_, &QLineEdit::editingFinished, this, [this] {
        if (email_->text() != this->lehrer()->email())
            aendere(QStringLiteral("E-Mail ändern"), [this] { this->lehrer()->setEmail(email_->text()); });
    });
    felder()->addRow(QStringLiteral("E-Mail"), email_);
    frei_ = schalter(QStringLiteral("Freier Tag"), QStringLiteral("Freier Tag ändern"), &Lehrer::tagFrei,
                     &Lehrer::setTagFrei);
    aufsicht_ = schalter(QStringLiteral("Aufsicht"), QStringLiteral("Aufichtseinstellung ändern"), &Lehrer::istAufsicht,
                         &Lehrer::setIstAufsicht);
    felder()->addRow(QString(), frei_);
    felder()->addRow(QString(), aufsicht_);
    auto* knopf = new QPushButton(QStringLiteral("Fächer …"), centralWidget());
    connect(knopf, &QPushButton::clicked, this, &LehrerGrunddatenfenster::faecherAendern);
    faecher_ = elementListe(false);
    faecher_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(faecher_, &QWidget::customContextMenuRequested, this, &LehrerGrunddatenfenster::zeigeFachKurse);
    felder()->addRow(knopf, faecher_);
    hinweis(QStringLiteral("Vor jedem Fach steht die Summe der Wochenstunden des Lehrers in diesem Fach in der "
                           "aktuellen Planversion. Ein Rechtsklick auf ein Fach zeigt seine Kurse."));
    // Started here because the base constructor cannot reach this override and the fields have
    // only now been built.
    aktualisiereSoll({});
}

Lehrer* LehrerGrunddatenfenster::lehrer() const
{
    return static_cast<Lehrer*>(element());
}

void LehrerGrunddatenfenster::aktualisiereSoll(const store::ChangeSet&)
{
    Lehrer* l = lehrer();
    // While the field has the focus its text is left alone, so an update from elsewhere does not
    // wipe out a half-typed address.
    if (!email_->hasFocus() && email_->text() != l->email())
        email_->setText(l->email());
    // A changed box emits `toggled`, but the handler made by `schalter` finds the teacher already
    // at that value and records nothing.
    frei_->setChecked(l->tagFrei());
    aufsicht_->setChecked(l->istAufsicht());
    Zeilen zeilen;
    for (Fach* f : nachNr(l->faecher()))
        zeilen.emplace_back(f, f->fachZeileFuerLehrer(l));
    fuelle(faecher_, zeilen);
}

void LehrerGrunddatenfenster::faecherAendern()
{
    KuerzelWahlController wahl(schule(), elementarten::alsElemente(schule()->faecher()),
                               elementarten::alsElemente(lehrer()->faecher()), this);
    // Only a confirmed dialog goes on. An empty choice is passed on as well and is not the same as
    // cancelling.
    if (wahl.exec() != 1)
        return;
    std::vector<Fach*> gewaehlt;
    for (Element* e : wahl.gewaehlteElemente())
        gewaehlt.push_back(static_cast<Fach*>(e));
    // The question is handed over as a callback, so it appears only if `faecherwahl` finds it
    // necessary; the subjects it passes are not named in the text.
    faecherwahl::aendere(*lehrer(), gewaehlt, [this](const std::vector<Fach*>&) { return frageFaecher(); });
}

bool LehrerGrunddatenfenster::frageFaecher()
{
    return rueckfrage(this, QStringLiteral("Einige Fächer sind im Plan gesetzt."),
                      QStringLiteral("Sollen die verplanten Fächer auch gelöscht werden?"),
                      {QStringLiteral("Ja"), QStringLiteral("Nein")}, 1) == 0;
}

void LehrerGrunddatenfenster::zeigeFachKurse(const QPoint& punkt)
{
    // A click beside the rows finds no item and opens no menu.
    QListWidgetItem* item = faecher_->itemAt(punkt);
    if (!item)
        return;
    // Marks the clicked subject, so that the highlighted row is the one whose courses the menu
    // shows.
    faecher_->setCurrentItem(item);
    std::vector<QString> zeilen;
    for (Kurs* k : lehrer()->kurseMitFach(static_cast<Fach*>(elementIn(item))))
        zeilen.push_back(k->langZeileMitRaum());
    zeigeKurse(QStringLiteral("Lehrergrunddaten Contextmenu"), zeilen);
}
