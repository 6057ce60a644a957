/*
 * Shows what a prepared Bereinigung will delete and carries it out when Start is pressed.
 * fuerAltes builds that Bereinigung from today's date and the `vDauer` setting and moves it into
 * the sheet, so what the message announces is the very object that starte later hands to the
 * deletion. starte closes the dependent windows first, then deletes while the bar follows, then
 * accepts.
 */
#include "Bereinigungsblatt.h"

#include "Context.h"
#include "Einstellungen.h"
#include "Fensterkennung.h"
#include "Fenstermenge.h"
#include "Kalender.h"
#include "Records.h"
#include "Vertretungsaktionen.h"
#include "Zeichentakt.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

Bereinigungsblatt::Bereinigungsblatt(Schule* schule, Bereinigung bereinigung, QWidget* parent)
    : QDialog(parent)
    , schule_(schule)
    , bereinigung_(std::move(bereinigung))
    , fortschritt_(new QProgressBar(this))
    , start_(new QPushButton(QStringLiteral("Start"), this))
    , abbrechen_(new QPushButton(QStringLiteral("Abbrechen"), this))
{
    setWindowTitle(QStringLiteral("Veraltete Daten entfernen"));
    setWindowModality(Qt::WindowModal);
    fortschritt_->setValue(0);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(abbrechen_);
    knoepfe->addWidget(start_);
    auto* layout = new QVBoxLayout(this);
    // Read from the member: the parameter of nearly the same name has already been moved from.
    layout->addWidget(new QLabel(bereinigung_.meldung(), this));
    layout->addWidget(fortschritt_);
    layout->addLayout(knoepfe);
    start_->setDefault(true);
    connect(start_, &QPushButton::clicked, this, &Bereinigungsblatt::starte);
    connect(abbrechen_, &QPushButton::clicked, this, &QDialog::reject);
}

// Both dialogs are created without a parent and returned unshown, so showing and deleting them is
// up to the caller.
QDialog* Bereinigungsblatt::fuerAltes(Schule* schule)
{
    Bereinigung bereinigung(schule, Kalender::heute(), Einstellungen::instanz().lies(praef::vDauer));
    if (!bereinigung.leer())
        return new Bereinigungsblatt(schule, std::move(bereinigung), nullptr);
    auto* hinweis = new QMessageBox(QMessageBox::Information, QStringLiteral("Veraltete Daten"), Bereinigung::unnoetigTitel,
                                    QMessageBox::NoButton);
    hinweis->setInformativeText(Bereinigung::unnoetigText);
    hinweis->addButton(QStringLiteral("Ok"), QMessageBox::AcceptRole);
    return hinweis;
}

void Bereinigungsblatt::starte()
{
    // Neither button can be used again from here on: the deletion is neither started twice nor
    // cancelled halfway.
    start_->setEnabled(false);
    abbrechen_->setEnabled(false);
    // Before the deletion, because such windows hold plain pointers to the records; FehlFenster,
    // for one, keeps a list of Fehl pointers.
    schliesseVertretungsfenster();
    fortschritt_->setMaximum(bereinigung_.anzahl());
    Zeichentakt takt;
    vertretungsaktion::bereinigen(schule_, bereinigung_, [this, &takt](int geloescht) {
        // The deletion holds the event loop; the bar is drawn now and then by hand.
        if (takt.jetzt()) {
            fortschritt_->setValue(geloescht);
            fortschritt_->repaint();
        }
    });
    // The last steps may have fallen between two drawings, so the bar is filled explicitly.
    fortschritt_->setValue(fortschritt_->maximum());
    accept();
}

// Collected first: closing one window may close others with it. The counters stay open.
void Bereinigungsblatt::schliesseVertretungsfenster()
{
    namespace fk = fensterkennung;
    const Fenstermenge& menge = schule_->context()->service<Fenstermenge>();
    std::vector<QPointer<QWidget>> offen;
    for (const QString& kennung : {fk::vertretungen, fk::vertretungswahl, fk::fehl, fk::vUebKl, fk::vUebLe})
        for (QWidget* f : menge.alle(kennung))
            offen.emplace_back(f);
    // A QPointer turns null once its widget is destroyed, so a window that went with an earlier
    // one is skipped.
    for (const QPointer<QWidget>& f : offen)
        if (f)
            f->close();
}
