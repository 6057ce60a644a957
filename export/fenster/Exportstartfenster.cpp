/*
 * Runs an export from the choice of target to the closing message. The data are produced first,
 * under a progress display, either in one call or in steps; the stepwise way then assembles and
 * writes the file on a worker. Messages and the label are handled back in the window once that
 * work is done.
 */
#include "Exportstartfenster.h"

#include "Austauschformat.h"
#include "Dateischreiber.h"
#include "Exportdateien.h"
#include "Fortschrittsanzeige.h"
#include "Hintergrundarbeit.h"
#include "Schrittfolge.h"

#include <QLabel>

#include <atomic>

Exportstartfenster::Exportstartfenster(Schule* schule, const QString& titel, const QString& wahltitel,
                                       QWidget* parent)
    : Dokumentfenster(schule, parent), wahltitel_(wahltitel), meldung_(new QLabel(this))
{
    setzeTitel(titel);
}

void Exportstartfenster::exportierenAction()
{
    const QString ziel = waehleZiel();
    if (!ziel.isEmpty())
        exportiereNach(ziel);
}

QString Exportstartfenster::waehleZiel()
{
    return exportdateien::waehleOrdner(this, wahltitel_);
}

QString Exportstartfenster::waehleDatei(const QString& endung)
{
    return exportdateien::waehle(this, wahltitel_, endung);
}

bool Exportstartfenster::schreibeDatei(const QString& pfad,
                                       const std::function<Exportdatei(Austauschfortschritt&)>& erzeuge,
                                       const QString& fehlerTitel)
{
    meldung_->clear();
    Exportdatei datei;
    {
        // The block ends the display before the write, which may open a message.
        Fortschrittsanzeige fortschritt;
        datei = erzeuge(fortschritt);
    }
    return exportdateien::schreibe(this, meldung_, fehlerTitel, pfad, datei);
}

bool Exportstartfenster::schreibeInSchritten(
    const QString& pfad, const std::function<std::unique_ptr<Exportschritte>(Austauschfortschritt&)>& beginne,
    const QString& fehlerTitel)
{
    meldung_->clear();
    std::unique_ptr<Exportschritte> schritte;
    {
        Fortschrittsanzeige fortschritt(true);
        schritte = beginne(fortschritt);
        // `schritte` must stay alive beyond this block, because the worker still asks it for the
        // finished file.
        Schrittfolge::fuehreAus([&schritte] { return schritte->schritt(); });
    }
    Exportdatei datei;
    QString schreibfehler;
    // With a total of 0 there is no progress to count for this stage.
    const std::atomic<std::size_t> ohneStand{0};
    Hintergrundarbeit::fuehreAus(
        QStringLiteral("Die Datei wird geschrieben …"),
        [&] {
            // Fills locals captured by reference, which are read as soon as `fuehreAus` returns;
            // no widget may be touched in here.
            datei = schritte->datei();
            // A file that carries an error is not written; `melde` then gets it with an empty
            // `schreibfehler`.
            if (!datei.fehler)
                schreibfehler = Dateischreiber::schreibe(pfad, datei.daten);
        },
        ohneStand, 0);
    return exportdateien::melde(this, meldung_, fehlerTitel, pfad, datei, schreibfehler);
}
