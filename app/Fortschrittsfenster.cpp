/*
 * Builds and drives a progress dialog that has to draw while no event loop runs, so changes are
 * painted with `repaint` instead of waiting for a paint event. A caller creates the window, calls
 * `zeigeSofort`, reports stages and counts, and ends with `schliesse`, after which the pointer
 * must not be used again.
 */
#include "Fortschrittsfenster.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>
#include <QWindow>

namespace {
constexpr int sichtbarWarteMs = 300;
} // namespace

Fortschrittsfenster::Fortschrittsfenster(const QString& text, QWidget* hauptFenster) : QDialog(hauptFenster)
{
    setWindowTitle(QStringLiteral("Fortschritt"));
    setWindowFlags(windowFlags() & ~Qt::WindowCloseButtonHint);
    // Without a parent there is no window to block, so the whole application is blocked instead.
    setWindowModality(hauptFenster ? Qt::WindowModal : Qt::ApplicationModal);
    auto* layout = new QVBoxLayout(this);
    text_ = new QLabel(text, this);
    layout->addWidget(text_);
    balken_ = new QProgressBar(this);
    // The range 0 to 0 makes Qt show a busy bar without a percentage.
    balken_->setRange(0, 0);
    balken_->setMinimumWidth(280);
    layout->addWidget(balken_);
}

Fortschrittsfenster* Fortschrittsfenster::laden(QWidget* hauptFenster)
{
    return new Fortschrittsfenster(QStringLiteral("Die Daten werden geladen …"), hauptFenster);
}

Fortschrittsfenster* Fortschrittsfenster::umstellen()
{
    return new Fortschrittsfenster(QStringLiteral("Die Datei wird in das neue Dateiformat umgestellt …"), nullptr);
}

Fortschrittsfenster* Fortschrittsfenster::beenden(QWidget* hauptFenster)
{
    return new Fortschrittsfenster(QStringLiteral("Die offenen Fenster werden gemerkt …"), hauptFenster);
}

void Fortschrittsfenster::zeigeSofort()
{
    show();
    // The window system maps the window a moment later, and until then nothing drawn into it is
    // seen: the bar stood still through a whole import. So wait for it, but not for ever.
    QElapsedTimer uhr;
    uhr.start();
    do
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents, sichtbarWarteMs);
    while (!(windowHandle() && windowHandle()->isExposed()) && uhr.elapsed() < sichtbarWarteMs);
    repaint();
}

void Fortschrittsfenster::schliesse()
{
    // `reject` is overridden to do nothing, so the dialog is ended through `done`.
    done(0);
    deleteLater();
}

void Fortschrittsfenster::setzeText(const QString& text)
{
    text_->setText(text);
    balken_->setRange(0, 0);
    text_->repaint();
}

void Fortschrittsfenster::setzeStand(int wert, int maximum)
{
    // Counts between beats are dropped, but the last one, such as 500 of 500, is drawn whatever
    // the beat says, so the bar does not stop short.
    if (wert < maximum && !takt_.jetzt())
        return;
    balken_->setRange(0, maximum);
    balken_->setValue(wert);
    balken_->repaint();
}
