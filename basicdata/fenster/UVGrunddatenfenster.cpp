/*
 * Lets the user choose the members of a table on three axes and its orientation, and leads on to
 * the table window. The three buttons and lists share one index, which picks the axis from
 * `achsen`. Edits go into the UV, and aktualisiereInhalt reads everything back from it, so the
 * widgets hold no state of their own.
 */
#include "UVGrunddatenfenster.h"

#include "Elementfenster.h"
#include "Fensterfabrik.h"
#include "Fensterkennung.h"
#include "KuerzelWahlController.h"
#include "Records.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>

using uvmitglieder::Achse;

namespace {
// The order must match `titel` and `listen_`: index 2, for example, is the button "Fächer …", the
// third list and Achse::Faecher.
constexpr Achse achsen[] = {Achse::Lehrer, Achse::Klassen, Achse::Faecher};
} // namespace

UVGrunddatenfenster::UVGrunddatenfenster(UV* uv, QWidget* parent) : Grunddatenfenster(uv, parent)
{
    tabelle_ = wechselKnopf(QStringLiteral("Tabelle"), fensterkennung::uvTabelle);
    connect(tabelle_, &QPushButton::clicked, this, &UVGrunddatenfenster::zurTabelle);
    ausrichtung_ = new QComboBox(centralWidget());
    ausrichtung_->addItems({QStringLiteral("Le/Kl"), QStringLiteral("Kl/Fa")});
    // activated comes from a choice by the user and not from setCurrentIndex, so the refresh below
    // cannot trigger an edit. Index 1 is "Kl/Fa", the subject-oriented table; choosing the entry
    // already in force changes nothing.
    connect(ausrichtung_, &QComboBox::activated, this, [this](int i) {
        if (this->uv()->fachorientiert() != (i == 1))
            aendere(QStringLiteral("Tabellenart ändern"), [this, i] { this->uv()->setFachorientiert(i == 1); });
    });
    inhalt()->addWidget(ausrichtung_, 0, Qt::AlignLeft);
    auto* raster = new QGridLayout;
    const QString titel[] = {QStringLiteral("Lehrer …"), QStringLiteral("Klassen …"), QStringLiteral("Fächer …")};
    for (int i = 0; i < 3; ++i) {
        auto* knopf = new QPushButton(titel[i], centralWidget());
        connect(knopf, &QPushButton::clicked, this, [this, i] { mitgliederAendern(achsen[i]); });
        listen_[i] = elementListe(i < 2);
        raster->addWidget(knopf, 0, i);
        raster->addWidget(listen_[i], 1, i);
    }
    inhalt()->addLayout(raster);
    hinweis(QStringLiteral("Kl/Fa: eine Zeile je Klasse, eine Spalte je Fach. Le/Kl: eine Zeile je Lehrer, eine Spalte "
                           "je Klasse. Die Tabelle öffnet sich, wenn beide Achsen Einträge haben; Kurse werden hier "
                           "nicht geändert."));
    // Stands last because it writes to the combo box, the table button and the three lists created
    // above.
    aktualisiereInhalt({});
}

UV* UVGrunddatenfenster::uv() const
{
    return static_cast<UV*>(element());
}

void UVGrunddatenfenster::aktualisiereInhalt(const store::ChangeSet&)
{
    ausrichtung_->setCurrentIndex(uv()->fachorientiert() ? 1 : 0);
    // The two orientations lead to different window kinds, so the button is enabled by whether the
    // factory knows the kind that zurTabelle would open now. This has to be asked again after a
    // change of orientation.
    tabelle_->setEnabled(Fensterfabrik::instanz().hatElementfenster(
        uv()->fachorientiert() ? fensterkennung::uvTabelle : fensterkennung::lkTabelle));
    for (int i = 0; i < 3; ++i) {
        Zeilen zeilen;
        for (Element* e : uvmitglieder::mitglieder(*uv(), achsen[i]))
            zeilen.emplace_back(e, e->kuerzel());
        fuelle(listen_[i], zeilen);
    }
}

void UVGrunddatenfenster::mitgliederAendern(Achse achse)
{
    KuerzelWahlController wahl(schule(), uvmitglieder::angebot(*schule(), achse), uvmitglieder::mitglieder(*uv(), achse),
                               this);
    // With a result other than 1 the members stay as they are.
    if (wahl.exec() == 1)
        uvmitglieder::setze(*uv(), achse, wahl.gewaehlteElemente());
}

void UVGrunddatenfenster::zurTabelle()
{
    // Checked at the click, not when the button is enabled: a non-zero code shows its text and
    // leaves this window in place.
    const UV::Tabellenfehler fehler = uv()->tabellenFehler();
    if (fehler.code) {
        QMessageBox box(QMessageBox::Critical, QStringLiteral("UV-Tabelle"), fehler.text, QMessageBox::Ok, this);
        box.setWindowModality(Qt::WindowModal);
        box.exec();
        return;
    }
    wechsle(uv()->fachorientiert() ? Elementfenster::uvFenster(uv()) : Elementfenster::lkFenster(uv()));
}
