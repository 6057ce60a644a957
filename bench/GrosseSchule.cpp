#include "GrosseSchule.h"

#include "Context.h"
#include "Datenmodell.h"
#include "DocumentFile.h"
#include "SchulGenerator.h"

#include <QFile>

#include <stdexcept>

GrosseSchule& GrosseSchule::instanz()
{
    static GrosseSchule schule;
    return schule;
}

GrosseSchule::GrosseSchule()
    : context_(std::make_unique<store::Context>(datenmodell())),
      schule_(SchulGenerator::erzeuge(*context_, SchulGroesse::gross())), datei_(pfad("gross.tavo"))
{
    if (!ordner_.isValid())
        throw std::runtime_error("no temporary folder");
    store::DocumentFile::saveAs(datei_, *context_);
}

QString GrosseSchule::kopie(const QString& name) const
{
    const QString ziel = pfad(name);
    QFile::remove(ziel);
    if (!QFile::copy(datei_, ziel))
        throw std::runtime_error("cannot copy the document file");
    return ziel;
}
