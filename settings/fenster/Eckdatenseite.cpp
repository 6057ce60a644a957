/*
 * Edits the basic data of the school together with the start password and the update preferences.
 * The day count and the number fields go from the widgets into the school, and lade() fills them
 * from it; the school name and the update controls are bound to their preferences by
 * praeferenzbindung. Filling a widget can emit the same signal as the user does, so those handlers
 * ask bedient() before they change the school. Which update controls are enabled is settled apart
 * from lade(), in updatesLaden().
 */
#include "Eckdatenseite.h"

#include "Einstellungen.h"
#include "KWAenderungController.h"
#include "Praeferenzbindung.h"
#include "Records.h"
#include "Startkennwort.h"
#include "Tagesaenderung.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// These are references to the key objects in praef, so the short names are aliases and not copies.
constexpr const auto& pruefSchluessel = praef::SUEnableAutomaticChecks;
constexpr const auto& intervallSchluessel = praef::SUScheduledCheckInterval;
constexpr const auto& ladeSchluessel = praef::SUAutomaticallyUpdate;
// Seconds: 24 * 3600 = 86400, and seven times that is 604800. The constructor passes both in the
// order of the button texts, daily first.
constexpr int taeglich = 86400;
constexpr int woechentlich = 604800;

QSpinBox* zahlFeld(QWidget* eltern, int von, int bis)
{
    auto* f = new QSpinBox(eltern);
    f->setRange(von, bis);
    // A typed number is one change of the school when it is entered, not one per digit.
    f->setKeyboardTracking(false);
    return f;
}

} // namespace

