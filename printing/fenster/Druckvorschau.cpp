#include "Druckvorschau.h"

#include "Druck.h"
#include "Druckausgabe.h"
#include "Druckerausgabe.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {
constexpr double pixelProPunkt = 96.0 / 72.0;
constexpr int abstand = 12;
} // namespace

// One page at the preview's zoom: its size is known at once, its drawing waits for its paint event,
// which comes only while it is in view.
class Druckvorschau::Seite : public QWidget {
public:
    Seite(Druckvorschau& vorschau, int nummer, QWidget* parent) : QWidget(parent), vorschau_(vorschau), nummer_(nummer)
    {
        passeAn();
    }
    void passeAn()
    {
        const QSizeF punkte = vorschau_.seite_.fullRectPoints().size();
        setFixedSize((punkte * vorschau_.zoom_ * pixelProPunkt).toSize());
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        painter.setRenderHint(QPainter::Antialiasing);
        const double s = vorschau_.zoom_ * pixelProPunkt;
        painter.scale(s, s);
        painter.translate(vorschau_.seite_.paintRectPoints().topLeft());
        vorschau_.druck_->zeichne(painter, nummer_);
        vorschau_.gezeichnet_[static_cast<std::size_t>(nummer_ - 1)] = true;
    }

private:
    Druckvorschau& vorschau_;
    int nummer_;
};

Druckvorschau::Druckvorschau(std::unique_ptr<Druck> druck, QPrinter& drucker, QWidget* parent)
    : QDialog(parent), druck_(std::move(druck)), drucker_(drucker), seite_(drucker.pageLayout()), flaeche_(new QScrollArea(this)),
      spalte_(nullptr), stand_(new QLabel(this))
{
    druck_->plane(Druckausgabe::druckbereich(seite_));
    gezeichnet_.assign(static_cast<std::size_t>(druck_->seiten()), false);
    auto* seitenfeld = new QWidget;
    seitenfeld->setBackgroundRole(QPalette::Dark);
    seitenfeld->setAutoFillBackground(true);
    spalte_ = new QVBoxLayout(seitenfeld);
    spalte_->setSpacing(abstand);
    spalte_->setAlignment(Qt::AlignHCenter);
    for (int n = 1; n <= druck_->seiten(); ++n)
        spalte_->addWidget(new Seite(*this, n, seitenfeld));
    seitenfeld->adjustSize();
    flaeche_->setWidget(seitenfeld);
    flaeche_->setAlignment(Qt::AlignHCenter);

    auto* kleiner = new QPushButton(QStringLiteral("Verkleinern"), this);
    auto* groesser = new QPushButton(QStringLiteral("Vergrößern"), this);
    auto* drucken = new QPushButton(QStringLiteral("Drucken…"), this);
    auto* schliessen = new QPushButton(QStringLiteral("Schließen"), this);
    auto* leiste = new QHBoxLayout;
    leiste->addWidget(kleiner);
    leiste->addWidget(groesser);
    leiste->addWidget(stand_, 1, Qt::AlignCenter);
    leiste->addWidget(drucken);
    leiste->addWidget(schliessen);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(leiste);
    layout->addWidget(flaeche_);
    connect(kleiner, &QPushButton::clicked, this, [this] { zoome(1 / 1.25); });
    connect(groesser, &QPushButton::clicked, this, [this] { zoome(1.25); });
    connect(drucken, &QPushButton::clicked, this, [this] {
        drucke(this, *druck_, drucker_);
        // The printer paginated the print for the page its dialog set; the preview shows its own.
        druck_->plane(Druckausgabe::druckbereich(seite_));
    });
    connect(schliessen, &QPushButton::clicked, this, &QDialog::accept);
    connect(flaeche_->verticalScrollBar(), &QScrollBar::valueChanged, this, &Druckvorschau::zeigeStand);
    zeigeStand();
}

Druckvorschau::~Druckvorschau() = default;

int Druckvorschau::seiten() const
{
    return druck_->seiten();
}

void Druckvorschau::zoome(double faktor)
{
    zoom_ = std::clamp(zoom_ * faktor, 0.25, 4.0);
    for (Seite* s : flaeche_->widget()->findChildren<Seite*>(Qt::FindDirectChildrenOnly))
        s->passeAn();
    flaeche_->widget()->adjustSize();
    zeigeStand();
}

// The page at the top of the view.
void Druckvorschau::zeigeStand()
{
    const QSizeF punkte = seite_.fullRectPoints().size();
    const double hoehe = punkte.height() * zoom_ * pixelProPunkt + abstand;
    const int oben = static_cast<int>(flaeche_->verticalScrollBar()->value() / hoehe) + 1;
    stand_->setText(QStringLiteral("Seite %1 von %2").arg(std::min(oben, seiten())).arg(seiten()));
}

void Druckvorschau::drucke(QWidget* eltern, Druck& druck, QPrinter& drucker)
{
    QPrintDialog d(&drucker, eltern);
    if (d.exec() != QDialog::Accepted)
        return;
    if (!druckerausgabe::drucke(druck, drucker))
        QMessageBox::warning(eltern, QStringLiteral("Drucken"), QStringLiteral("Der Druck konnte nicht begonnen werden."));
}
