#include "Seitenexport.h"

#include "Fortschrittsanzeige.h"
#include "Stundenplanseiten.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

#include <memory>

namespace {
// Pages laid per turn of the event loop: short enough that the windows answer at once.
constexpr int scheibeMs = 15;
} // namespace

QString seitenexport::fuehreAus(const Schule& schule, const Planseitenoptionen& optionen, const QString& ordner,
                                Dateistapel::Sync sync)
{
    Stundenplanseiten seiten(schule, optionen, ordner, std::move(sync));
    Fortschrittsanzeige anzeige(true);
    QEventLoop schleife;
    std::unique_ptr<QThread> sichern;
    QTimer takt;
    takt.setInterval(0);
    QObject::connect(&takt, &QTimer::timeout, &schleife, [&] {
        QElapsedTimer uhr;
        uhr.start();
        while (uhr.elapsed() < scheibeMs)
            if (!seiten.schritt(anzeige)) {
                takt.stop();
                if (!seiten.fehler().isEmpty())
                    return schleife.quit();
                anzeige.stufe(Stundenplanseiten::sichernText);
                sichern.reset(QThread::create([&seiten] { seiten.schliesse(); }));
                QObject::connect(sichern.get(), &QThread::finished, &schleife, &QEventLoop::quit);
                return sichern->start();
            }
    });
    takt.start();
    schleife.exec();
    if (sichern)
        sichern->wait();
    return seiten.fehler();
}
