/*
 * Runs the password check at program start. kennwortPruefung waits for a window, asks
 * Startkennwort whether a password is needed and runs the sheet modally on that window; okAction
 * then checks the input and, after a wrong one, goes through hooks_ to warn the user and to
 * schedule the end of the program.
 */
#include "KennwortController.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

KennwortController::KennwortController(QWidget* hauptFenster, KennwortHooks hooks, Startkennwort kennwort)
    : QDialog(hauptFenster), hooks_(std::move(hooks)), kennwort_(kennwort), feld_(new QLineEdit),
      klarCheck_(new QCheckBox(QStringLiteral("Kennwort anzeigen")))
{
    setWindowTitle(QStringLiteral("Kennwort"));
    setWindowModality(Qt::WindowModal);
    auto* hinweis = new QLabel(QStringLiteral("Kennwort zum Programmstart:"));
    hinweis->setToolTip(Startkennwort::hilfetext());
    feld_->setEchoMode(QLineEdit::Password);
    feld_->setToolTip(Startkennwort::hilfetext());
    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok);
    knoepfe->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(hinweis);
    layout->addWidget(feld_);
    layout->addWidget(klarCheck_);
    layout->addWidget(knoepfe);

    connect(klarCheck_, &QCheckBox::toggled, this, &KennwortController::klarAction);
    connect(knoepfe, &QDialogButtonBox::accepted, this, &KennwortController::okAction);
    feld_->setFocus();
}

void KennwortController::kennwortPruefung(std::function<QWidget*()> hauptFenster, KennwortHooks hooks)
{
    QWidget* fenster = hauptFenster();
    if (!fenster) {
        // Waiting by timer leaves the event loop free to create the window. The lambda owns both
        // arguments, because the parameters are gone by the time it runs, and passes copies on to
        // the next attempt.
        QTimer::singleShot(100, qApp, [hauptFenster = std::move(hauptFenster), hooks = std::move(hooks)] {
            kennwortPruefung(hauptFenster, hooks);
        });
        return;
    }
    if (!Startkennwort().mussFragen())
        return;
    KennwortController blatt(fenster, std::move(hooks));
    blatt.exec();
}

void KennwortController::klarAction()
{
    feld_->setEchoMode(klarCheck_->isChecked() ? QLineEdit::Normal : QLineEdit::Password);
    feld_->setFocus();
    feld_->end(false);
}

void KennwortController::okAction()
{
    if (kennwort_.pruefeStart(feld_->text()) != Startkennwort::Start::Falsch) {
        done(1);
        return;
    }
    // sprich has to report success before the end is scheduled: on false the sheet stays open for
    // another try, and no quit may be pending then.
    hooks_.piep();
    if (!hooks_.sprich(QStringLiteral("Das Kennwort zum Programmstart ist falsch.")))
        return;
    hooks_.beendeNach(beendenNachMs);
    done(1);
}
