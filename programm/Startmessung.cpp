/*
 * Reports the first painting of a start window to a benchmark. An application-wide event filter,
 * installed when the variable is set, even to an empty value, waits for a paint event in either
 * window type and then prints one line.
 */
#include "Startmessung.h"

#include "Hauptfenster.h"
#include "Startfenster.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>

void Startmessung::einrichten()
{
    if (qEnvironmentVariableIsSet("TAVO_MELDE_ERSTES_BILD"))
        qApp->installEventFilter(new Startmessung);
}

bool Startmessung::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (gemeldet_ || ereignis->type() != QEvent::Paint || !objekt->isWidgetType())
        return false;
    QWidget* fenster = static_cast<QWidget*>(objekt)->window();
    if (!qobject_cast<Hauptfenster*>(fenster) && !qobject_cast<Startfenster*>(fenster))
        return false;
    // Set before the timer is queued, so paint events arriving until it fires queue no second
    // line.
    gemeldet_ = true;
    // Written once the paint event this filter sees before has been handled.
    QTimer::singleShot(0, this, [] {
        std::fputs("Erstes Bild\n", stdout);
        // Output into a pipe is buffered; the flush lets the reader see the line at once.
        std::fflush(stdout);
    });
    return false;
}
