#include "Seitenexport.h"

#include "Fortschrittsanzeige.h"
#include "Hintergrundarbeit.h"
#include "Schrittfolge.h"
#include "Stundenplanseiten.h"

#include <atomic>

QString seitenexport::fuehreAus(const Schule& schule, const Planseitenoptionen& optionen, const QString& ordner,
                                Dateistapel::Sync sync)
{
    Stundenplanseiten seiten(schule, optionen, ordner, std::move(sync));
    {
        Fortschrittsanzeige anzeige(true);
        Schrittfolge::fuehreAus([&] { return seiten.schritt(anzeige); });
    }
    if (!seiten.fehler().isEmpty())
        return seiten.fehler();
    // The sync and the renames wait on the disk, not on the school: a worker does them.
    const std::atomic<std::size_t> ohneStand{0};
    Hintergrundarbeit::fuehreAus(Stundenplanseiten::sichernText, [&seiten] { seiten.schliesse(); }, ohneStand, 0);
    return seiten.fehler();
}
