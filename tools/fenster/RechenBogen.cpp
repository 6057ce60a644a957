/*
 * Shows an automatic placement run while it works and turns its outcome into the dialog's result
 * code. The constructor already starts the run; each round refreshes the sheet and then takes
 * steps of the run. The end arrives in beende(), which either closes a cancelled sheet or offers
 * the closing buttons.
 */
#include "RechenBogen.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

// The run is built before the body because the labels below already read its total and its state.
RechenBogen::RechenBogen(Schule* schule, std::vector<Kurs*> kurse, Automatiklauf::Optionen optionen, QWidget* parent)
    : QDialog(parent), lauf_(std::make_unique<Automatiklauf>(schule, std::move(kurse), optionen))
{
    setWindowTitle(QStringLiteral("Automatisches Rechnen"));
    setWindowModality(Qt::ApplicationModal);
    auto* layout = new QVBoxLayout(this);
    info_ = new QLabel(this);
    info_->setMinimumWidth(380);
    balken_ = new QProgressBar(this);
    layout->addWidget(info_);
    layout->addWidget(balken_);
    layout->addWidget(new QLabel(QStringLiteral("Zu setzende Stunden: %1").arg(lauf_->summe()), this));
    auto* abbrechen = new QPushButton(QStringLiteral("Abbrechen"), this);
    zeigen_ = new QPushButton(QStringLiteral("Zeigen"), this);
    ok_ = new QPushButton(QStringLiteral("OK"), this);
    zeigen_->setEnabled(false);
    ok_->setVisible(false);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(abbrechen);
    knoepfe->addStretch();
    knoepfe->addWidget(zeigen_);
    knoepfe->addWidget(ok_);
    layout->addLayout(knoepfe);
    connect(abbrechen, &QPushButton::clicked, this, &RechenBogen::reject);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    connect(zeigen_, &QPushButton::clicked, this, [this] { done(zeigen); });
    // The sheet redraws and "Abbrechen" is heard between two slices.
    connect(&folge_, &Schrittfolge::rundeBeginnt, this, &RechenBogen::zeigeStand);
    connect(&folge_, &Schrittfolge::fertig, this, &RechenBogen::beende);
    zeigeStand();
    folge_.starte([this] { return lauf_->schritt(); });
}

void RechenBogen::zeigeStand()
{
    info_->setText(lauf_->info());
    // At least 1, since a range of 0 to 0 would show Qt's busy indicator instead of a progress.
    balken_->setRange(0, std::max(1, lauf_->fortschrittMax()));
    balken_->setValue(lauf_->fortschritt());
}

void RechenBogen::beende()
{
    // The base class is called directly: the user has already asked to leave, and the sheet was
    // kept open just until the run had ended.
    if (abgebrochen_) {
        QDialog::reject();
        return;
    }
    zeigeStand();
    ok_->setVisible(true);
    ok_->setDefault(true);
    zeigen_->setEnabled(!lauf_->nichtSetzbar().empty());
    // The closing message may be longer than the sheet was wide, and have a second line.
    adjustSize();
}

void RechenBogen::laufeZuEnde()
{
    folge_.laufeZuEnde();
}

// Qt sends the Escape key here as well as the button. During a run the sheet stays open and
// beende() closes it later; once the run is over it closes at once with code 0, even if lessons
// were placed.
void RechenBogen::reject()
{
    // A run in progress ends with the course it is at; what it did stays.
    if (!lauf_->fertig()) {
        abgebrochen_ = true;
        lauf_->abbrechen();
        return;
    }
    QDialog::reject();
}
