/*
 * Lays out the dialog and ends it with a result code that tells the caller how to go on. The
 * option widgets come from praeferenzbindung, tied to two preference keys, and art() and
 * raumErsetzen() read them directly, so both can still be asked after the dialog has closed.
 */
#include "UebernahmeDialog.h"

#include "Praeferenzbindung.h"
#include "Records.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr const auto& artSchluessel = praef::uebernahmeArt;
constexpr const auto& raumSchluessel = praef::uebernahmeRaumErsetzen;
} // namespace

UebernahmeDialog::UebernahmeDialog(Klasse* ziel, Klasse* quelle, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Kurse übernehmen"));
    setWindowModality(Qt::WindowModal);
    auto* spalte = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    auto* klasse = new QPushButton(quelle->kuerzel(), this);
    // Ends the dialog instead of changing the source in place: the button label and the state of
    // OK are set once, here in the constructor, so another source class needs a new dialog.
    connect(klasse, &QPushButton::clicked, this, [this] { done(andereKlasse); });
    form->addRow(QStringLiteral("Kurse der Klasse"), klasse);
    spalte->addLayout(form);
    arten_ = praeferenzbindung::knoepfe(this, artSchluessel,
                                        {QStringLiteral("Gekoppelte Kurse nicht übernehmen"),
                                         QStringLiteral("Gekoppelte Kurse gemeinsam nutzen"),
                                         QStringLiteral("Gekoppelte Kurse als einfache Kurse kopieren")});
    for (QAbstractButton* knopf : arten_->buttons())
        spalte->addWidget(knopf);
    raum_ = praeferenzbindung::flag(this, raumSchluessel, QStringLiteral("Klassenraum ersetzen"));
    spalte->addWidget(raum_);
    auto* knoepfe = new QHBoxLayout;
    auto* abbrechen = new QPushButton(QStringLiteral("Abbrechen"), this);
    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setDefault(true);
    // A class cannot take over its own courses; with the same class on both sides only cancelling
    // or choosing another source is left.
    ok_->setEnabled(ziel != quelle);
    connect(abbrechen, &QPushButton::clicked, this, [this] { done(0); });
    connect(ok_, &QPushButton::clicked, this, [this] { done(1); });
    knoepfe->addStretch();
    knoepfe->addWidget(abbrechen);
    knoepfe->addWidget(ok_);
    spalte->addLayout(knoepfe);
}

int UebernahmeDialog::art() const
{
    // The id comes from the button group, which gives -1 when no button is checked.
    return arten_->checkedId();
}

bool UebernahmeDialog::raumErsetzen() const
{
    return raum_->isChecked();
}
