#include "Fortschrittsfenster.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

Fortschrittsfenster::Fortschrittsfenster(const QString& text, QWidget* hauptFenster) : QDialog(hauptFenster)
{
    setWindowFlags(windowFlags() & ~Qt::WindowCloseButtonHint);
    setWindowModality(hauptFenster ? Qt::WindowModal : Qt::ApplicationModal);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(text, this));
    auto* fortschritt = new QProgressBar(this);
    fortschritt->setRange(0, 0);
    fortschritt->setMinimumWidth(280);
    layout->addWidget(fortschritt);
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
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void Fortschrittsfenster::schliesse()
{
    done(0);
    deleteLater();
}
