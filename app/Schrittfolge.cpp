#include "Schrittfolge.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <exception>

void Schrittfolge::fuehreAus(const std::function<bool()>& schritt)
{
    QEventLoop schleife;
    std::exception_ptr fehler;
    QTimer takt;
    takt.setInterval(0);
    QObject::connect(&takt, &QTimer::timeout, &schleife, [&] {
        QElapsedTimer uhr;
        uhr.start();
        try {
            bool weiter = true;
            while (weiter && uhr.elapsed() < scheibeMs)
                weiter = schritt();
            if (weiter)
                return;
        } catch (...) {
            fehler = std::current_exception();
        }
        takt.stop();
        schleife.quit();
    });
    takt.start();
    schleife.exec(QEventLoop::ExcludeUserInputEvents);
    if (fehler)
        std::rethrow_exception(fehler);
}
