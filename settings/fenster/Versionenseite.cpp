/*
 * Switches the plan version being edited, copies one version into another and changes how many
 * there are. lade() fits the fields to the number of versions in the school, while zeige() also
 * puts the copy and count fields back to their starting values. anpassen() then decides which of
 * the two buttons can be used. The two copy options are preferences, written by their own check
 * boxes and read again when the copy starts.
 */
#include "Versionenseite.h"

#include "Einstellungen.h"
#include "Praeferenzbindung.h"
#include "Records.h"
#include "Versionsanzahl.h"
#include "Versionskopie.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

Versionenseite::Versionenseite(Schule* schule, QWidget* parent)
    : Einstellungsseite(schule, parent)
    , aktuelle_(new QSpinBox(this))
    , von_(new QSpinBox(this))
    , zu_(new QSpinBox(this))
    , neu_(new QSpinBox(this))
    , kopieren_(new QPushButton(QStringLiteral("Kopieren"), this))
    , uebernehmen_(new QPushButton(QStringLiteral("Übernehmen"), this))
{
    // This limit is fixed by the program and set once; the other three fields are limited by the
    // school's present number of versions, which lade() sets.
    neu_->setRange(1, Versionsanzahl::hoechste);
    auto* oben = new QFormLayout;
    oben->addRow(QStringLiteral("Aktuelle Planversion:"), aktuelle_);
    oben->addRow(praeferenzbindung::regel(this, praef::aktionenGleichzeitig));

    auto* kopie = new QGroupBox(QStringLiteral("Planversion kopieren"), this);
    auto* kf = new QFormLayout(kopie);
    kf->addRow(QStringLiteral("Von Version:"), von_);
    kf->addRow(QStringLiteral("In Version:"), zu_);
    // Any number but 1 copies the plan without its placed periods.
    kf->addRow(praeferenzbindung::zahlAlsFlag(kopie, praef::versCopyArt, QStringLiteral("Gesetzte Stunden mitkopieren"), 1));
    kf->addRow(praeferenzbindung::flag(kopie, praef::versCopyMitZeiten, QStringLiteral("Zeiten mitkopieren")));
    kf->addRow(kopieren_);

    auto* anzahl = new QGroupBox(QStringLiteral("Anzahl der Planversionen"), this);
    auto* af = new QFormLayout(anzahl);
    af->addRow(QStringLiteral("Neue Anzahl:"), neu_);
    af->addRow(uebernehmen_);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(oben);
    layout->addWidget(kopie);
    layout->addWidget(anzahl);
    layout->addStretch();

    // A typed number counts once it is complete: entering 12 does not switch to version 1 on the
    // way.
    aktuelle_->setKeyboardTracking(false);
    connect(aktuelle_, &QSpinBox::valueChanged, this, [this](int v) {
        if (bedient() && v != this->schule()->aktuelleWoche())
            aendere(QStringLiteral("Planversion wechseln"), [&] { this->schule()->setAktuelleWoche(v); });
    });
    // Each of these fields can change whether copying or applying makes sense, so all three lead
    // to the same check.
    for (QSpinBox* f : {von_, zu_, neu_})
        connect(f, &QSpinBox::valueChanged, this, &Versionenseite::anpassen);
    connect(kopieren_, &QPushButton::clicked, this, &Versionenseite::kopieren);
    connect(uebernehmen_, &QPushButton::clicked, this, &Versionenseite::uebernehmen);
}

// Puts source and target on the current version and the new number on the present one, so both
// buttons start disabled until the user picks something different.
void Versionenseite::zeige()
{
    aktualisiere();
    von_->setValue(schule()->aktuelleWoche());
    zu_->setValue(schule()->aktuelleWoche());
    neu_->setValue(schule()->maximaleWochen());
    // Called here as well because setValue() sends no signal when the field already holds the
    // value.
    anpassen();
}

void Versionenseite::lade()
{
    const int wochen = schule()->maximaleWochen();
    // The ranges come before the value, or the old range would cut it: going from 2 versions to 4
    // with version 3 current, the field would stop at 2. The other way round, a source of 5 drops
    // to 3 when 3 versions are left.
    for (QSpinBox* f : {aktuelle_, von_, zu_})
        f->setRange(1, wochen);
    aktuelle_->setValue(schule()->aktuelleWoche());
    anpassen();
}

// Copying a version onto itself and setting the number that is already in force are ruled out here
// by disabling the buttons; the two slots do not test for it again.
void Versionenseite::anpassen()
{
    uebernehmen_->setEnabled(neu_->value() != schule()->maximaleWochen());
    kopieren_->setEnabled(von_->value() != zu_->value());
}

void Versionenseite::kopieren()
{
    const Versionskopie::Auftrag auftrag{von_->value(), zu_->value(),
                                         Einstellungen::instanz().lies(praef::versCopyArt) == 1,
                                         Einstellungen::instanz().lies(praef::versCopyMitZeiten)};
    // This answer stands when there is no collision and so nothing to ask.
    auto antwort = Versionskopie::Antwort::Verdraengen;
    // Without the placed periods the copy puts nothing into the target that could collide, so the
    // question is left out.
    if (auftrag.mitSetzungen && Versionskopie::kollidiert(*schule(), auftrag.von, auftrag.zu)) {
        QMessageBox frage(QMessageBox::Question, QStringLiteral("Planversion kopieren"),
                          QStringLiteral("Stunden, die in der neuen Version verplant werden sollen, kollidieren mit "
                                         "dort schon verplanten Stunden."),
                          QMessageBox::NoButton, this);
        frage.setInformativeText(
            QStringLiteral("Sollen diese schon verplanten Stunden aus den Plänen der neuen Version verdrängt werden?"));
        QPushButton* ja = frage.addButton(QStringLiteral("Ja"), QMessageBox::YesRole);
        QPushButton* nein = frage.addButton(QStringLiteral("Nein"), QMessageBox::NoRole);
        frage.addButton(QStringLiteral("Abbrechen"), QMessageBox::RejectRole);
        frage.setDefaultButton(ja);
        frage.exec();
        // Closing the box or pressing Escape counts as the reject button and ends up as Abbrechen.
        // That answer is handed to kopiere() like the other two.
        antwort = frage.clickedButton() == ja     ? Versionskopie::Antwort::Verdraengen
                  : frage.clickedButton() == nein ? Versionskopie::Antwort::Behalten
                                                  : Versionskopie::Antwort::Abbrechen;
    }
    Versionskopie::kopiere(context(), *schule(), auftrag, antwort);
}

void Versionenseite::uebernehmen()
{
    Versionsanzahl::setze(context(), *schule(), neu_->value());
    // The number of versions bounds the other fields, so the pane is refreshed after the change.
    aktualisiere();
}
