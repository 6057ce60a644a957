/*
 * Edits the defaults for new teachers, classes and rooms and copies them into the elements chosen
 * in the list. The radio button picked decides which elements lade() lists, and picking another
 * one reloads the whole page. Typed target loads are written to the school as undo steps, but not
 * while the page is being filled. The copy button follows the selection and the two check boxes
 * through knopfPruefen.
 */
#include "Grunddatenseite.h"

#include "Elementliste.h"
#include "Markierliste.h"
#include "NachNr.h"
#include "Records.h"
#include "Sperrungsmatrix.h"
#include "Vorgabenkopie.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Orders the set with nachNr and widens each pointer to store::Record*, the type Elementliste
// takes. It is a template because teachers, classes and rooms come in sets of different types.
template <class Menge>
std::vector<store::Record*> liste(const Menge& menge)
{
    std::vector<store::Record*> r;
    for (auto* e : nachNr(menge.toVector()))
        r.push_back(e);
    return r;
}

} // namespace

Grunddatenseite::Grunddatenseite(Schule* schule, QWidget* parent)
    : Einstellungsseite(schule, parent)
    , art_(new QButtonGroup(this))
    , elemente_(new Elementliste(this))
    , vorlage_(new Sperrungsmatrix(this))
    , lehrerSoll_(sollFeld(true))
    , klassenSoll_(sollFeld(false))
    , sollCheck_(new QCheckBox(QStringLiteral("Sollstunden"), this))
    , sperrungCheck_(new QCheckBox(QStringLiteral("Sperrung"), this))
    , kopieren_(new QPushButton(QStringLiteral("Kopieren"), this))
    , standard_(new Markierliste(schule, Vertretungsvorgaben::Liste::Standard, QStringLiteral("Standardfächer"), this))
{
    auto* arten = new QHBoxLayout;
    for (const QString& t : {QStringLiteral("Lehrer"), QStringLiteral("Klassen"), QStringLiteral("Räume")}) {
        auto* r = new QRadioButton(t, this);
        // The id is the number of buttons already in the group, giving 0 for Lehrer, 1 for Klassen
        // and 2 for Räume. lade() tests for these numbers, so the order of the names matters.
        art_->addButton(r, static_cast<int>(art_->buttons().size()));
        arten->addWidget(r);
    }
    // Checking a button in code emits no idClicked, so nothing is loaded yet; that happens when
    // the page is shown.
    art_->button(0)->setChecked(true);

    auto* links = new QVBoxLayout;
    links->addLayout(arten);
    links->addWidget(elemente_);
    auto* checks = new QHBoxLayout;
    checks->addWidget(sollCheck_);
    checks->addWidget(sperrungCheck_);
    links->addLayout(checks);
    links->addWidget(kopieren_);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Sollstunden Lehrer:"), lehrerSoll_);
    form->addRow(QStringLiteral("Sollstunden Klassen:"), klassenSoll_);
    auto* rechts = new QVBoxLayout;
    rechts->addWidget(new QLabel(QStringLiteral("Sperrung für neue Lehrer, Klassen und Räume:"), this));
    rechts->addWidget(vorlage_);
    rechts->addLayout(form);
    rechts->addWidget(standard_);
    auto* kopie = new QPushButton(QStringLiteral("Standardfächer allen Lehrern geben"), this);
    rechts->addWidget(kopie);
    rechts->addStretch();

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(links);
    layout->addLayout(rechts);

    vorlage_->setBesitzer(nullptr);
    connect(art_, &QButtonGroup::idClicked, this, [this] { aktualisiere(); });
    connect(elemente_, &QListWidget::itemSelectionChanged, this, &Grunddatenseite::knopfPruefen);
    connect(sollCheck_, &QCheckBox::toggled, this, &Grunddatenseite::knopfPruefen);
    connect(sperrungCheck_, &QCheckBox::toggled, this, &Grunddatenseite::knopfPruefen);
    connect(kopieren_, &QPushButton::clicked, this, &Grunddatenseite::kopieren);
    connect(kopie, &QPushButton::clicked, this,
            [this] { Vertretungsvorgaben::standardfaecherUebernehmen(context(), *this->schule()); });
}

QDoubleSpinBox* Grunddatenseite::sollFeld(bool lehrer)
{
    auto* f = new QDoubleSpinBox(this);
    f->setRange(0, 999);
    f->setDecimals(3);
    // Typed text is reported once, when the edit ends, and not at each key. Otherwise typing 25.5
    // would leave several undo steps.
    f->setKeyboardTracking(false);
    connect(f, &QDoubleSpinBox::valueChanged, this, [this, lehrer](double wert) {
        Stunde* s = lehrer ? schule()->aktuelleLehrerSollStunde() : schule()->aktuelleKlassenSollStunde();
        // The load is stored as a whole number of parts of an hour: with a teiler of 4, 25.5
        // becomes 102, and 25.3 gives 101.2 and is rounded to 101.
        const int neu = qRound(wert * schule()->teiler());
        // Comparing the rounded numbers avoids an undo step that changes nothing: with a teiler of
        // 4, both 25.25 and 25.3 are 101. A missing Stunde is left alone.
        if (!bedient() || !s || s->wert() == neu)
            return;
        aendere(lehrer ? QStringLiteral("Lehrersollstundenvorgabe ändern")
                       : QStringLiteral("Klassensollstundenvorgabe ändern"),
                [&] { s->setWert(neu); });
    });
    return f;
}

void Grunddatenseite::lade()
{
    const int art = art_->checkedId();
    elemente_->zeige(art == 0 ? liste(schule()->lehrer()) : art == 1 ? liste(schule()->klassen())
                                                                     : liste(schule()->raeume()));
    // Rooms have no target load.
    sollCheck_->setEnabled(art != 2);
    vorlage_->setSichtbareTage(schule()->maximaleTage());
    vorlage_->setSperrung(schule()->aktuelleGrunddatenSperrung());
    vorlage_->setBesitzer(nullptr);
    // A missing Stunde is shown as 0.
    const auto soll = [](const Stunde* s) { return s ? s->geteilterWert() : 0.0; };
    // setValue emits valueChanged, which the handler from sollFeld ignores here because bedient()
    // is false during loading.
    lehrerSoll_->setValue(soll(schule()->aktuelleLehrerSollStunde()));
    klassenSoll_->setValue(soll(schule()->aktuelleKlassenSollStunde()));
    standard_->lade();
    // Called directly because enabling or disabling sollCheck_ emits no toggled, and the list
    // reports a refill only when the number of chosen rows changes.
    knopfPruefen();
}

void Grunddatenseite::knopfPruefen()
{
    // A disabled box keeps its tick. If Sollstunden was ticked for teachers and the list now shows
    // rooms, the tick must not count.
    const bool etwas = sperrungCheck_->isChecked() || (sollCheck_->isEnabled() && sollCheck_->isChecked());
    kopieren_->setEnabled(!elemente_->gewaehlt().empty() && etwas);
}

void Grunddatenseite::kopieren()
{
    std::vector<Planelement*> ziel;
    // The list is filled only from teachers, classes and rooms, which is what the unchecked cast
    // to Planelement relies on.
    for (store::Record* r : elemente_->gewaehlt())
        ziel.push_back(static_cast<Planelement*>(r));
    Vorgabenkopie::inElemente(context(), *schule(), ziel, sollCheck_->isEnabled() && sollCheck_->isChecked(),
                              sperrungCheck_->isChecked());
}
