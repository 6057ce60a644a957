#pragma once

#include "Austauschformat.h"
#include "KvlDaten.h"

#include <QByteArrayView>
#include <QString>

#include <variant>

// Reads a whole exchange file into plain values and checks it on the way: every count and length
// byte must fit the file, every day, period and plan version must lie in its range and the file
// must not end early. A file that passes can be taken over without a further check; references
// that name no element are left for the taker to drop.
class KvlLeser {
public:
    // The largest number of plan versions a file may bring.
    static constexpr int maximaleWochen = 99;

    static std::variant<kvl::Schule, Austauschfehler> lies(QByteArrayView daten);
};
