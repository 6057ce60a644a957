/*
 * Generates the large school on the first call of instanz() and saves it to a temporary file, from
 * which it is served afterwards. Cases in memory share one opened document, so changes made by one
 * are seen by the next; kopie() gives a case its own file.
 */
#include "GrosseSchule.h"

#include "Context.h"
#include "Datenmodell.h"
#include "Records.h"
#include "Regelwerte.h"
#include "SchulGenerator.h"

#include <QFile>

#include <stdexcept>

namespace {

// Null until instanz() has run, so that schliesse() does not generate a whole school just to close
// it.
GrosseSchule* gemacht = nullptr;

} // namespace

GrosseSchule& GrosseSchule::instanz()
{
    static GrosseSchule schule;
    gemacht = &schule;
    return schule;
}

void GrosseSchule::schliesse()
{
    if (gemacht)
        gemacht->dokument_ = {};
}

// The generated graph goes as soon as it is written: what it leaves behind in the heap would
// slow every later case down in a way no user meets.
GrosseSchule::GrosseSchule() : datei_(pfad("gross.tavo"))
{
    if (!ordner_.isValid())
        throw std::runtime_error("no temporary folder");
    store::Context erzeugt(datenmodell());
    SchulGenerator::erzeuge(erzeugt, SchulGroesse::gross());
    store::DocumentFile::saveAs(datei_, erzeugt);
}

store::Context& GrosseSchule::context()
{
    // Holds again after schliesse(), so a later call reopens the file.
    if (!dokument_.context)
        dokument_ = store::DocumentFile::open(datei_, datenmodell());
    return *dokument_.context;
}

Schule* GrosseSchule::schule()
{
    return context().all<Schule>().toVector().front();
}

void GrosseSchule::regelnAusEinstellungen()
{
    schule()->setzeRegeln(Regelwerte::ausEinstellungen());
}

QString GrosseSchule::kopie(const QString& name) const
{
    const QString ziel = pfad(name);
    // QFile::copy does not overwrite: an earlier copy of this name would make it fail.
    QFile::remove(ziel);
    if (!QFile::copy(datei_, ziel))
        throw std::runtime_error("cannot copy the document file");
    return ziel;
}

std::pair<QDate, QDate> GrosseSchule::geschichte()
{
    QDate erster;
    QDate letzter;
    for (const Vertretung* v : schule()->vertretung()) {
        // An invalid date means none seen yet; without substitutions both stay invalid.
        if (!erster.isValid() || v->datum() < erster)
            erster = v->datum();
        if (!letzter.isValid() || v->datum() > letzter)
            letzter = v->datum();
    }
    return {erster, letzter};
}