Eckdatenseite::Eckdatenseite(Schule* schule, QWidget* parent)
    : Einstellungsseite(schule, parent)
    , tage_(new QComboBox(this))
    , teiler_(zahlFeld(this, 1, 1000))
    , vorkomma_(zahlFeld(this, 1, 4))
    , nachkomma_(zahlFeld(this, 0, 4))
    , schulName_(praeferenzbindung::text(this, praef::schulName))
    , mitKennwort_(new QCheckBox(QStringLiteral("Beim Start nach dem Kennwort fragen"), this))
    , pruefen_(praeferenzbindung::flag(this, pruefSchluessel, QStringLiteral("Automatisch nach Updates suchen")))
    , intervall_(praeferenzbindung::knoepfe(this, intervallSchluessel,
                                            {QStringLiteral("täglich"), QStringLiteral("wöchentlich")},
                                            {taeglich, woechentlich}))
    , laden_(praeferenzbindung::flag(this, ladeSchluessel, QStringLiteral("Updates automatisch laden")))
{
    // The index is the number of days minus 5, so the entries must stay consecutive and start with
    // 5.
    tage_->addItems({QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7")});
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Schulname:"), schulName_);
    form->addRow(QStringLiteral("Tage pro Woche:"), tage_);
    form->addRow(QStringLiteral("Kleinste Zeiteinheit:"), teiler_);
    form->addRow(QStringLiteral("Vorkommastellen:"), vorkomma_);
    form->addRow(QStringLiteral("Nachkommastellen:"), nachkomma_);

    auto* kennwort = new QGroupBox(QStringLiteral("Startkennwort"), this);
    auto* aendern = new QPushButton(QStringLiteral("Kennwort ändern …"), kennwort);
    auto* kl = new QVBoxLayout(kennwort);
    kl->addWidget(mitKennwort_);
    kl->addWidget(aendern);

    auto* update = new QGroupBox(QStringLiteral("Software-Aktualisierung"), this);
    auto* ul = new QVBoxLayout(update);
    ul->addWidget(pruefen_);
    for (QAbstractButton* knopf : intervall_->buttons())
        ul->addWidget(knopf);
    ul->addWidget(laden_);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(kennwort);
    layout->addWidget(update);
    layout->addStretch();

    connect(tage_, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (bedient())
            tageGewaehlt(i + 5);
    });
    // name and setze are captured by value because the connection outlives this constructor. setze
    // is the member function of Schule that takes the new number.
    const auto zahl = [this](QSpinBox* f, const QString& name, void (Schule::*setze)(int)) {
        connect(f, &QSpinBox::valueChanged, this, [this, name, setze](int wert) {
            if (bedient())
                aendere(name, [&] { (this->schule()->*setze)(wert); });
        });
    };
    zahl(teiler_, QStringLiteral("kleinste Zeiteinheit ändern"), &Schule::setTeiler);
    zahl(vorkomma_, QStringLiteral("Vorkommastellen ändern"), &Schule::setVorkommaStellen);
    zahl(nachkomma_, QStringLiteral("Nachkommastellen ändern"), &Schule::setNachkommaStellen);
    // Unlike toggled, clicked is not emitted by setChecked(), so lade() can set the box without
    // opening the password sheet.
    connect(mitKennwort_, &QCheckBox::clicked, this, &Eckdatenseite::kennwortSchalten);
    connect(aendern, &QPushButton::clicked, this, &Eckdatenseite::kennwortAendern);
    Einstellungen::instanz().beobachte(this, praef::mitKennwort, [this] { aktualisiere(); });
    Einstellungen::instanz().beobachte(this, pruefSchluessel, [this] { updatesPruefen(); });
}

void Eckdatenseite::zeige()
{
    aktualisiere();
    // lade() leaves the enabled state of the update controls alone, so it is set here when the
    // page is shown.
    updatesLaden();
}

void Eckdatenseite::lade()
{
    // The reverse of the i + 5 in the constructor: 6 days select index 1.
    tage_->setCurrentIndex(schule()->maximaleTage() - 5);
    teiler_->setValue(schule()->teiler());
    vorkomma_->setValue(schule()->vorkommaStellen());
    nachkomma_->setValue(schule()->nachkommaStellen());
    mitKennwort_->setChecked(Einstellungen::instanz().lies(praef::mitKennwort));
}

void Eckdatenseite::tageGewaehlt(int tage)
{
    bool loeschen = false;
    // The question is asked only when jenseits() finds something; otherwise loeschen stays false.
    if (!Tagesaenderung::jenseits(*schule(), tage).empty()) {
        QMessageBox frage(QMessageBox::Warning, Tagesaenderung::frage(tage),
                          Tagesaenderung::frage(tage), QMessageBox::NoButton, this);
        frage.setInformativeText(QStringLiteral("Sollen diese Stunden gelöscht werden?"));
        QPushButton* nein = frage.addButton(QStringLiteral("Nein"), QMessageBox::RejectRole);
        QPushButton* ja = frage.addButton(QStringLiteral("Ja"), QMessageBox::AcceptRole);
        // Enter picks "Nein", so deleting takes a deliberate "Ja". Escape leaves loeschen false as
        // well.
        frage.setDefaultButton(nein);
        frage.exec();
        loeschen = frage.clickedButton() == ja;
    }
    Tagesaenderung::aendere(context(), *schule(), tage, loeschen);
    // Refreshed after either answer, so that the box follows the day count the school now has and
    // not merely the click.
    aktualisiere();
}

void Eckdatenseite::kennwortSchalten(bool an)
{
    // The preference changes only when the sheet succeeds.
    const bool vorher = !an;
    KWAenderungController sheet(this);
    sheet.setKind(an ? Startkennwort::Setzen : Startkennwort::Ausschalten);
    // Clicking the box on makes an true and vorher false; a result of 0 writes that false to the
    // preference. The refresh afterwards is needed because the click has already changed the box.
    if (sheet.exec() == 0)
        praeferenzbindung::schreibe(this, praef::mitKennwort, vorher);
    aktualisiere();
}

void Eckdatenseite::kennwortAendern()
{
    KWAenderungController sheet(this);
    sheet.setKind(Startkennwort::Aendern);
    sheet.exec();
}

void Eckdatenseite::updatesLaden()
{
    const Einstellungen& e = Einstellungen::instanz();
    const bool an = e.lies(pruefSchluessel);
    for (QAbstractButton* b : intervall_->buttons())
        b->setEnabled(an);
    laden_->setEnabled(an);
}

// Without checks nothing is loaded automatically. Whoever turned the checks off saves both.
void Eckdatenseite::updatesPruefen()
{
    Einstellungen& e = Einstellungen::instanz();
    // Turning the checks off while loading is on clears the loading preference too; turning them
    // on again does not bring it back.
    if (!e.lies(pruefSchluessel) && e.lies(ladeSchluessel))
        e.setze(ladeSchluessel, false);
    updatesLaden();
}
