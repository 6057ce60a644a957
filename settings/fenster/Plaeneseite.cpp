/*
 * Edits the width of a plan cell and two fonts, which are stored in the school as text. lade()
 * carries the school's values into the slider and the sample cell; the slider and the font dialogs
 * carry the user's choice back through aendere(). The sample is drawn from the school's values and
 * not from the slider, so it does not follow a drag that is still going on.
 */
#include "Plaeneseite.h"

#include "Breitenberechnung.h"
#include "Records.h"

#include <QFontDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

Plaeneseite::Plaeneseite(Schule* schule, QWidget* parent)
    : Einstellungsseite(schule, parent)
    , muster_(new QLabel(QStringLiteral("Le Fa Kl"), this))
    , breite_(new QSlider(Qt::Horizontal, this))
{
    muster_->setFrameShape(QFrame::Box);
    muster_->setAlignment(Qt::AlignCenter);
    breite_->setRange(10, 300);
    auto* planSchrift = new QPushButton(QStringLiteral("Planschrift …"), this);
    auto* kuerzelSchrift = new QPushButton(QStringLiteral("Kürzelschrift …"), this);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(planSchrift);
    knoepfe->addWidget(kuerzelSchrift);
    auto* musterZeile = new QHBoxLayout;
    musterZeile->addWidget(muster_);
    musterZeile->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Breite einer Planzelle:"), this));
    layout->addWidget(breite_);
    layout->addLayout(musterZeile);
    layout->addLayout(knoepfe);
    layout->addStretch();
    setMinimumWidth(360);

    // One change of the school when the slider is let go, not one per step of the drag.
    breite_->setTracking(false);
    // The width is compared rounded, as lade() shows it: a stored 57.4 puts the slider on 57, and
    // that 57 is not written back over the exact width.
    connect(breite_, &QSlider::valueChanged, this, [this](int wert) {
        if (bedient() && wert != qRound(this->schule()->planBreite()))
            aendere(QStringLiteral("Planbreite ändern"), [&] { this->schule()->setPlanBreite(wert); });
    });
    connect(planSchrift, &QPushButton::clicked, this, [this] { schriftWaehlen(true); });
    connect(kuerzelSchrift, &QPushButton::clicked, this, [this] { schriftWaehlen(false); });
}

void Plaeneseite::lade()
{
    const Schule& s = *schule();
    breite_->setValue(qRound(s.planBreite()));
    // A width or height that rounds to 0 still gives a sample of one pixel.
    muster_->setFixedSize(std::max(1, qRound(s.planBreite())), std::max(1, qRound(s.planHoehe())));
    QFont f;
    // A font text that cannot be read leaves the sample in the font it had.
    if (f.fromString(s.planSchrift()))
        muster_->setFont(f);
}

// Serves both buttons: true edits the plan font, false the abbreviation font. If the stored text
// cannot be read, the dialog starts from the default font.
void Plaeneseite::schriftWaehlen(bool planSchrift)
{
    QFont alt;
    alt.fromString(planSchrift ? schule()->planSchrift() : schule()->kuerzelSchrift());
    bool ok = false;
    const QFont neu = QFontDialog::getFont(&ok, alt, this,
                                           planSchrift ? QStringLiteral("Planschrift") : QStringLiteral("Kürzelschrift"));
    // After a cancel getFont() still returns a font, so ok alone tells whether to store it.
    if (!ok)
        return;
    if (planSchrift)
        aendere(QStringLiteral("Planschrift ändern"), [&] {
            // The font is set before the widths are computed, since they are to come from the new
            // one. Both steps belong to one aendere() call.
            schule()->setPlanSchrift(neu.toString());
            // A new plan font gives the cell its size from the fonts again.
            Breitenberechnung::breitenBerechnen(schule());
        });
    else
        aendere(QStringLiteral("Kuerzelschrift ändern"), [&] { schule()->setKuerzelSchrift(neu.toString()); });
}
