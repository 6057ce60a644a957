/*
 * Runs one job on a second thread while a local event loop waits for it and a timer carries the
 * job's atomic counter to a progress window. When the job ends, normally or by an exception, it
 * quits the loop; the caller gets control back only after the thread has been joined.
 */
#include "Hintergrundarbeit.h"

#include "Fortschrittsanzeige.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <exception>
#include <limits>
#include <memory>
#include <thread>

namespace {

constexpr int taktMs = 40;

// A count too large for an int is held at the largest int.
int alsStand(std::size_t wert)
{
    return static_cast<int>(std::min<std::size_t>(wert, std::numeric_limits<int>::max()));
}

} // namespace

void Hintergrundarbeit::fuehreAus(const QString& text, const std::function<void()>& arbeit,
                                  const std::atomic<std::size_t>& stand, std::size_t maximum)
{
    QEventLoop schleife;
    std::exception_ptr fehler;
    std::thread faden([&] {
        try {
            arbeit();
        } catch (...) {
            fehler = std::current_exception();
        }
        // Queued, so that a job that ends before `exec` begins still ends the loop: the call waits
        // there as an event.
        QMetaObject::invokeMethod(&schleife, &QEventLoop::quit, Qt::QueuedConnection);
    });
    QElapsedTimer uhr;
    uhr.start();
    std::unique_ptr<Fortschrittsanzeige> anzeige;
    QTimer takt;
    takt.setInterval(taktMs);
    QObject::connect(&takt, &QTimer::timeout, [&] {
        if (!anzeige && uhr.elapsed() >= anzeigeNachMs) {
            anzeige = std::make_unique<Fortschrittsanzeige>(true);
            anzeige->stufe(text);
        }
        if (anzeige)
            anzeige->stand(alsStand(stand.load(std::memory_order_relaxed)), alsStand(maximum));
    });
    takt.start();
    // The user's input waits: nothing may change the school or start another write meanwhile.
    schleife.exec(QEventLoop::ExcludeUserInputEvents);
    // Joined before `fehler` is read, since the thread writes it.
    faden.join();
    takt.stop();
    anzeige.reset();
    if (fehler)
        std::rethrow_exception(fehler);
}
