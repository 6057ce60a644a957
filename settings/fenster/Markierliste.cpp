/*
 * Shows the elements marked for one kind of list and lets the user choose them anew. The button
 * opens a dialog with the candidates and the elements marked so far, and an accepted choice goes
 * to Vertretungsvorgaben. The view is then filled from the school again, so it shows what is
 * stored there and not the dialog's answer.
 */
#include "Markierliste.h"

#include "Elementliste.h"
#include "KuerzelWahlController.h"
#include "Records.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The cast is unchecked, so the records passed in must all be elements.
std::vector<Element*> alsElemente(const std::vector<store::Record*>& r)
{
    std::vector<Element*> e;
    for (store::Record* x : r)
        e.push_back(static_cast<Element*>(x));
    return e;
}

} // namespace

Markierliste::Markierliste(Schule* schule, Vertretungsvorgaben::Liste liste, const QString& titel, QWidget* parent)
    : QGroupBox(titel, parent)
    , schule_(schule)
    , liste_(liste)
    , ansicht_(new Elementliste(this, false))
{
    auto* knopf = new QPushButton(QStringLiteral("Auswählen …"), this);
    auto* l = new QVBoxLayout(this);
    l->addWidget(ansicht_);
    l->addWidget(knopf);
    ansicht_->setMaximumHeight(110);
    connect(knopf, &QPushButton::clicked, this, &Markierliste::waehle);
}

void Markierliste::lade()
{
    ansicht_->zeige(Vertretungsvorgaben::markiert(*schule_, liste_));
}

void Markierliste::waehle()
{
    KuerzelWahlController wahl(schule_, alsElemente(Vertretungsvorgaben::kandidaten(*schule_, liste_)),
                               alsElemente(Vertretungsvorgaben::markiert(*schule_, liste_)), window());
    // Any result but 1 leaves the marks as they were.
    if (wahl.exec() != 1)
        return;
    std::vector<store::Record*> gewaehlt;
    for (Element* e : wahl.gewaehlteElemente())
        gewaehlt.push_back(e);
    Vertretungsvorgaben::markiere(*schule_->context(), *schule_, liste_, gewaehlt);
    lade();
}
