#pragma once

#include "KvlDaten.h"

#include <QByteArray>

// Writes plain exchange-file values as the file's bytes, field after field, each field at its
// full width, so that the older editions find every part where they look for it.
class KvlSchreiber {
public:
    static QByteArray schreibe(const kvl::Schule& schule);
};
