/*
 * Binds the hooks to the application's beep, the speech output and a timer that quits the event
 * loop.
 */
#include "KennwortHooks.h"

#include "Sprachausgabe.h"

#include <QApplication>
#include <QTimer>

KennwortHooks KennwortHooks::standard()
{
    return {
        [] { QApplication::beep(); },
        [](const QString& text) { return sprachausgabe::sprich(text); },
        [](int ms) { QTimer::singleShot(ms, qApp, &QCoreApplication::quit); },
    };
}
