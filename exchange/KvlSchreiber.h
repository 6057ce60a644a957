#pragma once

#include "KvlDaten.h"

#include <QByteArray>
#include <QString>

// Writes plain exchange-file values as the file's bytes, field after field, each field at its
// full width, so that the older editions find every part where they look for it.
class KvlSchreiber {
public:
    // `fehlend` collects, once each, the characters Mac OS Roman lacks that stand as '?' in the file.
    static QByteArray schreibe(const kvl::Schule& schule, QString* fehlend = nullptr);
};
