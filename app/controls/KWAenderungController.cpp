/*
 * Builds a form of three rows and lets the mode given to setKind decide which rows take part, by
 * disabling the others. okAction hands the rows to kennwort_, a disabled row as an empty string,
 * and turns the result into either a message in the open sheet or the end of the dialog. The
 * enabled state of a field is the record of which rows count, so setKind belongs before the user
 * types anything.
 */
#include "KWAenderungController.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

KWAenderungController::KWAenderungController(QWidget* parent, Startkennwort kennwort)
    : QDialog(parent), kennwort_(kennwort), klarCheck_(new QCheckBox(QStringLiteral("Kennwörter anzeigen"))),
      meldung_(new QLabel)
{
    setWindowTitle(QStringLiteral("Kennwort zum Programmstart"));
    setWindowModality(Qt::WindowModal);
    const std::array<QString, 3> titel = {QStringLiteral("Altes Kennwort:"), QStringLiteral("Neues Kennwort:"),
                                          QStringLiteral("Wiederholung:")};
    auto* raster = new QGridLayout(this);
    // A Zeile value is the index into all three arrays and also the grid row, so the enum must
    // count from 0 without gaps; the widgets below the fields start at row 3 for that reason.
    for (int z = Alt; z <= Wdh; ++z) {
        labels_[z] = new QLabel(titel[z]);
        felder_[z] = new QLineEdit;
        felder_[z]->setEchoMode(QLineEdit::Password);
        labels_[z]->setBuddy(felder_[z]);
        raster->addWidget(labels_[z], z, 0);
        raster->addWidget(felder_[z], z, 1);
    }
    auto* hilfe = new QLabel(Startkennwort::hilfetext());
    hilfe->setWordWrap(true);
    meldung_->setStyleSheet(QStringLiteral("color: red"));
    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    knoepfe->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    knoepfe->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Abbrechen"));
    raster->addWidget(klarCheck_, 3, 1);
    raster->addWidget(meldung_, 4, 0, 1, 2);
    raster->addWidget(hilfe, 5, 0, 1, 2);
    raster->addWidget(knoepfe, 6, 0, 1, 2);

    connect(klarCheck_, &QCheckBox::toggled, this, &KWAenderungController::klarAction);
    connect(knoepfe, &QDialogButtonBox::accepted, this, &KWAenderungController::okAction);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &KWAenderungController::abbrechenAction);
    felder_[Alt]->setFocus();
}

// Locks rows but never unlocks them, so a second call with another kind would add its locks to
// those of the first. Changing needs all three rows and leaves the focus on Alt, where the
// constructor put it.
void KWAenderungController::setKind(int art)
{
    wert_ = art;
    kennwort_.oeffneArt(art);
    if (art == Startkennwort::Setzen) {
        sperreZeile(Alt);
        felder_[Neu]->setFocus();
    } else if (art == Startkennwort::Ausschalten) {
        sperreZeile(Neu);
        sperreZeile(Wdh);
        felder_[Alt]->setFocus();
    }
}

void KWAenderungController::sperreZeile(Zeile zeile)
{
    felder_[zeile]->setEnabled(false);
    labels_[zeile]->setEnabled(false);
}

QString KWAenderungController::text(Zeile zeile) const
{
    // Whatever stands in a locked row never reaches aendere.
    return felder_[zeile]->isEnabled() ? felder_[zeile]->text() : QString();
}

// One field per row whose echo mode switches keeps the text and the focus of the row as they are.
void KWAenderungController::klarAction()
{
    const auto modus = klarCheck_->isChecked() ? QLineEdit::Normal : QLineEdit::Password;
    for (QLineEdit* f : felder_)
        f->setEchoMode(modus);
    // The cast gives null while the checkbox has the focus, and then no cursor moves. end(false)
    // puts the cursor behind the text without selecting any of it.
    if (auto* fokus = qobject_cast<QLineEdit*>(focusWidget()))
        fokus->end(false);
}

void KWAenderungController::okAction()
{
    switch (kennwort_.aendere(text(Alt), text(Neu), text(Wdh))) {
    case Startkennwort::Aenderung::AltFalsch:
        meldung_->setText(QStringLiteral("Das alte Kennwort ist falsch."));
        return;
    case Startkennwort::Aenderung::WiederholungFalsch:
        meldung_->setText(QStringLiteral("Das neue Kennwort stimmt nicht\nmit der Wiederholung überein."));
        return;
    case Startkennwort::Aenderung::Ausgeschaltet:
    case Startkennwort::Aenderung::Gesetzt:
        done(1);
        return;
    }
}

void KWAenderungController::abbrechenAction()
{
    done(0);
}
