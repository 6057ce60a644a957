/*
 * Speaks a text through QTextToSpeech and holds the caller in a local event loop until the
 * engine's state tells that it is over, or a timer ends the wait.
 */
#include "Sprachausgabe.h"

#include <QEventLoop>
#include <QTextToSpeech>
#include <QTimer>

namespace sprachausgabe {

namespace {
// An engine that never starts or never reports the end must not hold the program for good.
constexpr int anfangMs = 2000;
constexpr int hoechstensMs = 30000;
} // namespace

bool sprich(const QString& text)
{
    if (QTextToSpeech::availableEngines().isEmpty())
        return false;
    QTextToSpeech sprache;
    if (sprache.state() == QTextToSpeech::Error || sprache.availableVoices().isEmpty())
        return false;

    QEventLoop warten;
    bool begonnen = false;
    bool fertig = false;
    QObject::connect(&sprache, &QTextToSpeech::stateChanged, &warten, [&](QTextToSpeech::State zustand) {
        // Ready counts as the end only after Speaking was seen, since an engine can also report
        // Ready before it starts.
        if (zustand == QTextToSpeech::Speaking)
            begonnen = true;
        else if (zustand == QTextToSpeech::Error || (zustand == QTextToSpeech::Ready && begonnen))
            fertig = true;
        if (fertig)
            warten.quit();
    });
    QTimer::singleShot(anfangMs, &warten, [&] {
        if (!begonnen)
            warten.quit();
    });
    QTimer::singleShot(hoechstensMs, &warten, &QEventLoop::quit);
    sprache.say(text);
    // The state may change inside say() already. A quit() before exec() has no effect, so entering
    // the loop then would wait for a timer.
    if (!fertig && sprache.state() != QTextToSpeech::Error)
        warten.exec();
    return true;
}

} // namespace sprachausgabe
